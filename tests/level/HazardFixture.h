#pragma once
// Hazards made in code on the TestRange stage (the real plane rig, camera and sound manager), and
// the frame-by-frame helpers their tests share.
#include <string>

#include "EnemyFixture.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

class HazardTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    OpenRange();
  }

  // An inactive object at a world position: the test sets its components' fields, then switches it on.
  static engine::SceneObject* Make(const std::string& name, engine::Vector3 at = {}, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = engine::World::CreateObject(name, parent);
    o->SetActive(false);
    o->SetPosition(at);
    return o;
  }
  static engine::Vector3 PlanePosition() { return Zorvik::Instance()->Object()->Position(); }
};
