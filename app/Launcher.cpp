/*
 * Turns parsed options into a program ready for its first frame, in two calls. Prepare registers
 * the components, loads the config and checks the scene list, then opens the settings store and
 * applies the options that change the starting state. LoadFirstScene comes second, because it
 * looks scenes up by index in that same list. Both stop on a bad flag or bad content by throwing
 * Error with the matching exit code.
 */
#include "app/Launcher.h"

#include "app/Recording.h"

#include "engine/Clock.h"
#include "engine/Content.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "game/GameComponents.h"
#include "game/level/LevelGenerator.h"
#include "game/player/PlaneRecords.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {
// --upgrades: the levels go into the saved record, where the plane and the shop read them.
void SetUpgrades(const std::vector<std::pair<std::string, int>>& levels) {
  using Sarma = PlaneRecords::Sarma;
  // Pairs each flag name with a pointer to the record's member, so one loop can set any of them.
  static const std::pair<const char*, int Sarma::*> kFields[] = {
      {"health", &Sarma::healthLvl},   {"armor", &Sarma::armorLvl},   {"mainGun", &Sarma::mainGunLvl},
      {"wingGun", &Sarma::wingGunLvl}, {"sideGun", &Sarma::sideGunLvl}, {"magnet", &Sarma::magnetLvl},
      {"shield", &Sarma::shieldLvl},   {"doubleStars", &Sarma::doubleStarsLvl}, {"laser", &Sarma::laserLvl},
      {"tesla", &Sarma::teslaLvl},     {"blades", &Sarma::bladesLvl}, {"bomb", &Sarma::bombLvl}};
  // Starting from the stored record keeps the upgrades that the flag does not name.
  Sarma record = PlaneRecords::ReadSarma().value_or(Sarma{});
  for (const auto& [name, level] : levels) {
    bool known = false;
    for (const auto& [field, member] : kFields)
      if (name == field) record.*member = level, known = true;
    // The record is written only after the loop, so an unknown name leaves the stored one as it
    // was.
    if (!known)
      throw Launcher::Error(Launcher::kBadUsage, "flag --upgrades: no upgrade \"" + name +
                                                     "\" (health, armor, mainGun, wingGun, sideGun, magnet, shield, "
                                                     "doubleStars, laser, tesla, blades, bomb)");
  }
  PlaneRecords::WriteSarma(record);
}
}  // namespace

AppConfig Launcher::Prepare(const Options& options) {
  RegisterGameComponents();
  Content::SetRoot(options.contentDir.empty() ? Content::DefaultRoot() : options.contentDir);
  AppConfig config = AppConfig::Load(Content::Root());
  if (Scenes::Count() == 0) throw Error(kBadContent, Content::Root() + "/build.json lists no scene");
  // Checked before the settings store is opened, so a mistyped scene name changes nothing there.
  if (!options.scene.empty() && Scenes::IndexOf(options.scene) < 0) {
    std::string known;
    for (int i = 0; i < Scenes::Count(); ++i) known += (i ? ", " : "") + Scenes::NameOf(i);
    throw Error(kBadUsage, "flag --scene: no scene \"" + options.scene + "\" in the build list (" + known + ")");
  }
  Settings::Open(options.dataDir);
  if (!options.startSettings.empty()) Recording::LoadStartSettings(options.startSettings, options.input);
  Zorvik::invulnerable = options.invulnerable;
  // SetUpgrades reads and rewrites the saved record, so the store must be open by now.
  if (!options.upgrades.empty()) SetUpgrades(options.upgrades);
  if (options.seed) Random::Seed(*options.seed);
  if (options.now) {
    // The clock starts where the flag says and runs on with the app's own time.
    const DateTime start = *options.now;
    const double at = Time::unscaledTime;
    // Both values are captured by copy, since the clock outlives this call. With a start of
    // 12:00:00, 90.7 seconds later the clock reads 12:01:30, as the cast drops the fraction.
    Clock::SetSource([start, at] { return start.AddSeconds((long long)(Time::unscaledTime - at)); });
  }
  return config;
}

void Launcher::LoadFirstScene(const Options& options) {
  std::string scene = options.scene.empty() ? Scenes::NameOf(0) : options.scene;
  if (options.stage) {
    // As a run continued from the menu: the run-wide values of that stage, a scene from the bag.
    LevelGenerator::SetUpContinuedRun(*options.stage);
    // A scene named by --scene wins, and then nothing is drawn from the bag.
    if (options.scene.empty()) {
      const int index = LevelGenerator::DrawNextStageScene();
      if (index >= Scenes::Count())
        throw Error(kBadContent, "flag --stage: the build list has no stage scene at index " + std::to_string(index));
      scene = Scenes::NameOf(index);
    }
  }
  if (!Scenes::LoadImmediately(scene)) throw Error(kBadContent, "cannot load the scene \"" + scene + "\"");
}
