/*
 * Reads the text file of the chosen language and copies its first text into the static strings
 * that the rest of the game reads. OnCreate settles which manager stays, takes the saved language
 * and calls RefreshTexts, which loads the file and has ParseLanguageFile check it. The strings are
 * assigned only after every check has passed, so a failure on the way leaves both as they were.
 */
#include "game/audio_text/LanguageManager.h"

#include "engine/ComponentTypes.h"

#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/World.h"

using namespace engine;

namespace {
constexpr const char* kLanguageFile = "xmls/inGameText/Language";

void KeepTexts(const std::string& path, const std::string& why) {
  Log::Warning("language file \"" + path + "\" " + why + "; keeping the texts \"" + LanguageManager::AppName +
               "\" and \"" + LanguageManager::FacebookInviteMsg + "\"");
}
}  // namespace

void LanguageManager::ResetStatics() {
  chosenLanguage = "_en";
  AppName = "Zorvik";
  FacebookInviteMsg = "Invite Your Friend";
}

void LanguageManager::OnCreate() {
  // One manager is enough: a later copy leaves the texts as the first one loaded them.
  std::vector<LanguageManager*> managers;
  World::FindObjectsOf(managers);
  // Only a persistent manager counts as the earlier one, and it becomes so through KeepOnLoad
  // below.
  for (LanguageManager* m : managers)
    if (m != this && m->Object()->Persistent()) {
      World::Destroy(Object());
      return;
    }

  Object()->name = "LanguageManager";
  World::KeepOnLoad(Object());
  if (Settings::HasKey("choosenLanguage")) chosenLanguage = Settings::GetString("choosenLanguage");
  RefreshTexts();
  Log::Line("Chosen Languafe iz Language Mangaer: " + chosenLanguage);
}

void LanguageManager::RefreshTexts() {
  // With the default "_en" this gives "xmls/inGameText/Language_en".
  const std::string path = kLanguageFile + chosenLanguage;
  std::optional<std::string> text = Content::Text(path);
  if (!text) {
    KeepTexts(path, "not found under " + Content::Root() + "/text");
    return;
  }

  std::string problem;
  std::optional<LanguageFile> file = ParseLanguageFile(*text, problem);
  if (!file) {
    KeepTexts(path, problem);
    return;
  }
  Log::Line("Ukupno ima " + std::to_string(file->count) + " xml elemenata");
  if (!file->first) {
    KeepTexts(path, "has no text elements under its root");
    return;
  }
  // Both texts take the first element; the later ones are not read.
  AppName = *file->first;
  FacebookInviteMsg = *file->first;
}

std::optional<LanguageManager::LanguageFile> LanguageManager::ParseLanguageFile(std::string_view xml,
                                                                                std::string& problem) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    problem = std::string("is not valid XML (") + parsed.description() + " at byte " + std::to_string(parsed.offset) + ")";
    return std::nullopt;
  }
  int roots = 0;
  // The comparison adds 1 for an element and 0 for a comment or declaration. The XML library
  // itself accepts several top-level elements, hence the count.
  for (pugi::xml_node n : doc.children()) roots += n.type() == pugi::node_element;
  if (roots != 1) {
    problem = "holds " + std::to_string(roots) + " top-level elements, not one";
    return std::nullopt;
  }
  LanguageFile file;
  for (pugi::xml_node n : doc.document_element().children()) {
    if (n.type() != pugi::node_element) continue;
    // An element without text gives an empty string, which still counts as a first text.
    if (!file.first) file.first = n.text().get();
    ++file.count;
  }
  return file;
}
