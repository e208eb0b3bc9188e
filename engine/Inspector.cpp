/*
 * Keeps two registries of named callbacks and turns either one into a JSON object on request. No
 * values are stored: each call to Figures or Statics runs its readers again, so the result shows
 * the state at that moment.
 */
#include "engine/Inspector.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
using Entries = std::vector<std::pair<std::string, Inspector::Reader>>;
Entries& FigureEntries() {
  // Built on first use, so registration also works from another source file's static initializer.
  static Entries e;
  return e;
}
Entries& StaticsEntries() {
  static Entries e;
  return e;
}

void Put(Entries& entries, const std::string& name, Inspector::Reader read) {
  for (auto& [n, r] : entries)
    if (n == name) {
      // Replacing in place keeps names unique within one registry.
      r = std::move(read);
      return;
    }
  entries.emplace_back(name, std::move(read));
}

nlohmann::json Read(const Entries& entries) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [n, r] : entries) out[n] = r();
  return out;
}
}  // namespace

void Inspector::AddFigure(const std::string& name, Reader read) { Put(FigureEntries(), name, std::move(read)); }
void Inspector::AddStatics(const std::string& className, Reader read) {
  Put(StaticsEntries(), className, std::move(read));
}
nlohmann::json Inspector::Figures() { return Read(FigureEntries()); }
nlohmann::json Inspector::Statics() { return Read(StaticsEntries()); }
void Inspector::Clear() {
  FigureEntries().clear();
  StaticsEntries().clear();
}

}  // namespace engine
