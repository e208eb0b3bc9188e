/*
 * Checks how content files become scene objects, and how errors in them are reported. Each test
 * starts with a small content tree on disk, adds or spoils files in it, and then points Content at
 * the folder. From there it either builds objects from scenes and templates or catches the
 * ContentError and reads its text. Files have to be written before they are first loaded, because
 * loaded content is cached, and so are the paths that ContentCheck has found.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/ContentCheck.h"
#include "engine/LoadContext.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

// Content written into a fresh folder per test.
class ContentTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id and the test name keep test processes that run side by side out of each
    // other's files. The folder is still emptied first, since an earlier run with the same id may
    // have left something behind.
    dir = fs::temp_directory_path() / ("zorvik-content-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "templates/Bullets");
    fs::create_directories(dir / "scenes");
    Write("build.json", R"({"scenes": ["Main"]})");
    Write("layers.json", R"({"layers": ["Default", "PlayerBullet"]})");
    // The two references form a ring: the root points at B1, and B1 points back at the root.
    // Copies can thus be checked in both directions. B1 starts switched off, so its create event
    // has to wait until it is activated.
    Write("templates/Bullets/Pool.json", R"({
      "name": "Pool",
      "components": [{"type": "Recorder", "label": "pool", "buddy": {"ref": "B1"}}],
      "children": [
        {"name": "B1", "tag": "PlayerBullet", "layer": "PlayerBullet", "active": false,
         "components": [{"type": "Recorder", "buddy": {"ref": ""}}]}
      ]})");
  }
  void TearDown() override {
    // The cache goes first, so no later test is served content from a folder that no longer
    // exists.
    Content::ClearCache();
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  void Write(const std::string& rel, const std::string& text) {
    // The temporary stream is flushed and closed at the end of the statement, so the file can be
    // read at once. The stream does not create folders, so the parent folder must exist already.
    std::ofstream(dir / rel) << text;
  }
  std::string Read(const std::string& rel) {
    std::ifstream in(dir / rel);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void UseDir() { Content::SetRoot(dir.string()); }
  // Stores the text as the Main scene, loads it and returns the error message, or an empty string
  // if it loads. UseDir stands outside the try, so an error in build.json or layers.json is not
  // mistaken for one in the scene.
  std::string ErrorOf(const std::string& scene) {
    Write("scenes/Main.json", scene);
    UseDir();
    try {
      Content::SceneRoots("Main");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }
  fs::path dir;
};

TEST_F(ContentTest, ACopyOfATemplateRefersIntoItselfAndKeepsTagsLayersAndFlags) {
  UseDir();
  SceneObject* a = World::Instantiate("Bullets/Pool", {1, 2, 0}, Quaternion::Identity());
  SceneObject* b = World::Instantiate("Bullets/Pool", {5, 0, 0}, Quaternion::Identity());
  SceneObject* a1 = a->FindChild("B1");
  // The references must lead into the same copy. If they still pointed into the template or into
  // the first copy, the checks on a might pass while the one on b failed.
  EXPECT_EQ(a->GetComponent<Recorder>()->buddy.get(), a1);
  EXPECT_EQ(a1->GetComponent<Recorder>()->buddy.get(), a);
  EXPECT_EQ(b->GetComponent<Recorder>()->buddy.get(), b->FindChild("B1"));
  EXPECT_EQ(a1->tag, "PlayerBullet");
  EXPECT_EQ(a1->LayerName(), "PlayerBullet");
  EXPECT_FALSE(a1->ActiveSelf());
  EXPECT_EQ(a->Position(), (Vector3{1, 2, 0}));
  EXPECT_EQ(Count("pool.create"), 2);
  EXPECT_EQ(Count("B1.create"), 0);  // inactive: not created yet
}

TEST_F(ContentTest, ASceneInstanceTakesOverridesAndReferencesResolveFromTheRoots) {
  Write("scenes/Main.json", R"({"objects": [
    {"template": "Bullets/Pool", "name": "PoolA", "position": [0, 3, 0],
     "overrides": [{"path": "B1", "active": true, "components": {"Recorder": {"label": "first", "hits": 7}}}]},
    {"name": "Gun", "components": [{"type": "Recorder", "buddy": {"ref": "PoolA/B1"}}]}
  ]})");
  UseDir();
  // The override has to be applied before B1 is created: it switches B1 on and renames its label,
  // and the create event is then counted under "first". Gun's reference starts from the scene's
  // roots and uses the instance's new name, PoolA, not the template's.
  ASSERT_TRUE(Scenes::LoadImmediately("Main"));
  SceneObject* b1 = World::Find("PoolA/B1");
  ASSERT_NE(b1, nullptr);
  EXPECT_EQ(b1->GetComponent<Recorder>()->hits, 7);
  EXPECT_EQ(World::Find("Gun")->GetComponent<Recorder>()->buddy.get(), b1);
  EXPECT_EQ(Count("first.create"), 1);
  EXPECT_EQ(Scenes::ActiveName(), "Main");
}

TEST_F(ContentTest, BadContentNamesTheFileThePlaceAndWhatWasWrong) {
  // The pointer is the JSON Pointer of the faulty value, with list positions counted from 0. The
  // last two numbers are whole but do not fit an int; the larger is 2^64 - 1, which would turn
  // into -1 if it were simply cast.
  struct Case {
    const char* scene;
    const char* pointer;
    const char* problem;
  } cases[] = {
      {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})", "/objects/0/components/0/type",
       "unknown component \"Nope\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "hitz": 1}]}]})",
       "/objects/0/components/0/hitz", "no field \"hitz\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "hits": "7"}]}]})",
       "/objects/0/components/0/hits", "expected a whole number, found a string \"7\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "buddy": {"ref": "Y"}}]}]})",
       "/objects/0/components/0/buddy", "no object at \"Y\""},
      {R"({"objects": [{"name": "X", "layer": "Bogus"}]})", "/objects/0/layer", "unknown layer \"Bogus\""},
      {R"({"objects": [{"template": "Bullets/Missing"}]})", "/objects/0/template", "no template"},
      {R"({"objects": [{"template": "Bullets/Pool", "overrides": [{"path": "B9"}]}]})",
       "/objects/0/overrides/0/path", "no child \"B9\""},
      {R"({"objects": [{"name": "X", "colour": 1}]})", "/objects/0/colour", "unknown key"},
      {R"({"objects": [{"name": "X", "position": [1]}]})", "/objects/0/position", "expected a list of 2 to 3"},
      {R"({"objects": [)", "", "not valid JSON"},
      {R"({"objects": [{"name": "X", "position": [1, 1e400]}]})", "/objects/0/position/1", "1e400 is too large"},
      {R"({"objects": [{"name": "X", "position": [1, 2, -1e300]}]})", "/objects/0/position/2", "fits a float"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "hits": 99999999999}]}]})",
       "/objects/0/components/0/hits", "from -2147483648 to 2147483647"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "hits": 18446744073709551615}]}]})",
       "/objects/0/components/0/hits", "from -2147483648 to 2147483647"},
  };
  for (const Case& c : cases) {
    // Every case rewrites the same Main.json, so a scene kept from the case before would hide the
    // new text.
    Content::ClearCache();
    std::string error = ErrorOf(c.scene);
    EXPECT_NE(error.find("scenes/Main.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.pointer), std::string::npos) << "wanted " << c.pointer << " in: " << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << "wanted " << c.problem << " in: " << error;
  }
}

TEST_F(ContentTest, ABrokenNumberOrDeepNestingIsAContentErrorInEveryFile) {
  // Ten thousand lists, one inside the other, are valid JSON, so only a limit on depth can refuse
  // them.
  std::string deep = std::string(10000, '[') + std::string(10000, ']');
  struct Case {
    const char* file;
    std::string text;
    const char* pointer;
    const char* problem;
    // Tells when the file is read: build.json and layers.json as soon as the root is set, a
    // template only when it is asked for.
    bool onSetRoot;
  } cases[] = {
      {"build.json", R"({"scenes": ["Main", 1e400]})", " at /scenes/1:", "too large", true},
      {"layers.json", R"({"layers": ["Default"], "collisions": {"Default": [-1E+999]}})", " at /collisions/Default/0:",
       "too large", true},
      {"templates/Bullets/Pool.json", R"({"name": "Pool", "scale": [1e400, 1]})", " at /scale/0:", "too large", false},
      {"templates/Bullets/Pool.json", R"({"name": "Pool", "x~/y": )" + deep + "}", " at /x~0~1y/0/0/0/", "nested deeper",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Kept so that the good text can be put back after the case; otherwise the next one could fail
    // on this file instead of its own.
    std::string original = Read(c.file);
    Write(c.file, c.text);
    std::string message;
    try {
      UseDir();
      if (!c.onSetRoot) Content::Template("Bullets/Pool");
    } catch (const ContentError& e) {
      message = e.what();
    }
    // Searching backwards from position 0 matches only at the start, so the message must begin
    // with the full path and then the place. In a JSON Pointer "~" is written "~0" and "/" is
    // written "~1", so the key "x~/y" appears as "x~0~1y".
    EXPECT_EQ(message.rfind((dir / c.file).string() + c.pointer, 0), 0u) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    // A pointer through all ten thousand levels, at two characters each, would make a message of
    // some 20000 characters, so the place has to be cut off early.
    EXPECT_LT(message.size(), 2000u);
    Write(c.file, original);
  }
}

TEST_F(ContentTest, ATemplateThatContainsItselfIsAnError) {
  // The file names itself as its template, so following it blindly would never end. The loader has
  // to notice the circle and throw.
  Write("templates/Loop.json", R"({"template": "Loop"})");
  UseDir();
  EXPECT_THROW(Content::Template("Loop"), ContentError);
}

TEST_F(ContentTest, CopyingALiveObjectCopiesItsTreeAndRemapsInnerReferences) {
  UseDir();
  SceneObject* a = World::Instantiate("Bullets/Pool", {0, 0, 0}, Quaternion::Identity());
  // Changed after the object was made, so a 5 in the copy proves that the live state was copied
  // and not the template read again. The copy's reference must also move to its own B1, away from
  // the original's.
  a->GetComponent<Recorder>()->hits = 5;
  SceneObject* copy = World::Instantiate(*a, {3, 0, 0}, Quaternion::Identity());
  EXPECT_EQ(copy->GetComponent<Recorder>()->hits, 5);
  EXPECT_EQ(copy->GetComponent<Recorder>()->buddy.get(), copy->FindChild("B1"));
}

TEST_F(ContentTest, TextResourcesAreFoundByPathWithoutExtension) {
  fs::create_directories(dir / "text/xmls/inGameText");
  Write("text/xmls/inGameText/Language_en.xml", "<texts/>");
  UseDir();
  // The path starts below the text folder. A missing text gives an empty optional and no
  // exception, so callers must check before they use it.
  EXPECT_EQ(Content::Text("xmls/inGameText/Language_en").value_or(""), "<texts/>");
  EXPECT_FALSE(Content::Text("xmls/inGameText/Language_xx").has_value());
}

TEST_F(ContentTest, TheShippedContentLoadsCompletely) {
  // Every scene of the build list and every template in content/ must load without error.
  Content::SetRoot(ZORVIK_CONTENT_DIR);
  // Declared inside the test, this still names the function in the global namespace. It has to run
  // before the loads below, because a component type that is not registered is a content error.
  extern void RegisterGameComponents();
  RegisterGameComponents();
  // EXPECT_NO_THROW carries on after a failure, so one run names each broken scene and template.
  for (int i = 0; i < Scenes::Count(); ++i) EXPECT_NO_THROW(Content::SceneRoots(Scenes::NameOf(i))) << Scenes::NameOf(i);
  for (const std::string& t : Content::TemplatePaths()) EXPECT_NO_THROW(Content::Template(t)) << t;
}

TEST_F(ContentTest, PathsBuiltAtRunTimeAreCheckedUpFrontAndAMissingOneIsNamed) {
  Write("templates/Bullets/Pool1.json", R"({"name": "Pool1"})");
  Write("templates/Bullets/Pool2.json", R"({"name": "Pool2"})");
  UseDir();
  auto errorOf = [](const std::function<void()>& check) -> std::string {
    try {
      check();
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  };
  // Both ends of the range count: 1 to 2 is satisfied by the two files just written, while 1 to 3
  // must fail on Pool3 and name both the file and who needs it.
  EXPECT_EQ(errorOf([] { ContentCheck::RequireNumberedTemplates("Gun", "Bullets/Pool", 1, 2); }), "");
  const std::string missing = errorOf([] { ContentCheck::RequireNumberedTemplates("Gun", "Bullets/Pool", 1, 3); });
  EXPECT_NE(missing.find("templates/Bullets/Pool3.json"), std::string::npos) << missing;
  EXPECT_NE(missing.find("Gun needs it"), std::string::npos) << missing;

  SceneObject* rig = World::CreateObject("Rig");
  // Builds Rig/Guns/Level1 from the inside out, each new object being the parent of the next.
  // Level1 is switched off to show that the check asks whether a child exists, not whether it is
  // active.
  World::CreateObject("Level1", World::CreateObject("Guns", rig))->SetActive(false);
  EXPECT_EQ(errorOf([&] { ContentCheck::RequireChild("Gun", *rig, "Guns/Level1"); }), "") << "switched off counts";
  const std::string noModel = errorOf([&] { ContentCheck::RequireChild("Gun", *rig, "Guns/Level2"); });
  EXPECT_NE(noModel.find("Rig"), std::string::npos) << noModel;
  EXPECT_NE(noModel.find("Guns/Level2"), std::string::npos) << noModel;
}

TEST_F(ContentTest, APathFoundOnceIsNotLookedForAgainUnderTheSameRoot) {
  Write("templates/Bullets/Pool1.json", R"({"name": "Pool1"})");
  UseDir();
  ContentCheck::RequireTemplate("Gun", "Bullets/Pool1");
  // With the file gone, the second check can pass only from memory. After Forget the same call has
  // to look at the disk again, and so it throws.
  fs::remove(dir / "templates/Bullets/Pool1.json");
  EXPECT_NO_THROW(ContentCheck::RequireTemplate("Gun", "Bullets/Pool1")) << "remembered";
  ContentCheck::Forget();
  EXPECT_THROW(ContentCheck::RequireTemplate("Gun", "Bullets/Pool1"), ContentError);
}
