// Drawing the sample scene offscreen: the picture is not blank, things appear where their camera puts
// them, the interface draws over the world, and the view keeps its aspect with bars.
#include <SDL.h>

#include <set>
#include <vector>

#include "AppFixture.h"
#include "PngReader.h"
#include "app/AppConfig.h"
#include "app/PlaceholderArt.h"
#include "app/SceneRenderer.h"
#include "app/Screenshot.h"
#include "engine/ComponentTypes.h"
#include "engine/camera/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

class RenderTest : public AppFixture {
 protected:
  // Draws the world into a w x h picture and reads it back through the PNG writer.
  PngPicture Shoot(int w, int h) {
    AppConfig config = AppConfig::Load(Content::Root());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    EXPECT_TRUE(renderer) << SDL_GetError();
    std::string file = Program::File("shot.png"), error;
    {
      SceneRenderer scene(renderer, config);
      scene.Draw(SceneRenderer::FitView(w, h, config.aspectWidth, config.aspectHeight));
      drawn = scene.DrawnLastFrame();
    }
    EXPECT_TRUE(Screenshot::Save(renderer, file, error)) << error;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return PngPicture::Read(file);
  }
  int drawn = 0;
};

uint32_t Rgb(float r, float g, float b) {
  auto c = [](float v) { return uint32_t(v * 255 + 0.5f); };
  return c(r) << 16 | c(g) << 8 | c(b);
}

TEST_F(RenderTest, TheSampleSceneIsDrawnWhereItsCamerasPutIt) {
  ASSERT_TRUE(Scenes::LoadImmediately("Sample"));
  Frames(40);  // the first mover is out
  PngPicture pic = Shoot(540, 960);
  ASSERT_EQ(pic.error, "");
  ASSERT_EQ(pic.width, 540);

  std::set<uint32_t> colours;
  for (int y = 0; y < pic.height; y += 4)
    for (int x = 0; x < pic.width; x += 4) colours.insert(pic.At(x, y));
  EXPECT_GT(colours.size(), 50u) << "a blank or nearly blank picture";
  EXPECT_GE(drawn, 8) << "ground, plane, title, button and its label, two bar images, a mover";

  // The plane's body sits at the main camera's picture of (0, 2): white-ish, not the sky.
  Camera* main = Camera::Main();
  ASSERT_TRUE(main);
  Vector3 at = main->WorldToViewportPoint({0, 2, 0});
  int px = int(at.x * 540), py = int((1 - at.y) * 960);
  uint32_t body = pic.At(px, py);
  EXPECT_GT(body >> 16 & 0xFF, 200u) << std::hex << body;
  EXPECT_GT(body & 0xFF, 200u) << std::hex << body;
  uint32_t sky = Rgb(0.18f, 0.32f, 0.5f);
  EXPECT_EQ(pic.At(40, py), sky) << "beside the plane is the camera's background";

  // The interface camera draws over the world: the health bar is filled 60 % from the left.
  Vector3 barLeft = Camera::Interface()->WorldToViewportPoint({100 - 2.0f, -5.4f, 0});
  Vector3 barRight = Camera::Interface()->WorldToViewportPoint({100 + 2.0f, -5.4f, 0});
  int by = int((1 - barLeft.y) * 960);
  uint32_t filled = pic.At(int(barLeft.x * 540), by), empty = pic.At(int(barRight.x * 540), by);
  EXPECT_GT(filled >> 8 & 0xFF, 180u) << "green part, found " << std::hex << filled;
  EXPECT_LT(empty >> 8 & 0xFF, 80u) << "dark part, found " << std::hex << empty;
}

TEST_F(RenderTest, AWideOutputKeepsTheViewAtNineBySixteenWithBars) {
  ASSERT_TRUE(Scenes::LoadImmediately("Sample"));
  Frames(1);
  PngPicture pic = Shoot(900, 700);
  ASSERT_EQ(pic.error, "");
  SDL_Rect view = SceneRenderer::FitView(900, 700, 9, 16);
  EXPECT_EQ(view.h, 700);
  EXPECT_EQ(view.w, 393);
  EXPECT_EQ(pic.At(5, 350), 0u) << "the bar on the left is black";
  EXPECT_EQ(pic.At(894, 350), 0u) << "and on the right";
  EXPECT_EQ(pic.At(view.x + 10, 200), Rgb(0.18f, 0.32f, 0.5f)) << "the sky inside the view";
}

// A coast tile: land in its lower half, water in its upper. Shifted up by half a picture, its lower
// half shows the water, wrapped round from the top.
TEST_F(RenderTest, ASpritesTextureOffsetShiftsItsPictureRound) {
  SceneObject* cam = World::CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 5;
  auto* tile = World::CreateObject("Tile")->AddComponent<SpriteRenderer>();
  tile->sprite = "TerrainWoodsCoastA";
  tile->size = {6, 10};
  Frames(1);
  auto blueOverGreen = [](uint32_t c) { return int(c & 0xFF) - int(c >> 8 & 0xFF); };
  PngPicture still = Shoot(540, 960);
  EXPECT_LT(blueOverGreen(still.At(270, 720)), 0) << "land at the bottom, found " << std::hex << still.At(270, 720);
  EXPECT_GT(blueOverGreen(still.At(270, 240)), 0) << "water at the top, found " << std::hex << still.At(270, 240);
  tile->material.SetMainTextureOffset({0, 0.5f});
  PngPicture shifted = Shoot(540, 960);
  EXPECT_GT(blueOverGreen(shifted.At(270, 720)), 0) << "water at the bottom, found " << std::hex << shifted.At(270, 720);
  EXPECT_LT(blueOverGreen(shifted.At(270, 240)), 0) << "land at the top, found " << std::hex << shifted.At(270, 240);
  tile->material.SetMainTextureOffset({0, 1.5f});
  EXPECT_EQ(Shoot(540, 960).rgb, shifted.rgb) << "a whole turn more looks the same";
}

// A terrain picture whose name happens to hold another kind's word ("GroundStart" holds "star") would
// be drawn as that kind, a giant star across the view.
TEST_F(RenderTest, EveryStageScenesTerrainIsDrawnAsTerrain) {
  for (int index = 1; index <= 7; ++index) {
    ASSERT_TRUE(Scenes::LoadImmediately(Scenes::NameOf(index)));
    SceneObject* level = World::Find("LevelGenerator");
    ASSERT_NE(level, nullptr) << Scenes::NameOf(index);
    std::vector<SpriteRenderer*> all, pictures;
    level->GetComponentsInChildren(all, true);
    // The pieces also carry the enemies that stand on them; only the pieces' own pictures are terrain.
    for (SpriteRenderer* p : all)
      if (p->Object()->name == "Picture" || p->Object()->name == "Ripples") pictures.push_back(p);
    EXPECT_GT(pictures.size(), 20u);
    for (const SpriteRenderer* p : pictures)
      EXPECT_EQ(PlaceholderArt::KindOf(p->sprite), PlaceholderArt::Kind::Terrain) << p->sprite;
  }
}

// On the software renderer, pictures drawn scaled frame after frame get copies made at their drawn
// size. That changes the cost, not the picture: a stage frame drawn again and again (by then from
// the copies) looks as it did the first time (scaled by SDL as it went), and leaves no pixel
// unpainted where the terrain stands in for the camera's clear.
TEST_F(RenderTest, RepeatedDrawsOfAStageLookLikeTheFirst) {
  ASSERT_TRUE(Scenes::LoadImmediately("Woods"));
  Frames(30);
  AppConfig config = AppConfig::Load(Content::Root());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer) << SDL_GetError();
  // Each draw goes over a garish picture: a pixel the frame leaves unpainted keeps it.
  const uint32_t garish = 0xFFFF00FF;
  auto fill = [&] { SDL_FillRect(surface, nullptr, garish); };
  auto pixels = [&] {
    SDL_RenderPresent(renderer);
    const auto* p = static_cast<const uint32_t*>(surface->pixels);
    return std::vector<uint32_t>(p, p + 540 * 960);
  };
  std::vector<uint32_t> first, later;
  {
    SceneRenderer scene(renderer, config);
    SDL_Rect view = SceneRenderer::FitView(540, 960, 9, 16);
    fill();
    scene.Draw(view);
    first = pixels();
    for (int i = 0; i < 5; ++i) fill(), scene.Draw(view);
    later = pixels();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  size_t differ = 0, unpainted = 0;
  for (size_t i = 0; i < first.size(); ++i) differ += first[i] != later[i], unpainted += later[i] == garish;
  EXPECT_EQ(unpainted, 0u) << "pixels no camera, bar or picture painted";
  // A scaled copy and a copy made at that size may round an edge column or row differently.
  EXPECT_LT(differ, first.size() / 200) << differ << " of " << first.size() << " pixels changed";
}

TEST(PlaceholderArtTest, NamesPickDistinctShapes) {
  using K = PlaceholderArt::Kind;
  struct Case {
    const char* name;
    K kind;
  } cases[] = {
      {"ZorvikPlane", K::Plane},        {"GreenGoblin", K::Goblin},     {"Orange2", K::Goblin},
      {"PlayerBullet", K::Bullet},      {"EnemyBullet", K::Bullet},     {"WingBullet", K::Bullet},
      {"MainGunLevel2", K::Gun},        {"TouchCircle", K::Ring},     {"Star", K::Star},
      {"PowerUp_DoubleStars", K::PowerUp}, {"Shield", K::PowerUp},     {"WoodsTerrain3", K::Terrain},
      {"ButtonBuy", K::Button},         {"ButtonWeaponLaser", K::Button},         {"HealthBarFill", K::Panel},    {"Cloud2", K::Cloud},
      {"BossTank", K::Boss},          {"BossPlane", K::Boss},        {"Something", K::Generic},
  };
  std::set<std::vector<uint32_t>> pictures;
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceholderArt::KindOf(c.name), c.kind) << c.name;
    PlaceholderArt::Picture p = PlaceholderArt::Draw(c.name);
    ASSERT_EQ(p.pixels.size(), size_t(p.width) * p.height) << c.name;
    size_t opaque = std::count_if(p.pixels.begin(), p.pixels.end(), [](uint32_t v) { return (v >> 24) > 128; });
    EXPECT_GT(opaque, p.pixels.size() / 10) << c.name << " is nearly empty";
    pictures.insert(p.pixels);
  }
  EXPECT_EQ(pictures.size(), std::size(cases)) << "two names drew the same picture";
}

TEST(PlaceholderArtTest, EnemyLooksDifferByColourVariantAndRole) {
  using K = PlaceholderArt::Kind;
  struct Case {
    const char* name;
    K kind;
  } cases[] = {
      {"EnemyBlue1", K::Goblin},   {"EnemyBlue2", K::Goblin},    {"EnemyBlue3", K::Goblin},
      {"EnemyYelow1", K::Goblin},  {"EnemyYelow2", K::Goblin},   {"EnemyYelow3", K::Goblin},
      {"EnemyOrange1", K::Goblin}, {"EnemyOrange2", K::Goblin},  {"EnemyOrange3", K::Goblin},
      {"Enemy1Hit", K::Goblin},    {"GroundTurret1", K::Gun},    {"GroundTankMobile", K::Gun},
      {"WaterShipMobile", K::Gun}, {"MainGunLevel2", K::Gun},    {"EnemyBulletRed", K::Bullet},
      {"PlayerBullet", K::Bullet},
  };
  std::set<std::vector<uint32_t>> pictures;
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceholderArt::KindOf(c.name), c.kind) << c.name;
    pictures.insert(PlaceholderArt::Draw(c.name).pixels);
  }
  EXPECT_EQ(pictures.size(), std::size(cases)) << "two enemy looks drew the same picture";
  // The colour is what tells them apart at a glance: the middle of a blue and a yellow head differ.
  auto centre = [](const char* name) {
    PlaceholderArt::Picture p = PlaceholderArt::Draw(name);
    return p.pixels[size_t(p.height / 2 + p.height / 10) * p.width + p.width / 2];
  };
  EXPECT_NE(centre("EnemyBlue1"), centre("EnemyYelow1"));
  EXPECT_NE(centre("EnemyYelow1"), centre("EnemyOrange1"));
}

}  // namespace
