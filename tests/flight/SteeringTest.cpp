/*
 * Steers the plane with simulated fingers and checks where the plane, its bank and the camera end
 * up, under finger control and under parallel control. A test opens the stage and starts the run,
 * and where the plane's position is measured it also stops the climb through GameManager::canMove,
 * because a moving camera would shift the world point under a resting finger. Expected positions
 * are worked out from the plane's own bounds and the camera, not from fixed coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "game/player/GameManager.h"
#include "tests/flight/FlightFixture.h"

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

namespace {

// The angle is read as 0 to 360, so a bank of 35 degrees one way reads 35 and the other way 325,
// which is -35.
float BankOf(const PlaneManager& pm) { return pm.planeChild->LocalEulerAngles().y; }

TEST_F(FlightTest, UnderFingerControlThePlaneSettlesAboveTheFingerInsideThePlayArea) {
  enum Edge { None, Left, Right };
  struct Case {
    const char* what;
    Vector2 finger;
    Edge cameraAt;
    bool clampX, clampY;
  } cases[] = {
      {"middle", {270, 300}, None, false, false},
      {"near the top: held at the upper bound", {270, 950}, None, false, true},
      {"right edge with the view at its right end", {539, 300}, Right, true, false},
      {"top-left corner with the view at its left end", {1, 955}, Left, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    PlaneManager& pm = OpenWoods();
    StartRunAndWaitOutTheBlock();
    GameManager::canMove = false;  // a still view, so the finger's world point stays put
    if (c.cameraAt != None) {
      Vector3 p = pm.cameraParent->Position();
      pm.cameraParent->SetPosition({c.cameraAt == Right ? pm.cameraMax : pm.cameraMin, p.y, 0});
    }
    Press(c.finger);
    // 150 frames are 2.5 s, time enough for the plane to settle before its position is compared
    // with the target.
    Move(c.finger, 150);

    Vector3 finger = Camera::Main()->ScreenToWorldPoint({c.finger.x, c.finger.y, 0});
    Vector3 plane = pm.Object()->Position();
    float x = std::clamp(finger.x, pm.planeBoundsLeft, pm.planeBoundsRight);
    float y = std::clamp(finger.y + 4.75f, pm.boundDown, pm.boundUp);
    // Guards the table itself: a row marked as clamped must really reach a bound, and an unmarked
    // row must not. Without this a change of the bounds could leave the edge cases testing
    // nothing.
    EXPECT_EQ(x != finger.x, c.clampX);
    EXPECT_EQ(y != finger.y + 4.75f, c.clampY);
    EXPECT_NEAR(plane.x, x, 1e-3f);
    EXPECT_NEAR(plane.y, y, 1e-3f);
  }
}

TEST_F(FlightTest, ASwipeBanksAtMost35DegreesAndPansTheViewItsWayButNotPastItsRange) {
  struct Case {
    float pixelsPerFrame;
    // -1 means that the exact bank is not compared, only the limit of 35 degrees.
    float fullBank;  // the held bank once the swipe is under way
  } cases[] = {{40, 325}, {-40, 35}, {250, -1}, {-250, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixelsPerFrame);
    SetUp();
    PlaneManager& pm = OpenWoods();
    TapStartCircle();  // within the first half second: lifting does not slow time
    float startX = pm.cameraParent->Position().x;
    Vector2 finger{c.pixelsPerFrame > 0 ? 20.0f : 520.0f, 300};
    Press(finger);
    // Stops before the finger would leave the 540-pixel width. At 250 pixels a frame, starting
    // from 20, it reaches 270 and 520 and ends after two moves; at 40 it makes all three.
    for (int i = 0; i < 3 && finger.x + c.pixelsPerFrame > 0 && finger.x + c.pixelsPerFrame < 540; ++i) {
      finger.x += c.pixelsPerFrame;
      Move(finger);
      float e = BankOf(pm);
      EXPECT_TRUE(e <= 35 || e >= 325) << "bank " << e;
      if (i > 0 && c.fullBank >= 0) {
        EXPECT_FLOAT_EQ(e, c.fullBank);
      }
    }
    Release();
    float x = pm.cameraParent->Position().x;
    EXPECT_EQ(x > startX, c.pixelsPerFrame > 0) << "the view pans the swipe's way";
    // The last movement keeps the view drifting; it stops at the end of its range.
    float furthest = x;
    // Ten seconds of drift. The furthest point is kept as well as the last one, so a view that
    // overshot its range and came back would still be noticed.
    for (int i = 0; i < 600; ++i) {
      Step();
      x = pm.cameraParent->Position().x;
      furthest = c.pixelsPerFrame > 0 ? std::max(furthest, x) : std::min(furthest, x);
    }
    if (c.pixelsPerFrame > 0) {
      EXPECT_LE(furthest, pm.cameraMax);
      EXPECT_FLOAT_EQ(x, pm.cameraMax);
    } else {
      EXPECT_GE(furthest, pm.cameraMin);
      EXPECT_FLOAT_EQ(x, pm.cameraMin);
    }
  }
}

TEST_F(FlightTest, ALiftLevelsTheBankBackHalfway) {
  PlaneManager& pm = OpenWoods();
  TapStartCircle();
  Press({200, 300});
  for (float x : {240.0f, 280.0f, 320.0f}) Move({x, 300});
  ASSERT_FLOAT_EQ(BankOf(pm), 325);
  Release();
  // The bank of -35 degrees, read as 325, is halved to -17.5, read as 342.5.
  EXPECT_NEAR(BankOf(pm), 360 - 17.5f, 0.05f);
}

TEST_F(FlightTest, UnderParallelControlThePlaneMovesWithTheDragAndNeverJumpsOnANewPress) {
  // Must come before the stage is opened, as the control type is already expected to be 2 right
  // after that.
  engine::Settings::SetInt("ControlType", 2);
  PlaneManager& pm = OpenWoods();
  ASSERT_EQ(PlaneManager::controlType, 2);
  StartRunAndWaitOutTheBlock();
  GameManager::canMove = false;

  Press({100, 300});
  const Vector3 start = pm.Object()->Position();
  Move({100, 300}, 30);
  EXPECT_EQ(pm.Object()->Position().x, start.x) << "a finger held still leaves the plane where it is";
  EXPECT_EQ(pm.Object()->Position().y, start.y);

  for (int px = 106; px <= 196; px += 6) Move({float(px), 300});
  // 96 pixels of the 960-pixel screen height are 4.5 units, 97 % of that sideways.
  const Vector3 dragged = pm.Object()->Position();
  EXPECT_NEAR(dragged.x - start.x, 0.97f * 45 * 96 / 960, 1e-3f);
  EXPECT_NEAR(dragged.y, start.y, 1e-4f);

  Release();  // slow time
  Press({480, 850});
  Move({480, 850}, 40);
  // Shows that the wait out of slow time is over. Otherwise the plane might be standing still only
  // because it was not yet being steered, and the two checks below would prove nothing.
  ASSERT_FLOAT_EQ(engine::Time::timeScale, 1);
  EXPECT_NEAR(pm.Object()->Position().x, dragged.x, 1e-4f) << "a press elsewhere starts from there";
  EXPECT_NEAR(pm.Object()->Position().y, dragged.y, 1e-4f);
}

}  // namespace
