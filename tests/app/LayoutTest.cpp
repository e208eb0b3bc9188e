// The screens a new player meets, drawn offscreen: no label's letters cross another label's, and
// none lies over the plane where it waits for the start tap. The boxes are the ones the renderer
// drew the letters into, not guesses from pixels.
#include <SDL.h>

#include <functional>

#include "AppFixture.h"
#include "app/AppConfig.h"
#include "app/SceneRenderer.h"
#include "app/Screenshot.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/player/PlaneManager.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;

class LayoutTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Screen::width = kWidth;
    Screen::height = kHeight;
  }

  static void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      World::Step(1.0f / 60.0f);
      Input::BeginFrame();
    }
  }
  static SDL_FRect PixelsOf(const SceneObject& o) {
    const Camera* camera = Camera::DrawnBy(o);
    const auto* sprite = o.GetComponent<SpriteRenderer>();
    Vector2 min, max;
    if (!camera || !sprite || !sprite->WorldBounds(min, max)) return {};
    Vector3 a = camera->WorldToScreenPoint({min.x, min.y, o.Position().z});
    Vector3 b = camera->WorldToScreenPoint({max.x, max.y, o.Position().z});
    return {a.x, kHeight - b.y, b.x - a.x, b.y - a.y};  // bottom-left screen points to top-left pixels
  }
  static void Tap(const std::string& path) {
    const SceneObject* o = World::Find(path);
    ASSERT_TRUE(o && Camera::DrawnBy(*o)) << "nothing to tap at " << path;
    Input::SetPointerDown(Camera::DrawnBy(*o)->WorldToScreenPoint(o->Position()).xy());
    Step();
    Input::SetPointerUp();
    Step();
  }
  // Waits (at most ~20 s of game time) for the plane to leave the hangar and play to begin.
  static void StartPlay() {
    Step(60);
    Tap("StartCircleHolder");
    for (int i = 0; i < 1200 && !(PlaneManager::Instance() && PlaneManager::Instance()->gameActive); ++i) Step();
    ASSERT_TRUE(PlaneManager::Instance() && PlaneManager::Instance()->gameActive) << "play never began";
  }

  // Draws the frame and checks its labels against each other and against the keep-out boxes.
  void ExpectNoOverlaps(const std::string& screen, const std::vector<SDL_FRect>& keepOut = {}) {
    SCOPED_TRACE(screen);
    AppConfig config = AppConfig::Load(Content::Root());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
    std::vector<SceneRenderer::DrawnLabel> labels;
    {
      SceneRenderer scene(renderer, config);
      scene.Draw(SceneRenderer::FitView(kWidth, kHeight, config.aspectWidth, config.aspectHeight));
      for (const SceneRenderer::DrawnLabel& l : scene.LabelsDrawnLastFrame())
        if (!l.hidden) labels.push_back(l);
    }
    // The picture, to look at when a check fails.
    std::string file = Program::File(screen + ".png"), error;
    for (char& c : file)
      if (c == ' ') c = '-';
    EXPECT_TRUE(Screenshot::Save(renderer, file, error)) << error;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    ASSERT_FALSE(labels.empty()) << "no label drawn";
    // Letters' boxes carry a little empty space above and below; a two-pixel touch is no crossing.
    auto crosses = [](const SDL_FRect& a, const SDL_FRect& b) {
      SDL_FRect both;
      return SDL_IntersectFRect(&a, &b, &both) && both.w > 2 && both.h > 2;
    };
    auto describe = [](const SceneRenderer::DrawnLabel& l) {
      return "\"" + l.text->text.substr(0, 30) + "\" (" + l.text->Object()->Path() + ")";
    };
    for (size_t i = 0; i < labels.size(); ++i) {
      for (size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_FALSE(crosses(labels[i].box, labels[j].box)) << describe(labels[i]) << " crosses " << describe(labels[j]);
      for (const SDL_FRect& k : keepOut)
        EXPECT_FALSE(crosses(labels[i].box, k)) << describe(labels[i]) << " lies over the plane's start position";
    }
  }
};

TEST_F(LayoutTest, InGameScreensKeepTheirLabelsApartAndOffThePlane) {
  ASSERT_TRUE(Scenes::LoadImmediately("Woods"));
  Step(60);
  const SceneObject* plane = World::Find("Zorvik");
  ASSERT_TRUE(plane);
  const SDL_FRect start = PixelsOf(*plane);
  ASSERT_GT(start.w, 10) << "the plane is not on screen";
  ExpectNoOverlaps("start screen", {start});

  StartPlay();
  // A player who owns every special weapon, so the slow-time shop lists them all.
  Zorvik::teslaLvl = Zorvik::laserLvl = Zorvik::bladesLvl = Zorvik::bombLvl = 3;
  Zorvik::bombWeaponNumber = 2;
  Input::SetPointerDown({270, 300});
  Step(60);  // past the first half second, when a release still keeps normal time
  Input::SetPointerUp();
  Step(400);
  ASSERT_FLOAT_EQ(Time::timeScale, 0.1f) << "slow time did not come";
  ExpectNoOverlaps("slow-time shop", {start});

  Input::SetPointerDown({270, 300});
  Step(30);
  Input::SetBackReleased();
  Step(60);
  ASSERT_EQ(PopUpHandler::popupType, PopupType::Pause) << "the back key did not pause";
  ExpectNoOverlaps("pause", {start});
}

TEST_F(LayoutTest, KeepPlayingAndGameOverKeepTheirLabelsApartAndOffThePlane) {
  ASSERT_TRUE(Scenes::LoadImmediately("Woods"));
  Step(60);
  const SDL_FRect start = PixelsOf(*World::Find("Zorvik"));
  StartPlay();
  PopUpHandler::Instance()->ShowKeepPlayingScreen();
  Step(90);
  ExpectNoOverlaps("keep playing", {start});
  PopUpHandler::Instance()->ShowGameOverScreen();
  Step(90);
  ExpectNoOverlaps("game over", {start});
}

TEST_F(LayoutTest, TheMenuAndTheShopKeepTheirLabelsApart) {
  ASSERT_TRUE(Scenes::LoadImmediately("MainScene"));
  Step(300);
  ExpectNoOverlaps("menu");
  Tap("ButtonShop");
  Step(90);
  ExpectNoOverlaps("shop");
}

}  // namespace
