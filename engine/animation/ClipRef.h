#pragma once
// A component field naming a clip. In content either "Folder/ClipName" (played as "ClipName") or
// {"name": "Death", "clip": "Enemies/GoblinDeath"} when the name it is played by differs from the file.
// The clip is loaded when the field is read, so a missing or bad clip fails the content load.
#include <string>

#include "engine/FieldCodec.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

struct ClipRef {
  std::string name;  // what Play(name) calls it
  std::string path;  // under content/clips
  const AnimationClip* clip = nullptr;

  explicit operator bool() const { return clip != nullptr; }
};

template <>
struct FieldCodec<ClipRef> {
  static void Read(ClipRef& v, const nlohmann::json& j, LoadContext& c);
  static nlohmann::json Write(const ClipRef& v);
};

}  // namespace engine
