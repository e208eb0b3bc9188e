/*
 * Plays the guns in the real stage scene and checks how saved levels choose pools, gun models,
 * fire rates and the plane's look, and how bullets leave their pools and come back. Levels are
 * saved first and the stage is opened after that, because the plane reads them on opening; the
 * tests then step frames and watch the pooled bullets' available and initialized flags. One test
 * reads the pool templates straight from the content, and the last opens the stage on a copy of
 * the content that lacks one file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Content.h"
#include "engine/LoadContext.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Bullet.h"
#include "game/player/PlaneRecords.h"
#include "game/player/SideBullet.h"
#include "tests/flight/FlightFixture.h"

using engine::SceneObject;
using engine::World;

namespace {

class Guns : public FlightTest {
 protected:
  // The saved levels the plane loads when the stage opens.
  static void SaveLevels(int mainGun, int wingGun, int sideGun, int armor = 0) {
    // Call this before OpenWoods; levels saved later are not seen by a plane that is already in
    // the stage. The other record is written with its default values.
    PlaneRecords::Sarma levels;
    levels.mainGunLvl = mainGun;
    levels.wingGunLvl = wingGun;
    levels.sideGunLvl = sideGun;
    levels.armorLvl = armor;
    PlaneRecords::WriteBoth(levels, PlaneRecords::Uzengije{});
  }
  template <class B>
  static B* BulletAt(const engine::Ref<SceneObject>& pool, int i) {
    return pool->Child(i)->GetComponent<B>();
  }
  // Gives the gaps between launches, one fewer than there are launches: frames 1, 28 and 55 give
  // 27 and 27. The delay before the first shot is not among them.
  static std::vector<int> Intervals(const std::vector<int>& launches) {
    std::vector<int> d;
    for (size_t i = 1; i < launches.size(); ++i) d.push_back(launches[i] - launches[i - 1]);
    return d;
  }
};

TEST_F(Guns, LevelsChooseThePoolsTheGunModelsAndTheFireRates) {
  // The levels sit on the edges where the model changes: the main gun between 3 and 4 and between
  // 7 and 8, the wing guns between 3 and 4 and between 7 and 8. The pool changes with every level,
  // the model only at these steps.
  struct Case {
    int mainGun, wingGun, sideGun;
    const char* mainModel;
    const char* wingModel;  // null: no wing guns
    bool sideGuns;
  } cases[] = {
      {0, 0, 0, "Level1", nullptr, false}, {3, 1, 0, "Level2", "Level1", false}, {4, 3, 1, "Level3", "Level1", true},
      {7, 4, 5, "Level3", "Level2", true}, {8, 7, 9, "Level4", "Level2", true},  {10, 8, 10, "Level4", "Level3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mainGun << "/" << c.wingGun << "/" << c.sideGun);
    SetUp();
    SaveLevels(c.mainGun, c.wingGun, c.sideGun);
    PlaneManager& pm = OpenWoods();
    SceneObject* guns = pm.Object()->FindChild("PlaneHolder/GunsHolder");

    EXPECT_EQ(pm.bulletPool->name, "BulletPool" + std::to_string(c.mainGun));
    EXPECT_EQ(pm.activeMainGuns.get(), guns->FindChild(std::string("MainGuns/") + c.mainModel));
    EXPECT_TRUE(pm.activeMainGuns->ActiveSelf());
    // Each level takes 0.025 s off the interval, so level 4 fires every 0.325 s and level 10 every
    // 0.175 s.
    EXPECT_FLOAT_EQ(pm.fireRate, 0.425f - 0.025f * float(c.mainGun));
    EXPECT_FLOAT_EQ(pm.sideFireRate, 0.425f) << "side guns are not faster with levels";
    if (c.wingModel) {
      EXPECT_EQ(pm.wingBulletPool->name, "WingBulletPool" + std::to_string(c.wingGun));
      EXPECT_EQ(pm.activeWingGuns.get(), guns->FindChild(std::string("WingGuns/") + c.wingModel));
      EXPECT_TRUE(pm.activeWingGuns->ActiveSelf());
      EXPECT_FLOAT_EQ(pm.wingFireRate, 0.425f - 0.025f * float(c.wingGun));
    } else {
      // Wing level 0 means that there are no wing guns at all: neither a pool nor a model is set.
      EXPECT_FALSE(pm.wingBulletPool);
      EXPECT_FALSE(pm.activeWingGuns);
    }
    EXPECT_EQ(bool(pm.sideBulletPool), c.sideGuns);
    EXPECT_EQ(guns->FindChild("SideGuns")->ActiveSelf(), c.sideGuns);
    if (c.sideGuns) {
      EXPECT_EQ(pm.sideBulletPool->name, "SideBulletPool" + std::to_string(c.sideGun));
    }
    // Exactly one model per group is shown.
    int shown = 0;
    for (const char* group : {"MainGuns", "WingGuns"})
      for (SceneObject* model : guns->FindChild(group)->Children()) shown += model->ActiveSelf();
    EXPECT_EQ(shown, c.wingModel ? 2 : 1);
  }
}

TEST_F(Guns, ShotsComeAtTheRateRoundedUpToWholeFramesPlusOne) {
  struct Case {
    int mainGun, wingGun, sideGun;
    int mainFrames, wingFrames, sideFrames;  // 0: that group has no pool
  } cases[] = {
      {0, 0, 0, 27, 0, 0},     // 0.425 s: 25.5 frames, 26, then the firing frame
      {10, 10, 10, 12, 12, 27},  // 0.175 s: 10.5 frames; side guns stay at 0.425 s
      {0, 4, 1, 27, 21, 27},   // 0.325 s: 19.5 frames
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mainGun << "/" << c.wingGun << "/" << c.sideGun);
    SetUp();
    SaveLevels(c.mainGun, c.wingGun, c.sideGun);
    PlaneManager& pm = OpenWoods();
    TapStartCircle();
    struct Group {
      engine::Ref<SceneObject> pool;
      int frames;
      bool side;
    } groups[] = {{pm.bulletPool, c.mainFrames, false},
                  {pm.wingBulletPool, c.wingFrames, false},
                  {pm.sideBulletPool, c.sideFrames, true}};
    for (const Group& g : groups) {
      if (g.frames == 0) {
        EXPECT_FALSE(g.pool);
        continue;
      }
      ASSERT_TRUE(g.pool);
    }
    // All groups run together; record each one's launches over the same four seconds.
    std::vector<std::vector<int>> launches(3);
    // Holds each bullet's available flag as of the frame before. It is filled before the first
    // step, so that a launch in the very first frame is noticed too.
    std::vector<std::vector<bool>> parked(3);
    for (int i = 0; i < 3; ++i) {
      const auto& pool = groups[i].pool;
      if (!pool) continue;
      for (int b = 0; b < pool->ChildCount(); ++b)
        parked[size_t(i)].push_back(groups[i].side ? BulletAt<SideBullet>(pool, b)->available
                                                   : BulletAt<Bullet>(pool, b)->available);
    }
    for (int f = 0; f < 240; ++f) {
      Step();
      for (int i = 0; i < 3; ++i) {
        const auto& pool = groups[i].pool;
        if (!pool) continue;
        for (int b = 0; b < pool->ChildCount(); ++b) {
          bool now = groups[i].side ? BulletAt<SideBullet>(pool, b)->available : BulletAt<Bullet>(pool, b)->available;
          // A launch is the change from parked to not parked. A bullet in flight is counted once,
          // and counted again only after it has been back in the pool.
          if (parked[size_t(i)][size_t(b)] && !now) launches[size_t(i)].push_back(f);
          parked[size_t(i)][size_t(b)] = now;
        }
      }
    }
    for (int i = 0; i < 3; ++i) {
      if (!groups[i].pool) continue;
      std::vector<int> d = Intervals(launches[size_t(i)]);
      // The slowest group fires every 27 frames, so 240 frames hold at least 8 launches and 7
      // gaps. The minimum keeps the loop below from passing on an empty list.
      ASSERT_GE(d.size(), 5u) << "group " << i;
      for (int interval : d) EXPECT_EQ(interval, groups[i].frames) << "group " << i;
    }
    if (!pm.wingBulletPool) {
      EXPECT_EQ(pm.wingFireRateCounter, 0) << "a missing group's timer never runs";
    }
    if (!pm.sideBulletPool) {
      EXPECT_EQ(pm.sideFireRateCounter, 0);
    }
  }
}

TEST_F(Guns, AFullPoolSkipsShotsWhileTheCursorMovesOn) {
  PlaneManager& pm = OpenWoods();  // before the start tap the guns are quiet
  const int size = pm.bulletPool->ChildCount();
  ASSERT_GE(size, 2);
  // Fired without a step in between, so every bullet of the pool is taken before the first one can
  // come back.
  for (int i = 0; i < size; ++i) pm.FireBullet();
  Step();
  for (int i = 0; i < size; ++i) ASSERT_FALSE(BulletAt<Bullet>(pm.bulletPool, i)->available) << i;

  for (int shot = 0; shot < 3; ++shot) pm.FireBullet();
  // The first round brings the cursor back to 0, and the three lost shots then move it to 3. That
  // index exists because the pools have at least 4 bullets.
  EXPECT_EQ(pm.bulletIndex, 3) << "the cursor wraps and moves on";
  // A shot that has been taken but not yet launched shows as initialized. None does here, so a
  // lost shot is not saved up for later.
  for (int i = 0; i < size; ++i) EXPECT_FALSE(BulletAt<Bullet>(pm.bulletPool, i)->initialized) << "shot " << i << " is lost";

  StepSeconds(1);  // every bullet has flown out and is back in the pool
  for (int i = 0; i < size; ++i) ASSERT_TRUE(BulletAt<Bullet>(pm.bulletPool, i)->available) << i;
  pm.FireBullet();
  // Every bullet is free again, yet the shot goes to number 3: the cursor decides, not the first
  // free place.
  for (int i = 0; i < size; ++i) EXPECT_EQ(BulletAt<Bullet>(pm.bulletPool, i)->initialized, i == 3) << i;
}

TEST_F(Guns, ABulletWhosePictureWasHitFliesOnAndComesBackWhole) {
  PlaneManager& pm = OpenWoods();
  pm.FireBullet();
  Step();
  SceneObject* bullet = pm.bulletPool->Child(0);
  SceneObject* pictures[] = {bullet->FindChild("Left/Picture"), bullet->FindChild("Right/Picture")};
  ASSERT_FALSE(bullet->GetComponent<Bullet>()->available);
  const float launchedAt = bullet->Position().y;
  // By the time the position is read the bullet may have flown for one frame, 70 / 60 or about
  // 1.17 units, hence the tolerance.
  EXPECT_NEAR(launchedAt, pm.firePosition->Position().y, 70.0f / 60 + 1e-3f) << "from the main muzzle";

  // The pictures are children of the object that carries the Bullet component, so switching them
  // off does not stop the flight.
  for (SceneObject* picture : pictures) picture->SetActive(false);  // enemies took both halves' hits
  Step(5);
  EXPECT_NEAR(bullet->Position().y - launchedAt, 5 * 70.0f / 60, 1e-3f) << "70 units a second, upwards";
  for (SceneObject* picture : pictures) EXPECT_FALSE(picture->ActiveSelf()) << picture->Path();

  while (!bullet->GetComponent<Bullet>()->available) Step();
  // Both halves are switched on again on the return, or the next shot from this place would fly
  // unseen.
  for (SceneObject* picture : pictures) EXPECT_TRUE(picture->ActiveSelf()) << picture->Path();
  EXPECT_EQ(bullet->LocalPosition(), Bullet::kParked);
}

TEST_F(Guns, TheMainGunFiresOnTheFirstFiringFrameAfterTheStartTap) {
  PlaneManager& pm = OpenWoods();
  SceneObject* first = pm.bulletPool->Child(0);
  // An interval at level 0 is 27 frames, so a timer that ran before the start would have fired by
  // now.
  Step(30);  // longer than a shot's interval: nothing builds up before the run starts
  ASSERT_TRUE(first->GetComponent<Bullet>()->available);

  Press(ScreenOf("StartCircleHolder"));
  ASSERT_TRUE(pm.isShooting);
  EXPECT_EQ(pm.bulletIndex, 1) << "the tap's own frame fires";
  Release();
  EXPECT_FALSE(first->GetComponent<Bullet>()->available);
  // The cursor shows that one shot was taken; the second bullet, still parked after the release,
  // shows that the next frame did not add another.
  EXPECT_TRUE(pm.bulletPool->Child(1)->GetComponent<Bullet>()->available) << "one shot, not two";
}

TEST_F(Guns, SideBulletsFlyApartAndParkOnlyWhenBothHalvesAreOut) {
  SaveLevels(0, 0, 1);
  PlaneManager& pm = OpenWoods();
  // At the left edge of its range the plane is much nearer to one border, so the two halves leave
  // the screen at different times.
  pm.Object()->SetPosition({pm.planeBoundsLeft, pm.Object()->Position().y, 0});
  pm.FireSideBullet();
  SceneObject* pair = pm.sideBulletPool->Child(0);
  SceneObject* left = pair->Child(0);
  SceneObject* right = pair->Child(1);
  auto* side = pair->GetComponent<SideBullet>();
  Step();
  ASSERT_FALSE(side->available);
  EXPECT_FLOAT_EQ(pair->FindChild("Left/Bullet_L")->EulerAngles().z, 90 - side->angle);
  // The right half mirrors the left: its angle is side->angle - 90, which is negative and
  // therefore reads as that plus 360.
  EXPECT_FLOAT_EQ(pair->FindChild("Right/Bullet_R")->EulerAngles().z, 360 + side->angle - 90);

  bool leftWasOutAlone = false;
  while (!side->available) {
    // Looked at before each step, while the pair is still in flight. One frame with the left half
    // outside and the right half inside is enough to set the flag for good.
    leftWasOutAlone |= left->Position().x < pm.boundLeft && right->Position().x <= pm.boundRight;
    Step();
  }
  EXPECT_TRUE(leftWasOutAlone) << "the near half left first and the pair flew on";
  EXPECT_EQ(pair->LocalPosition(), SideBullet::kParked);
  EXPECT_EQ(left->LocalPosition(), SideBullet::kLeftHome);
  EXPECT_EQ(right->LocalPosition(), SideBullet::kRightHome);
}

TEST_F(Guns, ArmorLevelsGiveThePlaneItsLook) {
  // The look changes at armor 4 and 8, and the cases take both sides of each edge. The hit picture
  // is the first child of the plane's picture and has to change along with it.
  struct Case {
    int armor;
    const char* plane;
    const char* hit;
  } cases[] = {{0, "Plane", "PlaneHit"},      {3, "Plane", "PlaneHit"},         {4, "PlaneArmor2", "PlaneArmor2Hit"},
               {7, "PlaneArmor2", "PlaneArmor2Hit"}, {8, "PlaneArmor3", "PlaneArmor3Hit"}, {10, "PlaneArmor3", "PlaneArmor3Hit"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.armor);
    SetUp();
    SaveLevels(0, 0, 0, c.armor);
    PlaneManager& pm = OpenWoods();
    EXPECT_EQ(pm.planeChild->GetComponent<engine::SpriteRenderer>()->sprite, c.plane);
    EXPECT_EQ(pm.planeChild->Child(0)->GetComponent<engine::SpriteRenderer>()->sprite, c.hit);
  }
}

// The pool templates: each level's pattern is wider than the one below, never has fewer streams,
// and every stream's collider carries its group's tag on the player-bullet layer.
TEST_F(Guns, BulletPatternsGrowWithTheLevel) {
  struct Group {
    const char* path;
    int firstLevel;
    const char* tag;
  } groups[] = {{"Bullets/BulletPool", 0, "PlayerBullet"},
                {"Bullets/WingBulletPool", 1, "WingBullet"},
                {"Bullets/SideBulletPool", 1, "SideBullet"}};
  for (const Group& g : groups) {
    // Starting values that any first level beats, so the same comparisons serve for every level.
    float lastWidth = -1;
    int lastStreams = 0;
    // Wing and side guns have no pool for level 0, so their count starts at 1.
    for (int level = g.firstLevel; level <= 10; ++level) {
      std::string path = g.path + std::to_string(level);
      SCOPED_TRACE(path);
      const SceneObject& pool = engine::Content::Template(path);
      ASSERT_GE(pool.ChildCount(), 4);
      const SceneObject& bullet = *pool.Child(0);
      int streams = 0;
      float lo = 1e9f, hi = -1e9f;
      for (SceneObject* half : bullet.Children()) {
        SceneObject* picture = half->Child(0);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->tag, g.tag);
        EXPECT_EQ(picture->LayerName(), "PlayerBullet");
        EXPECT_NE(picture->GetComponent<engine::BoxCollider2D>(), nullptr);
        std::vector<engine::SpriteRenderer*> sprites;
        picture->GetComponentsInChildren(sprites, true);
        for (engine::SpriteRenderer* s : sprites) {
          // A sprite on the picture itself sits at the half's offset; one on a child of the
          // picture adds that child's own offset.
          float x = half->LocalPosition().x + (s->Object() == picture ? 0 : s->Object()->LocalPosition().x);
          // The edges lie half a sprite's width to either side: x = 1 with width 0.5 covers 0.75
          // to 1.25. The pattern's width is the distance between the outermost edges over both
          // halves.
          lo = std::min(lo, x - s->size.x / 2), hi = std::max(hi, x + s->size.x / 2);
        }
        streams += int(sprites.size());
      }
      EXPECT_GE(streams, lastStreams);
      // The width must grow with every level, while the number of streams may stay the same from
      // one level to the next.
      EXPECT_GT(hi - lo, lastWidth);
      lastStreams = streams, lastWidth = hi - lo;
    }
  }
}

}  // namespace

namespace {
// The shipped content seen through links, without one file: what a build that lost it would see.
std::filesystem::path ContentWithout(const std::string& relative) {
  namespace fs = std::filesystem;
  static int made = 0;  // a new folder each time: content checks are remembered per folder
  const fs::path real = ZORVIK_CONTENT_DIR;
  const fs::path copy = fs::path(testing::TempDir()) /
                        ("zorvik_content_without_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
  fs::remove_all(copy);
  const fs::path dropped = real / relative;
  // Link everything that is not on the way to the dropped file; make the folders that are.
  std::function<void(const fs::path&)> mirror = [&](const fs::path& folder) {
    // For the root itself the relative path is ".", so the first call creates the copy's own
    // folder.
    fs::create_directories(copy / fs::relative(folder, real));
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
      if (e.path() == dropped) continue;
      const std::string rel = fs::relative(e.path(), real).string();
      // For templates/Bullets/BulletPool0.json only templates and templates/Bullets become real
      // folders; everything beside them is linked whole. The added slash keeps a folder whose name
      // is merely the beginning of another from matching.
      if (e.is_directory() && relative.rfind(rel + "/", 0) == 0) mirror(e.path());
      else fs::create_symlink(e.path(), copy / rel);
    }
  };
  mirror(real);
  return copy;
}
}  // namespace

TEST_F(Guns, AMissingPoolOrModelOfAnyLevelStopsTheStageFromOpeningAndIsNamed) {
  // No levels are saved here, so the lost wing pool of level 7 is not one picked by a saved level.
  // The stage must refuse to open all the same, with an error that names the pool and the
  // component that needs it.
  struct Case {
    const char* file;
    const char* named;
  } cases[] = {
      {"templates/Bullets/WingBulletPool7.json", "Bullets/WingBulletPool7"},
      {"templates/Bullets/BulletPool0.json", "Bullets/BulletPool0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SetUp();
    const std::filesystem::path content = ContentWithout(c.file);
    engine::Content::SetRoot(content.string());
    try {
      (void)engine::Scenes::LoadImmediately("Woods");
      // Records the failure without leaving the test, unlike FAIL, so the clean-up below still
      // runs and the next case gets the shipped content back.
      ADD_FAILURE() << "the stage opened";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("PlaneManager"), std::string::npos) << e.what();
    }
    engine::World::Reset();
    engine::Content::SetRoot(ZORVIK_CONTENT_DIR);
    // Removing the copy deletes the links themselves and does not follow them, so the shipped
    // content stays as it is.
    std::filesystem::remove_all(content);
  }
}
