#pragma once
// Command-line flags of the zorvik program.
#include <optional>
#include <string>

struct Options {
  bool headless = false;
  bool help = false;
  std::optional<long long> frames;
  std::optional<double> seconds;
  std::optional<unsigned long long> seed;
  std::string scene;       // "" = the build list's first scene
  std::string dataDir;     // "" = the default data folder
  std::string contentDir;  // "" = the default content folder
  std::string report;      // "" = none, "-" = stdout

  // Parses argv; on a bad flag returns nullopt and sets error to a one-line message naming it.
  static std::optional<Options> Parse(int argc, char** argv, std::string& error);
  static const char* Usage();
};
