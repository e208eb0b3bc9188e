// The main gun's unique weapons on a plane boss of its own: the main gun armed (waves 1 and 2 shot
// down), the weapon chosen, and the copies watched: which level fires what, the damage each copy's
// pieces carry (the stored templates untouched), the lasers' turns and times, the gun's death with
// beams out, copies that remove themselves, and the weapon templates' checks.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <unistd.h>

#include "engine/Random.h"
#include "engine/animation/Animation.h"
#include "game/bosses/BossStars.h"
#include "game/bosses/MainGun.h"
#include "game/bosses/MainGunFireEvent.h"
#include "game/level/EnemyDamage.h"
#include "tests/bosses/BossFixture.h"

using namespace engine;

namespace {

class UniqueWeaponsTest : public BossFightTest {
 protected:
  // The plane boss of `variant` at `stage` carrying weapon `draw` (1 to 7; 0 keeps what it has),
  // waves 1 and 2 shot down and the main gun armed: its first unique attack comes 0.5 s later.
  MainGunFireEvent& ArmMainGun(int variant, int stage, int draw, const char* kind = "Plane") {
    LevelGenerator::currentStage = stage;
    World::CreateObject("BossStars")->AddComponent<BossStars>();
    SceneObject* o = World::Instantiate(std::string("Boss/Boss") + kind + "HOLDER" + std::to_string(variant),
                                        {0, 0, -20}, Quaternion::Identity());
    Step();
    boss_ = o->GetComponent<BossVehicle>();
    gun_ = boss_->Parts().back()->GetComponent<MainGun>();
    MainGunFireEvent& fire = *gun_->fireEvent;
    if (draw) fire.uniqueWeapon.path = MainGunFireEvent::WeaponPath(draw);
    boss_->FireAway();
    const int waves12 = boss_->turretsFirstWave + boss_->turretsSecondWave;
    for (int i = 0; i < waves12; ++i) {
      boss_->Parts()[size_t(i)]->GetComponent<BossPart>()->TakeDamage(1 << 24);
      if (i == boss_->turretsFirstWave - 1 || i == waves12 - 1) Step(46);  // the next wave 0.75 s later
    }
    EXPECT_TRUE(fire.thirdWaveEnabled);
    return fire;
  }

  // Copies of the weapon anywhere in the world, alive and active.
  static int Copies(const std::string& name) {
    int n = 0;
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
      if (o.name == name && !o.Destroyed() && o.ActiveInHierarchy()) ++n;
      for (const SceneObject* c : o.Children()) walk(*c);
    };
    for (const SceneObject* r : World::Roots()) walk(*r);
    return n;
  }
  static std::string NameOf(int draw) {
    const std::string path = MainGunFireEvent::WeaponPath(draw);
    return path.substr(path.rfind('/') + 1);
  }

  BossVehicle* boss_ = nullptr;
  MainGun* gun_ = nullptr;
};

// At level 3 every weapon fires. Each copy's pieces carry the damage of the stage (rockets with
// their own bonus on top); the stored templates keep their own values; the copies remove
// themselves, so they never pile up.
struct WeaponCase {
  const char* name;
  int draw;
  const char* piece;  // below each child of the copy; "" the child itself, "*" its first child
  int damage;         // at stage 7; -1: the template's own values stay
  int mostAlive;      // copies alive at once over a long fight
  int settle = 1;     // frames until every child is out (rockets and blades come one by one)
};

class EveryWeaponAtLevelThree : public UniqueWeaponsTest, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(EveryWeaponAtLevelThree, FiresWithItsStageDamageAndRemovesItsCopies) {
  const WeaponCase c = GetParam();
  MainGunFireEvent& fire = ArmMainGun(3, 7, c.draw);
  const std::string name = NameOf(c.draw);
  Step(31);
  ASSERT_NE(fire.gun.get(), nullptr) << "fired 0.5 s after arming";
  EXPECT_EQ(fire.gun->name, name);
  Step(c.settle);
  SceneObject* copy = fire.gun.get();
  ASSERT_NE(copy, nullptr);
  const SceneObject& stored = Content::Template(MainGunFireEvent::WeaponPath(c.draw));
  ASSERT_EQ(copy->ChildCount(), stored.ChildCount());
  for (int i = 0; i < copy->ChildCount(); ++i) {
    auto pieceOf = [&](const SceneObject& child) {
      const std::string p = c.piece;
      return p.empty() ? &child : p == "*" ? child.Child(0) : child.FindChild(p);
    };
    const SceneObject* piece = pieceOf(*copy->Child(i));
    const SceneObject* original = pieceOf(*stored.Child(i));
    ASSERT_TRUE(piece && original) << i;
    const int damage = piece->GetComponent<EnemyDamage>()->damage;
    if (c.damage >= 0) EXPECT_EQ(damage, c.damage) << i;
    else EXPECT_EQ(damage, original->GetComponent<EnemyDamage>()->damage) << i;
    EXPECT_EQ(original->GetComponent<EnemyDamage>()->damage, c.damage >= 0 ? 0 : damage)
        << "the stored template is not written";
  }
  int most = 0;
  for (int f = 0; f < 60 * 25; ++f) {
    Step();
    most = std::max(most, Copies(name));
  }
  EXPECT_GE(most, 1);
  EXPECT_LE(most, c.mostAlive);
}

// s = 7: waves 10s + 110, rockets 10s + 60 and their own 20s + 80, lasers 10s + 10, tesla 10s + 35,
// blades 10s + 90; bombs keep the template's.
INSTANTIATE_TEST_SUITE_P(
    UniqueWeapons, EveryWeaponAtLevelThree,
    ::testing::Values(WeaponCase{"Waves", 1, "*", 180, 5}, WeaponCase{"Rockets", 2, "AnimationHolder/Rocket", 350, 1, 60 * 3},
                      WeaponCase{"FourLasers", 3, "LaserHolder/AnimationHolder/LaserOrange", 80, 1},
                      WeaponCase{"Tesla", 4, "", 105, 1}, WeaponCase{"Bombs", 5, "*", -1, 1},
                      WeaponCase{"Blades", 6, "AnimationHolder/BladeHolderRotation/EnemyBlades", 160, 1, 150},
                      WeaponCase{"FourLasersReversible", 7, "LaserHolder/AnimationHolder/LaserOrange", 80, 1}),
    [](const ::testing::TestParamInfo<WeaponCase>& i) { return std::string(i.param.name); });

// Level 1 fires only the waves, every 2 s; level 2 never the blades. From stage 10 the weapon is drawn
// among the seven, and a level-1 gun still fires nothing but waves.
TEST_F(UniqueWeaponsTest, LevelOneFiresOnlyWavesAndLevelTwoNeverTheBlades) {
  for (int draw = 1; draw <= MainGunFireEvent::kWeaponCount; ++draw) {
    SCOPED_TRACE(NameOf(draw));
    FreshLaunch();
    MainGunFireEvent& fire = ArmMainGun(1, 3, draw);
    Step(31);
    EXPECT_EQ(fire.gun.get() != nullptr, draw == 1);
    if (draw == 1) {
      Step(60 * 2);
      EXPECT_EQ(Copies(NameOf(1)), 2) << "the next waves 2 s after the first";
    }
  }
  FreshLaunch();
  MainGunFireEvent& blades = ArmMainGun(2, 5, 6);
  Step(60 * 8);
  EXPECT_EQ(blades.gun.get(), nullptr);

  std::set<std::string> drawn;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    FreshLaunch();
    Random::Seed(seed);
    MainGunFireEvent& fire = ArmMainGun(1, 12, 0);
    drawn.insert(fire.uniqueWeapon.path);
    Step(31);
    const bool waves = fire.uniqueWeapon.path == MainGunFireEvent::WeaponPath(1);
    EXPECT_EQ(fire.gun.get() != nullptr, waves) << fire.uniqueWeapon.path;
  }
  EXPECT_GE(drawn.size(), 3u) << "drawn at random";
  for (const std::string& path : drawn) {
    bool known = false;
    for (int d = 1; d <= MainGunFireEvent::kWeaponCount; ++d) known = known || path == MainGunFireEvent::WeaponPath(d);
    EXPECT_TRUE(known) << path;
  }
}

// The first three fights bring no unique weapon; every later variant carries one its level fires,
// and the six fights of stages 4 to 9 show the six weapons besides the waves.
TEST_F(UniqueWeaponsTest, EveryVariantFiresTheWeaponItCarries) {
  std::set<std::string> shown;
  for (const char* kind : {"Plane", "Ship", "Tank"})
    for (int variant = 1; variant <= 3; ++variant) {
      SCOPED_TRACE(std::string(kind) + std::to_string(variant));
      FreshLaunch();
      MainGunFireEvent& fire = ArmMainGun(variant, 3 * variant, 0, kind);
      if (variant == 1) {
        EXPECT_TRUE(fire.uniqueWeapon.path.empty());
        Step(60 * 5);
        EXPECT_EQ(fire.gun.get(), nullptr) << "the regular attack alone";
        continue;
      }
      ASSERT_TRUE(StepUntil([&] { return fire.gun.get() != nullptr; }, 40)) << fire.uniqueWeapon.path;
      shown.insert(fire.gun->name);
    }
  EXPECT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown.count(NameOf(1)), 0u);
}

// The copy's turn, read every frame and summed over the frames (the angle wraps at 360).
class LaserTurns {
 public:
  explicit LaserTurns(const SceneObject& copy) : last_(copy.LocalEulerAngles().z) {}
  float Add(const SceneObject& copy) {
    float z = copy.LocalEulerAngles().z, d = z - last_;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    last_ = z;
    return d;
  }

 private:
  float last_;
};

// Plain lasers turn 45 degrees a second for 4.5 s, 1 s after they come out, and are gone 6 s after;
// the reversible ones at level 2 do the same, at level 3 they turn 45 to 69 degrees a second one way
// for 2.5 s, then the other way for 2.5 s, and end after 6.5 s.
TEST_F(UniqueWeaponsTest, LasersTurnAtTheirSpeedsForTheirTimes) {
  struct Case {
    const char* name;
    int level, draw;
    bool reverses;
  } cases[] = {{"plain at level 2", 2, 3, false}, {"reversible at level 2", 2, 7, false},
               {"reversible at level 3", 3, 7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshLaunch();
    MainGunFireEvent& fire = ArmMainGun(c.level, c.level == 2 ? 4 : 7, c.draw);
    ASSERT_TRUE(StepUntil([&] { return fire.gun.get() != nullptr; }, 40));
    Ref<SceneObject> copy = fire.gun;  // it removes itself a little after the attack
    EXPECT_EQ(fire.lasers, 1);
    LaserTurns turns(*copy);
    float warmUp = 0, first = 0, second = 0, after = 0;
    int endedAt = -1;
    for (int f = 1; f <= 60 * 7 && endedAt < 0; ++f) {
      Step();
      const float d = turns.Add(*copy);
      const float t = float(f) / 60;
      if (t <= 1) warmUp += d;
      else if (t <= 3.5f) first += d;
      else if (t <= (c.reverses ? 6 : 5.5f)) second += d;
      else after += d;
      if (fire.lasers == 0) endedAt = f;
    }
    EXPECT_NEAR(warmUp, 0, 1.2f) << "still for the first second (the turn may start on its last frame)";
    EXPECT_NEAR(after, 0, 1) << "stopped";
    if (c.reverses) {
      EXPECT_GE(first / 2.5f, 44) << first;
      EXPECT_LE(first / 2.5f, 70) << first;
      EXPECT_LE(second / 2.5f, -44) << second;
      EXPECT_GE(second / 2.5f, -70) << second;
      EXPECT_NEAR(endedAt / 60.0f, 6.5f, 0.05f);
    } else {
      EXPECT_NEAR(first + second, 45 * 4.5f, 1.5f);
      EXPECT_NEAR(endedAt / 60.0f, 6, 0.05f);
    }
    const SceneObject* beam = copy->FindChild("Laser1/LaserHolder/AnimationHolder/LaserOrange");
    ASSERT_NE(beam, nullptr);
    EXPECT_FALSE(beam->ActiveSelf()) << "pulled back";
  }
}

// Killed with its beams out, the gun pulls them back at once; the laser attack still running then
// skips its own pull-back (the beams only ever shrink) and ends with lasers 0. A final hit larger
// than what the gun has left empties the boss's total exactly, and no new copy is made.
TEST_F(UniqueWeaponsTest, TheGunKilledWithBeamsOutPullsThemBackOnce) {
  MainGunFireEvent& fire = ArmMainGun(2, 4, 3);
  ASSERT_TRUE(StepUntil([&] { return fire.gun.get() != nullptr; }, 40));
  Ref<SceneObject> copy = fire.gun;
  Step(60 * 5 + 20);  // 5.33 s in: the beams turn, their own pull-back is due at 5.5 s
  SceneObject* beam = copy->FindChild("Laser2/LaserHolder/AnimationHolder/LaserOrange");
  ASSERT_TRUE(beam->ActiveSelf());
  EXPECT_FLOAT_EQ(beam->LocalScale().y, 1);
  Zorvik::health = 1000;  // a gun cannot die while the player's plane is down
  gun_->TakeDamage(100);
  EXPECT_EQ(boss_->health, gun_->health) << "the main gun is all that is left";
  gun_->TakeDamage(gun_->health + 5000);
  EXPECT_EQ(boss_->health, 0);
  EXPECT_EQ(fire.lasers, 2);
  float scale = beam->LocalScale().y;
  for (int f = 0; f < 50 && beam->ActiveSelf(); ++f) {
    Step();
    EXPECT_LE(beam->LocalScale().y, scale + 1e-4f) << "frame " << f << ": drawn out again";
    scale = beam->LocalScale().y;
  }
  EXPECT_FALSE(beam->ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return fire.lasers == 0; }, 60));
  Step(60);
  EXPECT_TRUE(!copy || !copy->ActiveSelf()) << "the last copy is off or gone";
  Step(60 * 8);
  EXPECT_EQ(fire.gun.get(), nullptr) << "no new attack after the gun's death";
  EXPECT_EQ(Copies(NameOf(3)), 0);
}

// In the stage scene the rockets of the stage-4 plane find the player's plane and blow up on it,
// each taking its whole damage: 10s + 60 written at the launch, its own 20s + 80 on top.
TEST_F(UniqueWeaponsTest, InTheStageTheRocketsHomeOnThePlaneAndHitItWithTheirWholeDamage) {
  LevelGenerator& level = FlyToBanner("Woods", 4);
  BossPlane* boss = Plane(level);
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(StepUntil([&] { return boss->bossCanMove; }, kMinute));
  Press({270, 150});
  Move({270, 150}, 120);  // the arrival ends: wave 1 armed
  const int waves12 = boss->turretsFirstWave + boss->turretsSecondWave;
  for (int i = 0; i < waves12; ++i) {
    boss->Parts()[size_t(i)]->GetComponent<BossPart>()->TakeDamage(1 << 24);
    if (i == boss->turretsFirstWave - 1 || i == waves12 - 1) Move({270, 150}, 46);
  }
  auto* fire = boss->Parts().back()->GetComponent<MainGunFireEvent>();
  ASSERT_TRUE(fire->thirdWaveEnabled);
  const int rocket = 10 * 4 + 60 + 20 * 4 + 80;
  int rocketHits = 0;
  for (int f = 0; f < 60 * 7; ++f) {
    const int before = Zorvik::health + Zorvik::armor;
    Move({270, 150});
    if (before - (Zorvik::health + Zorvik::armor) == rocket) ++rocketHits;
  }
  EXPECT_GE(rocketHits, 1) << "no rocket reached the plane";
}

// A content folder that is the shipped one but for one weapon template, written here.
std::filesystem::path ContentWithWeapon(const std::string& name, const std::string& json) {
  namespace fs = std::filesystem;
  static int made = 0;  // a new folder each time: content checks are remembered per folder
  const fs::path real = ZORVIK_CONTENT_DIR;
  const fs::path copy = fs::path(testing::TempDir()) /
                        ("zorvik_weapons_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
  fs::remove_all(copy);
  fs::create_directories(copy / "templates" / "BossWeapon");
  for (const fs::directory_entry& e : fs::directory_iterator(real))
    if (e.path().filename() != "templates") fs::create_symlink(e.path(), copy / e.path().filename());
  for (const fs::directory_entry& e : fs::directory_iterator(real / "templates"))
    if (e.path().filename() != "BossWeapon") fs::create_symlink(e.path(), copy / "templates" / e.path().filename());
  for (const fs::directory_entry& e : fs::directory_iterator(real / "templates" / "BossWeapon"))
    if (e.path().stem() != name) fs::create_symlink(e.path(), copy / "templates" / "BossWeapon" / e.path().filename());
  std::ofstream(copy / "templates" / "BossWeapon" / (name + ".json")) << json;
  return copy;
}

TEST_F(UniqueWeaponsTest, AWeaponTemplateWithoutWhatTheGunReadsIsAContentErrorNamingTemplateAndPath) {
  auto children = [](int n, const std::string& each) {
    std::string out;
    for (int i = 1; i <= n; ++i) out += (i > 1 ? "," : "") + std::string("{\"name\": \"C") + std::to_string(i) + "\"" + each + "}";
    return out;
  };
  const std::string hurts = R"(, "children": [{"name": "P", "components": [{"type": "EnemyDamage"}]}])";
  struct Case {
    const char* name;
    std::string json;
    const char* path;
  } cases[] = {
      {"PlaneUniqueWeapon1_Waves", R"({"name": "W", "children": [)" + children(7, hurts) + "]}", "8"},
      {"PlaneUniqueWeapon2_Rockets", R"({"name": "R", "children": [)" + children(3, hurts) + "]}",
       "C1/AnimationHolder/Rocket"},
      {"PlaneUniqueWeapon4_Tesla", R"({"name": "T", "children": [{"name": "Bolt"}]})", "Bolt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path content = ContentWithWeapon(c.name, c.json);
    Content::SetRoot(content.string());
    try {
      MainGunFireEvent::CheckWeapon(std::string("BossWeapon/") + c.name);
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("BossWeapon/") + c.name + ".json"), std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
    }
    Content::SetRoot(ZORVIK_CONTENT_DIR);
    std::filesystem::remove_all(content);
  }
}

}  // namespace
