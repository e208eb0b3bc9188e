#pragma once
// Handles that go null when their object is destroyed: an index into one slot table plus a generation.
// Keep a Ref<T> across frames, never a raw pointer.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

[[noreturn]] void DereferencedDeadRef();

class Tracked {
 public:
  uint32_t HandleSlot() const { return slot_; }
  uint32_t HandleGeneration() const { return generation_; }

 protected:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}  // a copy is a new thing with its own handle
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked();

 private:
  template <class T> friend class Ref;
  struct Slot {
    Tracked* ptr = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static std::vector<uint32_t>& FreeSlots();
  uint32_t slot_;
  uint32_t generation_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* p) {
    if (p) {
      slot_ = p->HandleSlot();
      generation_ = p->HandleGeneration();
    }
  }
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  T* get() const {
    if (generation_ == 0) return nullptr;
    const auto& s = Tracked::Slots()[slot_];
    return s.generation == generation_ ? static_cast<T*>(s.ptr) : nullptr;
  }
  // A null or dead handle stops the program here, with a message, rather than at some later crash.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* Checked() const {
    T* p = get();
    if (!p) DereferencedDeadRef();
    return p;
  }
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;  // 0 is the null handle
};

}  // namespace engine
