#pragma once
// The main gun's attacks, on the gun's own object.
//
// The regular shot: copies of `mainGunWeapon`, carried along their path by its clip, with their
// stage-scaled damage. `Fire` comes from the gun's clip in waves 1 and 2 (when the gun is out) and
// from the gun itself in wave 3; `dontFire` refuses it while the gun withdraws.
//
// The unique weapon (wave 3 only): copies of one of seven stored weapon templates, each fired its
// own way and only at the boss levels whose list names it (level 1 fires nothing but waves). The
// templates are shared and read-only: every copy gets its damage written into its pieces as it is
// made, before anything in it switches on, so a rocket's own stage bonus lands on top.
#include <string_view>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class MainGunFireEvent : public engine::Component {
 public:
  static constexpr const char* kTrajectory = "MainGunBulletTrajectory_Animation";
  static constexpr float kRegularSpeed = 0.75f;
  static constexpr float kShotGap = 0.5f;    // seconds between the shots of one attack
  static constexpr int kTurnStep = 15;       // degrees between them
  static constexpr float kSetDamageAfter = 1;
  static constexpr int kFirstRandomWeaponStage = 10;
  static constexpr int kWeaponCount = 7;

  // The seven weapons, in the order of the stage-10 draw (1 to 7).
  enum class Kind { None, Waves, Rockets, Lasers, Tesla, Bombs, Blades, LasersReversible };
  static const char* WeaponPath(int draw);  // "BossWeapon/PlaneUniqueWeapon1_Waves" for 1

  engine::Ref<engine::SceneObject> mainGunWeapon;  // the regular shot's template (kept inactive)
  float speed = 1;
  bool dontFire = false;
  engine::Ref<engine::SceneObject> gun;            // the latest unique copy
  engine::Ref<engine::SceneObject> gunRegular;     // the latest regular shot
  int numberOfAttacks = 1;
  int numberOfAttacksUnique = 1;                   // copies per waves attack
  engine::TemplatePath uniqueWeapon;               // set on the boss; drawn at random from stage 10
  int bossLevel = 1;
  int lasers = 0;                                  // 0 none out, 1 beams out, 2 pulled back by the gun's death
  int regularDamage = 0;
  int uniqueDamage = 0;
  bool stopRotate = false;
  int laserRotationAngle = 45;                     // degrees per second; negative turns the other way
  bool thirdWaveEnabled = false;

  static void Describe(engine::ClassBuilder<MainGunFireEvent>& c);

  void OnCreate() override;  // the weapon templates' checks
  void Start() override;

  void Fire();
  void SetDamage();
  void UniqueFire();
  void TurnOffLasers();
  void DisableUniqueWeapon();
  engine::Task FireAll();
  engine::Task FireUnique();
  engine::Task RotateLaser();
  engine::Task DisableUnique();

  // Wave 3: how often the unique weapon is tried at this level (the waves come faster).
  float UniqueFireInterval(int level);
  // What the name of uniqueWeapon makes fire at this level; None when its list does not name it.
  static Kind KindToFire(int level, std::string_view weaponName);
  // The damage a weapon of that name gets at a stage (SetDamage's table); 0 for bombs.
  static int UniqueDamageAt(std::string_view weaponName, int stage);

  // Checks that a weapon template holds every object the code reads in it.
  static void CheckWeapon(std::string_view path);

 private:
  std::string_view WeaponName() const;
  engine::SceneObject* MakeCopy(engine::Vector3 offset, engine::SceneObject* parent);
  void WriteDamage(engine::SceneObject& copy) const;
  void PlayOwnSound(engine::SceneObject& copy) const;
  void PullBackBeams();
  engine::Task FireWaves();
  engine::Task LaunchOneByOne(engine::Vector3 offset, bool turnEach);
  engine::Task FireLasers(bool reversible);
};
