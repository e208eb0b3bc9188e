#pragma once
// The registry of component classes. Each class registers once, by name, with a Describe function:
//
//   void GameManager::Describe(ClassBuilder<GameManager>& c) {
//     c.Field("speed", &GameManager::speed);
//     c.Op("CanSlowTime", &GameManager::CanSlowTime);
//   }
//   ComponentTypes::Register<GameManager>("GameManager");
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/AppStatics.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Log.h"

namespace engine {

template <class T> ClassInfo& InfoOf();

template <class... P>
using FirstArg = std::decay_t<std::tuple_element_t<0, std::tuple<P...>>>;

// A timed sequence keeps its argument in its coroutine frame across waits only when it takes it by
// value: a reference would point at the caller's Arg, gone at the first wait.
template <class R, class... P>
inline constexpr bool kTakesArgumentsByValue = !std::is_same_v<R, Task> || (!std::is_reference_v<P> && ...);

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class F>
  ClassBuilder& Field(std::string name, F T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      FieldCodec<F>::Read(static_cast<T&>(c).*member, j, ctx);
    };
    f.write = [member](const Component& c) { return FieldCodec<F>::Write(static_cast<const T&>(c).*member); };
    if constexpr (kHasRemap<F>)
      f.remap = [member](Component& c, const CloneMap& m) { FieldCodec<F>::Remap(static_cast<T&>(c).*member, m); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // An operation callable by name: void() or void(P); a timed sequence: Task() or Task(P).
  template <class R, class... P>
  ClassBuilder& Op(std::string name, R (T::*fn)(P...)) {
    static_assert(sizeof...(P) <= 1, "operations called by name take at most one argument");
    static_assert(kTakesArgumentsByValue<R, P...>, "a timed sequence takes its argument by value");
    OpInfo op;
    op.name = name;
    if constexpr (std::is_same_v<R, Task>) {
      op.sequence = [fn, name](Component& c, const Arg& a, bool& ok) -> Task {
        ok = true;
        if constexpr (sizeof...(P) == 0) {
          return (static_cast<T&>(c).*fn)();
        } else {
          FirstArg<P...> v{};
          if (!ArgTo(a, v) && !std::holds_alternative<std::monostate>(a)) {
            ok = false;
            Log::Warning("operation " + name + " called with an argument of the wrong type");
            return Task();
          }
          return (static_cast<T&>(c).*fn)(v);
        }
      };
    } else {
      op.call = [fn, name](Component& c, const Arg& a) -> bool {
        if constexpr (sizeof...(P) == 0) {
          (static_cast<T&>(c).*fn)();
        } else {
          FirstArg<P...> v{};
          if (!ArgTo(a, v) && !std::holds_alternative<std::monostate>(a)) {
            Log::Warning("operation " + name + " called with an argument of the wrong type");
            return false;
          }
          (static_cast<T&>(c).*fn)(v);
        }
        return true;
      };
    }
    // A derived class's operation of an inherited name takes its place.
    for (OpInfo& existing : info_.ops)
      if (existing.name == op.name) {
        existing = std::move(op);
        return *this;
      }
    info_.ops.push_back(std::move(op));
    return *this;
  }

  // A derived class takes its base's fields and operations: the base's accessors cast the component
  // to the base, which a derived object is.
  template <class B>
  ClassBuilder& Inherit() {
    static_assert(std::is_base_of_v<B, T>, "Inherit takes a base of the class");
    const ClassInfo& base = InfoOf<B>();
    info_.fields.insert(info_.fields.end(), base.fields.begin(), base.fields.end());
    info_.ops.insert(info_.ops.end(), base.ops.begin(), base.ops.end());
    return *this;
  }

 private:
  ClassInfo& info_;
};

template <class T>
ClassInfo MakeClassInfo() {
  ClassInfo info;
  info.name = "(unregistered)";
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) info.phases |= kPhaseUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) info.phases |= kPhaseLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) info.phases |= kPhaseFixedUpdate;
  if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Component* { return new T(); };
  if constexpr (std::is_copy_constructible_v<T>)
    info.clone = [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); };
  if constexpr (requires(ClassBuilder<T>& b) { T::Describe(b); }) {
    ClassBuilder<T> b(info);
    T::Describe(b);
  }
  return info;
}

template <class T>
ClassInfo& InfoOf() {
  static ClassInfo info = MakeClassInfo<T>();
  return info;
}

class ComponentTypes {
 public:
  template <class T>
  static void Register(std::string name) {
    ClassInfo& info = InfoOf<T>();
    if (Find(name) == &info) return;  // registered already
    info.name = std::move(name);
    if constexpr (requires { T::ResetStatics(); }) AppStatics::Add(&T::ResetStatics);
    if constexpr (requires { T::ResetInstance(); }) AppStatics::Add(&T::ResetInstance);
    Add(info);
  }
  static const ClassInfo* Find(std::string_view name);

 private:
  static void Add(ClassInfo& info);
};

}  // namespace engine
