#pragma once
// A button: a tap on it (or Click()) runs its on-click actions in order, each an operation called by
// name on a target object, like a message. In content:
//   "onClick": [{"target": {"ref": "Canvas/ShopMenu"}, "op": "UpgradeHealth"},
//               {"target": {"ref": "PlayButton"}, "component": "PlayButton", "op": "ContinueFromStage", "arg": 3}]
// "component" (optional) calls only that class's component of the target; otherwise every component
// of the target with that operation runs (SendMessage). "arg" (optional) is a number, bool or text.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/FieldCodec.h"

namespace engine {

struct ClickAction {
  Ref<SceneObject> target;
  std::string component;  // empty: every component of the target
  std::string op;
  enum class ArgKind { None, Int, Float, Bool, Text } argKind = ArgKind::None;
  int intArg = 0;
  float floatArg = 0;
  bool boolArg = false;
  std::string textArg;

  Arg Argument() const;
};

template <>
struct FieldCodec<ClickAction> {
  static void Read(ClickAction& a, const nlohmann::json& j, LoadContext& c);
  static nlohmann::json Write(const ClickAction& a);
  static void Remap(ClickAction& a, const CloneMap& m) { FieldCodec<Ref<SceneObject>>::Remap(a.target, m); }
};
template <>
inline constexpr bool kHasRemap<ClickAction> = true;

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<ClickAction> onClick;

  static void Describe(ClassBuilder<Button>& c);

  // Its own flag, every canvas group above it, and the button active and enabled.
  bool IsInteractable() const;
  // Runs the actions if interactable; false when it was not. A missing target is skipped (logged).
  bool Click();
};

}  // namespace engine
