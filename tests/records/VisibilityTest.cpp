/*
 * Moves sprites and the camera and checks when a Watcher on the sprite's object hears that it
 * became visible or invisible. Changes are made between stepped frames, and the Watcher's list is
 * then compared whole, so repeated or extra callbacks fail a test too.
 */
#include "engine/ComponentTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/records/RecordsFixture.h"

using namespace engine;

class VisibilityTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // Shows x from -2.8125 to 2.8125 and y from -5 to 5.
    MakeCamera("Main Camera", {0, 0, -30}, 5, 9.0f / 16.0f)->Object()->tag = "MainCamera";
  }
 public:
  // Public, like the watcher field, because the Spawner component below reaches both through a
  // plain fixture pointer. Each call points watcher at the newest star.
  SceneObject* Star(Vector3 at) {
    SceneObject* o = World::CreateObject("Star");
    o->SetPosition(at);
    o->AddComponent<SpriteRenderer>()->size = {1, 1};
    watcher = o->AddComponent<Watcher>();
    return o;
  }
  Watcher* watcher = nullptr;
};

TEST_F(VisibilityTest, EnteringAndLeavingTheViewIsToldOnceEach) {
  SceneObject* star = Star({0, 9, 0});
  Frames(3);
  // A sprite that begins outside the view is not told it is invisible; only a change is reported.
  EXPECT_EQ(watcher->heard, (std::vector<std::string>{"start"}));
  star->SetPosition({0, 5.4f, 0});  // its lower edge (4.9) pokes into the view
  Frames(3);
  star->SetPosition({2, -3, 0});
  Frames(3);
  star->SetPosition({-3.4f, 0, 0});  // the right edge (-2.9) is just outside
  Frames(3);
  EXPECT_EQ(watcher->heard, (std::vector<std::string>{"start", "visible", "invisible"}));
  EXPECT_FALSE(star->GetComponent<SpriteRenderer>()->IsVisible());
}

TEST_F(VisibilityTest, ARendererMadeDuringAFrameIsToldAfterItsStart) {
  struct Spawner : Component {
    VisibilityTest* test = nullptr;
    void Update() override {
      // The guard keeps later frames from making a second star.
      if (!test->watcher) test->Star({0, 0, 0});
    }
  };
  World::CreateObject("Spawner")->AddComponent<Spawner>()->test = this;
  Frames(1);
  ASSERT_NE(watcher, nullptr);
  // An object created during an Update hears nothing in that frame. Its start comes in the next
  // one, ahead of the visibility callback.
  EXPECT_TRUE(watcher->heard.empty());
  Frames(1);
  EXPECT_EQ(watcher->heard, (std::vector<std::string>{"start", "visible"}));
}

TEST_F(VisibilityTest, SwitchingOffHidesAndADeactivatedObjectHearsNothing) {
  SceneObject* star = Star({0, 0, 0});
  auto* sprite = star->GetComponent<SpriteRenderer>();
  Frames(2);
  sprite->SetEnabled(false);
  Frames(2);
  sprite->SetEnabled(true);
  Frames(2);
  EXPECT_EQ(watcher->heard, (std::vector<std::string>{"start", "visible", "invisible", "visible"}));
  star->SetActive(false);  // a pooled bullet going back to its pool
  Frames(2);
  star->SetActive(true);
  Frames(2);
  // Deactivation adds no "invisible", yet reactivation adds another "visible", so the two
  // callbacks need not alternate.
  EXPECT_EQ(watcher->heard,
            (std::vector<std::string>{"start", "visible", "invisible", "visible", "visible"}));
}

TEST_F(VisibilityTest, TheViewFollowsTheMovingCamera) {
  Star({0, 12, 0});
  Frames(2);
  Camera* cam = Camera::Main();
  // The star spans y 11.5 to 12.5. The view's top passes 11.5 after about 26 steps and its bottom
  // passes 12.5 after about 70, so 100 steps cover both changes.
  for (int i = 0; i < 100; ++i) {  // the rig climbs 0.25 a frame, past the star
    cam->Object()->Translate({0, 0.25f, 0});
    Frames(1);
  }
  EXPECT_EQ(watcher->heard, (std::vector<std::string>{"start", "visible", "invisible"}));
}
