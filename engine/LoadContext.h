#pragma once
// State of one content file being read: where we are (for error messages) and the object
// references to resolve once the whole tree exists.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// Bad content: names the file, the place in it (a JSON pointer), what was expected and what was found.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& pointer, const std::string& problem)
      : std::runtime_error(file + (pointer.empty() ? "" : " at " + pointer) + ": " + problem) {}
};

class LoadContext {
 public:
  LoadContext(std::string file, bool templateFile) : file_(std::move(file)), template_(templateFile) {}

  const std::string& File() const { return file_; }
  bool IsTemplate() const { return template_; }
  std::string pointer;  // JSON pointer of the value being read

  [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file_, pointer, problem); }
  [[noreturn]] void Expected(const std::string& what, const std::string& found) const {
    Fail("expected " + what + ", found " + found);
  }

  // Resolved against the file's root once the tree is built: in a template, a path below its root
  // ("" is the root itself); in a scene, a path from a root object ("Canvas/Menu").
  void DeferRef(std::string path, std::function<void(SceneObject*)> assign, std::string what = "object") {
    refs_.push_back({std::move(path), pointer, std::move(assign), std::move(what)});
  }

  struct PendingRef {
    std::string path, pointer;
    std::function<void(SceneObject*)> assign;  // throws ContentError text via Fail when unusable
    std::string what;
  };
  std::vector<PendingRef>& Refs() { return refs_; }

 private:
  std::string file_;
  bool template_;
  std::vector<PendingRef> refs_;
};

// Maps objects of a template to their copies while a copy is made.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  virtual SceneObject* Map(SceneObject* original) const = 0;  // original when outside the template
};

}  // namespace engine
