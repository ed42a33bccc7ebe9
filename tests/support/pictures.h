#pragma once

#include <string>

/// The path of a file in tests/support/pictures. Each is 8 by 6 pixels, its halves coloured as its name says.
std::string SamplePicture(const std::string& name);

/// The bytes of a BMP file of one colour, given as 0xRRGGBB.
std::string PlainBitmap(int width, int height, unsigned colour = 0x4080C0);
