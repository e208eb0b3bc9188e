/*
 * Casts rays along a column of two boxes and a wall and checks which collider answers, at what
 * distance, and how length, layer mask, starting point and a disabled collider change that.
 */
#include "tests/physics/PhysicsFixture.h"

using namespace engine;

using RaycastTest = PhysicsTest;

TEST_F(RaycastTest, ARayHitsTheNearestColliderItEntersAmongTheLayersAsked) {
  // Up the y axis: Near (an enemy) spans y 1.5..2.5, Far 3.5..4.5, then a wall at y 6.
  auto* nearBox = Make<BoxCollider2D>("Near", {0, 2, 0});
  nearBox->Object()->layer = Layers::Index("EnemyPlane");
  Make<BoxCollider2D>("Far", {0, 4, 0});
  auto* wall = Make<EdgeCollider2D>("Wall", {0, 6, 0});
  wall->points = {{-1, 0}, {1, 0}};
  wall->Object()->layer = Layers::Index("Terrain");
  Make<CircleCollider2D>("Aside", {3, 2, 0});
  // No World::Step runs in this test, so the new objects are synced by hand before the first ray.
  Physics2D::SyncTransforms();

  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 3}, 10);  // the direction need not be a unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.object->name, "Near");
  EXPECT_EQ(hit.collider, nearBox);
  // Distance is in world units, not in multiples of the direction: 1.5 here, although the
  // direction has length 3.
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.point.y, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, -1, 1e-4f);

  struct Case {
    const char* what;
    Vector2 origin, direction;
    float length;
    uint32_t mask;
    const char* expected;  // null: no hit
    float distance;
  };
  const uint32_t all = Physics2D::kAllLayers;
  // A ray starting inside Near skips it and meets Far at 3.5 - 2 = 1.5. The sideways ray runs from
  // x -5 to Near's left side at -0.5, which is 4.5.
  for (const Case& k : {
           Case{"too short", {0, 0}, {0, 1}, 1.4f, all, nullptr, 0},
           Case{"enemies left out", {0, 0}, {0, 1}, 10, ~Physics2D::LayerMask({"EnemyPlane"}), "Far", 3.5f},
           Case{"walls only", {0, 0}, {0, 1}, 10, Physics2D::LayerMask({"Terrain"}), "Wall", 6},
           Case{"from inside Near", {0, 2}, {0, 1}, 10, all, "Far", 1.5f},
           Case{"sideways", {-5, 2}, {1, 0}, 10, all, "Near", 4.5f},
           Case{"pointing away", {0, 0}, {0, -1}, 10, all, nullptr, 0},
       }) {
    SCOPED_TRACE(k.what);
    RaycastHit2D h = Physics2D::Raycast(k.origin, k.direction, k.length, k.mask);
    if (!k.expected) {
      EXPECT_FALSE(h);
      continue;
    }
    ASSERT_TRUE(h);
    EXPECT_EQ(h.object->name, k.expected);
    EXPECT_NEAR(h.distance, k.distance, 1e-4f);
  }

  // Disabling takes effect on the next ray without another sync.
  nearBox->SetEnabled(false);
  hit = Physics2D::Raycast({0, 0}, {0, 1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.object->name, "Far");
}
