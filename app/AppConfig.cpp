/*
 * Turns app.json under the content root into an AppConfig and finds a font file for it. Load
 * starts from the struct's defaults and overwrites the keys present, handing each value to a
 * reader that checks it. The readers share a LoadContext whose pointer must name the value at
 * hand, because errors are reported through it.
 */
#include "app/AppConfig.h"

#include <filesystem>
#include <system_error>

#include "engine/Content.h"
#include "engine/FieldCodec.h"
#include "engine/LoadContext.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
void ReadPair(const nlohmann::json& j, LoadContext& c, int& a, int& b, int least) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
    c.Expected("two whole numbers [w, h]", DescribeJson(j));
  std::string base = c.pointer;
  c.pointer = base + "/0";
  FieldCodec<int>::Read(a, j[0], c);  // refuses what does not fit rather than wrapping it
  c.pointer = base + "/1";
  FieldCodec<int>::Read(b, j[1], c);
  c.pointer = base;
  // Checked once the pointer is back on the pair, so [540, 8] is reported at /windowSize, not
  // /windowSize/1.
  if (a < least || b < least) c.Fail("expected numbers of at least " + std::to_string(least));
}

float ReadNumber(const nlohmann::json& j, LoadContext& c, float lo, float hi) {
  if (!j.is_number()) c.Expected("a number", DescribeJson(j));
  float v = j.get<float>();
  // The negated form also refuses NaN, for which both comparisons are false.
  if (!(v >= lo && v <= hi)) c.Fail("expected a number from " + std::to_string(lo) + " to " + std::to_string(hi));
  return v;
}
}  // namespace

AppConfig AppConfig::Load(const std::string& contentRoot) {
  AppConfig cfg;
  std::string file = contentRoot + "/app.json";
  std::error_code ec;
  if (!fs::exists(file, ec)) return cfg;
  nlohmann::json doc = Content::ReadJsonFile(file);
  LoadContext c(file, false);
  if (!doc.is_object()) c.Expected("an object", DescribeJson(doc));
  for (auto& [key, v] : doc.items()) {
    c.pointer = "/" + key;
    if (key == "windowSize") {
      ReadPair(v, c, cfg.windowWidth, cfg.windowHeight, 16);
    } else if (key == "aspect") {
      ReadPair(v, c, cfg.aspectWidth, cfg.aspectHeight, 1);
    } else if (key == "maxStepsPerFrame") {
      // The range is tested before the fraction is dropped: 4.9 gives 4, but 0.9 is refused
      // instead of becoming 0 steps.
      cfg.maxStepsPerFrame = int(ReadNumber(v, c, 1, 60));
    } else if (key == "frameRateCap") {
      cfg.frameRateCap = ReadNumber(v, c, 0, 1000);
    } else if (key == "masterVolume") {
      cfg.masterVolume = ReadNumber(v, c, 0, 1);
    } else if (key == "barColor") {
      FieldCodec<Color>::Read(cfg.barColor, v, c);
    } else if (key == "fonts") {
      FieldCodec<std::vector<std::string>>::Read(cfg.fonts, v, c);
    } else {
      c.Fail("unknown key \"" + key + "\"");
    }
  }
  return cfg;
}

std::string AppConfig::FindFont() const {
  std::error_code ec;
  for (const std::string& f : fonts)
    if (fs::is_regular_file(f, ec)) return f;
  for (const char* dir : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    // A missing or unreadable directory sets ec and ends this loop without throwing; the next
    // directory's iterator sets ec afresh.
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == "DejaVuSans.ttf") return it->path().string();
  }
  // Empty means no font was found.
  return "";
}
