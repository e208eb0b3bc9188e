#include "engine/Handle.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

// Never destroyed: objects held by other statics (the template cache) are destroyed at exit, maybe
// after these tables would have been, and still need them.
std::vector<Tracked::Slot>& Tracked::Slots() {
  static auto* slots = new std::vector<Slot>;
  return *slots;
}
std::vector<uint32_t>& Tracked::FreeSlots() {
  static auto* free = new std::vector<uint32_t>;
  return *free;
}

void DereferencedDeadRef() {
  std::fputs("zorvik: a Ref was dereferenced while null or after its object was destroyed\n", stderr);
  std::abort();
}

Tracked::Tracked() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  if (free.empty()) {
    slot_ = uint32_t(slots.size());
    slots.push_back({});
  } else {
    slot_ = free.back();
    free.pop_back();
  }
  slots[slot_].ptr = this;
  generation_ = slots[slot_].generation;
}

Tracked::~Tracked() {
  auto& s = Slots()[slot_];
  s.ptr = nullptr;
  if (++s.generation == 0) s.generation = 1;
  FreeSlots().push_back(slot_);
}

}  // namespace engine
