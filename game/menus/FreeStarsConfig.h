#pragma once
// The free-stars screen's, the rating prompt's and the reminders' settings, from
// content/data/FreeStars.json:
//
//   {"pages": {"Riziv": {"id": "...", "address": "https://..."}, "Morvask": {...}},
//    "socialApp": {"package": "com.facebook.katana", "pageLink": "https://.../{id}"},
//    "storePage": "https://...",
//    "connectivity": {"address": "https://...", "timeoutSeconds": 4},
//    "reminders": [{"id": 11223312, "delaySeconds": "86400", "text": "...",
//                   "unlessBothPagesVisited": false}, ...]}
//
// Every address is http or https: the social app's page link too, where "{id}" stands for the
// page id (the phone hands such a link to the app that claims it).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct FreeStarsConfig {
  static constexpr const char* kResource = "data/FreeStars.json";

  struct Page {
    std::string id, address;
  };
  Page riziv, morvask;
  std::string socialAppPackage, socialAppPageLink;
  std::string storePage;
  std::string connectivityAddress;
  float connectivityTimeoutSeconds = 4;

  struct Reminder {
    int id = 0;
    std::string delaySeconds, text;
    bool unlessBothPagesVisited = false;
  };
  std::vector<Reminder> reminders;

  const Page* PageNamed(const std::string& name) const;
  std::string AppLinkFor(const std::string& pageId) const;

  // Read once per content folder and kept. Throws ContentError naming the file and the field.
  static const FreeStarsConfig& Get();
  static FreeStarsConfig FromJson(const nlohmann::json& doc, const std::string& file);
};
