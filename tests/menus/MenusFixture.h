#pragma once
// A fresh launch with the real content, for the splash, comic and menu scenes: opening a scene,
// stepping seconds, reading and tapping what the player sees.
#include <string>

#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/menus/FindByPath.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuManager.h"
#include "game/menus/Shop.h"
#include "tests/support/StageTest.h"

class MenusTest : public StageTest {
 public:
  using StageTest::Tap;

  static void Open(const char* scene) {
    ASSERT_TRUE(engine::Scenes::LoadImmediately(scene));
    Step();
  }
  static void StepSeconds(float s) { Step(int(s / kFrame + 0.999f)); }

  // By a path whose first part is a name anywhere in the scene, shown or hidden.
  static engine::SceneObject* Find(const std::string& path) {
    if (engine::SceneObject* o = engine::World::Find(path)) return o;
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (engine::SceneObject* root : engine::World::Roots()) {
      engine::SceneObject* o = root->name == first ? root : root->FindBelow(first);
      if (!o) continue;
      return slash == std::string::npos ? o : o->FindChild(path.substr(slash + 1));
    }
    return nullptr;
  }
 protected:
  static engine::SceneObject* Ui(const std::string& path) {
    engine::SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy() ? o : nullptr;
  }
  static bool Shows(const std::string& path) { return Ui(path) != nullptr; }
  static std::string TextOf(const std::string& path) {
    engine::SceneObject* o = Find(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "(none)";
  }
  // A tap on what the player sees: false when it is not on screen.
  static bool Tap(const std::string& path) {
    engine::SceneObject* o = Ui(path);
    EXPECT_NE(o, nullptr) << path << " is not on screen";
    if (!o) return false;
    Tap(engine::Camera::DrawnBy(*o)->WorldToScreenPoint(o->Position()).xy());
    return true;
  }
  static Shop& TheShop() {
    Shop* s = engine::World::FindObjectOf<Shop>();
    if (!s) {
      // The shop screen is hidden once the scene has started; its component is still there.
      engine::SceneObject* screen = Find("GUICamera/Canvas/ShopMenu");
      s = screen ? screen->GetComponent<Shop>() : nullptr;
    }
    EXPECT_NE(s, nullptr);
    return *s;
  }
  static std::string CurrentScreen() {
    MenuManager* m = engine::World::FindObjectOf<MenuManager>();
    Menu* current = m ? m->CurrentMenu.get() : nullptr;
    return current ? current->Object()->name : "(none)";
  }
};
