/*
 * Turns an animator's JSON document into a checked controller and keeps it for later lookups.
 * FromJson reads states before the default and parameters before transitions, because names are
 * resolved to indices in the lists read so far. While it works, the LoadContext's pointer is moved
 * to the value being checked, so that an error names its place. Get adds the cache around this,
 * and the FieldCodec at the end lets a component's field hold a controller by its path.
 */
#include "engine/animation/AnimatorController.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Content.h"
#include "engine/LoadContext.h"

namespace engine {
using json = nlohmann::json;

namespace {

// Keyed by full file name and never dropped, as clips are: animators point at their controller.
std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>>& Cache() {
  static std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> cache;
  return cache;
}

// The content root is part of the cache key, so the same path under another root is a separate
// controller.
std::string ControllerFile(std::string_view path) {
  return Content::Root() + "/animators/" + std::string(path) + ".json";
}

// Refuses unknown keys, so a misspelt optional key is reported instead of being quietly left out.
// j must already be known to be an object. After a failure the pointer names the bad key.
void CheckKeys(const json& j, LoadContext& c, std::initializer_list<const char*> allowed) {
  std::string base = c.pointer;
  for (auto& [key, v] : j.items()) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || key == a;
    if (!ok) {
      c.pointer = base + "/" + key;
      c.Fail("unknown key \"" + key + "\"");
    }
  }
}

// The key must be present, since reading a missing key from a const json is undefined; callers
// test with contains first. The pointer stays on the value for the caller's own errors: base
// "/states/2" and key "name" give "/states/2/name".
std::string Text(const json& j, const char* key, LoadContext& c, const std::string& base, const char* what) {
  c.pointer = base + "/" + key;
  if (!j[key].is_string()) c.Expected(what, DescribeJson(j[key]));
  return j[key].get<std::string>();
}

// Returns a reference into doc, and needs the key to be present as Text does.
const json& List(const json& doc, const char* key, LoadContext& c) {
  c.pointer = std::string("/") + key;
  if (!doc[key].is_array()) c.Expected("a list", DescribeJson(doc[key]));
  return doc[key];
}

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const json& doc, const std::string& file) {
  auto ac = std::make_unique<AnimatorController>();
  // Stands in until Get replaces it with the content path.
  ac->path_ = file;
  LoadContext c(file, false);
  if (!doc.is_object()) c.Expected("an animator {\"states\", \"parameters\", \"transitions\"}", DescribeJson(doc));
  CheckKeys(doc, c, {"states", "default", "parameters", "transitions"});
  if (!doc.contains("states")) c.Fail("an animator needs \"states\"");
  const json& states = List(doc, "states", c);
  // An Animator enters the default state without testing the index, so there must be a state to
  // enter.
  if (states.empty()) c.Fail("an animator needs at least one state");
  for (size_t i = 0; i < states.size(); ++i) {
    std::string base = "/states/" + std::to_string(i);
    c.pointer = base;
    const json& s = states[i];
    if (!s.is_object() || !s.contains("clip")) c.Expected("a state {\"name\", \"clip\"}", DescribeJson(s));
    CheckKeys(s, c, {"name", "clip"});
    State st;
    c.pointer = base + "/clip";
    FieldCodec<ClipRef>::Read(st.clip, s["clip"], c);
    // Building an Animator dereferences each state's clip, so a null one has to be stopped here.
    if (!st.clip) c.Expected("a clip", "null");
    st.name = s.contains("name") ? Text(s, "name", c, base, "a state name") : st.clip.name;
    // Looked up before the state is added, or it would find itself. Since the name falls back on
    // the clip's, two unnamed states using the same clip end up here.
    if (ac->FindState(st.name) >= 0) c.Fail("a second state named \"" + st.name + "\"");
    ac->states_.push_back(std::move(st));
  }
  if (doc.contains("default")) {
    std::string name = Text(doc, "default", c, "", "a state name");
    ac->default_ = ac->FindState(name);
    if (ac->default_ < 0) c.Fail("no state \"" + name + "\"");
  }
  if (doc.contains("parameters")) {
    const json& params = List(doc, "parameters", c);
    for (size_t i = 0; i < params.size(); ++i) {
      std::string base = "/parameters/" + std::to_string(i);
      c.pointer = base;
      const json& p = params[i];
      if (!p.is_object() || !p.contains("name") || !p.contains("type"))
        c.Expected("a parameter {\"name\", \"type\"}", DescribeJson(p));
      CheckKeys(p, c, {"name", "type", "value"});
      Parameter par;
      par.name = Text(p, "name", c, base, "a parameter name");
      std::string type = Text(p, "type", c, base, "\"bool\" or \"trigger\"");
      if (type != "bool" && type != "trigger") c.Expected("\"bool\" or \"trigger\"", DescribeJson(p["type"]));
      par.trigger = type == "trigger";
      if (p.contains("value")) {
        c.pointer = base + "/value";
        // Enabling an Animator copies starting values for triggers too, so one that began as true
        // would be set again on each enable.
        if (par.trigger) c.Fail("a trigger has no starting value");
        if (!p["value"].is_boolean()) c.Expected("true or false", DescribeJson(p["value"]));
        par.value = p["value"].get<bool>();
      }
      // Bools and triggers share one list of names, so a bool and a trigger can't have the same
      // one either.
      if (ac->FindParameter(par.name) >= 0) c.Fail("a second parameter named \"" + par.name + "\"");
      ac->parameters_.push_back(std::move(par));
    }
  }
  if (doc.contains("transitions")) {
    const json& list = List(doc, "transitions", c);
    for (size_t i = 0; i < list.size(); ++i) {
      std::string base = "/transitions/" + std::to_string(i);
      c.pointer = base;
      const json& t = list[i];
      if (!t.is_object() || !t.contains("to")) c.Expected("a transition {\"from\", \"to\", ...}", DescribeJson(t));
      CheckKeys(t, c, {"from", "to", "trigger", "bool", "value"});
      // With states Idle and Run and one bool parameter "moving", {"from": "Idle", "to": "Run",
      // "bool": "moving", "value": true} becomes from 0, to 1, parameter 0, value true.
      Transition tr;
      auto state = [&](const char* key) {
        std::string name = Text(t, key, c, base, "a state name");
        int s = ac->FindState(name);
        if (s < 0) c.Fail("no state \"" + name + "\"");
        return s;
      };
      tr.to = state("to");
      // Left out, from stays negative, which means the transition applies in whichever state is
      // current.
      if (t.contains("from")) tr.from = state("from");
      if (t.contains("trigger") && t.contains("bool")) {
        c.pointer = base;
        c.Fail("a transition takes a \"trigger\" or a \"bool\", not both");
      }
      // At most one of the two is present after the check above. With neither, the parameter stays
      // negative and the transition waits for the clip's end. The first letter of kind tells which
      // sort the named parameter must be.
      for (const char* kind : {"trigger", "bool"}) {
        if (!t.contains(kind)) continue;
        std::string name = Text(t, kind, c, base, "a parameter name");
        tr.parameter = ac->FindParameter(name);
        if (tr.parameter < 0 || ac->parameters_[tr.parameter].trigger != (kind[0] == 't'))
          c.Fail("no " + std::string(kind) + " parameter \"" + name + "\"");
      }
      if (t.contains("value")) {
        c.pointer = base + "/value";
        // Needs the parameter resolved first. It refuses a value both on a trigger and on a clip's
        // end.
        if (tr.parameter < 0 || ac->parameters_[tr.parameter].trigger) c.Fail("only a \"bool\" transition takes a value");
        if (!t["value"].is_boolean()) c.Expected("true or false", DescribeJson(t["value"]));
        tr.value = t["value"].get<bool>();
      }
      // An Animator compares from with the state that ended, so without one this transition could
      // not be taken.
      if (tr.parameter < 0 && tr.from < 0) {
        c.pointer = base;
        c.Fail("a transition on a clip's end needs a \"from\" state");
      }
      // The document's order is kept because an Animator takes the first transition that fits.
      ac->transitions_.push_back(tr);
    }
  }
  return ac;
}

const AnimatorController& AnimatorController::Get(std::string_view path) {
  std::string file = ControllerFile(path);
  auto& cache = Cache();
  if (auto it = cache.find(file); it != cache.end()) return *it->second;
  {
    // The error_code form doesn't throw, so a path that can't be looked at is reported as a
    // missing animator too.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw ContentError(file, "", "no such animator");
  }
  // Parsed before the cache is touched: a document that fails leaves no entry behind, and the next
  // Get tries again.
  auto ac = FromJson(Content::ReadJsonFile(file), file);
  ac->path_ = std::string(path);
  return *(cache[file] = std::move(ac));
}

// Doesn't parse the file, so true doesn't promise that Get will succeed.
bool AnimatorController::Exists(std::string_view path) {
  std::string file = ControllerFile(path);
  if (Cache().count(file)) return true;
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

// Exact match, or -1. FromJson uses it both to resolve names and to find duplicates.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return int(i);
  return -1;
}

// A missing animator is reported at the field that refers to it, so Exists is asked before Get. A
// null leaves the field without a controller.
void FieldCodec<const AnimatorController*>::Read(const AnimatorController*& v, const json& j, LoadContext& c) {
  v = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) c.Expected("an animator path", DescribeJson(j));
  std::string path = j.get<std::string>();
  if (!AnimatorController::Exists(path)) c.Fail("no animator \"" + path + "\" in content/animators");
  v = &AnimatorController::Get(path);  // a bad animator file names itself
}

// Gives back the path that Read takes, and null for no controller, so a written field reads back
// the same.
json FieldCodec<const AnimatorController*>::Write(const AnimatorController* const& v) {
  if (!v) return nullptr;
  return v->Path();
}

}  // namespace engine
