#pragma once
// A keyframed clip, stored as content/clips/<Path>.json and loaded once:
//   {"length": 1.5,                     seconds, above 0
//    "wrap": "once" | "loop" | "clampForever",            (default "once")
//    "tracks": [{"path": "Body/Wing",   a child below the animated object; "" (default) is the object
//                "property": "position", see below
//                "keys": [{"time": 0, "value": [0, 1, 0]}, ...]}],   times rising, within the length
//    "events": [{"time": 0.5, "op": "FireLaser", "arg": 3}]}        arg: optional int, float or string
// Properties: "position", "rotation" (local Euler degrees), "scale" (2 values leave z alone, 3 set all),
// one axis of them ("position.x", "rotation.z", "scale.y"), "active" (true/false, held until the next
// key), "color" (3 or 4 values, alpha 1 if left out) and one channel of it ("color.a"). Values between
// keys are linear. A colour drives the first component on the target that implements Colorable.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Arg.h"

namespace engine {

class AnimationClip {
 public:
  enum class WrapMode { Once, Loop, ClampForever };
  enum class Property { Position, Rotation, Scale, Active, Color };

  struct Track {
    std::string path;
    Property property = Property::Position;
    int first = 0;  // first component written (x = 0, y = 1, ...; r, g, b, a)
    int count = 3;  // components per key
    std::vector<float> times;
    std::vector<float> values;  // count per key
  };

  struct Event {
    float time = 0;
    std::string op;
    std::string text;  // the string argument's storage
    Arg arg;           // monostate, int, float or a view of text
    mutable bool warned = false;  // "no receiver" is logged once
  };

  // The clip at content/clips/<path>.json under the current content root; throws ContentError.
  static const AnimationClip& Get(std::string_view path);
  static bool Exists(std::string_view path);
  // Parses a clip document; errors name file and the JSON pointer.
  static std::unique_ptr<AnimationClip> FromJson(const nlohmann::json& doc, const std::string& file);
  // Keeps a clip made in code under a path, as if it had been loaded from there (tests, tools). The
  // first clip kept under a path stays: components may already point at it.
  static const AnimationClip& Add(std::string_view path, std::unique_ptr<AnimationClip> clip);

  const std::string& Name() const { return name_; }  // the last part of the path
  float Length() const { return length_; }
  WrapMode Wrap() const { return wrap_; }
  const std::vector<Track>& Tracks() const { return tracks_; }
  const std::vector<Event>& Events() const { return events_; }  // by time

  // The track's value at time t, count floats into out.
  static void Sample(const Track& track, float t, float* out);

 private:
  std::string name_;
  float length_ = 0;
  WrapMode wrap_ = WrapMode::Once;
  std::vector<Track> tracks_;
  std::vector<Event> events_;
};

}  // namespace engine
