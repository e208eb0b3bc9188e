/*
 * Sends pointer presses and releases through Input and the stepped world to a Button, then counts
 * what reaches a Watcher on another object. The fixture links the two with one click entry, and Px
 * turns world points into the pixels that Tap feeds in.
 */
#include "engine/ComponentTypes.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/records/RecordsFixture.h"

using namespace engine;

class ButtonTapsTest : public RecordsTest {
 protected:
  // A 9 x 16 unit interface camera on a 90 x 160 pixel screen: 10 pixels a unit, (0,0) at the centre.
  void SetUp() override {
    RecordsTest::SetUp();
    Screen::width = 90;
    Screen::height = 160;
    SceneObject* gui = World::CreateObject("GUICamera");
    gui->SetPosition({0, 0, -30});
    auto* cam = gui->AddComponent<Camera>();
    cam->orthographicSize = 8;
    cam->aspect = 9.0f / 16.0f;
    watcher = World::CreateObject("Target")->AddComponent<Watcher>();
    button = World::CreateObject("Play", gui);
    button->SetLocalPosition({2, 3, 30});
    button->AddComponent<RectTransform>()->size = {2, 1};
    Button* b = button->AddComponent<Button>();
    b->onClick.push_back({});
    b->onClick[0].target = watcher->Object();
    b->onClick[0].op = "Clicked";
  }
  // Pixel of a world point on this screen.
  static Vector2 Px(float x, float y) { return {45 + x * 10, 80 + y * 10}; }
  // Press and release need a stepped frame each, so the button sees them as separate events.
  // BeginFrame comes before the input of its frame, and the last call closes the release frame
  // before another tap.
  static void Tap(Vector2 down, Vector2 up) {
    Input::BeginFrame();
    Input::SetPointerDown(down);
    Frames(1);
    Input::BeginFrame();
    Input::SetPointerPosition(up);
    Input::SetPointerUp();
    Frames(1);
    Input::BeginFrame();
  }
  Watcher* watcher = nullptr;
  SceneObject* button = nullptr;
};

// The button covers x 1 to 3 and y 2.5 to 3.5. The press lands on pixel (70, 112) and the release
// on (57, 107): different points, but both inside.
TEST_F(ButtonTapsTest, APressAndReleaseOnTheButtonClicksItOnce) {
  Tap(Px(2.5f, 3.2f), Px(1.2f, 2.7f));
  EXPECT_EQ(watcher->clicks, 1);
}

TEST_F(ButtonTapsTest, ReleasingElsewhereOrPressingElsewhereDoesNotClick) {
  Tap(Px(2, 3), Px(5, 5));
  Tap(Px(-3, -3), Px(2, 3));
  EXPECT_EQ(watcher->clicks, 0);
}

TEST_F(ButtonTapsTest, ANonInteractableOrInactiveButtonIgnoresTaps) {
  button->GetComponent<Button>()->interactable = false;
  Tap(Px(2, 3), Px(2, 3));
  button->GetComponent<Button>()->interactable = true;
  button->SetActive(false);
  Tap(Px(2, 3), Px(2, 3));
  EXPECT_EQ(watcher->clicks, 0);
  button->SetActive(true);
  Tap(Px(2, 3), Px(2, 3));
  EXPECT_EQ(watcher->clicks, 1);
}
