#pragma once
// Run-wide state lives in static fields. Each class that has some registers how to put them back,
// so a test can start like a fresh app launch.
namespace engine {

class AppStatics {
 public:
  using ResetFn = void (*)();
  static void Add(ResetFn fn);  // the same function twice is kept once
  static void ResetAll();
};

}  // namespace engine
