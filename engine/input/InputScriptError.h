#pragma once
// A bad line in an input script: names the file and the line, says what is wrong.
#include <stdexcept>
#include <string>

namespace engine {

class InputScriptError : public std::runtime_error {
 public:
  InputScriptError(const std::string& file, int line, const std::string& problem)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + problem), file_(file), line_(line) {}
  const std::string& File() const { return file_; }
  int Line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

}  // namespace engine
