#pragma once
// The operations that animation clips call by name, in every scene: sounds at fixed points of a
// clip and the small effects that go with them (detaching a missile, removing an enemy, the end of
// the intro comic).
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class LogoGlow : public engine::Component {
 public:
  static constexpr float kComicFadeSeconds = 1;

  static void Describe(engine::ClassBuilder<LogoGlow>& c);

  void Glow();
  void OpenDoor();
  void Clouds();
  void Meteor();
  void MissileLaunch();
  void GoblinLaugh();
  void BombCountdown();
  void BombLaunchMissiles();
  void EnemyExplode();
  void BombMissileLaunch();
  void StartComicMusic();
  void PlayBeepSound();
  void PlaySwoosh1();
  void PlaySwoosh2();
  void PlaySwoosh3();
  void PlaySwoosh4();
  void PlayClickToAnswer();
  void BombBroken();
  void GoblinTesla();
  void GoblinMaceHit();
  void GoblinMaceSwinging();
  void GoblinJetpackTesla();
  void StopGoblinTesla();
  void StopGoblinMaceSwinging();
  void StopGoblinTesla_LeftScene();
  void StopBombBroken();
  void StopGoblinMaceSwinging_LeftScene();
  void DestroyEnemy();
  void DestroyEnemyKamikaze();
  void DeactivateKamikaza();
  void MineExplode();
  void JetPackDeath();
  void HommingParent();
  void HommingParentHelicopter();
  void LongBulletParent();
  engine::Task EndComic();
};
