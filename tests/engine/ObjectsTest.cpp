/*
 * Tests the object tree: how poses combine down the parents, how active flags and name searches
 * follow the hierarchy, and when destroyed objects vanish from handles. The tests build small
 * trees in the fixture's fresh world, change one part and read the result through another object
 * or handle. World makes and removes the objects, so a raw pointer here is valid only until its
 * object is destroyed, and the tests keep a Ref where they look past that point.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

using ObjectsTest = EngineTest;

TEST_F(ObjectsTest, WorldPoseComposesParentPositionRotationAndScale) {
  SceneObject* rig = World::CreateObject("Rig");
  rig->SetPosition({10, 0, 0});
  rig->SetEulerAngles({0, 0, 90});
  rig->SetLocalScale({2, 2, 2});
  SceneObject* gun = World::CreateObject("Gun", rig);
  gun->SetLocalPosition({1, 0, 0});
  ExpectNear(gun->Position(), {10, 2, 0});  // (1,0) scaled to (2,0), turned 90° to (0,2)
  EXPECT_NEAR(gun->EulerAngles().z, 90, 1e-3);

  // Setting a world position solves for the local one: with the rig at (10, 0), turned 90 degrees
  // and scaled by 2, the gun's local position has to become (0, 5).
  gun->SetPosition({0, 0, 0});
  ExpectNear(gun->Position(), {0, 0, 0});
  ExpectNear(rig->InverseTransformPoint(rig->TransformPoint({3, 4, 5})), {3, 4, 5});
}

// World poses are cached: whatever moves an object or one of its parents must reach every reader
// below it, and nothing else. Each case reads the grandchild's pose first (so it is cached), moves
// something, and compares with the pose composed from the local values by hand.
TEST_F(ObjectsTest, MovingAnObjectOrAnyParentUpdatesTheCachedPosesBelowIt) {
  struct Case {
    const char* what;
    void (*move)(SceneObject* root, SceneObject* mid, SceneObject* other);
    // False for the case where the moved object is not above the leaf, whose cached pose must then
    // stay untouched.
    bool reachesLeaf;
  };
  const Case cases[] = {
      {"root local position", [](SceneObject* r, SceneObject*, SceneObject*) { r->SetLocalPosition({3, -2, 1}); }, true},
      {"root local rotation", [](SceneObject* r, SceneObject*, SceneObject*) { r->SetLocalEulerAngles({0, 0, 30}); }, true},
      {"root local scale", [](SceneObject* r, SceneObject*, SceneObject*) { r->SetLocalScale({2, 0.5f, 1}); }, true},
      {"middle world position", [](SceneObject*, SceneObject* m, SceneObject*) { m->SetPosition({7, 7, 0}); }, true},
      {"middle world rotation", [](SceneObject*, SceneObject* m, SceneObject*) { m->SetEulerAngles({0, 0, -45}); }, true},
      {"middle translated", [](SceneObject*, SceneObject* m, SceneObject*) { m->Translate({0, 1, 0}); }, true},
      {"middle moved to another parent", [](SceneObject*, SceneObject* m, SceneObject* o) { m->SetParent(o, false); }, true},
      {"the other root moved", [](SceneObject*, SceneObject*, SceneObject* o) { o->SetLocalPosition({-9, 0, 0}); }, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case alters the tree, so it is rebuilt from nothing. The pointers of the previous round
    // must not be used after this.
    World::Reset();
    SceneObject* root = World::CreateObject("Root");
    root->SetPosition({10, 0, 0});
    root->SetEulerAngles({0, 0, 90});
    SceneObject* mid = World::CreateObject("Mid", root);
    mid->SetLocalPosition({1, 0, 0});
    mid->SetLocalScale({2, 2, 2});
    SceneObject* leaf = World::CreateObject("Leaf", mid);
    leaf->SetLocalPosition({0, 1, 0});
    leaf->SetLocalEulerAngles({0, 0, 10});
    SceneObject* other = World::CreateObject("Other");
    other->SetPosition({0, 5, 0});
    other->SetLocalScale({3, 3, 3});

    // Read for its effect: it fills the cache, so a missed update would show as a stale pose
    // below.
    leaf->Position();
    uint32_t before = leaf->PoseGeneration();
    k.move(root, mid, other);
    if (k.reachesLeaf) EXPECT_NE(leaf->PoseGeneration(), before);
    else EXPECT_EQ(leaf->PoseGeneration(), before);

    // The same composition walked by hand, from the top.
    Vector3 p;
    Quaternion r;
    Vector3 s{1, 1, 1};
    std::vector<const SceneObject*> chain;
    // Inserting at the front turns the walk from leaf to root into a list from root to leaf. It
    // follows the current parents, so a changed parent is included.
    for (const SceneObject* o = leaf; o; o = o->Parent()) chain.insert(chain.begin(), o);
    for (const SceneObject* o : chain) {
      // Position comes first, since an object's offset lies in its parent's frame: r and s must
      // not yet hold its own turn and scale. With the tree unmoved, mid lands at (10, 0) + (0, 1)
      // = (10, 1), and the leaf's offset (0, 1) is scaled to (0, 2) and turned to (-2, 0), giving
      // (8, 1).
      p = p + r * s.Scaled(o->LocalPosition());
      r = r * o->LocalRotation();
      s = s.Scaled(o->LocalScale());
    }
    ExpectNear(leaf->Position(), p);
    ExpectNear(leaf->LossyScale(), s);
    ExpectNear(leaf->Rotation() * Vector3{1, 0, 0}, r * Vector3{1, 0, 0});
    ExpectNear(leaf->TransformPoint({1, 2, 0}), p + r * s.Scaled({1, 2, 0}));
  }
}

TEST_F(ObjectsTest, EulerAnglesRoundTripInDegrees) {
  const Vector3 cases[] = {{0, 0, 35}, {0, 0, 325}, {10, 20, 30}, {0, 180, 0}, {45, 0, 270}};
  for (Vector3 e : cases) {
    Quaternion q = Quaternion::Euler(e);
    // The angles may come back as another triple for the same rotation, so quaternions are
    // compared instead of angles.
    Quaternion back = Quaternion::Euler(q.EulerAngles());
    // The same rotation (q and -q are equal rotations).
    float dot = q.x * back.x + q.y * back.y + q.z * back.z + q.w * back.w;
    EXPECT_NEAR(std::fabs(dot), 1, 1e-4) << e.x << "," << e.y << "," << e.z;
  }
  // Negative angles come back in the 0 to 360 range: -35 + 360 is 325.
  EXPECT_NEAR(Quaternion::Euler(0, 0, -35).EulerAngles().z, 325, 1e-3);
}

TEST_F(ObjectsTest, SetParentKeepsOrResetsTheWorldPosition) {
  SceneObject* a = World::CreateObject("A");
  a->SetPosition({5, 5, 0});
  SceneObject* kept = World::CreateObject("Kept");
  kept->SetPosition({1, 1, 0});
  SceneObject* moved = World::CreateObject("Moved");
  moved->SetPosition({1, 1, 0});

  // Keeping the world position makes the local one (-4, -4). The other call keeps the local (1,
  // 1), which lands at (5, 5) + (1, 1) = (6, 6).
  kept->SetParent(a, true);
  moved->SetParent(a, false);
  ExpectNear(kept->Position(), {1, 1, 0});
  ExpectNear(moved->Position(), {6, 6, 0});
  EXPECT_EQ(a->ChildCount(), 2);
  EXPECT_EQ(a->Child(0), kept);
  EXPECT_EQ(World::Roots().size(), 1u);  // both left the root list
}

TEST_F(ObjectsTest, ActiveInHierarchyFollowsTheParents) {
  SceneObject* menu = World::CreateObject("Menu");
  SceneObject* item = World::CreateObject("Item", menu);
  menu->SetActive(false);
  EXPECT_TRUE(item->ActiveSelf());
  EXPECT_FALSE(item->ActiveInHierarchy());
  menu->SetActive(true);
  EXPECT_TRUE(item->ActiveInHierarchy());
}

TEST_F(ObjectsTest, FindByNameAndPathSeesOnlyActiveObjectsWhileChildLookupSeesAll) {
  SceneObject* holder = World::CreateObject("MenuHolder");
  SceneObject* menu = World::CreateObject("Menu", holder);
  SceneObject* controls = World::CreateObject("ControlsSelection", menu);
  EXPECT_EQ(World::Find("ControlsSelection"), controls);
  EXPECT_EQ(World::Find("MenuHolder/Menu/ControlsSelection"), controls);
  EXPECT_EQ(holder->FindChild("Menu/ControlsSelection"), controls);
  EXPECT_EQ(World::Find("Menu/ControlsSelection"), nullptr);  // a path starts at a root

  menu->SetActive(false);
  EXPECT_EQ(World::Find("ControlsSelection"), nullptr);
  EXPECT_EQ(World::Find("MenuHolder/Menu/ControlsSelection"), nullptr);
  EXPECT_EQ(holder->FindChild("Menu/ControlsSelection"), controls);
  EXPECT_EQ(controls->Path(), "MenuHolder/Menu/ControlsSelection");
}

TEST_F(ObjectsTest, DestroyRemovesAtTheEndOfTheFrameAndHandlesGoNull) {
  SceneObject* o = MakeRecorded("Doomed");
  Ref<SceneObject> handle = o;
  Ref<Recorder> comp = o->GetComponent<Recorder>();
  World::Destroy(o);
  EXPECT_TRUE(handle);  // still there until the frame ends
  Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(comp);
  EXPECT_EQ(Count("Doomed.disable"), 1);
  EXPECT_EQ(Count("Doomed.destroy"), 1);
  EXPECT_EQ(World::Find("Doomed"), nullptr);
}

TEST_F(ObjectsTest, DelayedDestroyWaitsScaledTime) {
  Ref<SceneObject> o = World::CreateObject("Later");
  World::Destroy(o.get(), 1.0f);
  Time::timeScale = 0;
  // Two seconds of frames at scale 0 add nothing to the delay, so the object still needs a full 60
  // frames afterwards: alive after 59, gone after one more.
  Frames(120);
  EXPECT_TRUE(o);
  Time::timeScale = 1;
  Frames(59);
  EXPECT_TRUE(o);
  Frames(1);
  EXPECT_FALSE(o);
}

TEST_F(ObjectsTest, AHandleToARecycledSlotStaysNull) {
  Ref<SceneObject> old = World::CreateObject("Old");
  World::DestroyNow(old.get());
  Frames(1);
  SceneObject* fresh = World::CreateObject("Fresh");  // likely takes the freed slot
  // The old handle must not follow the slot to its new owner, even if Fresh sits in the same
  // place.
  EXPECT_FALSE(old);
  EXPECT_EQ(Ref<SceneObject>(fresh).get(), fresh);
}

TEST_F(ObjectsTest, FindBelowSearchesEveryDepthDepthFirstActiveOrNot) {
  SceneObject* root = World::CreateObject("Screens");
  SceneObject* a = World::CreateObject("A", root);
  SceneObject* deep = World::CreateObject("Label", World::CreateObject("Holder", a));
  // This Label is closer to the root, so a search level by level would return it; depth first
  // finds the one under A and Holder.
  SceneObject* later = World::CreateObject("Label", root);
  a->SetActive(false);
  EXPECT_EQ(root->FindBelow("Label"), deep) << "the first in depth-first order, switched off or not";
  EXPECT_EQ(root->FindBelow("Holder")->Parent(), a);
  EXPECT_EQ(later->FindBelow("Label"), nullptr) << "only below, never the object itself";
  EXPECT_EQ(root->FindBelow("Nothing"), nullptr);
}

TEST_F(ObjectsTest, ANonFinitePositionIsRefusedAndTheObjectStaysWhereItWas) {
  const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::function<void(SceneObject*)> set;
    // The setter that the error message must name. A refused Translate is expected to report
    // SetPosition.
    const char* setter;
  } cases[] = {
      {"world position", [&](SceneObject* o) { o->SetPosition({nan, 0, 0}); }, "SetPosition"},
      {"local position", [&](SceneObject* o) { o->SetLocalPosition({0, inf, 0}); }, "SetLocalPosition"},
      {"a move", [&](SceneObject* o) { o->Translate({0, 0, -inf}); }, "SetPosition"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* o = World::CreateObject("Mover", World::CreateObject("Parent"));
    o->SetLocalPosition({1, 2, 3});
    // A hand-written catch instead of EXPECT_THROW, because the message must name the setter and
    // the object's full path.
    try {
      c.set(o);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(std::string(c.setter) + " on Parent/Mover"), std::string::npos) << e.what();
    }
    ExpectNear(o->LocalPosition(), {1, 2, 3});
  }
  EXPECT_THROW(World::Instantiate(*World::CreateObject("Original"), {nan, 0, 0}, Quaternion::Identity()),
               std::invalid_argument);
}

TEST_F(ObjectsTest, UsingANullOrDeadRefStopsTheProgramWithAMessage) {
  Ref<SceneObject> none;
  // EXPECT_DEATH runs the statement in a child process, so the abort ends that process and the
  // test goes on. The text is matched against its error output.
  EXPECT_DEATH((void)none->name, "Ref was dereferenced while null or after its object was destroyed");
  SceneObject* o = World::CreateObject("Doomed");
  Ref<SceneObject> gone = o;
  World::Destroy(o);
  Frames(1);
  EXPECT_DEATH((void)(*gone).name, "after its object was destroyed");
}
