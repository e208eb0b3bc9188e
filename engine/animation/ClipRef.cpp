/*
 * Reads and writes a clip field as JSON, either as a bare path or as an object with a path and a
 * playing name. Reading settles path and name first, then looks the clip up in one place for both
 * forms. Writing uses the bare path whenever reading would derive the same name from it.
 */
#include "engine/animation/ClipRef.h"

namespace engine {

void FieldCodec<ClipRef>::Read(ClipRef& v, const nlohmann::json& j, LoadContext& c) {
  v = {};
  if (j.is_null()) return;
  std::string base = c.pointer;
  if (j.is_string()) {
    v.path = j.get<std::string>();
    size_t slash = v.path.rfind('/');
    // "Menus/Open" is played as "Open"; a path without a slash is its own name.
    v.name = slash == std::string::npos ? v.path : v.path.substr(slash + 1);
  } else if (j.is_object() && j.contains("clip") && j["clip"].is_string()) {
    for (auto& [key, value] : j.items())
      if (key != "clip" && key != "name") {
        c.pointer = base + "/" + key;
        c.Fail("unknown key \"" + key + "\"");
      }
    v.path = j["clip"].get<std::string>();
    if (j.contains("name")) {
      c.pointer = base + "/name";
      if (!j["name"].is_string()) c.Expected("a clip name", DescribeJson(j["name"]));
      v.name = j["name"].get<std::string>();
    } else {
      size_t slash = v.path.rfind('/');
      v.name = slash == std::string::npos ? v.path : v.path.substr(slash + 1);
    }
    // A failed lookup below is then reported at the clip key.
    c.pointer = base + "/clip";
  } else {
    c.Expected("a clip path or {\"name\", \"clip\"}", DescribeJson(j));
  }
  if (!AnimationClip::Exists(v.path)) c.Fail("no clip \"" + v.path + "\" in content/clips");
  v.clip = &AnimationClip::Get(v.path);  // a bad clip file names itself
  c.pointer = base;
}

nlohmann::json FieldCodec<ClipRef>::Write(const ClipRef& v) {
  // Null reads back as an empty reference.
  if (!v.clip) return nullptr;
  size_t slash = v.path.rfind('/');
  std::string stem = slash == std::string::npos ? v.path : v.path.substr(slash + 1);
  if (v.name == stem) return v.path;
  return {{"name", v.name}, {"clip", v.path}};
}

}  // namespace engine
