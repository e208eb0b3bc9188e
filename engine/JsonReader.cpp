#include "engine/JsonReader.h"

#include <optional>
#include <vector>

#include "engine/Files.h"
#include "engine/LoadContext.h"
#include "engine/TextExcerpt.h"

namespace engine {
namespace {
using json = nlohmann::json;

// Builds the document like the library's own parser, but keeps the path to the value being read so
// that a fault can be placed.
class Builder {
 public:
  json root;
  std::string problem;  // set when the parse stopped
  std::optional<size_t> errorAt;  // where the library stopped, when it was the library

  bool null() { return Scalar(nullptr); }
  bool boolean(bool v) { return Scalar(v); }
  bool number_integer(json::number_integer_t v) { return Scalar(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Scalar(v); }
  bool number_float(json::number_float_t v, const std::string&) { return Scalar(v); }
  bool string(std::string& v) { return Scalar(std::move(v)); }
  bool binary(json::binary_t& v) { return Scalar(std::move(v)); }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool key(std::string& k) {
    stack_.back().key = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) {
    errorAt = position;
    if (ex.id == 406) {
      problem = "the number " + TextExcerpt(token, 40) + " is too large";
    } else {
      // The library's text without its "[json.exception.parse_error.101] " prefix.
      std::string what = ex.what();
      if (size_t close = what.find("] "); what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
        what = what.substr(close + 2);
      problem = "not valid JSON: " + TextExcerpt(what, 200);
    }
    return false;
  }

  // The JSON pointer of the value being read.
  std::string Pointer() const {
    std::string p;
    for (size_t i = 0; i < stack_.size(); ++i) {
      const Frame& f = stack_[i];
      if (f.node->is_array()) {
        // Inner lists hold the open child as their last element; the innermost waits for its next.
        size_t n = f.node->size();
        p += "/" + std::to_string(i + 1 < stack_.size() && n ? n - 1 : n);
      } else if (f.key) {
        p += "/";
        for (char ch : *f.key) p += ch == '~' ? "~0" : ch == '/' ? "~1" : std::string(1, ch);
      }
    }
    return p;
  }

 private:
  struct Frame {
    json* node;
    std::optional<std::string> key;  // the member being read, in an object
  };

  json* Place(json&& v) {
    if (stack_.empty()) {
      root = std::move(v);
      return &root;
    }
    Frame& f = stack_.back();
    if (f.node->is_array()) {
      f.node->push_back(std::move(v));
      return &f.node->back();
    }
    json& slot = (*f.node)[*f.key];
    slot = std::move(v);
    return &slot;
  }
  void Done() {
    if (!stack_.empty() && stack_.back().node->is_object()) stack_.back().key.reset();
  }
  bool Scalar(json&& v) {
    Place(std::move(v));
    Done();
    return true;
  }
  bool Open(json&& v) {
    if (stack_.size() >= size_t(JsonReader::kMaxDepth)) {
      problem = "nested deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels";
      return false;
    }
    json* node = Place(std::move(v));
    stack_.push_back({node, std::nullopt});
    return true;
  }
  bool Close() {
    stack_.pop_back();
    Done();
    return true;
  }

  std::vector<Frame> stack_;
};

std::string LineAndColumn(std::string_view text, size_t at) {
  at = std::min(at, text.size());
  size_t line = 1, column = 1;
  for (size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') ++line, column = 1;
    else ++column;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
}  // namespace

nlohmann::json JsonReader::Parse(std::string_view text, const std::string& file) {
  Builder b;
  bool ok = json::sax_parse(text.begin(), text.end(), &b);
  if (!ok) {
    std::string problem = b.problem.empty() ? "not valid JSON" : b.problem;
    // The library's syntax messages place themselves; the others get their place here.
    if (b.errorAt && problem.rfind("not valid JSON: ", 0) != 0) problem += " (" + LineAndColumn(text, *b.errorAt) + ")";
    throw ContentError(file, b.Pointer(), problem);
  }
  return std::move(b.root);
}

nlohmann::json JsonReader::ReadFile(const std::string& file) {
  std::string text, problem;
  if (!Files::Read(file, text, problem)) throw ContentError(file, "", "cannot read the file: " + problem);
  return Parse(text, file);
}

}  // namespace engine
