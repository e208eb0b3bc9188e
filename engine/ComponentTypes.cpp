/*
 * Maps class names to ClassInfo objects it does not own; adding a name again replaces the entry,
 * and lookups by string_view build no string.
 */
#include "engine/ComponentTypes.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, ClassInfo*, std::less<>>& Table() {
  static std::map<std::string, ClassInfo*, std::less<>> table;
  return table;
}
}  // namespace

const ClassInfo* ComponentTypes::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

void ComponentTypes::Add(ClassInfo& info) { Table()[info.name] = &info; }

}  // namespace engine
