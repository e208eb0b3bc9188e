/*
 * Carries one loosely typed value and converts it to the parameter type the callee wants, writing
 * the result only on success.
 */
#pragma once
// The optional argument of a call by name, a message or an animation event.
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SceneObject;

using Arg = std::variant<std::monostate, int, float, bool, std::string_view, SceneObject*>;

template <class P>
bool ArgTo(const Arg& a, P& out) {
  using D = std::decay_t<P>;
  if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
    if (auto f = std::get_if<float>(&a)) { out = D(*f); return true; }
    // An int widens to a floating-point parameter, so 3 arrives as 3.0f, but a float is refused by
    // an integer parameter.
    if (auto i = std::get_if<int>(&a)) { out = D(*i); return true; }
  } else if constexpr (std::is_same_v<D, bool>) {
    if (auto b = std::get_if<bool>(&a)) { out = *b; return true; }
    if (auto i = std::get_if<int>(&a)) { out = *i != 0; return true; }
  } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
    if (auto i = std::get_if<int>(&a)) { out = D(*i); return true; }
  } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
    // A std::string gets its own copy; a string_view still points at the sender's characters.
    if (auto s = std::get_if<std::string_view>(&a)) { out = D(*s); return true; }
  } else if constexpr (std::is_same_v<D, SceneObject*>) {
    if (auto o = std::get_if<SceneObject*>(&a)) { out = *o; return true; }
  }
  // An empty Arg or a type mismatch ends here with out untouched.
  return false;
}

}  // namespace engine
