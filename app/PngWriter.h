#pragma once
// Writes 8-bit RGB pictures as PNG files. There is no compression library on the machine, so the
// image data goes into uncompressed deflate blocks: larger files, but any viewer reads them.
#include <cstdint>
#include <string>
#include <vector>

class PngWriter {
 public:
  // rgb: height rows of width*3 bytes, top row first. False, with error naming the file, on failure.
  static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
                    std::string& error);
  static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgb);
};
