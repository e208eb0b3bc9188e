/*
 * Turns a template or child object that code will need later into a ContentError at the moment of
 * the check. Template paths that pass go into one set shared by the process, while child checks
 * search the tree anew each time.
 */
#include "engine/ContentCheck.h"

#include <set>

#include "engine/Content.h"
#include "engine/LoadContext.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {
std::set<std::string, std::less<>> found;  // "<content root>|<path>"
}  // namespace

void ContentCheck::RequireTemplate(std::string_view neededBy, std::string_view path) {
  std::string key = Content::Root() + "|" + std::string(path);
  if (found.count(key)) return;
  if (!Content::HasTemplate(path))
    throw ContentError(Content::Root() + "/templates/" + std::string(path) + ".json", "",
                       "no such template; " + std::string(neededBy) + " needs it");
  // Stored only after the check passed, so a missing template is looked for again on the next
  // call.
  found.insert(std::move(key));
}

void ContentCheck::RequireNumberedTemplates(std::string_view neededBy, std::string_view prefix, int first,
                                            int last) {
  // A first above last checks nothing.
  for (int n = first; n <= last; ++n) RequireTemplate(neededBy, std::string(prefix) + std::to_string(n));
}

void ContentCheck::RequireChild(std::string_view neededBy, const SceneObject& root, std::string_view path) {
  if (!root.FindChild(path))
    throw ContentError(root.Path(), "", "no object " + std::string(path) + " below it; " + std::string(neededBy) +
                                            " needs it");
}

void ContentCheck::Forget() { found.clear(); }

}  // namespace engine
