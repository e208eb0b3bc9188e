#pragma once
// Plays a stage as a careful player would, from what is on screen: taps the start circle, keeps the
// finger down (so the game stays in normal time: no special weapons), and each frame steers toward
// the spot that is farthest from enemy bullets and enemy planes, under the nearest enemy and near
// the stars. Uses no random numbers and visits objects in scene order, so it is deterministic for a
// seed. One decision per frame, fed to the pointer like a finger.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {
class SceneObject;
}

class Autopilot {
 public:
  struct Touch {
    enum Kind { None, Down, Move, Up } kind = None;
    engine::Vector2 at{};  // screen pixels, origin bottom-left
  };

  static constexpr size_t kSteps = 10;  // moments ahead weighed for every goal

  Autopilot();
  // What the finger does in the frame about to run.
  Touch Decide();

 private:
  struct Seen {
    const engine::SceneObject* object;
    engine::Vector3 position;
    engine::Vector2 half;  // threats: half the outline's width and height in its own axes
    float cos, sin;        // threats: the outline's turn about z
  };
  void Look(engine::Vector3 view);  // view: the camera rig's climb, subtracted for the velocities
  float Danger(engine::Vector3 from, engine::Vector3 goal) const;

  engine::Vector3 view_{};
  bool held_ = false;
  int idleFrames_ = 0;  // held while the plane does not steer
  int bulletLayer_ = -1, enemyLayer_ = -1, collectableLayer_ = -1, bossLayer_ = -1;
  // This frame's and the last frame's threats, for their velocities (sorted by object for look-up only).
  std::vector<Seen> threats_, lastThreats_, velocities_;
  std::vector<Seen> enemies_, collectables_;
  std::vector<size_t> near_;  // indexes of the threats close enough to matter
  std::vector<engine::Vector3> ahead_;  // kSteps rows of near_.size(): each near threat at each moment
  std::vector<float> radius2_;          // per near threat
  float eased_[kSteps];                 // share of the way to its goal the plane has gone, per moment
};
