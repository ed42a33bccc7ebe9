#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/output.h"

/// What `writer` prints when it is called with these arguments: `Printed(&CImmobilie::DeckblattDrucken, flat, 0)`.
template <class Writer, class... Arguments>
std::string Printed(Writer writer, Arguments&&... arguments) {
    const output::Capture page;
    std::invoke(writer, arguments...);
    return page.Text();
}

/// What a reader sees of `html`, with a single blank for every run of tags and white space. Entities stay.
std::string VisibleText(std::string_view html);

/// How often `part` occurs in `text`.
int Occurrences(std::string_view text, std::string_view part);

/// Fails the test unless `text` holds the parts in this order.
void ExpectInOrder(std::string_view text, std::initializer_list<std::string_view> parts);

/// The paths in the image tags of a page.
std::vector<std::string> ImagePaths(std::string_view html);
