#pragma once
// A fresh launch on the real content for every test, and a component that writes every trigger
// callback of its object into a journal ("Target.enter:Bullet").
#include <gtest/gtest.h>

#include "tests/support/FreshLaunch.h"

#include <string>
#include <vector>

#include "engine/AppStatics.h"
#include "engine/ComponentTypes.h"
#include "engine/Content.h"
#include "engine/EngineComponents.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

inline std::vector<std::string> journal;

class TriggerLog : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider2D& other) override { journal.push_back(Object()->name + ".enter:" + other.Object()->name); }
  void OnTriggerExit(engine::Collider2D& other) override { journal.push_back(Object()->name + ".exit:" + other.Object()->name); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshLaunch();
    engine::RegisterEngineComponents();
    engine::Content::SetRoot(ZORVIK_CONTENT_DIR);
    journal.clear();
  }
  void TearDown() override { engine::World::Reset(); }

  static constexpr float kStep = 0.02f;  // one frame of this length is exactly one physics step

  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::World::Step(kStep);
  }
  // An object with a trigger log and a collider of type C.
  template <class C>
  static C* Make(const std::string& name, engine::Vector3 position, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = engine::World::CreateObject(name, parent);
    o->SetPosition(position);
    o->AddComponent<TriggerLog>();
    return o->AddComponent<C>();
  }
  static int Count(const std::string& entry) {
    int n = 0;
    for (auto& j : journal) n += j == entry;
    return n;
  }
  static std::vector<std::string> EntriesOf(const std::string& name) {
    std::vector<std::string> out;
    for (auto& j : journal)
      if (j.rfind(name + ".", 0) == 0) out.push_back(j);
    return out;
  }
};
