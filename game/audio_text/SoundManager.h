#pragma once
// The one way the game makes sound: one source per effect or music track, a play operation per sound
// and a stop for the ones that loop, all obeying the effect and music switches of the settings screen.
// The sources are the children of the manager's object, one per sound, in the order declared below
// (content/templates/SoundManager.json).
#include <span>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioSource.h"

class SoundManager : public engine::Component, public engine::Singleton<SoundManager> {
 public:
  static inline int musicOn = 1;  // stored as "MusicOn"
  static inline int soundOn = 1;  // stored as "SoundOn"
  static inline bool forceTurnOff = false;  // effects muted by the menu's logo sequence
  // Keeps the screen from dimming; null on the desktop. A phone front end sets it before the first
  // scene loads (its window's keep-screen-on flag).
  static inline void (*keepScreenAwake)() = nullptr;

  float initialGameplayMusicVolume = 0;  // taken at Start
  float initialBossExplosionVolume = 0;  // taken at Start
  float gameplayMusicFadeStep = 0.005f;  // volume per frame of Stop_GameplayMusic
  float bossExplosionFadeStep = 0.0035f;  // volume per frame of Stop_BossExplosion

  using Source = engine::Ref<engine::AudioSource>;
  Source buttonClick, upgradePlane, doorClosing, doorOpening, cloudsPassing, fireBullet, launchBlades,
      launchBomb, collectStar, collectPowerUp, noMoreWeapons, bossPlaneArrival, dialogPopupArrival,
      dialogTextTyping, shipExplode, tankExplode, dialogTextTypingBoss, bossPlaneMovement,
      enemyPlaneExplode, turretExplode, launchLaser, launchTesla, notEnoughStars, bossUniqueAttack,
      logoGlow, playerHit, enemyHit, bossTankMovement, meteorMovement, bossShipMovement, enemyFire,
      bossMainGunFire, missileLaunch, menuMusic, gameplayMusic, bossMusic, stageClear, gameOver,
      activateWeapon, bossTime, enemyLaser, planeResurrect, bossTurretHit, bossTurretExplosion,
      zorvikExplode, bossExplosion, goblinLaugh, bombCountdown, bombLaunchMissiles, bombBroken,
      goblinTesla, goblinMaceSwinging, goblinMaceHit, helicopterMoving, BossUniqueBlades;

  static void Describe(engine::ClassBuilder<SoundManager>& c);
  static void ResetStatics();

  void OnCreate() override;
  void Start() override;

  // The switch rules, shared with the comic scene's manager. A source without a clip is silent.
  static bool EffectAllowed(const engine::AudioSource* s);
  static bool MusicAllowed(const engine::AudioSource* s);
  static void PlayEffect(const Source& s);
  static void PlayEffectOnce(const Source& s);  // only when not already playing
  static void StopEffect(const Source& s);
  static void PlayMusic(const Source& s);
  static void StopMusic(const Source& s);
  // Steps the volume toward 0 once a frame, then stops the source and puts the volume back.
  static engine::Task FadeOut(Source source, float step);

  // Points each source the content left empty at the child in the same place, with a warning for a
  // missing or misplaced child.
  struct SourceSlot {
    const char* name;
    Source* source;
  };
  static void BindSources(const engine::Component& owner, std::span<const SourceSlot> slots);

  void Play_ButtonClick();
  void Play_UpgradePlane();
  void Play_DoorClosing();
  void Play_DoorOpening();
  void Play_CloudsPassing();
  void Stop_CloudsPassing();
  void Play_FireBullet();
  void Play_LaunchBlades();
  void Play_LaunchBomb();
  void Play_CollectStar();
  void Play_CollectPowerUp();
  void Play_NoMoreWeapons();
  void Play_BossPlaneArrival();
  void Play_DialogPopupArrival();
  void Play_DialogTextTyping();
  void Play_ShipExplode();
  void Play_TankExplode();
  void Play_DialogTextTypingBoss();
  void Play_BossPlaneMovement();
  void Stop_BossPlaneMovement();
  void Play_EnemyPlaneExplode();
  void Play_TurretExplode();
  void Play_LaunchLaser();
  void Play_LaunchTesla();
  void Play_NotEnoughStars();
  void Play_BossUniqueAttack();
  void Play_LogoGlow();
  void Play_PlayerHit();
  void Play_EnemyHit();
  void Play_BossTankMovement();
  void Stop_BossTankMovement();
  void Play_MeteorMovement();
  void Play_BossShipMovement();
  void Stop_BossShipMovement();
  void Play_EnemyFire();
  void Play_BossMainGunFire();
  void Play_MissileLaunch();
  void Play_MenuMusic();
  void Stop_MenuMusic();
  void Play_GameplayMusic();
  void Stop_GameplayMusic();
  void Play_BossMusic();
  void Stop_BossMusic();
  void Play_StageClear();
  void Play_GameOver();
  void Play_ActivateWeapon();
  void Play_BossTime();
  void Play_EnemyLaser();
  void Play_PlaneResurrect();
  void Play_BossTurretHit();
  void Play_BossTurretExplosion();
  void Play_ZorvikExplode();
  void Play_BossExplosion();
  void Stop_BossExplosion();
  void Play_GoblinLaugh();
  void Play_BombCountdown();
  void Play_BombLaunchMissiles();
  void Play_BombBroken();
  void Stop_BombBroken();
  void Play_GoblinTesla();
  void Stop_GoblinTesla();
  void Play_GoblinMaceSwinging();
  void Stop_GoblinMaceSwinging();
  void Play_GoblinMaceHit();
  void Play_HelicopterMoving();
  void Stop_HelicopterMoving();
  void Play_BossUniqueBlades();

 private:
  bool duplicate_ = false;  // a later scene's copy of the manager; it removes itself
};
