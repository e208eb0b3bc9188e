/*
 * Checks that a requested scene change waits for the end of the frame, that an object marked as
 * kept outlives it, and that a component's cached instance is dropped at the right moments. The
 * fixture points Content at the engine test data, whose scenes the tests load by name or index,
 * then step frames and look objects up in World.
 */
#include "engine/ComponentTypes.h"
#include "engine/Singleton.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

class ScenesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Content::SetRoot(ZORVIK_TEST_DATA "/engine");
  }
  void TearDown() override {
    Content::ClearCache();
    EngineTest::TearDown();
  }
};

class Keeper : public Component, public Singleton<Keeper> {
 public:
  // The object is marked as soon as the component is created, so adding a Keeper is enough to
  // carry Music over the change of scene.
  void OnCreate() override { World::KeepOnLoad(Object()); }
};

TEST_F(ScenesTest, ALoadTakesEffectAtTheEndOfTheFrameAndKeptObjectsSurvive) {
  ComponentTypes::Register<Keeper>("Keeper");
  ASSERT_TRUE(Scenes::LoadImmediately("First"));
  SceneObject* keeper = World::CreateObject("Music");
  keeper->AddComponent<Keeper>();
  ASSERT_NE(World::Find("OnlyInFirst"), nullptr);

  EXPECT_TRUE(Scenes::Load("Second"));
  EXPECT_NE(World::Find("OnlyInFirst"), nullptr);  // still this frame
  Frames(1);
  EXPECT_EQ(World::Find("OnlyInFirst"), nullptr);
  EXPECT_NE(World::Find("OnlyInSecond"), nullptr);
  EXPECT_EQ(World::Find("Music"), keeper);
  EXPECT_EQ(Count("First.destroy"), 1);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  EXPECT_EQ(Scenes::ActiveIndex(), 1);
  EXPECT_EQ(Scenes::History(), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(ScenesTest, BackgroundLoadReportsDoneOnceTheSceneIsIn) {
  auto load = Scenes::LoadAsync(1);
  EXPECT_FALSE(load->isDone);
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
}

TEST_F(ScenesTest, AnUnknownSceneIsRefused) {
  Log::StartCapture();
  EXPECT_FALSE(Scenes::Load("Nowhere"));
  EXPECT_FALSE(Scenes::Load(7));
  EXPECT_TRUE(Log::Contains("Nowhere"));
}

TEST_F(ScenesTest, InstanceFindsTheFirstObjectKeepsItAndForgetsItWhenDestroyed) {
  ComponentTypes::Register<Keeper>("Keeper");
  EXPECT_EQ(Keeper::Instance(), nullptr);
  SceneObject* a = World::CreateObject("A");
  Keeper* ka = a->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::Instance(), ka);
  World::Destroy(a);
  Frames(1);
  EXPECT_FALSE(Keeper::instance);
  Keeper* kb = World::CreateObject("B")->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::Instance(), kb);
  // B still exists here, so the field is read directly: Instance() could look B up and fill it
  // again.
  AppStatics::ResetAll();
  EXPECT_FALSE(Keeper::instance);
}
