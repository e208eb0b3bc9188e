#pragma once
// The shared-instance accessor: the stored instance, or else the first active object of the class in
// the loaded scenes, kept. The handle goes null when that object is destroyed.
#include "engine/Handle.h"
#include "engine/World.h"

namespace engine {

template <class T>
class Singleton {
 public:
  static inline Ref<T> instance;
  static T* Instance() {
    if (T* t = instance.get()) return t;
    T* found = World::FindObjectOf<T>();
    instance = found;
    return found;
  }
  static void ResetInstance() { instance = nullptr; }
};

}  // namespace engine
