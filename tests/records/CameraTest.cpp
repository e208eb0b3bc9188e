/*
 * Checks how a camera converts between screen, viewport and world points, and which camera is
 * chosen as the main one, the interface one or the one that draws an object. The conversions are
 * tried in both directions, so an error in one cannot be hidden by its inverse.
 */
#include "engine/input/Screen.h"
#include "tests/records/RecordsFixture.h"

using namespace engine;

namespace {
// Compares each component with a tolerance of 0.001, since the conversions go through float
// arithmetic; the label tells which conversion failed.
void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}
}  // namespace

using CameraTest = RecordsTest;

TEST_F(CameraTest, ScreenCornersMapToTheViewOfAnOffsetCamera) {
  // Half height 8, half width 8 * 9/16 = 4.5, centred on (3, 10); pixels from the bottom-left.
  Camera* cam = MakeCamera("Main Camera", {3, 10, -30}, 8, 9.0f / 16.0f);
  // The 540 x 960 screen shows 9 x 16 units, so a unit is 60 pixels. The top-right corner is 270 /
  // 60 = 4.5 right of and 480 / 60 = 8 above the camera: (7.5, 18).
  struct Case {
    Vector3 screen, world;
  } cases[] = {
      {{270, 480, 0}, {3, 10, -30}},     // centre, in the camera's plane
      {{0, 0, 0}, {-1.5f, 2, -30}},      // bottom-left corner
      {{540, 960, 0}, {7.5f, 18, -30}},  // top-right corner
      {{540, 0, 30}, {7.5f, 2, 0}},      // z is the distance in front of the camera
  };
  for (const Case& c : cases) {
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, "screen to world");
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, "world to screen");
  }
  ExpectNear(cam->ViewportToWorldPoint({1, 0.5f, 0}), {7.5f, 10, -30}, "viewport right edge");
  ExpectNear(cam->WorldToViewportPoint({-1.5f, 18, -30}), {0, 1, 0}, "world to viewport top-left");
}

TEST_F(CameraTest, RoundTripsHoldForTurnedCamerasAndPartialViewports) {
  Screen::width = 800;
  Screen::height = 600;
  Camera* cam = MakeCamera("Side", {-4, 7, -30}, 3, 0.5f);
  cam->Object()->SetEulerAngles({0, 0, 90});
  cam->viewportPosition = {0.5f, 0};  // the right half of the window
  cam->viewportSize = {0.5f, 1};
  // The viewport starts at pixel 400 and is 400 wide, so its centre is 400 + 200 = 600 across and
  // 300 up.
  ExpectNear(cam->ScreenToWorldPoint({600, 300, 0}), {-4, 7, -30}, "centre of its half");
  for (Vector3 s : {Vector3{400, 0, 5}, Vector3{612.5f, 97, 0}, Vector3{799, 599, 12}}) {
    ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, "screen round trip");
    ExpectNear(cam->ViewportToScreenPoint(cam->ScreenToViewportPoint(s)), s, "viewport round trip");
  }
}

// An active tagged camera wins over a marked one. Once the tagged camera is inactive and the
// marked one destroyed, nothing qualifies and the result is null.
TEST_F(CameraTest, MainIsTheTaggedCameraThenTheMarkedOne) {
  Camera* marked = MakeCamera("Marked", {}, 5, 1);
  marked->main = true;
  EXPECT_EQ(Camera::Main(), marked);
  Camera* tagged = MakeCamera("Main Camera", {}, 5, 1);
  tagged->Object()->tag = "MainCamera";
  EXPECT_EQ(Camera::Main(), tagged);
  tagged->Object()->SetActive(false);
  EXPECT_EQ(Camera::Main(), marked);
  World::DestroyNow(marked->Object());
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, InterfaceObjectsAreDrawnByTheCameraAboveThem) {
  Camera* main = MakeCamera("Main Camera", {}, 5, 1);
  main->Object()->tag = "MainCamera";
  Camera* gui = MakeCamera("GUICamera", {0, 0, -100}, 5, 1);
  // The button sits two levels below the camera, so looking at its direct parent alone would not
  // find it. The enemy has no camera above it and falls back to the main one.
  SceneObject* button = World::CreateObject("Button", World::CreateObject("Menu", gui->Object()));
  SceneObject* enemy = World::CreateObject("Enemy");
  EXPECT_EQ(Camera::Interface(), gui);
  EXPECT_EQ(Camera::DrawnBy(*button), gui);
  EXPECT_EQ(Camera::DrawnBy(*enemy), main);
}
