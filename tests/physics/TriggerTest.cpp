#include <functional>

#include "engine/ComponentTypes.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;

using TriggerTest = PhysicsTest;

// Each kind of collider rides under a parent that the test moves up through a 1 x 1 box; its
// outline is offset by +0.5 in x, the parent sits at x -0.5, so the outline passes through the
// box's middle. reach is how far the outline reaches above and below its centre.
TEST_F(TriggerTest, EachShapePassingThroughABoxEntersAndLeavesOnceAtTheStepsItTouches) {
  struct Case {
    const char* name;
    float reach;
    std::function<void(SceneObject*)> add;
  };
  const Vector2 offset{0.5f, 0};
  std::vector<Case> cases = {
      {"box", 0.2f, [&](SceneObject* o) { auto* c = o->AddComponent<BoxCollider2D>(); c->size = {0.4f, 0.4f}; c->offset = offset; }},
      {"circle", 0.2f, [&](SceneObject* o) { auto* c = o->AddComponent<CircleCollider2D>(); c->radius = 0.2f; c->offset = offset; }},
      {"concave polygon", 0.2f,
       [&](SceneObject* o) {  // an L, clockwise
         auto* c = o->AddComponent<PolygonCollider2D>();
         c->points = {{-0.2f, 0.2f}, {0, 0.2f}, {0, 0}, {0.2f, 0}, {0.2f, -0.2f}, {-0.2f, -0.2f}};
         c->offset = offset;
       }},
      {"edge", 0, [&](SceneObject* o) { auto* c = o->AddComponent<EdgeCollider2D>(); c->points = {{-0.3f, 0}, {0.3f, 0}}; c->offset = offset; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    World::Reset();
    journal.clear();
    Make<BoxCollider2D>("Target", {0, 0, 0});
    SceneObject* rig = World::CreateObject("Rig");
    SceneObject* bullet = World::CreateObject("Bullet", rig);
    bullet->AddComponent<TriggerLog>();
    k.add(bullet);
    float enteredAt = 99, leftAt = 99;
    for (float y = -1.55f; y < 1.5f; y += 0.1f) {
      rig->SetPosition({-0.5f, y, 0});
      Steps(1);
      if (enteredAt == 99 && Count("Target.enter:Bullet")) enteredAt = y;
      if (leftAt == 99 && Count("Target.exit:Bullet")) leftAt = y;
    }
    EXPECT_EQ(EntriesOf("Target"), (std::vector<std::string>{"Target.enter:Bullet", "Target.exit:Bullet"}));
    EXPECT_EQ(EntriesOf("Bullet"), (std::vector<std::string>{"Bullet.enter:Target", "Bullet.exit:Target"}));
    // Told at the first step that finds them touching, and at the first that finds them apart.
    float touchFrom = -0.5f - k.reach, touchTo = 0.5f + k.reach;
    EXPECT_GE(enteredAt, touchFrom);
    EXPECT_LT(enteredAt, touchFrom + 0.1f);
    EXPECT_GT(leftAt, touchTo);
    EXPECT_LE(leftAt, touchTo + 0.1f);
  }
}

TEST_F(TriggerTest, SwitchingAColliderOffReportsItsContactsAsLeft) {
  struct Case {
    const char* how;
    std::function<void(SceneObject*, Collider2D*)> switchOff;
    bool probeStillTold;  // its own object stays active, so its components hear of it too
  };
  std::vector<Case> cases = {
      {"collider disabled", [](SceneObject*, Collider2D* c) { c->SetEnabled(false); }, true},
      {"collider destroyed", [](SceneObject*, Collider2D* c) { World::Destroy(c); }, true},
      {"object deactivated", [](SceneObject* o, Collider2D*) { o->SetActive(false); }, false},
      {"object destroyed", [](SceneObject* o, Collider2D*) { World::Destroy(o); }, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.how);
    World::Reset();
    journal.clear();
    Make<BoxCollider2D>("Target", {0, 0, 0});
    auto* probe = Make<CircleCollider2D>("Probe", {0.2f, 0, 0});
    Steps(1);
    ASSERT_EQ(Count("Target.enter:Probe"), 1);
    journal.clear();
    k.switchOff(probe->Object(), probe);
    Steps(3);
    EXPECT_EQ(EntriesOf("Target"), (std::vector<std::string>{"Target.exit:Probe"}));
    EXPECT_EQ(Count("Probe.exit:Target"), k.probeStillTold ? 1 : 0);
    EXPECT_EQ(Physics2D::ContactCount(), 0u);
  }
}

// A crowd on one target: switching some off (one of them twice in a frame, through its collider
// and its object) leaves exactly their contacts, once each; the rest stay touching, untold.
TEST_F(TriggerTest, SwitchingOffSomeOfACrowdEndsOnlyTheirContacts) {
  auto* target = Make<BoxCollider2D>("Target", {0, 0, 0});
  target->size = {4, 4};
  std::vector<CircleCollider2D*> crowd;
  for (int i = 0; i < 6; ++i) crowd.push_back(Make<CircleCollider2D>("P" + std::to_string(i), {0.7f * float(i) - 1.75f, 0, 0}));
  Steps(1);
  ASSERT_EQ(Physics2D::ContactCount(), 6u + 5u) << "each probe touches the target and its neighbours";
  journal.clear();

  crowd[1]->SetEnabled(false);
  crowd[4]->SetEnabled(false);
  crowd[4]->Object()->SetActive(false);
  crowd[1]->SetEnabled(true);  // back on at once: it leaves, then enters again at the step
  Steps(2);
  EXPECT_EQ(Count("Target.exit:P1"), 1);
  EXPECT_EQ(Count("Target.enter:P1"), 1);
  EXPECT_EQ(Count("Target.exit:P4"), 1);
  EXPECT_EQ(Count("Target.enter:P4"), 0);
  for (int i : {0, 2, 3, 5}) EXPECT_EQ(Count("Target.exit:P" + std::to_string(i)), 0) << i;
  EXPECT_EQ(Physics2D::ContactCount(), 5u + 3u);
  EXPECT_EQ(Count("P3.exit:P4"), 1);
  EXPECT_EQ(Count("P2.exit:P3"), 0);
}

TEST_F(TriggerTest, ASwitchedOnColliderEntersWhatItOverlaps) {
  Make<BoxCollider2D>("Target", {0, 0, 0});
  auto* probe = Make<CircleCollider2D>("Probe", {0, 0, 0});
  probe->SetEnabled(false);
  Steps(2);
  EXPECT_TRUE(journal.empty());
  probe->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(Count("Target.enter:Probe"), 1);
  // Off and on again between two steps: it left, then entered again.
  probe->Object()->SetActive(false);
  probe->Object()->SetActive(true);
  journal.clear();
  Steps(1);
  EXPECT_EQ(EntriesOf("Target"), (std::vector<std::string>{"Target.exit:Probe", "Target.enter:Probe"}));
}

TEST_F(TriggerTest, AParentsTurnAndScaleShapeItsChildsCollider) {
  Make<CircleCollider2D>("Target", {0, 1.5f, 0})->radius = 0.2f;
  SceneObject* arm = World::CreateObject("Arm");
  Make<BoxCollider2D>("Blade", {0, 0, 0}, arm)->size = {4, 0.2f};  // lying along x, below the target
  Steps(1);
  EXPECT_TRUE(journal.empty());
  arm->SetLocalEulerAngles({0, 0, 90});  // now standing up through the target
  Steps(1);
  EXPECT_EQ(Count("Target.enter:Blade"), 1);
  arm->SetLocalScale({0.5f, 0.5f, 1});  // now reaching 1 up: short of the target
  Steps(1);
  EXPECT_EQ(Count("Target.exit:Blade"), 1);
}

TEST_F(TriggerTest, OneStepTellsLeftBeforeEnteredEachInSwitchOnOrderToBothSides) {
  Make<BoxCollider2D>("T", {0, 0, 0});
  SceneObject* old = Make<CircleCollider2D>("Old", {0, 0, 0})->Object();
  SceneObject* b = Make<CircleCollider2D>("B", {0, -5, 0})->Object();  // switched on before A
  SceneObject* a = Make<CircleCollider2D>("A", {0, 5, 0})->Object();
  Steps(1);
  journal.clear();
  old->SetPosition({0, -9, 0});
  a->SetPosition({0.1f, 0, 0});
  b->SetPosition({-0.1f, 0, 0});
  Steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"T.exit:Old", "Old.exit:T", "T.enter:B", "B.enter:T", "T.enter:A",
                                               "A.enter:T", "B.enter:A", "A.enter:B"}));
}

// Hit by B1 it removes B1 at once, B2 it deactivates, B3 it removes at the end of the frame.
class Smasher : public Component {
 public:
  void OnTriggerEnter(Collider2D& other) override {
    SceneObject* o = other.Object();
    if (o->name == "B1") World::DestroyNow(o);
    if (o->name == "B2") o->SetActive(false);
    if (o->name == "B3") World::Destroy(o);
  }
};

TEST_F(TriggerTest, CallbacksMayDestroyOrDeactivateWhatTheyTouch) {
  Make<BoxCollider2D>("T", {0, 0, 0})->Object()->AddComponent<Smasher>();
  Make<BoxCollider2D>("T2", {0, 0, 0})->Object()->layer = Layers::Index("Player");  // touches B1 and B3 only
  auto* b1 = Make<CircleCollider2D>("B1", {-0.3f, 0, 0});
  auto* b2 = Make<CircleCollider2D>("B2", {0, 0, 0});
  auto* b3 = Make<CircleCollider2D>("B3", {0.3f, 0, 0});
  b1->Object()->layer = b3->Object()->layer = Layers::Index("EnemyBullet");
  b2->Object()->layer = Layers::Index("PlayerBullet");
  Steps(3);
  for (const char* b : {"B1", "B2", "B3"}) {
    EXPECT_EQ(Count(std::string("T.enter:") + b), 1) << b;
    EXPECT_EQ(Count(std::string("T.exit:") + b), 1) << b;
  }
  // B1 went before T2's turn came: T2 never heard of it. B3 lived to the end of the frame.
  EXPECT_EQ(Count("T2.enter:B1") + Count("T2.exit:B1"), 0);
  EXPECT_EQ(Count("T2.enter:B3"), 1);
  EXPECT_EQ(Count("T2.exit:B3"), 1);
  EXPECT_TRUE(EntriesOf("B1").empty());
  EXPECT_TRUE(EntriesOf("B2").empty());
  EXPECT_EQ(EntriesOf("B3"), (std::vector<std::string>{"B3.enter:T", "B3.enter:T2"}));
  EXPECT_EQ(Physics2D::ContactCount(), 1u);  // T and T2, which still touch
}
