#pragma once
// The text box of the tutorial's boss and sensei, which types its message letter by letter. The
// tutorial's timeline picks the text; the box's arrival clip starts the typing. The forced weapon
// choice has a second box of this kind, typed by the wall clock while the world stands nearly still.
// The menu scene uses it for the sensei's hangar explanation on the first visit to the shop.
#include <array>
#include <string>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Text;
}

class Tut_DialogBossAndSensei : public engine::Component {
 public:
  static constexpr int kFirstBossText = 7;  // texts from here on are the boss's
  std::string senseiName = "Zoduri-Sensei";
  std::string bossName = "Vazozi";
  std::string currentName = "Zoduri-Sensei";
  std::array<std::string, 9> messages = {
      "Tap, hold & move your finger to navigate the plane!",
      "Collect stars to buy upgrades & weapons for your plane!",
      "Release finger to use super weapons!",
      "You didn't release your finger, I don't have time for this. Now click on weapon to use it!",
      "Click on weapon to use it!",
      "Upgrade your weapons in the hangar.",
      "Beware! This is a very powerful enemy!",
      "Vazozi: Mighty Vazozi crunch you in no time! Foolish little panda!",
      "This ends now!"};
  float letterPause = 0.035f;  // seconds per letter
  engine::Ref<engine::Text> BossMessageText;
  std::string message;

  static constexpr const char* kHangarExplanation =
      "This is the hangar, here you can spend your precious stars to upgrade your plane.";

  static void Describe(engine::ClassBuilder<Tut_DialogBossAndSensei>& c);
  void OnCreate() override;

  // The text of that index, and from the boss's first text on the boss's name and face.
  void DetermineDialogProperties(int number);
  // Started by name by the arrival of a text box.
  engine::Task TypeTextBoss();
  engine::Task TypeTextSenseiShop();

 private:
  engine::Task TypeMessage(bool wallClock);
};
