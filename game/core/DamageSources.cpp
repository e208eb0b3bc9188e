/*
 * Turns the JSON table of damage sources into named profiles, kept in one static map and shared by
 * all who ask. The first Get runs Load, which checks the entries as it reads them and throws a
 * ContentError with the file and the path of the bad field; Find then searches a profile by
 * collider tag. Plane values are kept as pointers to Zorvik's statics, so an upgrade made after
 * loading changes the damage of the next hit.
 */
#include "game/core/DamageSources.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Content.h"
#include "engine/FieldCodec.h"
#include "engine/LoadContext.h"
#include "game/player/Zorvik.h"

using engine::ContentError;
using nlohmann::json;

namespace {
// The transparent std::less<> lets Get look up a string_view without building a string.
std::optional<std::map<std::string, DamageSources::Profile, std::less<>>> profiles;

const int* PlaneValue(std::string_view name) {
  struct Named {
    std::string_view name;
    const int* value;
  };
  static const Named values[] = {
      {"mainGunDamage", &Zorvik::mainGunDamage}, {"wingGunDamage", &Zorvik::wingGunDamage},
      {"sideGunDamage", &Zorvik::sideGunDamage}, {"bombDamage", &Zorvik::bombDamage},
      {"teslaDamage", &Zorvik::teslaDamage},     {"laserDamage", &Zorvik::laserDamage},
      {"bladesDamage", &Zorvik::bladesDamage},
  };
  for (const Named& n : values)
    if (n.name == name) return n.value;
  return nullptr;
}

bool Flag(const json& entry, const char* key, const std::string& file, const std::string& at) {
  auto it = entry.find(key);
  // A missing flag means false, but one of another type is an error, so the text "true" is
  // refused.
  if (it == entry.end()) return false;
  if (!it->is_boolean()) throw ContentError(file, at + "/" + key, "expected true or false, found " + engine::DescribeJson(*it));
  return it->get<bool>();
}

void Load() {
  const std::string file = engine::Content::Root() + "/" + DamageSources::kResource;
  const json doc = engine::Content::ReadJsonFile(file);
  auto all = doc.find("profiles");
  if (all == doc.end() || !all->is_object())
    throw ContentError(file, "/profiles", "expected an object of profiles, found " +
                                              (all == doc.end() ? std::string("nothing") : engine::DescribeJson(*all)));
  profiles.emplace();
  for (auto p = all->begin(); p != all->end(); ++p) {
    const std::string at = "/profiles/" + p.key();
    if (!p->is_array()) throw ContentError(file, at, "expected a list of sources, found " + engine::DescribeJson(*p));
    DamageSources::Profile& out = (*profiles)[p.key()];
    for (size_t i = 0; i < p->size(); ++i) {
      const json& e = (*p)[i];
      const std::string here = at + "/" + std::to_string(i);
      // The order of the tests matters: a const json may only be indexed by a key it holds.
      if (!e.is_object() || !e.contains("tag") || !e["tag"].is_string())
        throw ContentError(file, here + "/tag", "expected a tag name");
      DamageSource s;
      s.tag = e["tag"].get<std::string>();
      // A missing damage stays null and ends in the error below, as does 12.5, which is no
      // integer.
      const json* d = e.contains("damage") ? &e["damage"] : nullptr;
      if (d && d->is_string()) {
        s.planeValue = PlaneValue(d->get<std::string>());
        if (!s.planeValue) throw ContentError(file, here + "/damage", "no plane value \"" + d->get<std::string>() + "\"");
      } else if (d && d->is_number_integer()) {
        s.fixed = d->get<int>();
      } else {
        throw ContentError(file, here + "/damage",
                           "expected a plane value name or a whole number, found " + (d ? engine::DescribeJson(*d) : "nothing"));
      }
      s.bulletOff = Flag(e, "bulletOff", file, here);
      s.shieldHit = Flag(e, "shieldHit", file, here);
      s.continuous = Flag(e, "continuous", file, here);
      out.push_back(std::move(s));
    }
  }
}
}  // namespace

const DamageSources::Profile& DamageSources::Get(std::string_view profile) {
  if (!profiles) Load();
  auto it = profiles->find(profile);
  if (it == profiles->end())
    throw ContentError(engine::Content::Root() + "/" + kResource, "/profiles",
                       "no profile \"" + std::string(profile) + "\"");
  return it->second;
}

const DamageSource* DamageSources::Find(const Profile& profile, std::string_view tag) {
  // With two entries for one tag the first in the file's list wins.
  for (const DamageSource& s : profile)
    if (s.tag == tag) return &s;
  return nullptr;
}

// References from Get die here, so whoever holds one must fetch it again; the next Get reads the
// file anew.
void DamageSources::ResetStatics() { profiles.reset(); }
