#pragma once

#include <string>
#include <string_view>

/// What a reader sees of `html`, with a single blank for every run of tags and white space. Entities stay.
std::string VisibleText(std::string_view html);

/// How often `part` occurs in `text`.
int Occurrences(std::string_view text, std::string_view part);
