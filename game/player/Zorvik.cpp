/*
 * Runs the plane in a stage: contacts are sorted by layer, tag and name into damage, stars and
 * power-ups, and the display follows the results. OnCreate finds the display objects and loads the
 * saved state that the rest relies on. Damage passes through TakeDamage to the bars or to Die,
 * which opens a screen; NewPlane brings the plane back after a continue. Timed power-ups end
 * through a delayed call followed by a waiting sequence, and OnDisable settles whatever is cut
 * short. Health, armor, stars and score are static, so they outlast the plane object.
 */
#include "game/player/Zorvik.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Inspector.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/core/BestStage.h"
#include "game/level/Enemy.h"
#include "game/level/EnemyDamage.h"
#include "game/level/LevelGenerator.h"
#include "game/player/GameManager.h"
#include "game/player/PlaneManager.h"
#include "game/player/PopUpHandler.h"
#include "game/player/StarDestroyer.h"

using namespace engine;

namespace {
// Tuning, in seconds, hit points and shares of full health.
constexpr float kHitFlash = 0.1f;
constexpr float kContinuousDamageEvery = 0.1f;  // a beam's damage, ten times a second
constexpr float kIndicatorLeadTime = 1;         // the end sequence starts this long before the duration ends
// Counted from the start of the end sequence, not from the end of the duration. With a duration of
// 10 s the indicator starts to leave at 9 s and the effect stops at about 11 s.
constexpr float kPowerUpEndWait = 2;            // ... and ends the power-up this long after it starts
constexpr float kCameraSpeedStep = 0.2f;        // scroll speed change per frame
constexpr float kRespawnScrollSpeed = 3;
constexpr int kMineDamage = 100, kMeteorDamage = 750, kMaxCollisionDamage = 500, kRamDamage = 5000;
constexpr int kPowerUpPercent = 25;
constexpr float kMaceShare = 0.15f;  // of the second health value, per stage number
constexpr float kStarGone = 1, kPowerUpGone = 1.5f;
constexpr float kDangerZoneRate = 0.1f;  // at or below this share of health the danger zone blinks
constexpr int kWearSteps = 9;
constexpr int kFirstDropFrom = 8, kFirstDropTo = 15, kLaterDropFrom = 15, kLaterDropTo = 25;

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

SoundManager* Sound() { return SoundManager::Instance(); }

// By name anywhere in the loaded scenes, switched off or not: screens start switched off, and while
// a scene opens, the objects of roots after the plane's are not switched on yet.
SceneObject* FindAnywhere(std::string_view name) {
  if (SceneObject* o = World::Find(name)) return o;
  // Breadth-first search over a list that grows while it is walked. It is indexed and not
  // iterated, because push_back may move the elements. Of several objects with the same name, the
  // one nearest to a root is found first.
  std::vector<SceneObject*> open(World::Roots().begin(), World::Roots().end());
  for (size_t i = 0; i < open.size(); ++i) {
    if (open[i]->name == name) return open[i];
    for (SceneObject* c : open[i]->Children()) open.push_back(c);
  }
  return nullptr;
}

template <class T>
T* ComponentOf(const char* objectName) {
  SceneObject* o = FindAnywhere(objectName);
  return o ? o->GetComponent<T>() : nullptr;
}

// Labels change on hits and pick-ups; writing into the label's own buffer keeps that allocation-free.
void SetLabel(Text* label, std::string_view prefix, int value) {
  if (!label) return;
  // A 32-bit int needs at most 11 characters, as in -2147483648, so the conversion cannot run out
  // of room and ec is not checked.
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  label->text.assign(prefix);
  label->text.append(digits, end);
}

void SetFill(SceneObject* bar, float rate) {
  if (Image* image = bar ? bar->GetComponent<Image>() : nullptr) image->SetFillAmount(rate);
}

// AddHealth caps at this table value, while SetHealthBar divides by healthStart; the two must
// agree for a fully healed plane to show a full bar. Armor follows the same pattern.
int FullHealth() { return UpgradeTables::At(Zorvik::Tables().healthValues, Zorvik::healthLvl); }
int FullArmor() { return UpgradeTables::At(Zorvik::Tables().armorValues, Zorvik::armorLvl); }

// Wear step from the share of health left; exactly 0.9 is no step (nothing changes).
std::optional<int> WearStep(float f) {
  // The cut-offs are tested from the lowest up, so the first match is the right one: 45 of 100
  // health is 0.45, which fails the tests up to 0.4 and gives step 5.
  if (f < 0.1f) return 9;
  if (f < 0.2f) return 8;
  if (f < 0.3f) return 7;
  if (f < 0.4f) return 6;
  if (f < 0.5f) return 5;
  if (f < 0.6f) return 4;
  if (f < 0.7f) return 3;
  if (f < 0.8f) return 2;
  if (f < 0.9f) return 1;
  if (f > 0.9f) return 0;
  return std::nullopt;
}

// Show and PlayState skip an empty reference, so a scene without some display object still runs.
void Show(const Ref<SceneObject>& o, bool on) {
  if (SceneObject* x = o.get()) x->SetActive(on);
}
void PlayState(const Ref<Animator>& a, std::string_view state) {
  if (Animator* x = a.get()) x->Play(state);
}
}  // namespace

void Zorvik::Describe(engine::ClassBuilder<Zorvik>& c) {
  c.Field("damagedState", &Zorvik::damagedState);
  c.Field("lastDamagedState", &Zorvik::lastDamagedState);
  c.Field("damagedPlaneHolder", &Zorvik::damagedPlaneHolder);
  c.Field("healthFillRate", &Zorvik::healthFillRate);
  c.Field("armorFillRate", &Zorvik::armorFillRate);
  c.Field("rizivHealthBar", &Zorvik::rizivHealthBar);
  c.Field("rizivArmorBar", &Zorvik::rizivArmorBar);
  c.Field("maceDamage", &Zorvik::maceDamage);
  c.Field("planeHit", &Zorvik::planeHit);
  c.Field("zorvikAnimation", &Zorvik::zorvikAnimation);
  c.Field("continuousDamage", &Zorvik::continuousDamage);
  c.Field("healthText", &Zorvik::healthText);
  c.Field("armorText", &Zorvik::armorText);
  c.Field("scoreText", &Zorvik::scoreText);
  c.Field("guiCamera", &Zorvik::guiCamera);
  c.Field("doubleStarsActive", &Zorvik::doubleStarsActive);
  c.Field("magnetActive", &Zorvik::magnetActive);
  c.Field("shieldActive", &Zorvik::shieldActive);
  c.Field("shield", &Zorvik::shield);
  c.Field("magnet", &Zorvik::magnet);
  c.Field("indicatorDoubleStars", &Zorvik::indicatorDoubleStars);
  c.Field("indicatorMagnet", &Zorvik::indicatorMagnet);
  c.Field("indicatorShield", &Zorvik::indicatorShield);
  c.Field("dangerZone", &Zorvik::dangerZone);
  c.Field("dangerZoneBlinking", &Zorvik::dangerZoneBlinking);
  c.Field("invincible", &Zorvik::invincible);
  c.Field("stageText", &Zorvik::stageText);

  c.Op("TakeDamage", &Zorvik::TakeDamage);
  c.Op("Hit", &Zorvik::Hit);
  c.Op("AddHealth", &Zorvik::AddHealth);
  c.Op("AddArmor", &Zorvik::AddArmor);
  c.Op("AddHealthPercent", &Zorvik::AddHealthPercent);
  c.Op("AddArmorPercent", &Zorvik::AddArmorPercent);
  c.Op("AddStars", &Zorvik::AddStars);
  c.Op("TakeAwayStars", &Zorvik::TakeAwayStars);
  c.Op("AddScore", &Zorvik::AddScore);
  c.Op("SetHealthBar", &Zorvik::SetHealthBar);
  c.Op("SetArmorBar", &Zorvik::SetArmorBar);
  c.Op("NewPlane", &Zorvik::NewPlane);
  c.Op("MoveCameraSlowly", &Zorvik::MoveCameraSlowly);
  // These three names are also the strings given to Invoke and CancelInvoke below, so a rename has
  // to change both places.
  c.Op("TurnOffShieldAnimation", &Zorvik::TurnOffShieldAnimation);
  c.Op("TurnOffMagnetAnimation", &Zorvik::TurnOffMagnetAnimation);
  c.Op("TurnOffDoubleStarsAnimation", &Zorvik::TurnOffDoubleStarsAnimation);
  c.Op("TurnOffShield", &Zorvik::TurnOffShield);
  c.Op("TurnOffMagnet", &Zorvik::TurnOffMagnet);
  c.Op("TurnOffDoubleStars", &Zorvik::TurnOffDoubleStars);

  // The lambdas capture nothing and read only statics, so they do not depend on a plane object
  // being alive.
  Inspector::AddFigure("score", [] { return score; });
  Inspector::AddFigure("stars", [] { return stars; });
  Inspector::AddFigure("deaths", [] { return numberOfKills; });
  Inspector::AddFigure("health", [] { return health; });
  Inspector::AddFigure("armor", [] { return armor; });
  Inspector::AddStatics("Zorvik", [] {
    return nlohmann::json{{"stars", stars},         {"score", score},           {"highScore", highScore},
                          {"health", health},       {"healthStart", healthStart}, {"armor", armor},
                          {"armorStart", armorStart}, {"numberOfKills", numberOfKills},
                          {"collectables", collectables}, {"collectableNumber", collectableNumber},
                          {"enemiesKilledFromLastCollectable", enemiesKilledFromLastCollectable},
                          {"enemyLevelIndex", enemyLevelIndex}};
  });
}

void Zorvik::OnCreate() {
  // Looked up once, so that each contact compares plain integers.
  enemyBulletLayer_ = Layers::Index("EnemyBullet");
  enemyPlaneLayer_ = Layers::Index("EnemyPlane");

  // The rig's first child holds the plane, its shield and its magnet.
  SceneObject* holder = Object()->Parent();
  if (holder) {
    shield = holder->FindChild("Shield");
    magnet = holder->FindChild("Magnet");
  }
  rizivHealthBar = FindAnywhere("RizivHealthBar");
  rizivArmorBar = FindAnywhere("RizivArmorBar");
  if (SceneObject* bar = rizivHealthBar.get())
    if (SceneObject* t = bar->FindChild("HealthBarText")) healthText = t->GetComponent<Text>();
  if (SceneObject* bar = rizivArmorBar.get())
    if (SceneObject* t = bar->FindChild("ArmorBarText")) armorText = t->GetComponent<Text>();
  scoreText = ComponentOf<Text>("ScoreText");
  indicatorDoubleStars = ComponentOf<Animator>("IndicatorDoubleStars");
  indicatorMagnet = ComponentOf<Animator>("IndicatorMagnet");
  indicatorShield = ComponentOf<Animator>("IndicatorShield");
  dangerZone = ComponentOf<Animator>("DangerZone");
  guiCamera = ComponentOf<Camera>("GUICamera");
  SetLabel(scoreText.get(), "SCORE: ", score);

  collectableNumber = DrawCollectableNumber();

  enemyLevelIndex = 0;
  if (Text* t = stageText.get()) t->text = "Stage " + std::to_string(LevelGenerator::currentStage);

  // The armor bar, the drop list, the choice of wear pictures and the health bar below all read
  // levels or values that this call loads, so it has to come before them.
  LoadOrCreatePlaneState();

  if (holder) zorvikAnimation = holder->GetComponent<Animation>();
  if (armorLvl > 0) SetArmorBar();
  // The list is static and still holds the previous stage's entries, and GenerateCollectableList
  // only appends; without the clear, every stage would add the kinds again.
  collectables.clear();
  GenerateCollectableList();
  if (armorLvl < 1)
    if (SceneObject* armorBar = FindAnywhere("RizivArmor")) armorBar->SetActive(false);

  // Armor levels 0 to 3, 4 to 7 and 8 upwards each have their own set of wear pictures.
  const char* wear = armorLvl <= 3 ? "DamagedPlaneLV1" : armorLvl <= 7 ? "DamagedPlaneLV2" : "DamagedPlaneLV3";
  damagedPlaneHolder = Object()->FindBelow(wear);
  // Needs the holder chosen just above, since it switches that holder's pictures to match the
  // loaded health.
  SetHealthBar();

  // At stage 3 with a second health value of 200 this is 600 x 0.15, so a mace hit costs 90. The
  // cast drops any fraction.
  maceDamage = int(float(LevelGenerator::currentStage * Tables().healthValues[1]) * kMaceShare);
}

void Zorvik::Start() {
  if (PlaneManager* rig = PlaneManager::Instance()) rig->DetermineGunsAndArmorLevel();
  // The danger zone's animator starts over when the interface is switched on, after our set-up:
  // a stage begun with little health left blinks from its first frame.
  if (dangerZoneBlinking) PlayState(dangerZone, "DangerZoneBlink");
}

void Zorvik::OnDisable() {
  // The death clip hides the plane. Its sequences end with it, so what they were doing is settled
  // here: the scroll reaches its goal, the timed power-ups end (a continue starts without them).
  if (movingCamera_) {
    movingCamera_ = false;
    // If the plane goes while the scroll is slowing from 3 to 0 and has reached 1.4, the speed is
    // set to 0 here, as no later frame of the sequence will do it.
    if (GameManager* gm = GameManager::Instance()) gm->speed = cameraTarget_;
  }
  EndTimedPowerUps();
}

void Zorvik::EndTimedPowerUps() {
  // Calls still pending are dropped, so that none of them can act on a power-up collected after a
  // continue.
  CancelInvoke("TurnOffShieldAnimation");
  CancelInvoke("TurnOffMagnetAnimation");
  CancelInvoke("TurnOffDoubleStarsAnimation");
  // Does nothing for a power-up that is not running, so its indicator is not sent away a second
  // time.
  auto end = [](bool& active, const Ref<SceneObject>& picture, const Ref<Animator>& indicator) {
    if (!active) return;
    active = false;
    // A whole rig being torn down is already switched off below; only a live one is touched.
    if (SceneObject* p = picture.get(); p && p->ActiveInHierarchy()) p->SetActive(false);
    if (Animator* a = indicator.get(); a && a->IsActiveAndEnabled()) a->Play("IndicatorDeparting");
  };
  end(shieldActive, shield, indicatorShield);
  end(magnetActive, magnet, indicatorMagnet);
  // Double stars has no picture on the plane, hence the empty reference.
  end(doubleStarsActive, nullptr, indicatorDoubleStars);
}

// ---- what touches the plane ----

void Zorvik::OnTriggerEnter(Collider2D& other) {
  const int layer = other.Object()->layer;
  if (layer == enemyBulletLayer_) OnEnemyBullet(other);
  else if (layer == enemyPlaneLayer_) OnEnemyPlane(other);
  else OnOtherLayer(other);
}

void Zorvik::OnTriggerExit(Collider2D&) { continuousDamage = false; }

// The tag decides how a hit works. The shield cancels the damage in each branch, but mine blasts,
// blades, long bullets and pooled bullets are used up all the same.
void Zorvik::OnEnemyBullet(Collider2D& other) {
  SceneObject* it = other.Object();
  const EnemyDamage* carried = it->GetComponent<EnemyDamage>();
  // Copied out now, because the long bullet's object may be destroyed before the damage is
  // applied. An object without EnemyDamage counts as 0, which still sets off the hit flash unless
  // the plane is shielded or cannot be hurt.
  const int damage = carried ? carried->damage : 0;
  const std::string& tag = it->tag;
  if (tag == "Laser") {
    if (shieldActive) return;
    // Must be true before the sequence starts, since its loop tests it first.
    continuousDamage = true;
    StartSequence("DoContinuousDamage", DoContinuousDamage(damage, it));
  } else if (tag == "Mace") {
    if (!shieldActive) TakeDamage(maceDamage);
  } else if (tag == "MineExplosion") {
    // Switched off even under a shield, so the same blast cannot hit again once the shield has
    // ended.
    other.SetEnabled(false);
    if (!shieldActive) TakeDamage(kMineDamage);
  } else if (tag == "LongBullet") {
    if (Contains(it->name, "Rocket")) {
      // The rocket explodes on the plane and must not also blow itself up later.
      if (SceneObject* rocket = it->Parent()) {
        if (auto* anim = rocket->GetComponent<Animation>()) anim->Play("Death");
        if (Component* homing = rocket->GetComponent("Homming")) {
          homing->SetEnabled(false);
          if (!homing->Call("AvoidAutoDestruction")) Log::Warning("Homming has no AvoidAutoDestruction");
        }
      }
      if (SoundManager* s = Sound()) s->Play_EnemyPlaneExplode();
    } else {
      World::Destroy(it);
    }
    if (!shieldActive) TakeDamage(damage);
  } else if (tag == "Blades") {
    if (!shieldActive) TakeDamage(damage);
    other.SetEnabled(false);
  } else {
    it->SendMessage("ResetBullet");  // a pooled bullet goes back to its pool
    if (!shieldActive) TakeDamage(damage);
  }
}

void Zorvik::OnEnemyPlane(Collider2D& other) {
  SceneObject* it = other.Object();
  if (it->tag == "Meteor") {
    if (!shieldActive) TakeDamage(kMeteorDamage);
    return;
  }
  Enemy* enemy = nullptr;
  // The collider may sit on a child of the enemy, so the search climbs through the parents to the
  // nearest Enemy.
  for (SceneObject* o = it; o && !enemy; o = o->Parent()) enemy = o->GetComponent<Enemy>();
  // Reads the enemy's health before the ram damage below lowers it. An enemy with 300 left costs
  // the plane 300, one with 2000 costs the cap of 500, and an object without Enemy costs 0.
  if (!shieldActive) TakeDamage(enemy ? std::min(enemy->health, kMaxCollisionDamage) : 0);
  if (enemy) enemy->TakeDamage(kRamDamage);  // a plane that rams us is destroyed, shield or not
}

void Zorvik::OnOtherLayer(Collider2D& other) {
  SceneObject* it = other.Object();
  if (it->tag == "Star") {
    CollectStar(other);
    return;
  }
  // Names are matched by part, so extra text before or after the power-up's name does no harm.
  const std::string& name = it->name;
  if (Contains(name, "PowerUp_Shield")) {
    CollectPowerUp(other);
    shieldActive = true;
    Show(shield, true);
    PlayState(indicatorShield, "IndicatorArrival");
    // The flag and the picture stay on past this call; TurnOffShield clears them after its own
    // wait.
    Invoke("TurnOffShieldAnimation", shieldDuration - kIndicatorLeadTime);
  } else if (Contains(name, "PowerUp_Magnet")) {
    CollectPowerUp(other);
    magnetActive = true;
    Show(magnet, true);
    PlayState(indicatorMagnet, "IndicatorArrival");
    Invoke("TurnOffMagnetAnimation", magnetDuration - kIndicatorLeadTime);
  } else if (Contains(name, "PowerUp_DoubleStars")) {
    CollectPowerUp(other);
    doubleStarsActive = true;
    PlayState(indicatorDoubleStars, "IndicatorArrival");
    Invoke("TurnOffDoubleStarsAnimation", doubleStarsDuration - kIndicatorLeadTime);
  } else if (Contains(name, "PowerUp_Health")) {
    CollectPowerUp(other);
    AddHealthPercent(kPowerUpPercent);
  } else if (Contains(name, "PowerUp_Armor")) {
    CollectPowerUp(other);
    AddArmorPercent(kPowerUpPercent);
  }
}

void Zorvik::CollectStar(Collider2D& other) {
  SceneObject* it = other.Object();
  if (SoundManager* s = Sound()) s->Play_CollectStar();
  // Ends the pull first, or MagnetDrag would go on moving the star while its collect clip plays.
  if (StarDestroyer* star = it->GetComponent<StarDestroyer>(); star && star->dragging) star->StopDrag();
  if (doubleStarsActive) {
    stars += 2;
    AddScore(10);
  } else {
    stars += 1;
    AddScore(5);
  }
  // The star stays in the scene for another second, and without its collider it cannot be
  // collected twice.
  other.SetEnabled(false);
  if (SceneObject* parent = it->Parent()) {
    if (auto* anim = parent->GetComponent<Animation>()) anim->Play("StarColect");
    // The collider's grandparent is the whole star; the delay leaves time for the clip on the
    // parent.
    if (SceneObject* star = parent->Parent()) World::Destroy(star, kStarGone);
  }
}

// Handles the sound, the clip and the delayed removal only; the caller applies the effect itself.
void Zorvik::CollectPowerUp(Collider2D& other) {
  SceneObject* it = other.Object();
  if (SoundManager* s = Sound()) s->Play_CollectPowerUp();
  // As with stars, the object lingers for its clip and must not trigger again.
  other.SetEnabled(false);
  if (SceneObject* look = it->Child(0))
    if (auto* anim = look->GetComponent<Animation>()) anim->Play("PowerUpCollect");
  World::Destroy(it, kPowerUpGone);
}

// ---- damage and death ----

void Zorvik::TakeDamage(int damage) {
  if (invincible || invulnerable) return;
  // Armor takes the hit first and only the rest reaches health: with 30 armor and 100 health, 50
  // damage leaves 0 armor and 80 health. A hit that armor covers in full leaves health alone.
  if (armor >= 1) {
    if (SoundManager* s = Sound()) s->Play_PlayerHit();
    if (armor >= damage) {
      armor -= damage;
    } else {
      const int rest = damage - armor;
      armor = 0;
      health -= rest;
      if (health <= 0) {
        health = 0;
        Die();
      }
    }
    SetHealthBar();
    SetArmorBar();
    StartSequence("Hit", Hit());
    return;
  }
  // The plane needs at least 1 point to survive: 50 health against 49 damage leaves 1, against 50
  // it dies.
  if (health - damage >= 1) {
    if (SoundManager* s = Sound()) s->Play_PlayerHit();
    StartSequence("Hit", Hit());
    health -= damage;
    SetHealthBar();
  } else {
    // Set to exactly 0 before Die, which redraws the health bar from this value.
    health = 0;
    Die();
  }
}

// Virtual, so an override replaces the whole sequence, including the death count and the choice of
// screen. TakeDamage has already set health to 0 when it calls this.
void Zorvik::Die() {
  Show(damagedPlaneHolder, false);
  // Lets a running DoContinuousDamage loop end at its next test, so a beam stops hurting a dead
  // plane.
  continuousDamage = false;
  if (SoundManager* s = Sound()) s->Play_ZorvikExplode();
  if (Animation* a = zorvikAnimation.get()) a->Play("ZorvikDeath");
  PlaneManager* rig = PlaneManager::Instance();
  if (rig) rig->StartSequence("TurnOffWeapon", rig->TurnOffWeapon(0.0f));  // a running special weapon ends at once
  StartSequence("MoveCameraSlowly", MoveCameraSlowly(0.0f));  // the scroll stops gradually
  if (rig) rig->DisablePlayer();
  SetHealthBar();
  // Counted before the comparison below. With one continue allowed, the first death gives 1 > 1,
  // which is false, and offers to keep playing; the second gives 2 > 1 and ends the game.
  ++numberOfKills;
  PopUpHandler* popups = PopUpHandler::Instance();
  if (!popups) return;
  if (numberOfKills > allowedKeepPlayingNumber) popups->ShowGameOverScreen();
  else popups->ShowKeepPlayingScreen();
}

Task Zorvik::Hit() {
  Show(planeHit, true);
  co_await WaitSeconds(kHitFlash);
  Show(planeHit, false);
}

// Hits at once and then after each wait, so a damage of 5 costs about 50 points a second. It ends
// when the flag is cleared by a trigger exit or by death, or when the beam is gone or switched
// off; the handle is read anew each round because the beam can vanish during the wait.
Task Zorvik::DoContinuousDamage(int damage, Ref<SceneObject> obj) {
  while (continuousDamage) {
    SceneObject* beam = obj.get();
    if (beam && beam->ActiveInHierarchy()) {
      TakeDamage(damage);
      co_await WaitSeconds(kContinuousDamageEvery);
    } else {
      continuousDamage = false;
    }
  }
}

// ---- health, armor, stars, score ----

void Zorvik::AddHealth(int healthToAdd) {
  health = std::min(health + healthToAdd, FullHealth());
  SetHealthBar();
}

void Zorvik::AddArmor(int armorToAdd) {
  armor = std::min(armor + armorToAdd, FullArmor());
  SetArmorBar();
}

// Multiplies before dividing, as percent / 100 alone would be 0 in whole numbers. The result is
// rounded down: 25 percent of 250 is 6250 / 100, which adds 62.
void Zorvik::AddHealthPercent(int percent) { AddHealth(percent * FullHealth() / 100); }

void Zorvik::AddArmorPercent(int percent) { AddArmor(percent * FullArmor() / 100); }

void Zorvik::AddStars(int numberOfStarsToAdd) { stars += numberOfStarsToAdd; }

// Stops at 0 and does not report a shortfall: taking 50 from 30 leaves 0, so a caller that needs
// the full price has to check stars first.
void Zorvik::TakeAwayStars(int numberOfStarsToTake) { stars = std::max(0, stars - numberOfStarsToTake); }

void Zorvik::AddScore(int numberToAdd) {
  score += numberToAdd;
  SetLabel(scoreText.get(), "SCORE: ", score);
}

void Zorvik::SetArmorBar() {
  // The test keeps a start value of 0 out of the division, and the casts keep the fraction: 30 of
  // 40 gives 0.75, where whole numbers would give 0.
  armorFillRate = armorStart > 0 ? float(armor) / float(armorStart) : 0;
  SetFill(rizivArmorBar.get(), armorFillRate);
  SetLabel(armorText.get(), {}, armor);
}

// Redraws everything that depends on the share of health left: danger zone, wear pictures, fill
// and number. It does not watch health, so code that changes health has to call it afterwards.
void Zorvik::SetHealthBar() {
  const float f = healthStart > 0 ? float(health) / float(healthStart) : 0;
  healthFillRate = f;

  // The flag makes the animator change only when the limit is crossed; otherwise each further hit
  // at low health would start the blink again.
  if (f <= kDangerZoneRate && !dangerZoneBlinking) {
    PlayState(dangerZone, "DangerZoneBlink");
    dangerZoneBlinking = true;
  }
  if (f > kDangerZoneRate && dangerZoneBlinking) {
    PlayState(dangerZone, "Default");
    dangerZoneBlinking = false;
  }
  // A killing blow can pass the first test and start the blink in this same call, so the stop has
  // to come after it.
  if (f <= 0 && dangerZoneBlinking) {
    if (Animator* a = dangerZone.get()) a->SetTrigger("StopBlink");
    dangerZoneBlinking = false;
  }

  // An empty step, at a share of exactly 0.9, leaves damagedState and the pictures as they were.
  if (std::optional<int> step = WearStep(f)) {
    const int k = *step;
    damagedState = k;
    if (SceneObject* wear = damagedPlaneHolder.get()) {
      // Limits the loops to the pictures that exist, so a holder with fewer than nine is not read
      // past its end.
      const int n = std::min(wear->ChildCount(), kWearSteps);
      if (k == kWearSteps) {
        if (lastDamagedState != kWearSteps) {
          for (int i = 0; i < n; ++i) wear->Child(i)->SetActive(true);
          lastDamagedState = kWearSteps;
        }
      } else if (k > 0) {
        // Pictures above this step keep their state: healing leaves the worst wear on.
        for (int i = 0; i < k && i < n; ++i) wear->Child(i)->SetActive(true);
        // At step 5 the loop shows pictures 0 to 4, and picture 5 alone is hidden here.
        if (k < n) wear->Child(k)->SetActive(false);
      } else if (lastDamagedState != 0) {
        for (int i = 0; i < n; ++i) wear->Child(i)->SetActive(false);
        lastDamagedState = 0;
      }
    }
  }

  SetFill(rizivHealthBar.get(), f);
  SetLabel(healthText.get(), {}, health);
}

// ---- drops ----

void Zorvik::GenerateCollectableList() {
  // Appends without clearing; OnCreate empties the list first.
  for (int kind : {1, 2, 3, 4}) collectables.push_back(kind);  // health, double stars, magnet, shield
  if (armorLvl >= 1) collectables.push_back(5);                 // armor, once it is bought
}

int Zorvik::DrawCollectableNumber() {
  return BestStage::Exists() ? Random::Range(kLaterDropFrom, kLaterDropTo)
                             : Random::Range(kFirstDropFrom, kFirstDropTo);
}

// ---- continue ----

void Zorvik::NewPlane() {
  // Undoes the hiding done in Die.
  Show(damagedPlaneHolder, true);
  // Has to come before SetHealthBar, which then fills the bar and stops the danger zone from
  // blinking.
  health = healthStart;  // armor is not refilled
  SetHealthBar();
  if (PopUpHandler* popups = PopUpHandler::Instance()) popups->ShowMenu();
  // A death clip still playing would hide the plane again once the respawn has shown it.
  if (Animation* a = zorvikAnimation.get()) a->Stop();
  if (PlaneManager* rig = PlaneManager::Instance()) rig->EnablePlayer();
  // Started after EnablePlayer, because the plane's sequences end when it is switched off.
  StartSequence("MoveCameraSlowly", MoveCameraSlowly(kRespawnScrollSpeed));
}

Task Zorvik::MoveCameraSlowly(float time) {
  // The goal and the flag are kept in members so that OnDisable can finish the change if the plane
  // goes before the sequence does.
  cameraTarget_ = time;
  movingCamera_ = true;
  for (;;) {
    GameManager* gm = GameManager::Instance();
    if (!gm) break;
    const float d = time - gm->speed;
    // The last step lands exactly on the goal, which makes the equality test below dependable and
    // prevents swinging around it. From 0.5 to 0 the speed goes 0.3, 0.1, 0.
    gm->speed = std::abs(d) <= kCameraSpeedStep ? time : gm->speed + std::copysign(kCameraSpeedStep, d);
    if (gm->speed == time) break;
    co_await NextFrame();
    // Leaves without clearing movingCamera_, which now belongs to the newer call.
    if (cameraTarget_ != time) co_return;  // a newer call took over
  }
  movingCamera_ = false;
}

// ---- power-up ends ----

void Zorvik::TurnOffShieldAnimation() {
  // First half of the ending: the indicator leaves while the shield still works, and the sequence
  // started next switches the shield off after its wait.
  PlayState(indicatorShield, "IndicatorDeparting");
  StartSequence("TurnOffShield", TurnOffShield());
}
void Zorvik::TurnOffMagnetAnimation() {
  PlayState(indicatorMagnet, "IndicatorDeparting");
  StartSequence("TurnOffMagnet", TurnOffMagnet());
}
void Zorvik::TurnOffDoubleStarsAnimation() {
  PlayState(indicatorDoubleStars, "IndicatorDeparting");
  StartSequence("TurnOffDoubleStars", TurnOffDoubleStars());
}

Task Zorvik::TurnOffShield() {
  co_await WaitSeconds(kPowerUpEndWait);
  // Up to this point the shield still blocks damage, since the contact handlers test this flag and
  // not the picture.
  shieldActive = false;
  Show(shield, false);
}
Task Zorvik::TurnOffMagnet() {
  co_await WaitSeconds(kPowerUpEndWait);
  magnetActive = false;
  Show(magnet, false);
}
Task Zorvik::TurnOffDoubleStars() {
  co_await WaitSeconds(kPowerUpEndWait);
  // Stars collected during the wait still counted double. There is no picture to hide, unlike the
  // other two.
  doubleStarsActive = false;
}
