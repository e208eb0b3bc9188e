/*
 * Fires the main gun's regular shots and the boss's unique weapon, and works out the damage of
 * both. Words in the weapon's template name decide its damage, its load checks and its way of
 * firing, so renaming a template changes its behaviour. Start may draw another weapon, SetDamage
 * then computes its damage, and MakeCopy writes that into each copy. `gun` holds the latest copy,
 * on which rotation, pull-back and shutdown act. `lasers` is 1 while a laser attack runs, 2 once
 * TurnOffLasers has ended it early, and 0 afterwards.
 */
#include "game/bosses/MainGunFireEvent.h"

#include <string>

#include "engine/ComponentTypes.h"
#include "engine/Content.h"
#include "engine/ContentCheck.h"
#include "engine/LoadContext.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/audio_text/SoundManager.h"
#include "game/level/EnemyDamage.h"
#include "game/level/LevelGenerator.h"

using namespace engine;

namespace {
constexpr Vector3 kShotOffset{0, 2, -2};
constexpr float kShotOutlivesPath = 0.5f;  // seconds a shot stays after its path ends

// WeaponPath counts these from 1, so draw 2 gives the rockets. The word after the underscore is
// what the tables below look for.
constexpr const char* kWeaponPaths[MainGunFireEvent::kWeaponCount] = {
    "BossWeapon/PlaneUniqueWeapon1_Waves",  "BossWeapon/PlaneUniqueWeapon2_Rockets",
    "BossWeapon/PlaneUniqueWeapon3_FourLasers", "BossWeapon/PlaneUniqueWeapon4_Tesla",
    "BossWeapon/PlaneUniqueWeapon5_Bombs",  "BossWeapon/PlaneUniqueWeapon6_Blades",
    "BossWeapon/PlaneUniqueWeapon7_FourLasersReversible"};

// Where each weapon's copies appear, from the gun.
constexpr Vector3 kWavesOffset{0, 2, -2};
constexpr Vector3 kRocketsOffset{0, -2, -0.2f};
constexpr Vector3 kBladesOffset{0, -2, -2};
constexpr Vector3 kAttachedOffset{0, 0, -1};  // tesla and bombs
constexpr Vector3 kLasersOffset{0, 0, -2};

constexpr float kWavesGap = 0.5f, kLaunchGap = 0.5f;
// The mirrored fan gives the first six of eight children 290, 280, 270, 260, 250 and 240 degrees.
constexpr int kWavesFanStart = 290, kWavesFanStep = 10;
constexpr float kLasersWarmUp = 1, kLasersTurn = 4.5f, kReversibleHalf = 2.5f, kPullBack = 0.5f;
// Degrees a second: over a 2.5 s half the beams turn between 112.5 and 172.5 degrees.
constexpr int kReversibleMin = 45, kReversibleMax = 69;
constexpr int kBladeTurn = 45;
constexpr float kRocketDeathGap = 0.05f, kRocketsDeathWait = 0.5f, kOtherDeathWait = 1;

bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

using Kind = MainGunFireEvent::Kind;

// Each level's tests, in order; the first the name contains fires. "Lasers" also matches the
// reversible weapon, so at level 2 it turns one way only.
struct Test {
  const char* text;
  Kind kind;
};
// At level 1 a weapon without "Waves" in its name matches nothing and does not fire.
constexpr Test kLevel1[] = {{"Waves", Kind::Waves}};
constexpr Test kLevel2[] = {
    {"Rockets", Kind::Rockets}, {"Waves", Kind::Waves}, {"Tesla", Kind::Tesla}, {"Bombs", Kind::Bombs},
    {"Lasers", Kind::Lasers}};
// "LasersReversible" has to stand before "Lasers", which its name also contains; the other way
// round it would never be chosen.
constexpr Test kLevel3[] = {
    {"LasersReversible", Kind::LasersReversible}, {"Lasers", Kind::Lasers}, {"Waves", Kind::Waves},
    {"Tesla", Kind::Tesla}, {"Bombs", Kind::Bombs}, {"Rockets", Kind::Rockets}, {"Blades", Kind::Blades}};

// SetDamage's table, tested in this order: the damage by stage s, and the piece below each child
// of a copy that takes it ("" the child itself; null its first child).
struct DamageRow {
  const char* text;
  int perStage, base;
  const char* piece;
};
constexpr DamageRow kDamage[] = {{"Waves", 10, 110, nullptr},
                                 {"Rockets", 10, 60, "AnimationHolder/Rocket"},
                                 {"Lasers", 10, 10, "LaserHolder/AnimationHolder/LaserOrange"},
                                 {"Tesla", 10, 35, ""},
                                 {"Blades", 10, 90, "AnimationHolder/BladeHolderRotation/EnemyBlades"}};

// The first matching row wins, so both laser weapons share the "Lasers" row. Bombs match no row
// and give null.
const DamageRow* DamageRowOf(std::string_view name) {
  for (const DamageRow& row : kDamage)
    if (Has(name, row.text)) return &row;
  return nullptr;
}

SceneObject* PieceOf(const SceneObject& child, const DamageRow& row) {
  return row.piece ? child.FindChild(row.piece) : child.Child(0);
}

// The beams' animated holder below a laser weapon's child: the first child of its first child.
Animation* BeamClipOf(const SceneObject& child) {
  const SceneObject* holder = child.Child(0);
  const SceneObject* animated = holder ? holder->Child(0) : nullptr;
  return animated ? animated->GetComponent<Animation>() : nullptr;
}
}  // namespace

// Draws run from 1 to kWeaponCount; 0 or 8 gives null.
const char* MainGunFireEvent::WeaponPath(int draw) {
  return draw >= 1 && draw <= kWeaponCount ? kWeaponPaths[draw - 1] : nullptr;
}

void MainGunFireEvent::Describe(ClassBuilder<MainGunFireEvent>& c) {
  c.Field("mainGunWeapon", &MainGunFireEvent::mainGunWeapon);
  c.Field("speed", &MainGunFireEvent::speed);
  c.Field("dontFire", &MainGunFireEvent::dontFire);
  c.Field("gun", &MainGunFireEvent::gun);
  c.Field("gunRegular", &MainGunFireEvent::gunRegular);
  c.Field("numberOfAttacks", &MainGunFireEvent::numberOfAttacks);
  c.Field("numberOfAttacksUnique", &MainGunFireEvent::numberOfAttacksUnique);
  c.Field("uniqueWeapon", &MainGunFireEvent::uniqueWeapon);
  c.Field("bossLevel", &MainGunFireEvent::bossLevel);
  c.Field("lasers", &MainGunFireEvent::lasers);
  c.Field("regularDamage", &MainGunFireEvent::regularDamage);
  c.Field("uniqueDamage", &MainGunFireEvent::uniqueDamage);
  c.Field("stopRotate", &MainGunFireEvent::stopRotate);
  c.Field("laserRotationAngle", &MainGunFireEvent::laserRotationAngle);
  c.Field("thirdWaveEnabled", &MainGunFireEvent::thirdWaveEnabled);
  c.Op("Fire", &MainGunFireEvent::Fire);
  c.Op("SetDamage", &MainGunFireEvent::SetDamage);
  c.Op("UniqueFire", &MainGunFireEvent::UniqueFire);
  c.Op("TurnOffLasers", &MainGunFireEvent::TurnOffLasers);
  c.Op("DisableUniqueWeapon", &MainGunFireEvent::DisableUniqueWeapon);
  c.Op("FireAll", &MainGunFireEvent::FireAll);
  c.Op("FireUnique", &MainGunFireEvent::FireUnique);
  c.Op("RotateLaser", &MainGunFireEvent::RotateLaser);
  c.Op("DisableUnique", &MainGunFireEvent::DisableUnique);
}

// Any of the seven may be drawn from stage 10 on, so all are checked whatever this boss carries.
void MainGunFireEvent::OnCreate() {
  for (const char* path : kWeaponPaths) CheckWeapon(path);
  // The path set in content need not be one of the seven, so it gets its own check.
  if (!uniqueWeapon.path.empty()) CheckWeapon(uniqueWeapon.path);
}

// Follows the same paths into the template that firing and shutdown use later. Those skip a
// missing piece silently, so a broken template has to be caught here, with an error naming the
// file and the object.
void MainGunFireEvent::CheckWeapon(std::string_view path) {
  ContentCheck::RequireTemplate("MainGunFireEvent", path);
  const SceneObject& weapon = Content::Template(path);
  const std::string file = "templates/" + std::string(path) + ".json";
  const std::string_view name = path.substr(path.rfind('/') + 1);
  auto fail = [&](const std::string& at, const std::string& problem) {
    throw ContentError(file, at, problem + "; MainGunFireEvent reads it");
  };
  // FireWaves reaches for children 6 and 7 by index with no null check, so fewer than eight would
  // break it.
  if (Has(name, "Waves") && weapon.ChildCount() < 8)
    fail("", "holds " + std::to_string(weapon.ChildCount()) + " children; the waves lay out 8");
  const DamageRow* row = DamageRowOf(name);
  for (const SceneObject* child : weapon.Children()) {
    if (row) {
      const SceneObject* piece = PieceOf(*child, *row);
      std::string at = child->name;
      if (!row->piece) at += "/<first child>";
      else if (*row->piece) at += "/" + std::string(row->piece);
      if (!piece) fail(at, "no such object");
      if (!piece->GetComponent<EnemyDamage>()) fail(at, "has no EnemyDamage");
    }
    // PullBackBeams passes over a child without this clip, and its beams would stay out.
    if (Has(name, "Lasers")) {
      Animation* beams = BeamClipOf(*child);
      if (!beams || !beams->State("LaserLaunch"))
        fail(child->name + "/<first child>/<first child>", "no Animation with \"LaserLaunch\"");
    }
    // DisableUnique plays "Death" on this holder to end each rocket.
    if (Has(name, "Rockets")) {
      const SceneObject* holder = child->Child(0);
      Animation* clips = holder ? holder->GetComponent<Animation>() : nullptr;
      if (!clips || !clips->State("Death")) fail(child->name + "/<first child>", "no Animation with \"Death\"");
    }
  }
}

void MainGunFireEvent::Start() {
  // The drawn path replaces the one from content. The range has to stay within 1 to kWeaponCount,
  // since WeaponPath gives null outside it and a string cannot be made from null.
  if (LevelGenerator::currentStage >= kFirstRandomWeaponStage)
    uniqueWeapon.path = WeaponPath(Random::Range(1, kWeaponCount));
  // MainGun::Start has to write regularDamage before SetDamage reads it; the delay leaves room for
  // that whichever component starts first.
  Invoke("SetDamage", kSetDamageAfter);
}

// "BossWeapon/PlaneUniqueWeapon2_Rockets" gives "PlaneUniqueWeapon2_Rockets". The result is a view
// into uniqueWeapon.path and is valid only until that path changes.
std::string_view MainGunFireEvent::WeaponName() const {
  std::string_view path = uniqueWeapon.path;
  return path.substr(path.rfind('/') + 1);  // npos + 1 is 0: a bare name stays whole
}

// Rockets at stage 4 do 10 * 4 + 60 = 100. A weapon without a row gives 0, which SetDamage avoids
// writing by testing for the row first.
int MainGunFireEvent::UniqueDamageAt(std::string_view weaponName, int stage) {
  const DamageRow* row = DamageRowOf(weaponName);
  return row ? row->perStage * stage + row->base : 0;
}

// The regular shot's template is a child of this very boss, so its damage goes into it directly.
// The unique weapon's is only worked out here: it is written into each copy as the copy is made.
void MainGunFireEvent::SetDamage() {
  if (const SceneObject* weapon = mainGunWeapon.get())
    for (const SceneObject* shot : weapon->Children())
      if (const SceneObject* piece = shot->Child(0))
        if (auto* hurt = piece->GetComponent<EnemyDamage>()) hurt->damage = regularDamage;
  if (DamageRowOf(WeaponName())) uniqueDamage = UniqueDamageAt(WeaponName(), LevelGenerator::currentStage);
}

// Finds the pieces through the same row and PieceOf as CheckWeapon, so what was checked at load is
// what gets the damage. SetDamage must have run before the first copy is made.
void MainGunFireEvent::WriteDamage(SceneObject& copy) const {
  const DamageRow* row = DamageRowOf(WeaponName());
  if (!row) return;  // bombs keep their own values
  for (const SceneObject* child : copy.Children())
    if (const SceneObject* piece = PieceOf(*child, *row))
      if (auto* hurt = piece->GetComponent<EnemyDamage>()) hurt->damage = uniqueDamage;
}

void MainGunFireEvent::Fire() {
  speed = kRegularSpeed;
  // A blocked call fires nothing. In wave 3 it also lifts the block, so the next call shoots;
  // before that, the block stays until MainGun::CanFireAgainRegularAttack clears it.
  if (dontFire) {
    if (thirdWaveEnabled) dontFire = false;
    return;
  }
  StartSequence("FireAll", FireAll());
}

// Fires a volley from a random first angle, each shot turned kTurnStep further. The count is read
// again on each round, so FireAway lowering it to 1 also cuts short a volley in progress.
Task MainGunFireEvent::FireAll() {
  int angle = Random::Range(0, 19);
  for (int i = 0; i < numberOfAttacks; ++i) {
    // Looked up anew after each wait, since the template may have gone with the boss in between.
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
        // The path's time shrinks with speed: a 3 s path at speed 2 ends after 1.5 s, and the shot
        // goes at 2 s.
        World::Destroy(shot, path->Length() / speed + kShotOutlivesPath);
      }
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossMainGunFire();
    co_await WaitSeconds(kShotGap);
    angle += kTurnStep;
  }
}

// Besides giving the interval, this sets one copy per attack from level 2 on; level 1 keeps the
// count from content. Waves come every 1.5 s at level 2 and every second above it, while other
// weapons wait 7 s.
float MainGunFireEvent::UniqueFireInterval(int level) {
  if (level <= 1) return 2;
  numberOfAttacksUnique = 1;
  const bool waves = Has(WeaponName(), "Waves");
  if (level == 2) return waves ? 1.5f : 7;
  return waves ? 1 : 7;
}

// "PlaneUniqueWeapon7_FourLasersReversible" gives Lasers at level 2 and LasersReversible at level
// 3. Levels outside 1 to 3 give None, and FireUnique then does nothing.
Kind MainGunFireEvent::KindToFire(int level, std::string_view name) {
  auto first = [name](const auto& tests) {
    for (const Test& t : tests)
      if (Has(name, t.text)) return t.kind;
    return Kind::None;
  };
  switch (level) {
    case 1: return first(kLevel1);
    case 2: return first(kLevel2);
    case 3: return first(kLevel3);
    default: return Kind::None;
  }
}

void MainGunFireEvent::UniqueFire() { StartSequence("FireUnique", FireUnique()); }
void MainGunFireEvent::DisableUniqueWeapon() { StartSequence("DisableUnique", DisableUnique()); }

// A copy at the gun plus offset, unturned, its damage written before anything in it switches on.
SceneObject* MainGunFireEvent::MakeCopy(Vector3 offset, SceneObject* parent) {
  SceneObject* copy =
      World::Instantiate(uniqueWeapon.path, Object()->Position() + offset, Quaternion::Identity(), parent);
  WriteDamage(*copy);
  copy->SetActive(true);
  // Only the latest copy is remembered; earlier ones are out of reach of the pull-back and the
  // shutdown.
  gun = copy;
  return copy;
}

void MainGunFireEvent::PlayOwnSound(SceneObject& copy) const {
  if (auto* source = copy.GetComponent<AudioSource>(); source && !source->clip.empty() && SoundManager::soundOn == 1)
    source->Play();
}

Task MainGunFireEvent::FireUnique() {
  if (uniqueWeapon.path.empty()) co_return;
  switch (KindToFire(bossLevel, WeaponName())) {
    case Kind::Waves: co_await FireWaves(); break;
    case Kind::Rockets: co_await LaunchOneByOne(kRocketsOffset, false); break;
    case Kind::Blades: co_await LaunchOneByOne(kBladesOffset, true); break;
    // Parented to the gun, so the copy moves along with it.
    case Kind::Tesla: PlayOwnSound(*MakeCopy(kAttachedOffset, Object())); break;
    case Kind::Bombs: {
      // Bombs hang two levels above the gun, though their place is still measured from it. Without
      // a parent to climb from, they get none.
      SceneObject* parent = Object()->Parent();
      MakeCopy(kAttachedOffset, parent ? parent->Parent() : nullptr);
      break;
    }
    case Kind::Lasers: co_await FireLasers(false); break;
    case Kind::LasersReversible: co_await FireLasers(true); break;
    case Kind::None: break;
  }
}

Task MainGunFireEvent::FireWaves() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossUniqueAttack();
  // Set once per attack, so a second mirrored copy in the same attack carries on from 230 degrees.
  int fan = kWavesFanStart;
  for (int i = 0; i < numberOfAttacksUnique; ++i) {
    SceneObject* copy = MakeCopy(kWavesOffset, nullptr);
    // Half the waves come mirrored, fanned the other way round.
    if (Random::Range(0, 9) < 5) {
      copy->SetLocalScale({-1, 1, 1});
      const int n = copy->ChildCount();
      for (int k = 0; k < n - 2; ++k, fan -= kWavesFanStep) copy->Child(k)->SetLocalEulerAngles({0, 0, float(fan)});
      copy->Child(6)->SetLocalEulerAngles({0, 0, 180});
      copy->Child(7)->SetLocalEulerAngles({0, 0, 0});
    }
    if (auto* a = copy->GetComponent<Animation>()) a->Play();
    co_await WaitSeconds(kWavesGap);
  }
}

// Rockets and blades: the copy's children switch on one by one, each with the copy's own sound.
Task MainGunFireEvent::LaunchOneByOne(Vector3 offset, bool turnEach) {
  // Held as references because the copy may be destroyed during a wait; the loop tests it before
  // each child and ends quietly.
  Ref<SceneObject> copy = MakeCopy(offset, nullptr);
  Ref<AudioSource> source = copy->GetComponent<AudioSource>();
  for (int i = 0; copy && i < copy->ChildCount(); ++i) {
    if (AudioSource* s = source.get(); s && !s->clip.empty() && SoundManager::soundOn == 1) s->Play();
    SceneObject* child = copy->Child(i);
    // Turned while still off, so a blade never shows at its old angle.
    if (turnEach) child->SetLocalEulerAngles({0, 0, float(Random::Range(-kBladeTurn, kBladeTurn))});
    child->SetActive(true);
    co_await WaitSeconds(kLaunchGap);
  }
}

// Warms up, turns the beams in a sequence running alongside, then stops and retracts them. The
// one-way form keeps the laserRotationAngle it finds; the reversible form draws its own for each
// half.
Task MainGunFireEvent::FireLasers(bool reversible) {
  lasers = 1;
  SceneObject* copy = MakeCopy(kLasersOffset, Object());
  PlayOwnSound(*copy);
  // Has to be cleared before RotateLaser starts, or its loop would end at once.
  stopRotate = false;
  if (reversible) laserRotationAngle = Random::Range(kReversibleMin, kReversibleMax);
  co_await WaitSeconds(kLasersWarmUp);
  StartSequence("RotateLaser", RotateLaser());
  if (reversible) {
    co_await WaitSeconds(kReversibleHalf);
    // RotateLaser reads the angle each frame, so a negative value turns the beams back without
    // restarting it.
    laserRotationAngle = -Random::Range(kReversibleMin, kReversibleMax);
    co_await WaitSeconds(kReversibleHalf);
  } else {
    co_await WaitSeconds(kLasersTurn);
  }
  stopRotate = true;
  // A value of 2 means TurnOffLasers has already pulled the beams back; doing it again would throw
  // them out to full length once more.
  if (lasers != 2) PullBackBeams();
  co_await WaitSeconds(kPullBack);
  lasers = 0;
}

// Scaled by frame time, so the speed does not depend on the frame rate: 60 degrees a second over a
// 0.02 s frame turns 1.2 degrees.
Task MainGunFireEvent::RotateLaser() {
  while (!stopRotate) {
    if (SceneObject* g = gun.get())
      g->SetLocalRotation(g->LocalRotation() * Quaternion::Euler({0, 0, float(laserRotationAngle) * Time::deltaTime}));
    co_await NextFrame();
  }
}

// Each beam runs its launch backwards, from its end.
void MainGunFireEvent::PullBackBeams() {
  SceneObject* g = gun.get();
  if (!g) return;
  for (const SceneObject* child : g->Children())
    if (Animation* a = BeamClipOf(*child))
      if (AnimationState* launch = a->State("LaserLaunch")) {
        // The jump to the end comes first, as a reversed clip at its start has nowhere to go.
        launch->SetNormalizedTime(1);
        launch->SetSpeed(-1);
        a->Play("LaserLaunch");
      }
}

// Does nothing unless a laser attack is running. The 2 tells the waiting FireLasers to skip its
// own pull-back.
void MainGunFireEvent::TurnOffLasers() {
  if (!gun || lasers != 1) return;
  lasers = 2;
  PullBackBeams();
}

// Rockets die one after another, 0.05 s apart: six of them take 0.3 s, and with the closing 0.5 s
// the copy goes off at 0.8 s. Other weapons just get one second.
Task MainGunFireEvent::DisableUnique() {
  if (Has(WeaponName(), "Rockets")) {
    for (int i = 0;; ++i) {
      SceneObject* g = gun.get();  // the copy may remove itself meanwhile
      if (!g || i >= g->ChildCount()) break;
      if (SceneObject* holder = g->Child(i)->Child(0))
        if (auto* a = holder->GetComponent<Animation>()) a->Play("Death");
      co_await WaitSeconds(kRocketDeathGap);
    }
    co_await WaitSeconds(kRocketsDeathWait);
  } else {
    co_await WaitSeconds(kOtherDeathWait);
  }
  // Looked up again after the wait, and only switched off here, not destroyed.
  if (SceneObject* g = gun.get()) g->SetActive(false);
}
