#pragma once
// A fresh launch on the real content for the in-process tests, and a way to run the built program.
#include <gtest/gtest.h>

#include "tests/support/FreshLaunch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/AppStatics.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "game/GameComponents.h"

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshLaunch();
    RegisterGameComponents();
    engine::Content::SetRoot(ZORVIK_CONTENT_DIR);
  }
  void TearDown() override { engine::World::Reset(); }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Step(1.0f / 60.0f);
  }
};

// The zorvik program run as a subprocess, in its own scratch folder (also its settings folder).
struct Program {
  int code = -1;
  std::string out, err;

  static std::string Scratch() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "zorvik_app_tests" /
                                // Several checkouts may run these at once: each process keeps its own folder.
                                std::to_string(getpid()) / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(dir);
    return dir.string();
  }
  static std::string File(const std::string& name, const std::string& text = "") {
    std::string path = Scratch() + "/" + name;
    if (!text.empty()) std::ofstream(path) << text;
    return path;
  }
  // args go to zorvik as they stand (quote what needs it); env is put before the command.
  static Program Zorvik(const std::string& args, const std::string& env = "") {
    std::string dir = Scratch();
    std::string cmd = env + " " ZORVIK_BINARY_DIR "/app/zorvik --data-dir '" + dir + "' " + args + " >'" + dir +
                      "/stdout' 2>'" + dir + "/stderr'";
    Program r;
    int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(dir + "/stdout");
    r.err = Slurp(dir + "/stderr");
    return r;
  }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};
