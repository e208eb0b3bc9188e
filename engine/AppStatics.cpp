/*
 * Holds reset functions in a function-local list, ready even during static initialisation, and
 * runs them in the order they were added.
 */
#include "engine/AppStatics.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<AppStatics::ResetFn>& Fns() {
  static std::vector<AppStatics::ResetFn> fns;
  return fns;
}
}  // namespace

void AppStatics::Add(ResetFn fn) {
  if (std::find(Fns().begin(), Fns().end(), fn) == Fns().end()) Fns().push_back(fn);
}
void AppStatics::ResetAll() {
  for (ResetFn fn : Fns()) fn();
}

}  // namespace engine
