#pragma once
// The phone services of headless runs and tests: nothing is opened, checked on the network or
// shown; every request is kept so that a test or the run's report can see it. The network is
// unreachable unless the store key "PhoneNetworkReachable" is 1, read at each check, so a data
// folder can play a run with a network. No app is installed unless a test adds one.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/PhoneServices.h"

namespace engine {

class RecordingPhoneServices : public PhoneServices {
 public:
  static constexpr const char* kReachableKey = "PhoneNetworkReachable";

  struct Notification {
    int id = 0;
    std::string delaySeconds, text;
  };

  bool AppInstalled(const std::string& packageName) override;
  bool OpenLink(const std::string& address) override;
  ConnectivityCheck CheckConnectivity(const std::string& address, float timeoutSeconds) override;
  void SendNotification(const std::string& delaySeconds, const std::string& text, int id) override;
  void CancelNotification(int id) override;

  // What was asked, in order.
  std::vector<std::string> linksOpened, linksRefused, connectivityChecks;
  std::vector<Notification> sent;
  std::vector<int> cancelled;
  std::set<std::string> installedApps;

  // Scheduled now: sent and not cancelled since, by id.
  std::vector<Notification> Scheduled() const;

  // The app's service when it is a recording one, else null.
  static RecordingPhoneServices* Current();
  // For the headless report: {"linksOpened": [...], "linksRefused": [...], "connectivityChecks": n,
  // "notificationsScheduled": [{"id", "delaySeconds", "text"}...]}; {} when another service is in use.
  static nlohmann::json Report();

 private:
  std::vector<Notification> scheduled_;
};

}  // namespace engine
