#pragma once
// The phone services on a desktop:
//   - no phone apps are installed, so pages open by their web address;
//   - a link goes to the desktop's opener (xdg-open unless told otherwise), started directly with
//     the address as its one argument: no shell ever sees it, and only http and https are opened;
//   - a connectivity check is a TCP connection to the address's host and port (80 or 443 unless
//     given), made on a thread of its own and bounded by its timeout;
//   - reminders are kept, as the phone would schedule them, in "notifications.json" in the data
//     folder (none when it is empty): {"notifications": [{"id", "delaySeconds", "text", "due"}]},
//     due as "MM/dd/yyyy HH:mm:ss" local time, rewritten atomically on every change. A phone front
//     end or a desktop notifier can pick them up from there.
#include <string>
#include <vector>

#include "engine/PhoneServices.h"

namespace engine {

class DesktopPhoneServices : public PhoneServices {
 public:
  static constexpr const char* kNotificationsFile = "notifications.json";

  // dataDir empty: reminders are kept in memory only.
  explicit DesktopPhoneServices(std::string dataDir, std::string opener = "xdg-open");

  bool AppInstalled(const std::string& packageName) override;
  bool OpenLink(const std::string& address) override;
  ConnectivityCheck CheckConnectivity(const std::string& address, float timeoutSeconds) override;
  void SendNotification(const std::string& delaySeconds, const std::string& text, int id) override;
  void CancelNotification(int id) override;

  struct Notification {
    int id = 0;
    std::string delaySeconds, text, due;
  };
  const std::vector<Notification>& Scheduled() const { return scheduled_; }
  std::string NotificationsPath() const;

  // "host" and "port" of an http(s) address; false when it has none.
  static bool HostAndPort(const std::string& address, std::string& host, std::string& port);

 private:
  void Load();
  void Save();

  std::string dataDir_, opener_;
  std::vector<Notification> scheduled_;
};

}  // namespace engine
