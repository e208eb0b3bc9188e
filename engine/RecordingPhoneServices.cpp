/*
 * Answers phone requests at once and writes them to lists instead of acting on them. The request
 * lists are only appended to here, while scheduled_ follows the current state as reminders are
 * replaced and cancelled. Report() turns the lists of the service in use into JSON.
 */
#include "engine/RecordingPhoneServices.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {

bool RecordingPhoneServices::AppInstalled(const std::string& packageName) {
  return installedApps.count(packageName) != 0;
}

bool RecordingPhoneServices::OpenLink(const std::string& address) {
  if (!IsWebAddress(address)) {
    linksRefused.push_back(address);
    Log::Line("phone: not opening \"" + address + "\": only http and https addresses are opened");
    return false;
  }
  linksOpened.push_back(address);
  return true;
}

ConnectivityCheck RecordingPhoneServices::CheckConnectivity(const std::string& address, float /*timeoutSeconds*/) {
  connectivityChecks.push_back(address);
  // The check comes back already answered, which is why the timeout goes unused.
  return ConnectivityCheck::Answered(Settings::GetInt(kReachableKey, 0) == 1);
}

void RecordingPhoneServices::SendNotification(const std::string& delaySeconds, const std::string& text, int id) {
  sent.push_back({id, delaySeconds, text});
  // Dropping the old entry first keeps ids unique in scheduled_. Sending ids 3, 5, 3 leaves 5, 3
  // scheduled but three entries in sent.
  std::erase_if(scheduled_, [id](const Notification& n) { return n.id == id; });
  scheduled_.push_back({id, delaySeconds, text});
}

void RecordingPhoneServices::CancelNotification(int id) {
  // Recorded even when no reminder with this id is scheduled.
  cancelled.push_back(id);
  std::erase_if(scheduled_, [id](const Notification& n) { return n.id == id; });
}

std::vector<RecordingPhoneServices::Notification> RecordingPhoneServices::Scheduled() const { return scheduled_; }

RecordingPhoneServices* RecordingPhoneServices::Current() {
  // PhoneServices::Current() creates a recording service when the slot is empty, so null means
  // another kind was put in place.
  return dynamic_cast<RecordingPhoneServices*>(&PhoneServices::Current());
}

nlohmann::json RecordingPhoneServices::Report() {
  RecordingPhoneServices* r = Current();
  if (!r) return nlohmann::json::object();
  // Starts as an array so that having no reminders is reported as [] rather than null.
  nlohmann::json scheduled = nlohmann::json::array();
  for (const Notification& n : r->scheduled_)
    scheduled.push_back({{"id", n.id}, {"delaySeconds", n.delaySeconds}, {"text", n.text}});
  return {{"linksOpened", r->linksOpened},
          {"linksRefused", r->linksRefused},
          {"connectivityChecks", r->connectivityChecks.size()},
          {"notificationsScheduled", scheduled}};
}

}  // namespace engine
