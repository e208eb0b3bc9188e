/*
 * Keeps the list of scene names and carries out scene changes in two steps. Load and LoadAsync
 * only note a pending index; ApplyPendingLoad later makes it active, adds it to the history and
 * has World load it. Scenes are identified by their position in the build list, so the list must
 * be set before anything can load.
 */
#include "engine/Scenes.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/FieldCodec.h"
#include "engine/JsonReader.h"
#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {
struct State {
  std::vector<std::string> build;
  int active = -1;
  // Holds one request at a time, -1 for none; a later Load before the end of the frame replaces
  // it.
  int pending = -1;
  std::shared_ptr<SceneLoad> pendingLoad;
  std::vector<std::string> history;
};
State& S() {
  static State s;
  return s;
}
// NameOf returns a reference, so the "no scene" answer needs a string that outlives the call.
const std::string kNone;
}  // namespace

void Scenes::SetBuildList(std::vector<std::string> names) { S().build = std::move(names); }

// Reads the names into a local list and replaces the build list only at the end, once every entry
// has been checked. c.pointer is moved along first so that an error names the entry at fault. An
// empty array is accepted.
void Scenes::LoadBuildList(const std::string& contentDir) {
  std::string file = contentDir + "/build.json";
  LoadContext c(file, false);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) c.Fail("missing: the build list of scenes is required");
  nlohmann::json doc = JsonReader::ReadFile(file);
  c.pointer = "/scenes";
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
    c.Expected("a list of scene names", doc.is_object() && doc.contains("scenes") ? DescribeJson(doc["scenes"]) : "nothing");
  std::vector<std::string> names;
  for (size_t i = 0; i < doc["scenes"].size(); ++i) {
    c.pointer = "/scenes/" + std::to_string(i);
    if (!doc["scenes"][i].is_string()) c.Expected("a scene name", DescribeJson(doc["scenes"][i]));
    names.push_back(doc["scenes"][i].get<std::string>());
  }
  SetBuildList(std::move(names));
}

int Scenes::Count() { return int(S().build.size()); }

// With duplicate names the first position wins.
int Scenes::IndexOf(std::string_view name) {
  for (size_t i = 0; i < S().build.size(); ++i)
    if (S().build[i] == name) return int(i);
  return -1;
}

const std::string& Scenes::NameOf(int index) {
  return index >= 0 && index < Count() ? S().build[index] : kNone;
}

bool Scenes::Load(int index) {
  if (index < 0 || index >= Count()) {
    Log::Warning("no scene with build index " + std::to_string(index));
    return false;
  }
  S().pending = index;
  return true;
}

bool Scenes::Load(std::string_view name) {
  int i = IndexOf(name);
  if (i < 0) {
    Log::Warning("no scene \"" + std::string(name) + "\" in the build list");
    return false;
  }
  return Load(i);
}

// Always returns a record, never null. For an index outside the list it is not attached to any
// load, so its isDone stays false.
std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
  auto op = std::make_shared<SceneLoad>();
  if (Load(index)) S().pendingLoad = op;
  return op;
}

// An unknown name becomes index -1, which Load(int) refuses with a warning.
std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) { return LoadAsync(IndexOf(name)); }

bool Scenes::LoadImmediately(std::string_view name) {
  if (!Load(name)) return false;
  // Applied at once instead of waiting for the end of the frame.
  ApplyPendingLoad();
  return true;
}

const std::string& Scenes::ActiveName() { return NameOf(S().active); }
int Scenes::ActiveIndex() { return S().active; }
const std::vector<std::string>& Scenes::History() { return S().history; }

void Scenes::ApplyPendingLoad() {
  State& s = S();
  if (s.pending < 0) return;
  int index = s.pending;
  // The request is cleared before World runs, so a Load made while the scene is being built
  // survives for the next call instead of being wiped.
  s.pending = -1;
  auto op = std::move(s.pendingLoad);
  // Set before loading, so code that runs during the load already sees the new scene as active and
  // in the history.
  s.active = index;
  s.history.push_back(s.build[index]);
  World::LoadSceneNow(index);
  // Marked done only after LoadSceneNow returns, so a waiter finds the scene in place.
  if (op) {
    op->isDone = true;
    op->progress = 1;
  }
}

// Forgets the scenes loaded and requested but keeps the build list, so loading can start again
// without reading it anew.
void Scenes::Reset() {
  State& s = S();
  s.active = s.pending = -1;
  s.pendingLoad.reset();
  s.history.clear();
}

}  // namespace engine
