/*
 * Turns JSON files into trees of scene objects, caches them and makes copies. Template and
 * SceneRoots build a whole tree through ContentBuilder::Node while references between objects are
 * only collected in the LoadContext, and ResolveRefs binds them once every target exists. CopyTree
 * and CopyTrees work in two passes: they copy the nodes, then redirect fields that pointed inside
 * the original. Everything shares one State, including the list of copies in progress, so one copy
 * must finish before the next starts.
 */
#include "engine/Content.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <algorithm>

#include "engine/ClassInfo.h"
#include "engine/ComponentTypes.h"
#include "engine/FieldCodec.h"
#include "engine/JsonReader.h"
#include "engine/Layers.h"
#include "engine/Scenes.h"
#include "engine/physics/LayerCollisions.h"

#ifndef ZORVIK_CONTENT_DIR
// Used when the build defines no path; being relative, it depends on the working directory.
#define ZORVIK_CONTENT_DIR "content"
#endif

namespace engine {
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
struct State {
  std::string root = ZORVIK_CONTENT_DIR;
  // Owns the originals. A reference returned by Template stays valid until ClearCache.
  std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> templates;
  // These raw pointers are owned too: ClearCache deletes them.
  std::map<std::string, std::vector<SceneObject*>, std::less<>> scenes;
  std::set<std::string, std::less<>> loading;  // catches a template that contains itself
  // Raised at the start of each copy, so marks left on originals by earlier copies stop matching
  // and need no clearing.
  unsigned cloneEpoch = 0;
  // The copies of the current run in order of creation; an original's cloneIndex_ is its copy's
  // place here.
  std::vector<SceneObject*> clones;
};
State& S() {
  static State s;
  return s;
}

}  // namespace

// Builds object trees from nodes. A friend of SceneObject, through Content.
class ContentBuilder {
 public:
  static SceneObject* Node(const json& node, LoadContext& c);
  static void ResolveRefs(LoadContext& c, SceneObject* templateRoot, const std::vector<SceneObject*>* sceneRoots);
  static void ApplyCommon(SceneObject* o, const json& node, LoadContext& c, bool isOverride);
  static void AddComponents(SceneObject* o, const json& list, LoadContext& c);
  static void ApplyFields(Component* comp, const json& fields, LoadContext& c, bool allowType);
  static SceneObject* CopyNode(const SceneObject& src);

  // Maps the objects of the tree being copied to their copies.
  class TreeMap : public CloneMap {
   public:
    SceneObject* Map(SceneObject* o) const override {
      // A matching epoch means o was copied in this run. Null and objects outside the copied tree
      // come back as they are: when A with its child B is copied, a field pointing at B moves to
      // B's copy, while one pointing at an outside C stays on C.
      return o && o->cloneEpoch_ == S().cloneEpoch ? S().clones[o->cloneIndex_] : o;
    }
  };
};

// ---- reading files ----

json Content::ReadJsonFile(const std::string& file) { return JsonReader::ReadFile(file); }

static std::string Join(const std::string& a, const std::string& b) { return a + "/" + b; }

// Stops at a key that is not in the list, so a misspelt key is reported at its own place rather
// than ignored.
static void CheckKeys(const json& node, LoadContext& c, std::initializer_list<const char*> allowed) {
  for (auto& [key, v] : node.items()) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || key == a;
    if (!ok) {
      std::string base = c.pointer;
      c.pointer = base + "/" + key;
      c.Fail("unknown key \"" + key + "\"");
    }
  }
}

// Writes each key into the component through its registered field. allowType is for component
// nodes, where "type" sits beside the fields; in an override the class name is the outer key, so
// "type" would have to be a real field.
void ContentBuilder::ApplyFields(Component* comp, const json& fields, LoadContext& c, bool allowType) {
  std::string base = c.pointer;
  for (auto& [key, v] : fields.items()) {
    c.pointer = base + "/" + key;
    if (allowType && key == "type") continue;
    if (key == "enabled") {
      if (!v.is_boolean()) c.Expected("true or false", DescribeJson(v));
      // Written directly rather than through SetEnabled, so loading runs no enable or disable
      // callback. The key is taken before the field lookup, so a registered field of this name
      // would not be reached.
      comp->enabled_ = v.get<bool>();
      continue;
    }
    const FieldInfo* f = comp->Class().FindField(key);
    // The code relies on Fail and Expected not returning: the next line uses f without another
    // test.
    if (!f) c.Fail("component " + comp->Class().name + " has no field \"" + key + "\"");
    f->read(*comp, v, c);
  }
  c.pointer = base;
}

void ContentBuilder::AddComponents(SceneObject* o, const json& list, LoadContext& c) {
  std::string base = c.pointer;
  if (!list.is_array()) c.Expected("a list of components", DescribeJson(list));
  for (size_t i = 0; i < list.size(); ++i) {
    c.pointer = base + "/" + std::to_string(i);
    const json& cj = list[i];
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
      c.Expected("a component {\"type\": \"Class\", ...}", DescribeJson(cj));
    std::string type = cj["type"].get<std::string>();
    const ClassInfo* info = ComponentTypes::Find(type);
    if (!info) {
      c.pointer += "/type";
      c.Fail("unknown component \"" + type + "\"");
    }
    // Only default-constructible classes have a create function.
    if (!info->create) c.Fail("component " + type + " cannot be made from content");
    Component* comp = info->create();
    // Must come before ApplyFields, which looks fields up through comp->Class(), and a newly made
    // component has no class set yet.
    o->AddComponent(comp, *info);
    ApplyFields(comp, cj, c, true);
  }
  c.pointer = base;
}

// Applies only the keys that are present, so a node made from a template keeps the template's
// other values and an override changes just what it names.
void ContentBuilder::ApplyCommon(SceneObject* o, const json& node, LoadContext& c, bool isOverride) {
  std::string base = c.pointer;
  auto at = [&](const char* key) { c.pointer = base + "/" + key; };
  if (node.contains("name")) {
    at("name");
    if (!node["name"].is_string()) c.Expected("a name", DescribeJson(node["name"]));
    o->name = node["name"].get<std::string>();
  }
  if (node.contains("tag")) {
    at("tag");
    if (!node["tag"].is_string()) c.Expected("a tag", DescribeJson(node["tag"]));
    o->tag = node["tag"].get<std::string>();
  }
  if (node.contains("layer")) {
    at("layer");
    if (!node["layer"].is_string()) c.Expected("a layer name", DescribeJson(node["layer"]));
    // Content names layers by text; a negative index means the name is unknown.
    int layer = Layers::Index(node["layer"].get<std::string>());
    if (layer < 0) c.Fail("unknown layer \"" + node["layer"].get<std::string>() + "\" (see layers.json)");
    o->layer = layer;
  }
  if (node.contains("active")) {
    at("active");
    if (!node["active"].is_boolean()) c.Expected("true or false", DescribeJson(node["active"]));
    o->activeSelf_ = node["active"].get<bool>();
  }
  if (node.contains("persistent") && !isOverride) {
    at("persistent");
    if (!node["persistent"].is_boolean()) c.Expected("true or false", DescribeJson(node["persistent"]));
    o->persistent_ = node["persistent"].get<bool>();
  }
  if (node.contains("position")) {
    at("position");
    FieldCodec<Vector3>::Read(o->localPosition_, node["position"], c);
  }
  if (node.contains("rotation")) {
    at("rotation");
    // Content gives Euler angles and the object stores a quaternion. Reading starts from a fresh
    // vector, so nothing of a template's own rotation is mixed in.
    Vector3 e;
    FieldCodec<Vector3>::Read(e, node["rotation"], c);
    o->localRotation_ = Quaternion::Euler(e);
  }
  if (node.contains("scale")) {
    at("scale");
    FieldCodec<Vector3>::Read(o->localScale_, node["scale"], c);
  }
  // The pose fields above are written directly, so the object is told once here, whether or not
  // any of them changed.
  o->PoseMoved();
  c.pointer = base;
}

// Builds one node and all below it. The order decides which value wins: the template copy first,
// then the node's own values, its added components and children, and the overrides last, so an
// override path can also reach a child this node added.
SceneObject* ContentBuilder::Node(const json& node, LoadContext& c) {
  std::string base = c.pointer;
  if (!node.is_object()) c.Expected("an object node", DescribeJson(node));
  SceneObject* o = nullptr;
  if (node.contains("template")) {
    CheckKeys(node, c, {"template", "name", "tag", "layer", "active", "persistent", "position", "rotation",
                        "scale", "components", "children", "overrides"});
    c.pointer = base + "/template";
    if (!node["template"].is_string()) c.Expected("a template path", DescribeJson(node["template"]));
    std::string path = node["template"].get<std::string>();
    // Tested here so that the error points at this node; Template would name only the file it
    // could not find.
    if (!Content::HasTemplate(path)) c.Fail("no template \"" + path + "\" in content/templates");
    // Template may load a file whose nodes copy further templates. That is finished before
    // CopyTree begins, so the nested copies do not disturb this one's epoch or list.
    o = Content::CopyTree(Content::Template(path));
    c.pointer = base;
  } else {
    // "overrides" is missing from this list, so it is refused on a node without a template.
    CheckKeys(node, c, {"name", "tag", "layer", "active", "persistent", "position", "rotation", "scale",
                        "components", "children"});
    if (!node.contains("name")) c.Fail("an object needs a \"name\"");
    o = new SceneObject();
  }
  std::unique_ptr<SceneObject> guard(o);  // freed if the content is bad
  ApplyCommon(o, node, c, false);
  if (node.contains("components")) {
    c.pointer = base + "/components";
    AddComponents(o, node["components"], c);
  }
  if (node.contains("children")) {
    c.pointer = base + "/children";
    const json& kids = node["children"];
    if (!kids.is_array()) c.Expected("a list of child nodes", DescribeJson(kids));
    for (size_t i = 0; i < kids.size(); ++i) {
      c.pointer = base + "/children/" + std::to_string(i);
      SceneObject* child = Node(kids[i], c);
      child->SetParent(o, false);
    }
  }
  if (node.contains("overrides")) {
    c.pointer = base + "/overrides";
    const json& list = node["overrides"];
    if (!list.is_array()) c.Expected("a list of overrides", DescribeJson(list));
    for (size_t i = 0; i < list.size(); ++i) {
      std::string ob = base + "/overrides/" + std::to_string(i);
      c.pointer = ob;
      const json& ov = list[i];
      if (!ov.is_object() || !ov.contains("path") || !ov["path"].is_string())
        c.Expected("an override {\"path\": \"Child\", ...}", DescribeJson(ov));
      CheckKeys(ov, c, {"path", "name", "tag", "layer", "active", "position", "rotation", "scale", "components"});
      std::string path = ov["path"].get<std::string>();
      // An empty path means the node itself.
      SceneObject* target = path.empty() ? o : o->FindChild(path);
      if (!target) {
        c.pointer = ob + "/path";
        c.Fail("the template has no child \"" + path + "\"");
      }
      ApplyCommon(target, ov, c, true);
      if (ov.contains("components")) {
        const json& comps = ov["components"];
        c.pointer = ob + "/components";
        // Here components are keyed by class rather than listed: an override sets fields on
        // components that exist and cannot add one.
        if (!comps.is_object()) c.Expected("{\"Class\": {field: value}}", DescribeJson(comps));
        for (auto& [type, fields] : comps.items()) {
          c.pointer = ob + "/components/" + type;
          Component* comp = target->GetComponent(type);
          if (!comp) c.Fail("the object \"" + target->Path() + "\" has no component " + type);
          if (!fields.is_object()) c.Expected("{field: value}", DescribeJson(fields));
          ApplyFields(comp, fields, c, false);
        }
      }
    }
  }
  c.pointer = base;
  // Ownership passes to the caller, now that nothing more can fail.
  return guard.release();
}

// Runs after the whole tree is built, so a reference may point to an object that comes later in
// the file. In a template, paths start below its root and an empty path is the root itself; in a
// scene, the first part names one of the roots.
void ContentBuilder::ResolveRefs(LoadContext& c, SceneObject* templateRoot, const std::vector<SceneObject*>* roots) {
  for (auto& r : c.Refs()) {
    c.pointer = r.pointer;
    SceneObject* target = nullptr;
    if (templateRoot) {
      target = r.path.empty() ? templateRoot : templateRoot->FindChild(r.path);
    } else {
      std::string_view p = r.path;
      size_t slash = p.find('/');
      // "Canvas/Panel/Ok" has its slash at 6, giving first = "Canvas" and the rest "Panel/Ok".
      // Without a slash, npos makes first the whole path.
      std::string_view first = p.substr(0, slash);
      for (SceneObject* root : *roots)
        if (root->name == first) {
          target = slash == std::string_view::npos ? root : root->FindChild(p.substr(slash + 1));
          // Roots may share a name: one that lacks the rest of the path is passed over and the
          // next is tried.
          if (target) break;
        }
    }
    if (!target) c.Fail("no object at \"" + r.path + "\" for this reference");
    try {
      r.assign(target);
    } catch (const std::runtime_error& e) {
      // The error is raised again through Fail so that it carries the place of the reference in
      // the file.
      c.Fail(std::string(e.what()) + " (\"" + r.path + "\")");
    }
  }
  c.Refs().clear();
}

// ---- the cache ----

std::string Content::DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* d = std::getenv("ZORVIK_CONTENT"); d && *d) return d;
  return ZORVIK_CONTENT_DIR;
}

void Content::SetRoot(const std::string& dir) {
  // Cached trees come from the old directory and hold layer numbers looked up in its table, so
  // they go before the tables are reloaded.
  ClearCache();
  S().root = dir;
  Layers::Load(dir);
  LayerCollisions::Load(dir);
  Scenes::LoadBuildList(dir);
}

const std::string& Content::Root() { return S().root; }

static std::string TemplateFile(std::string_view path) {
  return Join(S().root, "templates/" + std::string(path) + ".json");
}

bool Content::HasTemplate(std::string_view path) {
  // A cached template needs no disk access. Otherwise only the file's existence is tested, not
  // whether it parses, and a file system error gives false instead of an exception.
  if (S().templates.count(path)) return true;
  std::error_code ec;
  return fs::is_regular_file(TemplateFile(path), ec);
}

bool TemplateExists(const std::string& path) { return Content::HasTemplate(path); }

const SceneObject& Content::Template(std::string_view path) {
  State& s = S();
  if (auto it = s.templates.find(path); it != s.templates.end()) return *it->second;
  std::string file = TemplateFile(path);
  // The path stays marked while its file is being built. If A uses B and B uses A, the second
  // request for A ends here instead of recursing without end.
  if (s.loading.count(path)) throw ContentError(file, "", "the template contains itself");
  {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) throw ContentError(file, "", "no such template");
  }
  s.loading.insert(std::string(path));
  struct Unmark {
    std::string p;
    // Runs on exceptions too; a mark left behind would make a template that failed once seem to
    // contain itself on the next try.
    ~Unmark() { S().loading.erase(p); }
  } unmark{std::string(path)};
  json doc = ReadJsonFile(file);
  LoadContext c(file, true);
  std::unique_ptr<SceneObject> root(ContentBuilder::Node(doc, c));
  // Holds this file's references only: those of a nested template were bound when it was loaded
  // and redirected when it was copied.
  ContentBuilder::ResolveRefs(c, root.get(), nullptr);
  // The entry is made only after everything has succeeded, so a failed load leaves nothing in the
  // cache.
  auto& slot = s.templates[std::string(path)];
  slot = std::move(root);
  return *slot;
}

const std::vector<SceneObject*>& Content::SceneRoots(std::string_view name) {
  State& s = S();
  // The roots are loaded once and stay owned by the cache; callers must not delete them.
  if (auto it = s.scenes.find(name); it != s.scenes.end()) return it->second;
  std::string file = Join(s.root, "scenes/" + std::string(name) + ".json");
  json doc = ReadJsonFile(file);
  LoadContext c(file, false);
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    c.pointer = "/objects";
    c.Expected("a list of object nodes", doc.is_object() && doc.contains("objects") ? DescribeJson(doc["objects"]) : "nothing");
  }
  CheckKeys(doc, c, {"objects"});
  // Frees the roots already built if a later node or a reference fails, while roots is the plain
  // list that is searched and cached.
  std::vector<std::unique_ptr<SceneObject>> owned;
  std::vector<SceneObject*> roots;
  for (size_t i = 0; i < doc["objects"].size(); ++i) {
    c.pointer = "/objects/" + std::to_string(i);
    owned.emplace_back(ContentBuilder::Node(doc["objects"][i], c));
    roots.push_back(owned.back().get());
  }
  ContentBuilder::ResolveRefs(c, nullptr, &roots);
  // From here the cache is responsible for the roots.
  for (auto& o : owned) o.release();
  return s.scenes[std::string(name)] = std::move(roots);
}

std::optional<std::string> Content::Text(std::string_view path) {
  // The order is the priority: "intro" finds intro.xml before intro.txt. The empty extension comes
  // last and serves paths that already carry their own.
  for (const char* ext : {".xml", ".txt", ".json", ""}) {
    std::string file = Join(S().root, "text/" + std::string(path) + ext);
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
  }
  return std::nullopt;
}

std::vector<std::string> Content::TemplatePaths() {
  std::vector<std::string> out;
  fs::path base = fs::path(S().root) / "templates";
  std::error_code ec;
  if (!fs::is_directory(base, ec)) return out;
  for (auto& e : fs::recursive_directory_iterator(base))
    if (e.is_regular_file() && e.path().extension() == ".json") {
      // templates/enemies/Tank.json becomes "enemies/Tank", the form Template accepts, with
      // forward slashes on every platform.
      std::string rel = fs::relative(e.path(), base).replace_extension("").generic_string();
      out.push_back(rel);
    }
  // Directory iteration has no fixed order, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

// Ends the life of every original, so results of Template and SceneRoots must not be used
// afterwards. Copies are separate objects and remain.
void Content::ClearCache() {
  State& s = S();
  s.templates.clear();
  for (auto& [name, roots] : s.scenes)
    for (SceneObject* r : roots) delete r;
  s.scenes.clear();
}

// ---- copying ----

SceneObject* ContentBuilder::CopyNode(const SceneObject& src) {
  State& s = S();
  auto* o = new SceneObject(src.name);
  o->tag = src.tag;
  o->layer = src.layer;
  o->localPosition_ = src.localPosition_;
  o->localRotation_ = src.localRotation_;
  o->localScale_ = src.localScale_;
  o->activeSelf_ = src.activeSelf_;
  o->persistent_ = src.persistent_;
  src.cloneEpoch_ = s.cloneEpoch;
  // Taken before the push, so it is the index the copy is about to get: 0 for the first node of a
  // run.
  src.cloneIndex_ = int(s.clones.size());
  s.clones.push_back(o);
  for (Component* c : src.Components()) {
    if (c->Destroyed()) continue;
    // Only copy-constructible classes have a clone function.
    if (!c->Class().clone) throw std::logic_error("component " + c->Class().name + " cannot be copied");
    // Component's copy constructor carries over just the enabled flag, so the clone begins as not
    // created, not started and not live. Its object references still point at the originals until
    // RemapCopies.
    o->AddComponent(c->Class().clone(*c), c->Class());
  }
  for (SceneObject* child : src.Children()) {
    if (child->Destroyed()) continue;
    SceneObject* cc = CopyNode(*child);
    // Both ends of the link are set here, and children keep the original's order.
    cc->parent_ = o;
    o->children_.push_back(cc);
  }
  return o;
}

static void RemapCopies() {
  // A separate pass, because a field may refer to an object copied after its owner; the map is
  // complete only when all nodes exist.
  ContentBuilder::TreeMap map;
  for (SceneObject* o : S().clones)
    for (Component* c : o->Components())
      for (const FieldInfo& f : c->Class().fields)
        if (f.remap) f.remap(*c, map);
}

SceneObject* Content::CopyTree(const SceneObject& original) {
  State& s = S();
  // Must precede CopyNode. If the last copy used epoch 4, this one marks with 5, and objects still
  // marked 4 count as outside the tree.
  ++s.cloneEpoch;
  s.clones.clear();
  SceneObject* root = ContentBuilder::CopyNode(original);
  RemapCopies();
  return root;
}

std::vector<SceneObject*> Content::CopyTrees(const std::vector<SceneObject*>& originals) {
  State& s = S();
  ++s.cloneEpoch;
  s.clones.clear();
  std::vector<SceneObject*> roots;
  // All roots share one epoch and one list, so a reference from one root's tree into another's is
  // redirected too; separate CopyTree calls would leave it on the original.
  for (const SceneObject* o : originals) roots.push_back(ContentBuilder::CopyNode(*o));
  RemapCopies();
  return roots;
}

}  // namespace engine
