/*
 * Plays, stops and fades the game's sounds through audio sources that sit on the children of the
 * manager's object. One table ties each sound's name to its field; Describe publishes the fields
 * from it and OnCreate fills them from the children by position. OnCreate has to come before
 * Start, which reads the starting volumes from the bound sources. The Play_ and Stop_ methods then
 * pass a gate that wants a source with a clip and the matching switch at 1, so a missing sound
 * stays silent instead of failing. The switches are static and therefore shared by all managers.
 */
#include "game/audio_text/SoundManager.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Pairs a name with a pointer to a member, not with a source of some particular object. That lets
// one constant table serve Describe, which has no object at hand, and OnCreate, which applies it
// to this.
struct SourceField {
  const char* name;
  SoundManager::Source SoundManager::*field;
};

// The sources in the order of the manager's children.
constexpr SourceField kSources[] = {
    {"buttonClick", &SoundManager::buttonClick},
    {"upgradePlane", &SoundManager::upgradePlane},
    {"doorClosing", &SoundManager::doorClosing},
    {"doorOpening", &SoundManager::doorOpening},
    {"cloudsPassing", &SoundManager::cloudsPassing},
    {"fireBullet", &SoundManager::fireBullet},
    {"launchBlades", &SoundManager::launchBlades},
    {"launchBomb", &SoundManager::launchBomb},
    {"collectStar", &SoundManager::collectStar},
    {"collectPowerUp", &SoundManager::collectPowerUp},
    {"noMoreWeapons", &SoundManager::noMoreWeapons},
    {"bossPlaneArrival", &SoundManager::bossPlaneArrival},
    {"dialogPopupArrival", &SoundManager::dialogPopupArrival},
    {"dialogTextTyping", &SoundManager::dialogTextTyping},
    {"shipExplode", &SoundManager::shipExplode},
    {"tankExplode", &SoundManager::tankExplode},
    {"dialogTextTypingBoss", &SoundManager::dialogTextTypingBoss},
    {"bossPlaneMovement", &SoundManager::bossPlaneMovement},
    {"enemyPlaneExplode", &SoundManager::enemyPlaneExplode},
    {"turretExplode", &SoundManager::turretExplode},
    {"launchLaser", &SoundManager::launchLaser},
    {"launchTesla", &SoundManager::launchTesla},
    {"notEnoughStars", &SoundManager::notEnoughStars},
    {"bossUniqueAttack", &SoundManager::bossUniqueAttack},
    {"logoGlow", &SoundManager::logoGlow},
    {"playerHit", &SoundManager::playerHit},
    {"enemyHit", &SoundManager::enemyHit},
    {"bossTankMovement", &SoundManager::bossTankMovement},
    {"meteorMovement", &SoundManager::meteorMovement},
    {"bossShipMovement", &SoundManager::bossShipMovement},
    {"enemyFire", &SoundManager::enemyFire},
    {"bossMainGunFire", &SoundManager::bossMainGunFire},
    {"missileLaunch", &SoundManager::missileLaunch},
    {"menuMusic", &SoundManager::menuMusic},
    {"gameplayMusic", &SoundManager::gameplayMusic},
    {"bossMusic", &SoundManager::bossMusic},
    {"stageClear", &SoundManager::stageClear},
    {"gameOver", &SoundManager::gameOver},
    {"activateWeapon", &SoundManager::activateWeapon},
    {"bossTime", &SoundManager::bossTime},
    {"enemyLaser", &SoundManager::enemyLaser},
    {"planeResurrect", &SoundManager::planeResurrect},
    {"bossTurretHit", &SoundManager::bossTurretHit},
    {"bossTurretExplosion", &SoundManager::bossTurretExplosion},
    {"zorvikExplode", &SoundManager::zorvikExplode},
    {"bossExplosion", &SoundManager::bossExplosion},
    {"goblinLaugh", &SoundManager::goblinLaugh},
    {"bombCountdown", &SoundManager::bombCountdown},
    {"bombLaunchMissiles", &SoundManager::bombLaunchMissiles},
    {"bombBroken", &SoundManager::bombBroken},
    {"goblinTesla", &SoundManager::goblinTesla},
    {"goblinMaceSwinging", &SoundManager::goblinMaceSwinging},
    {"goblinMaceHit", &SoundManager::goblinMaceHit},
    {"helicopterMoving", &SoundManager::helicopterMoving},
    {"BossUniqueBlades", &SoundManager::BossUniqueBlades},
};
// Taken from the table itself, so the slot array in OnCreate grows with it when a sound is added.
constexpr size_t kSourceCount = std::size(kSources);

}  // namespace

// Gives names to the tunable values, the sources and the operations. A new Play_ or Stop_ method
// needs its own Op line here to get a name; new sources come in through the table.
void SoundManager::Describe(ClassBuilder<SoundManager>& c) {
  c.Field("initialGameplayMusicVolume", &SoundManager::initialGameplayMusicVolume);
  c.Field("initialBossExplosionVolume", &SoundManager::initialBossExplosionVolume);
  c.Field("gameplayMusicFadeStep", &SoundManager::gameplayMusicFadeStep);
  c.Field("bossExplosionFadeStep", &SoundManager::bossExplosionFadeStep);
  // The same string serves as the field's name here and as the child's expected name in
  // BindSources, so the two cannot drift apart.
  for (const SourceField& s : kSources) c.Field(s.name, s.field);

  c.Op("Play_ButtonClick", &SoundManager::Play_ButtonClick);
  c.Op("Play_UpgradePlane", &SoundManager::Play_UpgradePlane);
  c.Op("Play_DoorClosing", &SoundManager::Play_DoorClosing);
  c.Op("Play_DoorOpening", &SoundManager::Play_DoorOpening);
  c.Op("Play_CloudsPassing", &SoundManager::Play_CloudsPassing);
  c.Op("Stop_CloudsPassing", &SoundManager::Stop_CloudsPassing);
  c.Op("Play_FireBullet", &SoundManager::Play_FireBullet);
  c.Op("Play_LaunchBlades", &SoundManager::Play_LaunchBlades);
  c.Op("Play_LaunchBomb", &SoundManager::Play_LaunchBomb);
  c.Op("Play_CollectStar", &SoundManager::Play_CollectStar);
  c.Op("Play_CollectPowerUp", &SoundManager::Play_CollectPowerUp);
  c.Op("Play_NoMoreWeapons", &SoundManager::Play_NoMoreWeapons);
  c.Op("Play_BossPlaneArrival", &SoundManager::Play_BossPlaneArrival);
  c.Op("Play_DialogPopupArrival", &SoundManager::Play_DialogPopupArrival);
  c.Op("Play_DialogTextTyping", &SoundManager::Play_DialogTextTyping);
  c.Op("Play_ShipExplode", &SoundManager::Play_ShipExplode);
  c.Op("Play_TankExplode", &SoundManager::Play_TankExplode);
  c.Op("Play_DialogTextTypingBoss", &SoundManager::Play_DialogTextTypingBoss);
  c.Op("Play_BossPlaneMovement", &SoundManager::Play_BossPlaneMovement);
  c.Op("Stop_BossPlaneMovement", &SoundManager::Stop_BossPlaneMovement);
  c.Op("Play_EnemyPlaneExplode", &SoundManager::Play_EnemyPlaneExplode);
  c.Op("Play_TurretExplode", &SoundManager::Play_TurretExplode);
  c.Op("Play_LaunchLaser", &SoundManager::Play_LaunchLaser);
  c.Op("Play_LaunchTesla", &SoundManager::Play_LaunchTesla);
  c.Op("Play_NotEnoughStars", &SoundManager::Play_NotEnoughStars);
  c.Op("Play_BossUniqueAttack", &SoundManager::Play_BossUniqueAttack);
  c.Op("Play_LogoGlow", &SoundManager::Play_LogoGlow);
  c.Op("Play_PlayerHit", &SoundManager::Play_PlayerHit);
  c.Op("Play_EnemyHit", &SoundManager::Play_EnemyHit);
  c.Op("Play_BossTankMovement", &SoundManager::Play_BossTankMovement);
  c.Op("Stop_BossTankMovement", &SoundManager::Stop_BossTankMovement);
  c.Op("Play_MeteorMovement", &SoundManager::Play_MeteorMovement);
  c.Op("Play_BossShipMovement", &SoundManager::Play_BossShipMovement);
  c.Op("Stop_BossShipMovement", &SoundManager::Stop_BossShipMovement);
  c.Op("Play_EnemyFire", &SoundManager::Play_EnemyFire);
  c.Op("Play_BossMainGunFire", &SoundManager::Play_BossMainGunFire);
  c.Op("Play_MissileLaunch", &SoundManager::Play_MissileLaunch);
  c.Op("Play_MenuMusic", &SoundManager::Play_MenuMusic);
  c.Op("Stop_MenuMusic", &SoundManager::Stop_MenuMusic);
  c.Op("Play_GameplayMusic", &SoundManager::Play_GameplayMusic);
  c.Op("Stop_GameplayMusic", &SoundManager::Stop_GameplayMusic);
  c.Op("Play_BossMusic", &SoundManager::Play_BossMusic);
  c.Op("Stop_BossMusic", &SoundManager::Stop_BossMusic);
  c.Op("Play_StageClear", &SoundManager::Play_StageClear);
  c.Op("Play_GameOver", &SoundManager::Play_GameOver);
  c.Op("Play_ActivateWeapon", &SoundManager::Play_ActivateWeapon);
  c.Op("Play_BossTime", &SoundManager::Play_BossTime);
  c.Op("Play_EnemyLaser", &SoundManager::Play_EnemyLaser);
  c.Op("Play_PlaneResurrect", &SoundManager::Play_PlaneResurrect);
  c.Op("Play_BossTurretHit", &SoundManager::Play_BossTurretHit);
  c.Op("Play_BossTurretExplosion", &SoundManager::Play_BossTurretExplosion);
  c.Op("Play_ZorvikExplode", &SoundManager::Play_ZorvikExplode);
  c.Op("Play_BossExplosion", &SoundManager::Play_BossExplosion);
  c.Op("Stop_BossExplosion", &SoundManager::Stop_BossExplosion);
  c.Op("Play_GoblinLaugh", &SoundManager::Play_GoblinLaugh);
  c.Op("Play_BombCountdown", &SoundManager::Play_BombCountdown);
  c.Op("Play_BombLaunchMissiles", &SoundManager::Play_BombLaunchMissiles);
  c.Op("Play_BombBroken", &SoundManager::Play_BombBroken);
  c.Op("Stop_BombBroken", &SoundManager::Stop_BombBroken);
  c.Op("Play_GoblinTesla", &SoundManager::Play_GoblinTesla);
  c.Op("Stop_GoblinTesla", &SoundManager::Stop_GoblinTesla);
  c.Op("Play_GoblinMaceSwinging", &SoundManager::Play_GoblinMaceSwinging);
  c.Op("Stop_GoblinMaceSwinging", &SoundManager::Stop_GoblinMaceSwinging);
  c.Op("Play_GoblinMaceHit", &SoundManager::Play_GoblinMaceHit);
  c.Op("Play_HelicopterMoving", &SoundManager::Play_HelicopterMoving);
  c.Op("Stop_HelicopterMoving", &SoundManager::Stop_HelicopterMoving);
  c.Op("Play_BossUniqueBlades", &SoundManager::Play_BossUniqueBlades);
}

// Puts both switches back to on. Start may then replace them with the saved choice.
void SoundManager::ResetStatics() {
  musicOn = 1;
  soundOn = 1;
  forceTurnOff = false;
}

void SoundManager::OnCreate() {
  // Every scene that needs sound carries a manager; once one survives from an earlier scene, the
  // newcomer is surplus and goes, so the surviving one keeps the sources that may be playing.
  SoundManager* first = Instance();
  // No instance yet, or this one being the instance, both mean that this manager stays and goes on
  // to bind its sources.
  if (first && first != this) {
    // Start checks this mark, so a surplus manager neither makes itself persistent nor reads the
    // settings again.
    duplicate_ = true;
    World::Destroy(Object());
    return;
  }
  // Turns the table's member pointers into addresses inside this object. A local array is enough,
  // because BindSources uses the slots only during the call.
  std::array<SourceSlot, kSourceCount> slots;
  for (size_t i = 0; i < kSourceCount; ++i) slots[i] = {kSources[i].name, &(this->*kSources[i].field)};
  BindSources(*this, slots);
}

// Makes the manager outlive its scene, loads the switches and notes the volumes that later plays
// go back to.
void SoundManager::Start() {
  if (duplicate_) return;
  World::KeepOnLoad(Object());
  // The one key "SoundOn" decides whether either switch is read. Without it both keep their
  // current values, even if "MusicOn" is stored; with it, a missing "MusicOn" turns the music off,
  // since its fallback is 0.
  if (Settings::HasKey("SoundOn")) {
    musicOn = Settings::GetInt("MusicOn", 0);
    soundOn = Settings::GetInt("SoundOn");
  }
  // These volumes must be noted before any fade lowers them. Without a source the field keeps the
  // value it already had.
  if (AudioSource* s = gameplayMusic.get()) initialGameplayMusicVolume = s->volume;
  if (AudioSource* s = bossExplosion.get()) initialBossExplosionVolume = s->volume;
  if (keepScreenAwake) keepScreenAwake();
}

// The null test comes first, so callers may pass an unbound source. Only the exact value 1 counts
// as on; a stored 2 would be silent just like 0.
bool SoundManager::EffectAllowed(const AudioSource* s) { return s && !s->clip.empty() && soundOn == 1; }
bool SoundManager::MusicAllowed(const AudioSource* s) { return s && !s->clip.empty() && musicOn == 1; }

// Calls Play even if the source is already playing; PlayEffectOnce is the one that leaves a
// running sound alone.
void SoundManager::PlayEffect(const Source& s) {
  if (EffectAllowed(s.get())) s->Play();
}
void SoundManager::PlayEffectOnce(const Source& s) {
  if (EffectAllowed(s.get()) && !s->IsPlaying()) s->Play();
}
// A stop passes the same gate as a play, so with soundOn at anything but 1 it does nothing. Code
// that switches the sound off has to stop running effects before it changes the switch.
void SoundManager::StopEffect(const Source& s) {
  if (EffectAllowed(s.get())) s->Stop();
}
// Music follows musicOn alone, so effects can be off while music plays, and the other way round.
void SoundManager::PlayMusic(const Source& s) {
  if (MusicAllowed(s.get())) s->Play();
}
void SoundManager::StopMusic(const Source& s) {
  if (MusicAllowed(s.get())) s->Stop();
}

// Lowers the volume by one step each frame, stops the source, then gives it back the volume it had
// at the start. The source is taken by value so that the waiting coroutine holds its own copy. The
// step must be above zero, or the volume never falls to zero and the sequence goes on for as long
// as the source exists. The switches are not looked at again once the fade has begun.
Task SoundManager::FadeOut(Source source, float step) {
  AudioSource* s = source.get();
  if (!s) co_return;
  const float remembered = s->volume;
  for (;;) {
    // Fetched anew after each wait, because the source may have gone away between two frames; the
    // pointer from the last frame must not be reused.
    s = source.get();
    if (!s) co_return;
    // Zero is written on one frame and acted on in the next. From 0.5 with a step of 0.25 the
    // volume goes to 0.25, then 0, and the third pass stops the source. The old volume returns
    // only after Stop, so it is not heard.
    if (s->volume <= 0) {
      s->Stop();
      s->volume = remembered;
      co_return;
    }
    // A remainder below a hundredth of a step is float drift, not sound: without the snap a fade of
    // 0.6 by 0.005 would take 121 frames instead of 120.
    float next = s->volume - step;
    s->volume = next < step * 0.01f ? 0.0f : next;
    co_await NextFrame();
  }
}

// Fills each empty source from the child at the same position as its slot. It takes any component
// as owner and works on that component's object, so it is not tied to this class. Problems are
// logged and the remaining slots are still handled.
void SoundManager::BindSources(const Component& owner, std::span<const SourceSlot> slots) {
  SceneObject* holder = owner.Object();
  for (size_t i = 0; i < slots.size(); ++i) {
    Source& source = *slots[i].source;
    // A skipped slot still uses up its position: if slot 2 is already set, slot 3 goes on to read
    // child 3, not child 2.
    if (source) continue;  // the content pointed it elsewhere
    SceneObject* child = holder->Child(int(i));
    AudioSource* found = child ? child->GetComponent<AudioSource>() : nullptr;
    // A child that is absent and a child without an audio source end up the same: the field stays
    // empty, and the gates turn its operations into no-ops.
    if (!found) {
      Log::Warning(owner.Class().name + " (" + holder->Path() + "): no sound source for \"" + slots[i].name +
                   "\" at child " + std::to_string(i) + "; its operations stay silent");
      continue;
    }
    // A wrong name is only reported and the source is bound all the same. A child inserted at the
    // front would thus shift every later sound by one, with a warning for each mismatch, so new
    // sounds belong at the end of both the table and the children.
    if (child->name != slots[i].name)
      Log::Warning(owner.Class().name + " (" + holder->Path() + "): child " + std::to_string(i) + " is \"" +
                   child->name + "\" where \"" + slots[i].name + "\" belongs; sources are taken by position");
    source = found;
  }
}

// The plain operations only choose a source and one of the helpers above; the helper decides
// whether anything is heard.
void SoundManager::Play_ButtonClick() { PlayEffect(buttonClick); }
void SoundManager::Play_UpgradePlane() { PlayEffect(upgradePlane); }
void SoundManager::Play_DoorClosing() { PlayEffect(doorClosing); }
void SoundManager::Play_DoorOpening() { PlayEffect(doorOpening); }
void SoundManager::Play_CloudsPassing() { PlayEffect(cloudsPassing); }
void SoundManager::Stop_CloudsPassing() { StopEffect(cloudsPassing); }
void SoundManager::Play_FireBullet() { PlayEffect(fireBullet); }
void SoundManager::Play_LaunchBlades() { PlayEffect(launchBlades); }
void SoundManager::Play_LaunchBomb() { PlayEffect(launchBomb); }
void SoundManager::Play_CollectStar() { PlayEffect(collectStar); }
void SoundManager::Play_CollectPowerUp() { PlayEffect(collectPowerUp); }
void SoundManager::Play_NoMoreWeapons() { PlayEffect(noMoreWeapons); }
void SoundManager::Play_BossPlaneArrival() { PlayEffect(bossPlaneArrival); }
void SoundManager::Play_DialogPopupArrival() { PlayEffect(dialogPopupArrival); }
void SoundManager::Play_DialogTextTyping() { PlayEffect(dialogTextTyping); }
void SoundManager::Play_ShipExplode() { PlayEffect(shipExplode); }
void SoundManager::Play_TankExplode() { PlayEffect(tankExplode); }
void SoundManager::Play_DialogTextTypingBoss() { PlayEffect(dialogTextTypingBoss); }
void SoundManager::Play_BossPlaneMovement() { PlayEffect(bossPlaneMovement); }
void SoundManager::Stop_BossPlaneMovement() { StopEffect(bossPlaneMovement); }
void SoundManager::Play_EnemyPlaneExplode() { PlayEffect(enemyPlaneExplode); }
void SoundManager::Play_TurretExplode() { PlayEffect(turretExplode); }
void SoundManager::Play_LaunchLaser() { PlayEffect(launchLaser); }
void SoundManager::Play_LaunchTesla() { PlayEffect(launchTesla); }
void SoundManager::Play_NotEnoughStars() { PlayEffect(notEnoughStars); }
void SoundManager::Play_BossUniqueAttack() { PlayEffect(bossUniqueAttack); }
void SoundManager::Play_LogoGlow() { PlayEffect(logoGlow); }
void SoundManager::Play_PlayerHit() { PlayEffect(playerHit); }
void SoundManager::Play_EnemyHit() { PlayEffect(enemyHit); }
void SoundManager::Play_BossTankMovement() { PlayEffect(bossTankMovement); }
void SoundManager::Stop_BossTankMovement() { StopEffect(bossTankMovement); }
void SoundManager::Play_MeteorMovement() { PlayEffect(meteorMovement); }
void SoundManager::Play_BossShipMovement() { PlayEffect(bossShipMovement); }
void SoundManager::Stop_BossShipMovement() { StopEffect(bossShipMovement); }
void SoundManager::Play_EnemyFire() { PlayEffect(enemyFire); }
void SoundManager::Play_BossMainGunFire() { PlayEffect(bossMainGunFire); }
void SoundManager::Play_MissileLaunch() { PlayEffect(missileLaunch); }
// Menu music goes through the music helpers, so it obeys musicOn and not soundOn.
void SoundManager::Play_MenuMusic() { PlayMusic(menuMusic); }
void SoundManager::Stop_MenuMusic() { StopMusic(menuMusic); }

// Sets the volume before playing, so that each start begins at the level noted in Start. The gate
// has already ruled out an empty source, so the two uses below need no test of their own.
void SoundManager::Play_GameplayMusic() {
  if (!MusicAllowed(gameplayMusic.get())) return;
  gameplayMusic->volume = initialGameplayMusicVolume;  // a finished fade-out may have left it anywhere
  gameplayMusic->Play();
}

// Returns at once while the music fades over the following frames. Code that needs silence
// straight away cannot count on it when this call returns.
void SoundManager::Stop_GameplayMusic() {
  if (MusicAllowed(gameplayMusic.get())) StartSequence(FadeOut(gameplayMusic, gameplayMusicFadeStep));
}

// Boss music has no fade: it stops within the call and keeps its volume, so starting it needs no
// volume reset.
void SoundManager::Play_BossMusic() { PlayMusic(bossMusic); }
void SoundManager::Stop_BossMusic() { StopMusic(bossMusic); }
void SoundManager::Play_StageClear() { PlayEffect(stageClear); }
void SoundManager::Play_GameOver() { PlayEffect(gameOver); }
void SoundManager::Play_ActivateWeapon() { PlayEffect(activateWeapon); }
void SoundManager::Play_BossTime() { PlayEffect(bossTime); }
void SoundManager::Play_EnemyLaser() { PlayEffect(enemyLaser); }
void SoundManager::Play_PlaneResurrect() { PlayEffect(planeResurrect); }
void SoundManager::Play_BossTurretHit() { PlayEffect(bossTurretHit); }
void SoundManager::Play_BossTurretExplosion() { PlayEffect(bossTurretExplosion); }
void SoundManager::Play_ZorvikExplode() { PlayEffect(zorvikExplode); }

// Handled like the gameplay music, with the volume restored first because its stop is a fade, but
// it obeys soundOn since it is an effect.
void SoundManager::Play_BossExplosion() {
  if (!EffectAllowed(bossExplosion.get())) return;
  bossExplosion->volume = initialBossExplosionVolume;
  bossExplosion->Play();
}

// Uses its own step, so the explosion can die away at a different pace from the music.
void SoundManager::Stop_BossExplosion() {
  if (EffectAllowed(bossExplosion.get())) StartSequence(FadeOut(bossExplosion, bossExplosionFadeStep));
}

// From here on the plays use PlayEffectOnce: a repeated call while the sound is running is
// ignored, which lets callers ask again and again without restarting it.
void SoundManager::Play_GoblinLaugh() { PlayEffectOnce(goblinLaugh); }
void SoundManager::Play_BombCountdown() { PlayEffectOnce(bombCountdown); }
void SoundManager::Play_BombLaunchMissiles() { PlayEffectOnce(bombLaunchMissiles); }
void SoundManager::Play_BombBroken() { PlayEffectOnce(bombBroken); }
void SoundManager::Stop_BombBroken() { StopEffect(bombBroken); }
void SoundManager::Play_GoblinTesla() { PlayEffectOnce(goblinTesla); }
void SoundManager::Stop_GoblinTesla() { StopEffect(goblinTesla); }
void SoundManager::Play_GoblinMaceSwinging() { PlayEffectOnce(goblinMaceSwinging); }
void SoundManager::Stop_GoblinMaceSwinging() { StopEffect(goblinMaceSwinging); }
void SoundManager::Play_GoblinMaceHit() { PlayEffectOnce(goblinMaceHit); }
void SoundManager::Play_HelicopterMoving() { PlayEffectOnce(helicopterMoving); }
void SoundManager::Stop_HelicopterMoving() { StopEffect(helicopterMoving); }
// This field begins with a capital, and so does its table entry; the comparison of names is
// case-sensitive, so a child called "bossUniqueBlades" would bring up the warning.
void SoundManager::Play_BossUniqueBlades() { PlayEffectOnce(BossUniqueBlades); }
