/*
 * Converts component fields to and from JSON through FieldCodec, whose specialization is picked by
 * the field's type at compile time. Read checks the JSON and reports a mismatch through the
 * LoadContext, Write produces the value again, and Remap moves references over to a copied tree.
 * References are not resolved inside Read: it defers a setter holding the field's address, so the
 * field must stay where it is until the setters have run. Lists pass each element to the codec of
 * their element type.
 */
#pragma once
// Reading a component's data field from content, writing it for the inspector, and pointing object
// references at the copies when a template is copied.
#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Handle.h"
#include "engine/LoadContext.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine {

std::string DescribeJson(const nlohmann::json& v);  // "a string \"abc\"" and the like, for errors

// A stored template named by resource path ("Bullets/BulletPool3"); checked to exist at load.
struct TemplatePath {
  std::string path;
  bool operator==(const TemplatePath&) const = default;
};
bool TemplateExists(const std::string& path);

// The second parameter lets one specialization cover a family of types through enable_if.
template <class T, class = void>
struct FieldCodec;  // no codec: that field type cannot be registered

// A type whose codec has a Remap must set this to true as well, or lists of that type skip it when
// they are copied.
template <class T>
inline constexpr bool kHasRemap = false;

template <>
struct FieldCodec<bool> {
  static void Read(bool& v, const nlohmann::json& j, LoadContext& c) {
    if (!j.is_boolean()) c.Expected("true or false", DescribeJson(j));
    v = j.get<bool>();
  }
  static nlohmann::json Write(const bool& v) { return v; }
};

// Enums are read and written as their numbers. The range check uses the underlying type, so a
// number without a named enumerator passes.
template <class T>
struct FieldCodec<T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
  static void Read(T& v, const nlohmann::json& j, LoadContext& c) {
    // A number written as 3.0 is a floating-point value in JSON and is refused here, although it
    // is whole.
    if (!j.is_number_integer()) c.Expected("a whole number", DescribeJson(j));
    using Limits = std::numeric_limits<typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                          std::type_identity<T>>::type>;
    // Compared in the JSON's own signedness: a large unsigned value must not wrap into range.
    const auto hi = (unsigned long long)Limits::max();
    // For a signed 8-bit field 300 fails against 127; for an unsigned field -1 arrives as a signed
    // value and fails against the minimum of 0.
    bool fits = j.is_number_unsigned()
                    ? j.get<unsigned long long>() <= hi
                    : j.get<long long>() >= (long long)Limits::min() &&
                          (j.get<long long>() < 0 || (unsigned long long)j.get<long long>() <= hi);
    if (!fits)
      c.Expected("a whole number from " + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()),
                 DescribeJson(j));
    v = T(j.get<long long>());
  }
  static nlohmann::json Write(const T& v) { return (long long)v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(T& v, const nlohmann::json& j, LoadContext& c) {
    if (!j.is_number()) c.Expected("a number", DescribeJson(j));
    v = j.get<T>();
    // Tested after the conversion to T, so 1e39 is refused for a float and accepted for a double.
    if (!std::isfinite(v)) c.Expected("a number that fits a " + std::string(sizeof(T) == 4 ? "float" : "double"), DescribeJson(j));
  }
  static nlohmann::json Write(const T& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void Read(std::string& v, const nlohmann::json& j, LoadContext& c) {
    if (!j.is_string()) c.Expected("a string", DescribeJson(j));
    v = j.get<std::string>();
  }
  static nlohmann::json Write(const std::string& v) { return v; }
};

void ReadFloats(float* out, int n, const nlohmann::json& j, LoadContext& c, int minCount);

template <>
struct FieldCodec<Vector2> {
  // ReadFloats treats the address of x as the start of an array, so the members must stay floats
  // lying side by side in this order. The same holds for Vector3 and Color.
  static void Read(Vector2& v, const nlohmann::json& j, LoadContext& c) { ReadFloats(&v.x, 2, j, c, 2); }
  static nlohmann::json Write(const Vector2& v) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<Vector3> {
  // The third number is optional: [1, 2] sets x and y and leaves z at the value it had.
  static void Read(Vector3& v, const nlohmann::json& j, LoadContext& c) { ReadFloats(&v.x, 3, j, c, 2); }
  static nlohmann::json Write(const Vector3& v) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldCodec<Color> {
  static void Read(Color& v, const nlohmann::json& j, LoadContext& c) {
    // Set before reading, since a list of three numbers does not touch alpha: [1, 0, 0] gives an
    // opaque red.
    v.a = 1;
    ReadFloats(&v.r, 4, j, c, 3);
  }
  static nlohmann::json Write(const Color& v) { return {v.r, v.g, v.b, v.a}; }
};

template <>
struct FieldCodec<TemplatePath> {
  static void Read(TemplatePath& v, const nlohmann::json& j, LoadContext& c) {
    if (!j.is_string()) c.Expected("a template path", DescribeJson(j));
    v.path = j.get<std::string>();
    if (!TemplateExists(v.path)) c.Fail("no template \"" + v.path + "\" in content/templates");
  }
  static nlohmann::json Write(const TemplatePath& v) { return v.path; }
};

// {"ref": "Path/To/Object"} or null. A component reference takes that object's component of the type.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& v, const nlohmann::json& j, LoadContext& c) {
    // Cleared first, so that null in the JSON empties the field and an unresolved reference does
    // not keep an old target.
    v = nullptr;
    if (j.is_null()) return;
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
      c.Expected("{\"ref\": \"path\"} or null", DescribeJson(j));
    // The setter keeps this bare address, so the component must not move, nor a list around the
    // field be resized, before it runs.
    Ref<T>* target = &v;
    c.DeferRef(j["ref"].get<std::string>(), [target](SceneObject* o) {
      if constexpr (std::is_same_v<T, SceneObject>) {
        *target = o;
      } else {
        T* comp = o->GetComponent<T>();
        if (!comp) throw std::runtime_error("the object has no component of the field's type");
        *target = comp;
      }
    });
  }
  static nlohmann::json Write(const Ref<T>& v) {
    if (!v) return nullptr;
    // Only the object's path is written, even for a component reference; which of several
    // components of one type was meant is not recorded.
    if constexpr (std::is_same_v<T, SceneObject>) return {{"ref", v->Path()}};
    else return {{"ref", v->Object()->Path()}};
  }
  static void Remap(Ref<T>& v, const CloneMap& m) {
    T* p = v.get();
    if (!p) return;
    if constexpr (std::is_same_v<T, SceneObject>) {
      v = m.Map(p);
    } else {
      // Getting the same object back means it was not part of the copy, and the reference stays as
      // it is. Otherwise the component is found by its index, so that a reference to the second of
      // two like components does not end at the first.
      SceneObject* o = m.Map(p->Object());
      if (o != p->Object()) v = o->GetComponentAt<T>(p->Object()->IndexOfComponent(p));
    }
  }
};
template <class T>
inline constexpr bool kHasRemap<Ref<T>> = true;

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& v, const nlohmann::json& j, LoadContext& c) {
    if (!j.is_array()) c.Expected("a list", DescribeJson(j));
    // Emptied before resizing so that the elements are new ones; old elements could keep values
    // that Read leaves alone, such as the z of a Vector3.
    v.clear();
    v.resize(j.size());  // sized first: deferred references point into the elements
    std::string base = c.pointer;
    for (size_t i = 0; i < j.size(); ++i) {
      // Built from the saved base each time: elements of "/points" are "/points/0", "/points/1"
      // and so on, and the caller gets its own pointer back at the end.
      c.pointer = base + "/" + std::to_string(i);
      FieldCodec<T>::Read(v[i], j[i], c);
    }
    c.pointer = base;
  }
  static nlohmann::json Write(const std::vector<T>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::Write(e));
    return a;
  }
  static void Remap(std::vector<T>& v, const CloneMap& m) {
    // Must be decided at compile time, because codecs such as the one for strings have no Remap to
    // call.
    if constexpr (kHasRemap<T>)
      for (auto& e : v) FieldCodec<T>::Remap(e, m);
  }
};
// Follows the element type to any depth: true for a list of lists of references, false for a list
// of numbers.
template <class T>
inline constexpr bool kHasRemap<std::vector<T>> = kHasRemap<T>;

}  // namespace engine
