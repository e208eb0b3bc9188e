#pragma once
// A volley of long bullets, released one after another like a wave's enemies while the gun that
// owns it is still there (the first child of its great-grandparent is active); after the last it
// stays where it is in the world and removes itself once the first bullet's path has run.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class LongBullets : public engine::Component {
 public:
  static constexpr float kLinger = 0.5f;
  float timeBetweenSpawn = 0.35f;

  static void Describe(engine::ClassBuilder<LongBullets>& c);

  void Start() override;
  engine::Task SpawnWave();

 private:
  bool OwnerArmed() const;
};
