/*
 * Turns clip files into checked, shared clips and reads track values at a given time. Get looks in
 * the cache first and otherwise sends the file through FromJson, which checks keys, types and time
 * ranges as it fills the clip; clips made in code enter the same cache through Add. The reading
 * code uses each value straight after its check, so it counts on Fail and Expected not returning.
 * Sample in turn relies on what ReadTrack enforces: at least one key, times that do not fall, and
 * the same number of values in each key.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Content.h"
#include "engine/FieldCodec.h"
#include "engine/LoadContext.h"

namespace engine {
using json = nlohmann::json;

namespace {

// Keyed by the full file name, so a change of content root never hands out another root's clip.
// Clips are never dropped: components keep pointers to them for as long as the app runs.
std::map<std::string, std::unique_ptr<AnimationClip>, std::less<>>& Cache() {
  static std::map<std::string, std::unique_ptr<AnimationClip>, std::less<>> cache;
  return cache;
}

// "Boss/PlaneDeath" becomes the content root followed by "/clips/Boss/PlaneDeath.json".
std::string ClipFile(std::string_view path) { return Content::Root() + "/clips/" + std::string(path) + ".json"; }

// Scoped pointer segment: restores the parent pointer when the segment is done.
struct At {
  LoadContext& c;
  std::string saved;
  // The old pointer is saved before the segment is added. Nested scopes build up a place such as
  // "/tracks/0/keys/2/time", and each takes off its own part when it closes, so a scope must end
  // before a sibling's begins.
  At(LoadContext& ctx, const std::string& segment) : c(ctx), saved(ctx.pointer) { c.pointer += "/" + segment; }
  At(LoadContext& ctx, size_t index) : At(ctx, std::to_string(index)) {}
  ~At() { c.pointer = saved; }
};

// Makes a misspelt key an error instead of a setting that is silently ignored. The key joins the
// pointer so that the report names its exact place.
void CheckKeys(const json& j, LoadContext& c, std::initializer_list<const char*> allowed) {
  for (auto& [key, v] : j.items()) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || key == a;
    if (!ok) {
      At at(c, key);
      c.Fail("unknown key \"" + key + "\"");
    }
  }
}

float Number(const json& j, LoadContext& c) {
  if (!j.is_number()) c.Expected("a number", DescribeJson(j));
  return j.get<float>();
}

struct PropertyName {
  const char* name;
  AnimationClip::Property property;
  // first is the component the values start at, and the counts bound how many numbers one key may
  // give. "position.y" starts at 1 and takes one number; "scale" starts at 0 and takes two or
  // three, so z may be left out.
  int first, minCount, maxCount;
};

constexpr PropertyName kProperties[] = {
    {"position", AnimationClip::Property::Position, 0, 2, 3},
    {"position.x", AnimationClip::Property::Position, 0, 1, 1},
    {"position.y", AnimationClip::Property::Position, 1, 1, 1},
    {"position.z", AnimationClip::Property::Position, 2, 1, 1},
    {"rotation", AnimationClip::Property::Rotation, 0, 3, 3},
    {"rotation.x", AnimationClip::Property::Rotation, 0, 1, 1},
    {"rotation.y", AnimationClip::Property::Rotation, 1, 1, 1},
    {"rotation.z", AnimationClip::Property::Rotation, 2, 1, 1},
    {"scale", AnimationClip::Property::Scale, 0, 2, 3},
    {"scale.x", AnimationClip::Property::Scale, 0, 1, 1},
    {"scale.y", AnimationClip::Property::Scale, 1, 1, 1},
    {"scale.z", AnimationClip::Property::Scale, 2, 1, 1},
    {"active", AnimationClip::Property::Active, 0, 1, 1},
    {"color", AnimationClip::Property::Color, 0, 3, 4},
    {"color.r", AnimationClip::Property::Color, 0, 1, 1},
    {"color.g", AnimationClip::Property::Color, 1, 1, 1},
    {"color.b", AnimationClip::Property::Color, 2, 1, 1},
    {"color.a", AnimationClip::Property::Color, 3, 1, 1},
};

// One key's value: a bool for flags, a number for one component, else a list. Returns the count read.
int ReadValue(const json& j, LoadContext& c, const PropertyName& p, float* out) {
  // Flags are stored as 1 or 0 so that they share the float storage of the other tracks.
  if (p.property == AnimationClip::Property::Active) {
    if (!j.is_boolean()) c.Expected("true or false", DescribeJson(j));
    out[0] = j.get<bool>() ? 1.0f : 0.0f;
    return 1;
  }
  if (p.maxCount == 1) {
    out[0] = Number(j, c);
    return 1;
  }
  ReadFloats(out, p.maxCount, j, c, p.minCount);
  int n = int(j.size());
  // Counting the filled-in alpha lets keys with three and four colour numbers mix in one track.
  // Position and scale have no such filling, so there all keys must give two numbers or all three.
  if (p.property == AnimationClip::Property::Color && n == 3) {
    out[3] = 1;  // an opaque colour unless told otherwise
    return 4;
  }
  return n;
}

void ReadTrack(AnimationClip::Track& t, const json& j, LoadContext& c, float length) {
  if (!j.is_object()) c.Expected("a track {\"path\", \"property\", \"keys\"}", DescribeJson(j));
  CheckKeys(j, c, {"path", "property", "keys"});
  if (j.contains("path")) {
    At at(c, "path");
    if (!j["path"].is_string()) c.Expected("a child path", DescribeJson(j["path"]));
    t.path = j["path"].get<std::string>();
  }
  const PropertyName* prop = nullptr;
  {
    At at(c, "property");
    if (!j.contains("property")) c.Fail("a track needs a \"property\"");
    if (!j["property"].is_string()) c.Expected("a property name", DescribeJson(j["property"]));
    std::string name = j["property"].get<std::string>();
    for (const auto& p : kProperties)
      if (name == p.name) prop = &p;
    if (!prop) c.Fail("unknown property \"" + name + "\" (position, rotation, scale, active, color, or one axis)");
  }
  t.property = prop->property;
  t.first = prop->first;
  At at(c, "keys");
  if (!j.contains("keys")) c.Fail("a track needs \"keys\"");
  const json& keys = j["keys"];
  if (!keys.is_array() || keys.empty()) c.Expected("a list of keys", DescribeJson(keys));
  // -1 means that no key has been read yet; the first key sets the count that the others must
  // match.
  t.count = -1;
  for (size_t i = 0; i < keys.size(); ++i) {
    At atKey(c, i);
    const json& k = keys[i];
    if (!k.is_object()) c.Expected("a key {\"time\", \"value\"}", DescribeJson(k));
    CheckKeys(k, c, {"time", "value"});
    float time;
    {
      At atTime(c, "time");
      if (!k.contains("time")) c.Fail("a key needs a \"time\"");
      time = Number(k["time"], c);
      if (time < 0 || time > length) c.Fail("the time " + std::to_string(time) + " lies outside the clip (0 to " +
                                            std::to_string(length) + ")");
      // Equal times pass, which allows a jump: with two keys at 1 s, values run towards the first
      // of them until 1 s and go on from the second.
      if (!t.times.empty() && time < t.times.back()) c.Fail("key times must rise");
    }
    At atValue(c, "value");
    if (!k.contains("value")) c.Fail("a key needs a \"value\"");
    float v[4] = {0, 0, 0, 1};
    int n = ReadValue(k["value"], c, *prop, v);
    if (t.count >= 0 && n != t.count) c.Fail("every key of a track needs the same number of values");
    t.count = n;
    t.times.push_back(time);
    // Values lie in one flat list, key i starting at i * count: with three per key, key 2 starts
    // at index 6.
    t.values.insert(t.values.end(), v, v + n);
  }
}

void ReadEvent(AnimationClip::Event& e, const json& j, LoadContext& c, float length) {
  if (!j.is_object()) c.Expected("an event {\"time\", \"op\"}", DescribeJson(j));
  CheckKeys(j, c, {"time", "op", "arg"});
  {
    At at(c, "time");
    if (!j.contains("time")) c.Fail("an event needs a \"time\"");
    e.time = Number(j["time"], c);
    if (e.time < 0 || e.time > length) c.Fail("the time " + std::to_string(e.time) + " lies outside the clip");
  }
  {
    At at(c, "op");
    if (!j.contains("op")) c.Fail("an event needs an \"op\" (the operation it calls)");
    if (!j["op"].is_string() || j["op"].get<std::string>().empty())
      c.Expected("an operation name", DescribeJson(j["op"]));
    e.op = j["op"].get<std::string>();
  }
  if (j.contains("arg")) {
    At at(c, "arg");
    const json& a = j["arg"];
    // The way the number is written picks the argument's type: 3 is passed as an int, 3.0 as a
    // float.
    if (a.is_number_integer()) e.arg = int(a.get<long long>());
    else if (a.is_number_float()) e.arg = a.get<float>();
    else if (a.is_string()) e.text = a.get<std::string>(), e.arg = std::string_view{};  // view set below
    else c.Expected("a whole number, a number or a string", DescribeJson(a));
  }
}

}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const json& doc, const std::string& file) {
  auto clip = std::make_unique<AnimationClip>();
  std::string stem = std::filesystem::path(file).stem().string();
  clip->name_ = stem;
  LoadContext c(file, false);
  if (!doc.is_object()) c.Expected("a clip {\"length\", \"tracks\", \"events\"}", DescribeJson(doc));
  CheckKeys(doc, c, {"length", "wrap", "tracks", "events"});
  {
    // Read ahead of the tracks and events, because their times are checked against it.
    At at(c, "length");
    if (!doc.contains("length")) c.Fail("a clip needs a \"length\" in seconds");
    clip->length_ = Number(doc["length"], c);
    if (!(clip->length_ > 0)) c.Fail("the length must be above 0");
  }
  if (doc.contains("wrap")) {
    At at(c, "wrap");
    const json& w = doc["wrap"];
    std::string s = w.is_string() ? w.get<std::string>() : "";
    if (s == "once") clip->wrap_ = WrapMode::Once;
    else if (s == "loop") clip->wrap_ = WrapMode::Loop;
    else if (s == "clampForever") clip->wrap_ = WrapMode::ClampForever;
    else c.Expected("\"once\", \"loop\" or \"clampForever\"", DescribeJson(w));
  }
  if (doc.contains("tracks")) {
    At at(c, "tracks");
    const json& list = doc["tracks"];
    if (!list.is_array()) c.Expected("a list of tracks", DescribeJson(list));
    clip->tracks_.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      At atTrack(c, i);
      ReadTrack(clip->tracks_[i], list[i], c, clip->length_);
    }
  }
  if (doc.contains("events")) {
    At at(c, "events");
    const json& list = doc["events"];
    if (!list.is_array()) c.Expected("a list of events", DescribeJson(list));
    clip->events_.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      At atEvent(c, i);
      ReadEvent(clip->events_[i], list[i], c, clip->length_);
    }
    // Stable, so events at the same time keep their order in the file. Sorting moves the events,
    // and a short string may hold its characters inside itself, so a view taken before this point
    // could be left pointing at the wrong place.
    std::stable_sort(clip->events_.begin(), clip->events_.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
  }
  // String arguments view their own event's text: point them there now that the list is final.
  for (Event& e : clip->events_)
    if (std::holds_alternative<std::string_view>(e.arg)) e.arg = std::string_view(e.text);
  return clip;
}

const AnimationClip& AnimationClip::Get(std::string_view path) {
  std::string file = ClipFile(path);
  auto& cache = Cache();
  if (auto it = cache.find(file); it != cache.end()) return *it->second;
  {
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as missing and ends in
    // ContentError rather than a filesystem exception.
    if (!std::filesystem::is_regular_file(file, ec)) throw ContentError(file, "", "no such clip");
  }
  // Parsing finishes before the cache is touched, so a clip that fails to load leaves no entry
  // behind.
  auto clip = FromJson(Content::ReadJsonFile(file), file);
  return *(cache[file] = std::move(clip));
}

// The cache is asked first because a clip added in code may have no file. A file is not opened
// here, so true does not mean that it will parse.
bool AnimationClip::Exists(std::string_view path) {
  std::string file = ClipFile(path);
  if (Cache().count(file)) return true;
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

// Takes ownership of a clip, which must not be null, and names it after the last part of the path,
// as loading from a file would. If the path is already taken, the clip passed in is destroyed and
// the earlier one returned, so callers must go on with the returned reference.
const AnimationClip& AnimationClip::Add(std::string_view path, std::unique_ptr<AnimationClip> clip) {
  size_t slash = path.rfind('/');
  clip->name_ = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  auto& slot = Cache()[ClipFile(path)];
  // A clip already handed out stays alive: replacing it would leave components pointing at freed memory.
  if (slot) return *slot;
  slot = std::move(clip);
  return *slot;
}

void AnimationClip::Sample(const Track& t, float time, float* out) {
  const int n = t.count;
  const size_t keys = t.times.size();
  // hi is the first key later than time, so hi - 1 is the last one at or before it. With keys at 0
  // and 2 s, a time of 0.5 gives 1, and a time of 2 gives 2, which is past the end and holds the
  // last key.
  size_t hi = std::upper_bound(t.times.begin(), t.times.end(), time) - t.times.begin();
  if (hi == 0 || hi == keys || t.property == Property::Active) {
    // Before the first key, after the last, or a flag: hold the key at or before t.
    const float* v = &t.values[(hi == 0 ? 0 : hi - 1) * n];
    for (int k = 0; k < n; ++k) out[k] = v[k];
    return;
  }
  float t0 = t.times[hi - 1], t1 = t.times[hi];
  // With keys 10 at 0 s and 20 at 2 s, a time of 0.5 gives f = 0.25 and the value 12.5. Rotations
  // are blended as plain numbers too: 350 to 10 passes through 180 and does not take the short way
  // round.
  float f = t1 > t0 ? (time - t0) / (t1 - t0) : 1.0f;
  const float* a = &t.values[(hi - 1) * n];
  const float* b = &t.values[hi * n];
  for (int k = 0; k < n; ++k) out[k] = a[k] + (b[k] - a[k]) * f;
}

}  // namespace engine
