#pragma once
// The advertising settings of content/data/Ads.json: the game's application and placement
// identifiers on the advertising service, the tag of its log lines, and how the local stand-in
// service behaves.
//
//   {"appIds": {"ios": "...", "android": "...", "windows": "..."},
//    "placements": {"default": "...", "interstitial": "...", "rewarded": "..."},
//    "logTag": "[Ads] ",
//    "localService": {"videoAvailable": true, "loadSeconds": 0.5, "showSeconds": 5,
//                     "cardTemplate": "Ads/AdCard"}}
//
// The store key "AdsVideoAvailable" (0 or 1), when present, overrides localService.videoAvailable,
// so a player can choose "no video" without touching the game's content.
#include <nlohmann/json.hpp>
#include <string>

struct AdsConfig {
  static constexpr const char* kResource = "data/Ads.json";
  static constexpr const char* kVideoAvailableKey = "AdsVideoAvailable";

  std::string iOSAppID, androidAppID, windowsAppID;
  std::string defaultPlacement, interstitialPlacement, rewardedPlacement;  // distinct, not empty
  std::string logTag;

  struct Local {
    bool videoAvailable = true;
    float loadSeconds = 0.5f;  // real seconds from a load to "ready"
    float showSeconds = 5;     // real seconds the card stays up; then the view counts as completed
    std::string cardTemplate;  // empty: no card even where cards are drawn
  } local;

  // Read once per content folder and kept. Throws ContentError naming the file and the field.
  static const AdsConfig& Get();
  static AdsConfig FromJson(const nlohmann::json& doc, const std::string& file);
};
