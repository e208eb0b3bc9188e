/*
 * Holds the app's single phone service and the answer object for network checks. Current() makes a
 * recording service on first need and Use() puts another in the slot; both register ResetCurrent
 * with AppStatics. Copies of a ConnectivityCheck share one state and deadline, so calling Finish
 * through one copy answers whoever waits on another.
 */
#include "engine/PhoneServices.h"

#include <chrono>
#include <cctype>

#include "engine/AppStatics.h"
#include "engine/RecordingPhoneServices.h"

namespace engine {

namespace {
std::unique_ptr<PhoneServices>& Slot() {
  static std::unique_ptr<PhoneServices> service;
  return service;
}

// The prefix must be given in lower case, since only the characters of s are lowered.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i)
    if (i >= s.size() || std::tolower((unsigned char)s[i]) != prefix[i]) return false;
  return true;
}
}  // namespace

ConnectivityCheck::ConnectivityCheck() : shared_(std::make_shared<Shared>()) {}

ConnectivityCheck ConnectivityCheck::Answered(bool reachable) {
  ConnectivityCheck c;
  c.Finish(reachable);
  return c;
}

double ConnectivityCheck::SteadyNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ConnectivityCheck::State ConnectivityCheck::Current() const {
  State s = State(shared_->state.load());
  // An overdue check only reads as Unreachable; the stored state stays Pending, so expiry needs no
  // timer.
  if (s == State::Pending && SteadyNow() >= shared_->deadline.load()) return State::Unreachable;
  return s;
}

bool ConnectivityCheck::Done() const { return Current() != State::Pending; }

void ConnectivityCheck::Finish(bool reachable) const {
  if (SteadyNow() >= shared_->deadline.load()) reachable = false;  // too late: the waiter has moved on
  int pending = int(State::Pending);
  // Swaps only while the state is still Pending, so a second answer changes nothing.
  shared_->state.compare_exchange_strong(pending, int(reachable ? State::Reachable : State::Unreachable));
}

void ConnectivityCheck::SetDeadline(double steadySeconds) const { shared_->deadline = steadySeconds; }

bool PhoneServices::IsWebAddress(const std::string& address) {
  size_t rest = StartsWithNoCase(address, "https://") ? 8 : StartsWithNoCase(address, "http://") ? 7 : 0;
  if (rest == 0 || rest >= address.size() || address[rest] == '/') return false;
  for (unsigned char c : address)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

PhoneServices& PhoneServices::Current() {
  auto& s = Slot();
  if (!s) {
    s = std::make_unique<RecordingPhoneServices>();
    AppStatics::Add(&PhoneServices::ResetCurrent);
  }
  return *s;
}

void PhoneServices::Use(std::unique_ptr<PhoneServices> service) {
  Slot() = std::move(service);
  if (!Slot()) Slot() = std::make_unique<RecordingPhoneServices>();
  AppStatics::Add(&PhoneServices::ResetCurrent);
}

// Leaves the slot empty; the next Current() fills it.
void PhoneServices::ResetCurrent() { Slot().reset(); }

}  // namespace engine
