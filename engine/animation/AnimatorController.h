#pragma once
// The states, parameters and transitions of an Animator, shared by every animator that names it:
// content/animators/<Path>.json, loaded once.
//   {"states": [{"name": "Closed", "clip": "Menus/MenuClosed"}, {"clip": "Menus/Open"}],  name: the clip's
//    "default": "Closed",                                         (default: the first state)
//    "parameters": [{"name": "IsOpen", "type": "bool", "value": false}, {"name": "Show", "type": "trigger"}],
//    "transitions": [{"from": "Closed", "to": "Open", "bool": "IsOpen", "value": true},
//                    {"to": "Open", "trigger": "Show"},           no "from": from any state
//                    {"from": "Bump", "to": "Idle"}]}             no condition: when "Bump"'s clip ends
// A state's clip that plays once holds its last pose until the animator leaves the state.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/animation/ClipRef.h"

namespace engine {

class AnimatorController {
 public:
  struct State {
    std::string name;
    ClipRef clip;
  };
  struct Parameter {
    std::string name;
    bool trigger = false;
    bool value = false;  // a bool's starting value
  };
  struct Transition {
    int from = -1;       // a state, or -1 for any state
    int to = 0;
    int parameter = -1;  // -1: when the from state's clip ends
    bool value = true;   // the bool's value that takes it
  };

  static const AnimatorController& Get(std::string_view path);  // throws ContentError
  static bool Exists(std::string_view path);
  static std::unique_ptr<AnimatorController> FromJson(const nlohmann::json& doc, const std::string& file);

  const std::string& Path() const { return path_; }
  const std::vector<State>& States() const { return states_; }
  const std::vector<Parameter>& Parameters() const { return parameters_; }
  const std::vector<Transition>& Transitions() const { return transitions_; }
  int DefaultState() const { return default_; }
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

 private:
  std::string path_;
  std::vector<State> states_;
  std::vector<Parameter> parameters_;
  std::vector<Transition> transitions_;
  int default_ = 0;
};

// An animator's "controller" field: the controller's path under content/animators.
template <>
struct FieldCodec<const AnimatorController*> {
  static void Read(const AnimatorController*& v, const nlohmann::json& j, LoadContext& c);
  static nlohmann::json Write(const AnimatorController* const& v);
};

}  // namespace engine
