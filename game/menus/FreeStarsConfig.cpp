/*
 * Turns the free-stars JSON into a checked FreeStarsConfig and keeps one copy of it. Get reads the
 * file under the current content root and hands it to FromJson, which pulls the fields out through
 * Reader. The path of a field is passed along with each request, so the first wrong or missing
 * value ends the load with a ContentError pointing at it. Callers then look up pages by name and
 * build app links from the result.
 */
#include "game/menus/FreeStarsConfig.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Content.h"
#include "engine/FieldCodec.h"
#include "engine/PhoneServices.h"

using engine::ContentError;
using nlohmann::json;

namespace {

// The checks stack up: Address calls Text and Text calls Get, so an address is also checked for
// presence, type and emptiness. Only a reference to the file name is held, and Get and Object
// return references into the parsed document, so both must outlive their use here.
struct Reader {
  const std::string& file;

  const json& Get(const json& parent, const std::string& key, const std::string& at) const {
    auto it = parent.find(key);
    if (it == parent.end()) throw ContentError(file, at + "/" + key, "missing");
    return *it;
  }
  const json& Object(const json& parent, const std::string& key, const std::string& at) const {
    const json& v = Get(parent, key, at);
    if (!v.is_object()) throw ContentError(file, at + "/" + key, "expected an object, found " + engine::DescribeJson(v));
    return v;
  }
  std::string Text(const json& parent, const std::string& key, const std::string& at) const {
    const json& v = Get(parent, key, at);
    if (!v.is_string()) throw ContentError(file, at + "/" + key, "expected a string, found " + engine::DescribeJson(v));
    if (v.get<std::string>().empty()) throw ContentError(file, at + "/" + key, "must not be empty");
    return v.get<std::string>();
  }
  std::string Address(const json& parent, const std::string& key, const std::string& at) const {
    std::string a = Text(parent, key, at);
    if (!engine::PhoneServices::IsWebAddress(a))
      throw ContentError(file, at + "/" + key, "expected an http or https address, found \"" + a + "\"");
    return a;
  }
};

}  // namespace

// Matches the exact spelling and returns null for any other name. The pointer leads into this
// config and is good only as long as the config lives.
const FreeStarsConfig::Page* FreeStarsConfig::PageNamed(const std::string& name) const {
  return name == "Riziv" ? &riziv : name == "Morvask" ? &morvask : nullptr;
}

std::string FreeStarsConfig::AppLinkFor(const std::string& pageId) const {
  std::string link = socialAppPageLink;
  // Only the first {id} is replaced, 4 being its length: "page/{id}" with the id "42" becomes
  // "page/42".
  if (size_t at = link.find("{id}"); at != std::string::npos) link.replace(at, 4, pageId);
  return link;
}

FreeStarsConfig FreeStarsConfig::FromJson(const json& doc, const std::string& file) {
  if (!doc.is_object()) throw ContentError(file, "", "expected an object, found " + engine::DescribeJson(doc));
  Reader r{file};
  // Filled locally and returned only at the end, so a throw on the way leaves no half-read config
  // behind.
  FreeStarsConfig c;
  const json& pages = r.Object(doc, "pages", "");
  // Both pages have the same shape, so the name serves as the JSON key and the pointer says which
  // member to fill.
  for (auto [name, page] : {std::pair{"Riziv", &c.riziv}, std::pair{"Morvask", &c.morvask}}) {
    const std::string at = std::string("/pages/") + name;
    const json& p = r.Object(pages, name, "/pages");
    page->id = r.Text(p, "id", at);
    page->address = r.Address(p, "address", at);
  }
  const json& app = r.Object(doc, "socialApp", "");
  c.socialAppPackage = r.Text(app, "package", "/socialApp");
  c.socialAppPageLink = r.Address(app, "pageLink", "/socialApp");
  // Without the placeholder AppLinkFor would return the same link for every page.
  if (c.socialAppPageLink.find("{id}") == std::string::npos)
    throw ContentError(file, "/socialApp/pageLink", "has no \"{id}\" for the page id");
  c.storePage = r.Address(doc, "storePage", "");

  const json& net = r.Object(doc, "connectivity", "");
  c.connectivityAddress = r.Address(net, "address", "/connectivity");
  const json& timeout = r.Get(net, "timeoutSeconds", "/connectivity");
  // The type test comes first, since get<double>() throws its own error on a value that is not a
  // number. Zero is refused, 60 is still accepted.
  if (!timeout.is_number() || !std::isfinite(timeout.get<double>()) || timeout.get<double>() <= 0 ||
      timeout.get<double>() > 60)
    throw ContentError(file, "/connectivity/timeoutSeconds",
                       "expected seconds above 0 and at most 60, found " + engine::DescribeJson(timeout));
  c.connectivityTimeoutSeconds = timeout.get<float>();

  const json& list = r.Get(doc, "reminders", "");
  if (!list.is_array()) throw ContentError(file, "/reminders", "expected a list, found " + engine::DescribeJson(list));
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string at = "/reminders/" + std::to_string(i);
    const json& e = list[i];
    if (!e.is_object()) throw ContentError(file, at, "expected an object, found " + engine::DescribeJson(e));
    Reminder m;
    const json& id = r.Get(e, "id", at);
    // The range is tested in long long before the value is narrowed to int; 2147483647 is the
    // largest a 32-bit int holds.
    if (!id.is_number_integer() || id.get<long long>() < 0 || id.get<long long>() > 2147483647)
      throw ContentError(file, at + "/id", "expected a whole number from 0, found " + engine::DescribeJson(id));
    m.id = id.get<int>();
    m.delaySeconds = r.Text(e, "delaySeconds", at);
    // Stays text, but digits only: "86400" passes, "-5" and "1.5" do not. Text has already refused
    // an empty string, which all_of would let through. Ten digits can still exceed a 32-bit int.
    if (m.delaySeconds.size() > 10 || !std::all_of(m.delaySeconds.begin(), m.delaySeconds.end(), ::isdigit))
      throw ContentError(file, at + "/delaySeconds", "expected whole seconds as text, found \"" + m.delaySeconds + "\"");
    m.text = r.Text(e, "text", at);
    const json& unless = r.Get(e, "unlessBothPagesVisited", at);
    if (!unless.is_boolean())
      throw ContentError(file, at + "/unlessBothPagesVisited", "expected true or false, found " + engine::DescribeJson(unless));
    m.unlessBothPagesVisited = unless.get<bool>();
    c.reminders.push_back(std::move(m));
  }
  return c;
}

const FreeStarsConfig& FreeStarsConfig::Get() {
  static std::optional<FreeStarsConfig> cached;
  static std::string cachedRoot;
  const std::string& root = engine::Content::Root();
  // Read again only when the content root changes. cachedRoot is set last, so after a throw the
  // next call tries again. A reload overwrites the same object, so config references handed out
  // earlier stay valid but then show the new values.
  if (!cached || cachedRoot != root) {
    const std::string file = root + "/" + kResource;
    cached = FromJson(engine::Content::ReadJsonFile(file), file);
    cachedRoot = root;
  }
  return *cached;
}
