/*
 * Turns the advertising JSON into a checked AdsConfig, or throws a ContentError at the first field
 * that fails. FromJson goes through the document section by section with Reader, whose methods
 * look up a key, check its type and only then convert it. Get feeds the file through FromJson and
 * keeps the result until the content root changes.
 */
#include "game/menus/AdsConfig.h"

#include <cmath>
#include <optional>

#include "engine/Content.h"
#include "engine/FieldCodec.h"
#include "engine/LoadContext.h"

using engine::ContentError;
using nlohmann::json;

namespace {

// Keeps only a reference to the file name, so it must not outlive the caller's string. The
// argument at is the parent's path, empty at the top: "/appIds" with key "ios" is reported as
// "/appIds/ios".
struct Reader {
  const std::string& file;

  // The result refers into parent, so it is valid only while the document lives.
  const json& Object(const json& parent, const std::string& key, const std::string& at) const {
    auto it = parent.find(key);
    if (it == parent.end()) throw ContentError(file, at + "/" + key, "missing");
    if (!it->is_object()) throw ContentError(file, at + "/" + key, "expected an object, found " + engine::DescribeJson(*it));
    return *it;
  }

  std::string Text(const json& parent, const std::string& key, const std::string& at, bool allowEmpty) const {
    auto it = parent.find(key);
    if (it == parent.end()) throw ContentError(file, at + "/" + key, "missing");
    if (!it->is_string()) throw ContentError(file, at + "/" + key, "expected a string, found " + engine::DescribeJson(*it));
    if (!allowEmpty && it->get<std::string>().empty()) throw ContentError(file, at + "/" + key, "must not be empty");
    return it->get<std::string>();
  }

  bool Flag(const json& parent, const std::string& key, const std::string& at) const {
    auto it = parent.find(key);
    if (it == parent.end()) throw ContentError(file, at + "/" + key, "missing");
    if (!it->is_boolean()) throw ContentError(file, at + "/" + key, "expected true or false, found " + engine::DescribeJson(*it));
    return it->get<bool>();
  }

  float Seconds(const json& parent, const std::string& key, const std::string& at) const {
    auto it = parent.find(key);
    if (it == parent.end()) throw ContentError(file, at + "/" + key, "missing");
    // The type test comes first because get<double> on a string would throw the JSON library's own
    // exception, without file or field. Zero is accepted.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0)
      throw ContentError(file, at + "/" + key, "expected a number of seconds from 0, found " + engine::DescribeJson(*it));
    return it->get<float>();
  }
};

}  // namespace

AdsConfig AdsConfig::FromJson(const json& doc, const std::string& file) {
  if (!doc.is_object()) throw ContentError(file, "", "expected an object, found " + engine::DescribeJson(doc));
  Reader r{file};
  AdsConfig c;
  const json& apps = r.Object(doc, "appIds", "");
  c.iOSAppID = r.Text(apps, "ios", "/appIds", true);
  // Of the three application identifiers only this one must not be empty; the others must be
  // present but may be "".
  c.androidAppID = r.Text(apps, "android", "/appIds", false);
  c.windowsAppID = r.Text(apps, "windows", "/appIds", true);

  const json& places = r.Object(doc, "placements", "");
  c.defaultPlacement = r.Text(places, "default", "/placements", false);
  c.interstitialPlacement = r.Text(places, "interstitial", "/placements", false);
  c.rewardedPlacement = r.Text(places, "rewarded", "/placements", false);
  // Readiness is kept per identifier, so two placements sharing one would share it.
  if (c.interstitialPlacement == c.defaultPlacement)
    throw ContentError(file, "/placements/interstitial", "the same identifier as the default placement");
  if (c.rewardedPlacement == c.defaultPlacement || c.rewardedPlacement == c.interstitialPlacement)
    throw ContentError(file, "/placements/rewarded", "the same identifier as another placement");

  c.logTag = r.Text(doc, "logTag", "", true);

  const json& local = r.Object(doc, "localService", "");
  c.local.videoAvailable = r.Flag(local, "videoAvailable", "/localService");
  c.local.loadSeconds = r.Seconds(local, "loadSeconds", "/localService");
  c.local.showSeconds = r.Seconds(local, "showSeconds", "/localService");
  c.local.cardTemplate = r.Text(local, "cardTemplate", "/localService", true);
  // An empty name skips the lookup, since it means no card.
  if (!c.local.cardTemplate.empty() && !engine::Content::HasTemplate(c.local.cardTemplate))
    throw ContentError(file, "/localService/cardTemplate", "no template \"" + c.local.cardTemplate + "\"");
  return c;
}

const AdsConfig& AdsConfig::Get() {
  static std::optional<AdsConfig> cached;
  static std::string cachedRoot;
  const std::string& root = engine::Content::Root();
  if (!cached || cachedRoot != root) {
    const std::string file = root + "/" + kResource;
    // If reading or checking throws, cached and cachedRoot keep their old values and the next call
    // tries again. After a change of root the new values replace the old ones in place, so
    // references handed out earlier see them too.
    cached = FromJson(engine::Content::ReadJsonFile(file), file);
    cachedRoot = root;
  }
  return *cached;
}
