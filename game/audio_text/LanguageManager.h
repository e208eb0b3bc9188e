#pragma once
// Loads the chosen language's text file and keeps two of its texts: the app's name and the
// invitation message. Lives on a persistent root object made with the first scene.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class LanguageManager : public engine::Component {
 public:
  static inline std::string chosenLanguage = "_en";  // file suffix; stored as "choosenLanguage"
  static inline std::string AppName = "Zorvik";
  static inline std::string FacebookInviteMsg = "Invite Your Friend";

  static void ResetStatics();

  void OnCreate() override;

  // Reloads "xmls/inGameText/Language" + chosenLanguage. A missing or broken file keeps the current
  // texts and logs a warning naming it.
  static void RefreshTexts();

  // A language file read: how many text elements its root holds, and the first one's text. Nothing
  // (with problem saying why) when it is not one XML document with one root element.
  struct LanguageFile {
    int count = 0;
    std::optional<std::string> first;
  };
  static std::optional<LanguageFile> ParseLanguageFile(std::string_view xml, std::string& problem);
};
