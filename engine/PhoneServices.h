#pragma once
// The few phone services the menus need beside the advertising one: is an app installed, open a
// link, is the network reachable, and local reminders (send and cancel by id). One service serves
// the app: the recording one (headless runs and tests: opens nothing, keeps what it was asked)
// unless a front end put its own in place with Use() (the desktop's opens links in the browser).
//
// Nothing here blocks a frame: a connectivity check answers through a ConnectivityCheck that a
// sequence waits on, and a link is handed to another process. Failures are logged and ignored.
#include <atomic>
#include <memory>
#include <string>

namespace engine {

// The answer to one connectivity check; copies share it. Done at the latest at its deadline.
class ConnectivityCheck {
 public:
  enum class State { Pending, Reachable, Unreachable };

  ConnectivityCheck();  // pending until Finish or the deadline
  static ConnectivityCheck Answered(bool reachable);

  bool Done() const;
  bool Reachable() const { return Current() == State::Reachable; }

  // Safe from any thread; the first answer wins.
  void Finish(bool reachable) const;
  void SetDeadline(double steadySeconds) const;  // Done (and unreachable) from then on

  static double SteadyNow();  // seconds on the monotonic clock

 private:
  struct Shared {
    std::atomic<int> state{int(State::Pending)};
    std::atomic<double> deadline{1e300};
  };
  State Current() const;
  std::shared_ptr<Shared> shared_;
};

class PhoneServices {
 public:
  virtual ~PhoneServices() = default;

  virtual bool AppInstalled(const std::string& packageName) = 0;
  // Only http and https addresses are opened; anything else is refused (false, and a log line).
  // True when the address was handed on, not that a page showed.
  virtual bool OpenLink(const std::string& address) = 0;
  // Starts a check that address's host answers; done within timeoutSeconds at most.
  virtual ConnectivityCheck CheckConnectivity(const std::string& address, float timeoutSeconds) = 0;
  // A local reminder shown delaySeconds (whole seconds, as text) from now; the same id replaces it.
  virtual void SendNotification(const std::string& delaySeconds, const std::string& text, int id) = 0;
  virtual void CancelNotification(int id) = 0;

  // "http://..." or "https://..." (any case) with a host and no spaces or control characters.
  static bool IsWebAddress(const std::string& address);

  static PhoneServices& Current();
  static void Use(std::unique_ptr<PhoneServices> service);  // null: back to a fresh recording one
  static void ResetCurrent();                               // a fresh recording one (AppStatics)
};

}  // namespace engine
