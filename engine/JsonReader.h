#pragma once
// Reads a JSON file for the loaders. Every fault comes out as a ContentError naming the file and the
// JSON pointer of the value being read: broken syntax, a number too large for a double, nesting too
// deep to load without running out of stack.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class JsonReader {
 public:
  static constexpr int kMaxDepth = 256;  // objects and lists inside each other

  static nlohmann::json Parse(std::string_view text, const std::string& file);  // throws ContentError
  static nlohmann::json ReadFile(const std::string& file);                      // throws ContentError
};

}  // namespace engine
