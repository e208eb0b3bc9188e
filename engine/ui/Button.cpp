/*
 * Loads, saves and runs the on-click actions of a button. Read turns one JSON object into a
 * ClickAction and Write turns it back, leaving out what is at its default. Click then walks
 * onClick, packs each action's argument with Argument and sends it to the target by operation
 * name, either to one component or to the whole object. A missing target, component or operation
 * is logged and the remaining actions still run.
 */
#include "engine/ui/Button.h"

#include "engine/ComponentTypes.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Arg ClickAction::Argument() const {
  switch (argKind) {
    case ArgKind::Int: return intArg;
    case ArgKind::Float: return floatArg;
    case ArgKind::Bool: return boolArg;
    // The view borrows textArg's characters; in Click the local copy of the action keeps them
    // alive through the call.
    case ArgKind::Text: return std::string_view(textArg);
    case ArgKind::None: break;
  }
  return {};
}

void FieldCodec<ClickAction>::Read(ClickAction& a, const nlohmann::json& j, LoadContext& c) {
  if (!j.is_object() || !j.contains("op"))
    c.Expected("a click action {\"target\": {\"ref\": ...}, \"op\": ...}", DescribeJson(j));
  // Start from defaults, so a key absent from the JSON doesn't keep a value from before.
  a = ClickAction{};
  // Each key extends the pointer from this base, so an error names the exact place, such as base +
  // "/op".
  std::string base = c.pointer;
  for (const auto& [key, v] : j.items()) {
    c.pointer = base + "/" + key;
    if (key == "target") {
      FieldCodec<Ref<SceneObject>>::Read(a.target, v, c);
    } else if (key == "component") {
      FieldCodec<std::string>::Read(a.component, v, c);
    } else if (key == "op") {
      FieldCodec<std::string>::Read(a.op, v, c);
    } else if (key == "arg") {
      // Integers are tested before is_number, which also accepts them: 3 becomes Int, 3.0 becomes
      // Float.
      if (v.is_boolean()) a.argKind = ClickAction::ArgKind::Bool, a.boolArg = v.get<bool>();
      else if (v.is_number_integer()) a.argKind = ClickAction::ArgKind::Int, a.intArg = v.get<int>();
      else if (v.is_number()) a.argKind = ClickAction::ArgKind::Float, a.floatArg = v.get<float>();
      else if (v.is_string()) a.argKind = ClickAction::ArgKind::Text, a.textArg = v.get<std::string>();
      else c.Expected("a number, bool or text", DescribeJson(v));
    } else {
      c.Fail("unknown click action key \"" + key + "\" (expected target, component, op, arg)");
    }
  }
  c.pointer = base;
}

nlohmann::json FieldCodec<ClickAction>::Write(const ClickAction& a) {
  nlohmann::json j = {{"target", FieldCodec<Ref<SceneObject>>::Write(a.target)}, {"op", a.op}};
  if (!a.component.empty()) j["component"] = a.component;
  switch (a.argKind) {
    case ClickAction::ArgKind::Int: j["arg"] = a.intArg; break;
    case ClickAction::ArgKind::Float: j["arg"] = a.floatArg; break;
    case ClickAction::ArgKind::Bool: j["arg"] = a.boolArg; break;
    case ClickAction::ArgKind::Text: j["arg"] = a.textArg; break;
    case ClickAction::ArgKind::None: break;
  }
  return j;
}

void Button::Describe(ClassBuilder<Button>& c) {
  c.Field("interactable", &Button::interactable);
  c.Field("onClick", &Button::onClick);
  c.Op("Click", &Button::Click);
}

bool Button::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*Object());
}

bool Button::Click() {
  // Checked once for the whole click: an action that disables the button does not stop the ones
  // after it.
  if (!IsInteractable()) return false;
  // Index loop over copies: an action may change the list (a button that rebinds itself).
  for (size_t i = 0; i < onClick.size(); ++i) {
    // A reference into onClick would dangle once the action grew or cleared the list.
    const ClickAction a = onClick[i];
    SceneObject* target = a.target.get();
    if (!target) {
      Log::Warning("button " + Object()->Path() + ": the target of \"" + a.op + "\" is gone");
      continue;
    }
    if (a.component.empty()) {
      target->SendMessage(a.op, a.Argument());
    } else if (Component* comp = target->GetComponent(a.component)) {
      if (!comp->Call(a.op, a.Argument()))
        Log::Warning("button " + Object()->Path() + ": " + a.component + " has no operation \"" + a.op + "\"");
    } else {
      Log::Warning("button " + Object()->Path() + ": " + target->Path() + " has no " + a.component);
    }
  }
  // True means the button accepted the click, even if every action was skipped.
  return true;
}

}  // namespace engine
