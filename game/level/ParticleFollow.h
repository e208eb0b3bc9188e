#pragma once
// A particle stream from one numbered point to the next: an emitter named "Point3" streams to its
// sibling "Point4" (the whole number at the end of the name, plus one). Without such a sibling it
// says so in one log line and streams nowhere.
#include <string>
#include <string_view>

#include "game/level/ParticleFollowPublicTarget.h"

class ParticleFollow : public ParticleFollowPublicTarget {
 public:
  static void Describe(engine::ClassBuilder<ParticleFollow>& c);

  void OnCreate() override;

  // The name of the next point after `name` ("Point9" -> "Point10"); empty if it ends in no digit.
  static std::string NextPointName(std::string_view name);
};
