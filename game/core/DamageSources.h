#pragma once
// The player's damage sources as an enemy thing meets them, by the tag of the touching collider,
// read from content (data/DamageSources.json). A profile is one table: regular enemies use "Enemy";
// boss parts use "BossPart", which ignores the shield.
#include <string>
#include <string_view>
#include <vector>

struct DamageSource {
  std::string tag;
  const int* planeValue = nullptr;  // a plane static (Zorvik::mainGunDamage ...), read at the hit
  int fixed = 0;                    // the damage when planeValue is null
  bool bulletOff = false;           // the source object is switched off by the hit
  bool shieldHit = false;           // the plane's shield flashes
  bool continuous = false;          // repeats every 0.1 s while it touches

  int Damage() const { return planeValue ? *planeValue : fixed; }
};

class DamageSources {
 public:
  static constexpr const char* kResource = "data/DamageSources.json";
  using Profile = std::vector<DamageSource>;

  // The named profile, read on first use; throws engine::ContentError naming the file and field
  // when the file is bad or has no such profile.
  static const Profile& Get(std::string_view profile);
  // The source with that tag, or null: other tags do nothing.
  static const DamageSource* Find(const Profile& profile, std::string_view tag);

  static void ResetStatics();  // a test's content root is honoured
};
