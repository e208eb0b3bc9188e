#include "game/bosses/MainGunFireEvent.h"

#include "engine/ComponentTypes.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "game/audio_text/SoundManager.h"
#include "game/level/EnemyDamage.h"

using namespace engine;

namespace {
constexpr Vector3 kShotOffset{0, 2, -2};
constexpr float kShotOutlivesPath = 0.5f;  // seconds a shot stays after its path ends
}  // namespace

void MainGunFireEvent::Describe(ClassBuilder<MainGunFireEvent>& c) {
  c.Field("mainGunWeapon", &MainGunFireEvent::mainGunWeapon);
  c.Field("speed", &MainGunFireEvent::speed);
  c.Field("dontFire", &MainGunFireEvent::dontFire);
  c.Field("gunRegular", &MainGunFireEvent::gunRegular);
  c.Field("numberOfAttacks", &MainGunFireEvent::numberOfAttacks);
  c.Field("bossLevel", &MainGunFireEvent::bossLevel);
  c.Field("regularDamage", &MainGunFireEvent::regularDamage);
  c.Field("thirdWaveEnabled", &MainGunFireEvent::thirdWaveEnabled);
  c.Op("Fire", &MainGunFireEvent::Fire);
  c.Op("SetDamage", &MainGunFireEvent::SetDamage);
  c.Op("FireAll", &MainGunFireEvent::FireAll);
}

void MainGunFireEvent::Start() { Invoke("SetDamage", kSetDamageAfter); }

// Written into the template, so every copy made afterwards carries it.
void MainGunFireEvent::SetDamage() {
  if (const SceneObject* weapon = mainGunWeapon.get())
    for (const SceneObject* shot : weapon->Children())
      if (const SceneObject* piece = shot->Child(0))
        if (auto* hurt = piece->GetComponent<EnemyDamage>()) hurt->damage = regularDamage;
}

void MainGunFireEvent::Fire() {
  speed = kRegularSpeed;
  if (dontFire) {
    if (thirdWaveEnabled) dontFire = false;
    return;
  }
  StartSequence("FireAll", FireAll());
}

Task MainGunFireEvent::FireAll() {
  int angle = Random::Range(0, 19);
  for (int i = 0; i < numberOfAttacks; ++i) {
    const SceneObject* weapon = mainGunWeapon.get();
    if (!weapon) co_return;
    SceneObject* shot = World::Instantiate(*weapon, Object()->Position() + kShotOffset,
                                           Quaternion::Euler({0, 0, float(angle)}));
    shot->SetActive(true);
    gunRegular = shot;
    if (auto* a = shot->GetComponent<Animation>())
      if (AnimationState* path = a->State(kTrajectory)) {
        path->SetSpeed(speed);
        a->Play(kTrajectory);
        World::Destroy(shot, path->Length() / speed + kShotOutlivesPath);
      }
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossMainGunFire();
    co_await WaitSeconds(kShotGap);
    angle += kTurnStep;
  }
}
