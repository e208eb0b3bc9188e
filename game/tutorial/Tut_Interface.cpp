/*
 * Lowers the time scale a little more each frame, starting from no change at all, until it is slow
 * enough or normal time is called for.
 */
#include "game/tutorial/Tut_Interface.h"

#include "engine/ComponentTypes.h"

#include "engine/Time.h"

using namespace engine;

void Tut_Interface::Describe(ClassBuilder<Tut_Interface>& c) {
  c.Inherit<Interface>();
  c.Op("SlowTime", &Tut_Interface::SlowTime);
}

Task Tut_Interface::SlowTime() {
  float f = 0;
  // The easing only creeps toward 0.1, so the loop ends just below 0.11 instead of waiting for the
  // exact value.
  while (Time::timeScale >= kEaseUntil && !normalTime) {
    Time::timeScale += (kSlowTimeScale - Time::timeScale) * f;
    f += Time::deltaTime / 2;
    co_await NextFrame();
  }
}
