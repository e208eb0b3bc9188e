/*
 * Casts rays from screen points through an interface camera and checks which box collider is hit,
 * how far away, and which boxes are passed over. Most checks go through NameAt, which turns the
 * hit object into its name, or an empty string for a miss.
 */
#include "engine/ComponentTypes.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Picking.h"
#include "tests/records/RecordsFixture.h"

using namespace engine;

class PickingTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    gui = MakeCamera("GUICamera", {0, 0, -30}, 5, 9.0f / 16.0f);
  }
  static BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size = {1, 1, 1}) {
    SceneObject* o = World::CreateObject(name);
    o->SetPosition(at);
    auto* b = o->AddComponent<BoxCollider>();
    b->size = size;
    return b;
  }
  std::string NameAt(Vector3 screen, float length) {
    SceneObject* o = Picking::ObjectAt(*gui, screen, length);
    return o ? o->name : "";
  }
  Camera* gui = nullptr;
  const Vector3 centre{270, 480, 0};
};

// The ray starts at z -29.7. The backdrop's front face is at -0.5, 29.2 away, so length 35 reaches
// it and 29 does not. "Aside" is nearest in depth but starts at x 1.5, off the central ray.
TEST_F(PickingTest, TheNearestBoxWithinTheLengthIsHit) {
  BoxCollider* nearBox = Box("WeaponLaser", {0, 0, -10});  // front face 19.2 past the near plane
  Box("Backdrop", {0, 0, 0}, {4, 4, 1});
  Box("Aside", {2, 0, -20});
  EXPECT_EQ(NameAt(centre, 35), "WeaponLaser");
  EXPECT_EQ(NameAt(centre, 19), "");  // too short to reach it
  nearBox->SetEnabled(false);
  EXPECT_EQ(NameAt(centre, 35), "Backdrop");
  EXPECT_EQ(NameAt(centre, 29), "");
  nearBox->SetEnabled(true);
  nearBox->Object()->SetActive(false);
  EXPECT_EQ(NameAt(centre, 35), "Backdrop");
  EXPECT_EQ(NameAt({0, 0, 0}, 35), "");  // the bottom-left corner is over nothing
}

TEST_F(PickingTest, ScaledAndTurnedBoxesAreHitWhereTheyReach) {
  BoxCollider* wide = Box("StartCircleHolder", {0, 0, -10});
  wide->Object()->SetLocalScale({4, 1, 1});
  wide->center = {0.25f, 0, 0};  // in its own space: spans x from -1 to 3 in the world
  // One world unit is 960 / 10 = 96 pixels.
  EXPECT_EQ(NameAt({270 + 2.9f * 96, 480, 0}, 35), "StartCircleHolder");
  EXPECT_EQ(NameAt({270 - 1.1f * 96, 480, 0}, 35), "");
  wide->Object()->SetEulerAngles({0, 0, 90});  // now it spans y instead
  EXPECT_EQ(NameAt({270, 480 + 2.9f * 96, 0}, 35), "StartCircleHolder");
  EXPECT_EQ(NameAt({270 + 2.9f * 96, 480, 0}, 35), "");
}

// The first box spans z -31 to -29, so the ray begins inside it and goes on to the next one. That
// box's front face is at -20.5, giving a distance of 29.7 - 20.5 = 9.2.
TEST_F(PickingTest, ABoxAroundTheRayStartIsNotHit) {
  Box("Main Camera", {0, 0, -30}, {20, 20, 2});
  Box("SkipText", {0, 0, -20});
  RaycastHit hit;
  ASSERT_TRUE(Picking::Raycast(gui->ScreenPointToRay(centre), 35, hit));
  EXPECT_EQ(hit.object->name, "SkipText");
  EXPECT_NEAR(hit.distance, 9.2f, 1e-4f);
  EXPECT_NEAR(hit.point.z, -20.5f, 1e-4f);
}
