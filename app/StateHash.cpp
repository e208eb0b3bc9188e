/*
 * Folds the clock, the active scene's name, the live objects and the inspector's statics into one
 * 64-bit FNV-1a hash. Objects are visited parent first, so the order of roots, children,
 * components and fields changes the result as much as their values do.
 */
#include "app/StateHash.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/ClassInfo.h"
#include "engine/Inspector.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {
struct Fnv {
  uint64_t h = 14695981039346656037ull;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void Text(std::string_view s) {
    Bytes(s.data(), s.size());
    Bytes("", 1);  // a separator, so "ab"+"c" differs from "a"+"bc"
  }
  template <class T>
  void Value(T v) {
    // Hashes raw bytes, so 0.0f and -0.0f differ; a struct with padding would add unspecified
    // bytes, so pass plain scalars.
    Bytes(&v, sizeof v);
  }
};

void Add(const SceneObject& o, Fnv& f) {
  f.Text(o.Path());
  f.Value(o.ActiveSelf());
  f.Value(o.ActiveInHierarchy());
  const Vector3 p = o.Position();
  f.Value(p.x), f.Value(p.y), f.Value(p.z);
  for (const Component* c : o.Components()) {
    if (c->Destroyed()) continue;
    f.Text(c->Class().name);
    f.Value(c->Enabled());
    for (const FieldInfo& field : c->Class().fields) {
      f.Text(field.name);
      f.Text(field.write(*c).dump());
    }
  }
  // A destroyed child is left out together with everything below it.
  for (const SceneObject* child : o.Children())
    if (!child->Destroyed()) Add(*child, f);
}
}  // namespace

uint64_t StateHash::Now() {
  Fnv f;
  f.Value(Time::frameCount);
  f.Value(Time::time);
  f.Value(Time::timeScale);
  f.Text(Scenes::ActiveName());
  for (const SceneObject* root : World::Roots())
    if (!root->Destroyed()) Add(*root, f);
  f.Text(Inspector::Statics().dump());
  return f.h;
}

std::string StateHash::Text(uint64_t hash) {
  // Sixteen digits and the terminator; zero padding keeps the width fixed, so 255 gives
  // 00000000000000ff.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", (unsigned long long)hash);
  return buf;
}
