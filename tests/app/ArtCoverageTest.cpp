// Every picture the content names is drawn as something: no sprite falls back to the generic
// square, and every style the content names is one the drawing knows.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/PlaceholderArt.h"
#include "engine/Content.h"

namespace {

struct SpriteUse {
  std::string style;
  std::string file;  // the first file naming it
};

// Names with a format mark ("GoblinFace%d") are filled in by a generator and listed in full too.
void CollectSprites(const nlohmann::json& j, const std::string& file, std::map<std::string, SpriteUse>& out) {
  if (j.is_object()) {
    auto sprite = j.find("sprite");
    if (sprite != j.end() && sprite->is_string() && !sprite->get<std::string>().empty() &&
        sprite->get<std::string>().find('%') == std::string::npos) {
      auto style = j.find("style");
      out.emplace(sprite->get<std::string>(),
                  SpriteUse{style != j.end() && style->is_string() ? style->get<std::string>() : "", file});
    }
    for (const auto& [key, value] : j.items()) CollectSprites(value, file, out);
  } else if (j.is_array()) {
    for (const auto& value : j) CollectSprites(value, file, out);
  }
}

TEST(ArtCoverageTest, EverySpriteTheContentNamesHasADrawingOfItsOwn) {
  std::map<std::string, SpriteUse> sprites;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ZORVIK_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    const std::string file = entry.path().string();
    CollectSprites(engine::Content::ReadJsonFile(file), file, sprites);
  }
  ASSERT_GT(sprites.size(), 100u) << "the content's sprite names were not found";

  std::string generic, badStyle;
  for (const auto& [name, use] : sprites) {
    PlaceholderArt::Kind kind;
    if (!use.style.empty() && !PlaceholderArt::StyleNamed(use.style, kind))
      badStyle += "\n  " + name + " style \"" + use.style + "\" (" + use.file + ")";
    if (PlaceholderArt::KindOf(name, use.style) == PlaceholderArt::Kind::Generic)
      generic += "\n  " + name + " (" + use.file + ")";
  }
  EXPECT_EQ(generic, "") << "these names fall back to the generic picture: give the name a word the art knows "
                            "(app/PlaceholderArt.cpp, KindOf) or a \"style\" on its renderer";
  EXPECT_EQ(badStyle, "") << "unknown styles";
}

// Things a player must tell apart at a glance: each weapon's button and icon has its own colour and
// glyph, and a styled name draws its style.
TEST(ArtCoverageTest, WeaponsAndStylesLookTheirPart) {
  const char* weapons[] = {"ButtonWeaponLaser", "ButtonWeaponTesla", "ButtonWeaponBlades", "ButtonWeaponBomb"};
  std::set<uint32_t> centres;
  std::set<std::vector<uint32_t>> pictures;
  for (const char* w : weapons) {
    PlaceholderArt::Picture p = PlaceholderArt::Draw(w);
    // Just off the glyph's middle, on the button's own colour: the four must differ.
    centres.insert(p.pixels[size_t(p.height - 8) * p.width + 6] & 0xFFFFFF);
    pictures.insert(p.pixels);
  }
  EXPECT_EQ(centres.size(), 4u) << "two weapon buttons share a colour";
  EXPECT_EQ(pictures.size(), 4u);

  EXPECT_EQ(PlaceholderArt::KindOf("Thing", "hazard"), PlaceholderArt::Kind::Hazard);
  EXPECT_EQ(PlaceholderArt::KindOf("ButtonThing", "Icon"), PlaceholderArt::Kind::Icon);
  EXPECT_EQ(PlaceholderArt::KindOf("ButtonThing", "nonsense"), PlaceholderArt::Kind::Button);
  for (auto kind : {PlaceholderArt::Kind::Icon, PlaceholderArt::Kind::Burst, PlaceholderArt::Kind::Face}) {
    PlaceholderArt::Kind back;
    ASSERT_TRUE(PlaceholderArt::StyleNamed(PlaceholderArt::StyleName(kind), back));
    EXPECT_EQ(back, kind);
  }
}

}  // namespace
