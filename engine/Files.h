#pragma once
// Whole-file reads with the real reason when they fail, for loaders that must name it.
#include <string>

namespace engine {

class Files {
 public:
  // The whole file into text; false with problem set ("is a directory", "Permission denied", ...)
  // when it cannot be read.
  static bool Read(const std::string& path, std::string& text, std::string& problem);
};

}  // namespace engine
