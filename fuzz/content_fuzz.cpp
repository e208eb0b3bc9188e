// The content loaders: any file either loads or raises the content error that names that file (and
// nothing else escapes). The first byte picks the kind of file; the rest is its text.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/AppConfig.h"
#include "engine/Content.h"
#include "engine/Layers.h"
#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/LayerCollisions.h"
#include "game/GameComponents.h"
#include "game/menus/AdsConfig.h"
#include "game/player/UpgradeTables.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {
// In memory where the machine has it: every run writes files, and settings flushes sync them.
fs::path ScratchBase() {
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// A content folder that is the shipped one, with the fuzzed file added.
struct Folder {
  fs::path root, other;
  Folder() {
    fs::path base = ScratchBase() / ("zorvik-fuzz-content-" + std::to_string(::getpid()));
    fs::remove_all(base);
    root = base / "content";
    other = base / "other";
    fs::create_directories(root / "templates");
    fs::create_directories(root / "scenes");
    fs::create_directories(other);
    for (const auto& e : fs::directory_iterator(ZORVIK_CONTENT_DIR)) {
      std::string name = e.path().filename().string();
      if (name == "templates" || name == "scenes") continue;
      fs::create_symlink(e.path(), root / name);
    }
    for (const auto& e : fs::directory_iterator(fs::path(ZORVIK_CONTENT_DIR) / "templates"))
      fs::create_symlink(e.path(), root / "templates" / e.path().filename());
    RegisterGameComponents();
    Content::SetRoot(root.string());
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(root.parent_path(), ec);
  }
};

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "property broken: %.500s\n", what.c_str());
  std::abort();
}

void Write(const fs::path& file, const uint8_t* data, size_t size) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  static unsigned runs = 0;
  Log::Silence();
  if (size == 0) return 0;
  // Loaded scenes and templates stay cached by name: a new name every run, the cache emptied now and then.
  if (++runs % 256 == 0) Content::ClearCache();
  const std::string name = "Fuzz" + std::to_string(runs);
  uint8_t kind = data[0] % 8;
  ++data, --size;

  fs::path file;
  std::function<void()> load;
  switch (kind) {
    case 0:
      file = folder.root / "scenes" / (name + ".json");
      load = [&] { Content::SceneRoots(name); };
      break;
    case 1:
      file = folder.root / "templates" / (name + ".json");
      load = [&] { Content::Template(name); };
      break;
    case 2:
      file = folder.other / "clip.json";
      load = [&] { AnimationClip::FromJson(Content::ReadJsonFile(file.string()), file.string()); };
      break;
    case 3:
      file = folder.other / "controller.json";
      load = [&] { AnimatorController::FromJson(Content::ReadJsonFile(file.string()), file.string()); };
      break;
    case 4:
      file = folder.other / "app.json";
      load = [&] { AppConfig::Load(folder.other.string()); };
      break;
    case 5:
      file = folder.other / "layers.json";
      load = [&] {
        Layers::Load(folder.other.string());
        LayerCollisions::Load(folder.other.string());
      };
      break;
    case 6:
      file = folder.other / "build.json";
      load = [&] { Scenes::LoadBuildList(folder.other.string()); };
      break;
    default:
      file = folder.other / "tables.json";
      load = [&] {
        if (size % 2) UpgradeTables::Load(file.string());
        else AdsConfig::FromJson(Content::ReadJsonFile(file.string()), file.string());
      };
      break;
  }
  Write(file, data, size);
  try {
    load();
  } catch (const ContentError& e) {
    std::string msg = e.what();
    if (msg.rfind(file.string() + ": ", 0) != 0 && msg.rfind(file.string() + " at /", 0) != 0)
      Broken("a content error that does not name its file: " + msg);
  } catch (const std::exception& e) {
    Broken(std::string("a fault that is not a content error: ") + e.what());
  }
  fs::remove(file);
  if (kind == 5) {  // back to the shipped tables for the runs that follow
    Layers::Load(folder.root.string());
    LayerCollisions::Load(folder.root.string());
  }
  if (kind == 6) Scenes::LoadBuildList(folder.root.string());
  return 0;
}
