/*
 * Opens links by starting another program, tests the network with a TCP connection on a detached
 * thread, and keeps a list of reminders that mirrors a JSON file. The constructor fills the list
 * from that file, and each later change alters the list first and then rewrites the whole file.
 * Problems with the opener, the network or the file are logged or answered with false, so the
 * caller carries on without them.
 */
#include "engine/DesktopPhoneServices.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"

extern char** environ;

namespace engine {

namespace {
// One connection attempt to each address of host until one answers or the deadline passes.
bool Connect(const std::string& host, const std::string& port, double deadline) {
  addrinfo hints{};
  // Both IPv4 and IPv6 addresses are wanted, and naming the stream type keeps the same address
  // from coming back once for each socket type.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return false;
  bool reached = false;
  for (addrinfo* a = found; a && !reached; a = a->ai_next) {
    // Non-blocking, so that connect returns at once and the wait can be bounded by poll.
    // Close-on-exec keeps the socket out of an opener that OpenLink may start in the meantime.
    int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
      reached = true;
    } else if (errno == EINPROGRESS) {
      // The deadline is shared by all the addresses: one that uses up the time leaves the later
      // ones only an immediate answer. The wait is rounded up, so 0.4 ms left becomes 1 ms and not
      // a poll of zero.
      const double left = deadline - ConnectivityCheck::SteadyNow();
      pollfd p{fd, POLLOUT, 0};
      if (left > 0 && ::poll(&p, 1, int(std::ceil(left * 1000))) == 1) {
        int err = 0;
        socklen_t len = sizeof err;
        // The socket also becomes writable when the connection was refused, so only SO_ERROR tells
        // the two outcomes apart.
        reached = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
      }
    }
    ::close(fd);
  }
  ::freeaddrinfo(found);
  return reached;
}
}  // namespace

DesktopPhoneServices::DesktopPhoneServices(std::string dataDir, std::string opener)
    : dataDir_(std::move(dataDir)), opener_(std::move(opener)) {
  Load();
}

bool DesktopPhoneServices::AppInstalled(const std::string& /*packageName*/) { return false; }

bool DesktopPhoneServices::OpenLink(const std::string& address) {
  if (!IsWebAddress(address)) {
    Log::Line("phone: not opening \"" + address + "\": only http and https addresses are opened");
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener gets an empty standard input, so it cannot take what is typed for this program.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The argument array needs writable characters, hence the copies; they must live until the spawn
  // call has returned.
  std::string program = opener_, argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself and does not set errno. A name without a slash is searched for
  // in PATH.
  const int error = ::posix_spawnp(&pid, opener_.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    Log::Line("phone: cannot start " + opener_ + " to open " + address + ": " + std::strerror(error));
    return false;
  }
  // Reaped on a thread of its own: the opener may wait for the browser, the frame must not.
  try {
    std::thread([pid] {
      int status = 0;
      // Waits for this one child, so other child processes keep their exit status; a wait broken
      // off by a signal is taken up again.
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error& e) {
    Log::Line(std::string("phone: the opener runs, but cannot be waited for: ") + e.what());
  }
  // True means that the opener was started, not that a page was shown.
  return true;
}

bool DesktopPhoneServices::HostAndPort(const std::string& address, std::string& host, std::string& port) {
  if (!IsWebAddress(address)) return false;
  // "http" has four letters, so the character at index 4 is the "s" of https or the colon of http.
  const bool https = std::tolower((unsigned char)address[4]) == 's';
  size_t start = address.find("//") + 2;
  size_t end = address.find_first_of("/?#", start);
  std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Drops a user name before the host: "me@host:81" becomes "host:81". It must go before the colon
  // search, since a "name:word@" part has a colon of its own.
  if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  port = https ? "443" : "80";
  // An IPv6 host stands in brackets because it contains colons itself: "[a::b]:81" gives host
  // "a::b" and port "81".
  if (!authority.empty() && authority[0] == '[') {
    size_t close = authority.find(']');
    if (close == std::string::npos) return false;
    host = authority.substr(1, close - 1);
    if (close + 1 < authority.size() && authority[close + 1] == ':') port = authority.substr(close + 2);
  } else {
    size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string::npos) port = authority.substr(colon + 1);
  }
  // A colon with nothing after it replaces the default port with an empty one, so "host:" is
  // refused.
  return !host.empty() && !port.empty() && std::all_of(port.begin(), port.end(), ::isdigit);
}

ConnectivityCheck DesktopPhoneServices::CheckConnectivity(const std::string& address, float timeoutSeconds) {
  std::string host, port;
  if (!HostAndPort(address, host, port)) {
    Log::Line("phone: cannot check the network with \"" + address + "\": not an http or https address");
    return ConnectivityCheck::Answered(false);
  }
  ConnectivityCheck check;
  // A negative timeout counts as zero.
  const double deadline = ConnectivityCheck::SteadyNow() + std::max(0.0f, timeoutSeconds);
  check.SetDeadline(deadline);
  // A name look-up can take longer than the deadline; the check is answered at the deadline anyway,
  // and the thread finishes on its own.
  try {
    // Captured by value, without this object, because the function returns while the thread may
    // still be running.
    std::thread([check, host, port, deadline] { check.Finish(Connect(host, port, deadline)); }).detach();
  } catch (const std::system_error& e) {
    Log::Line(std::string("phone: cannot check the network: ") + e.what());
    check.Finish(false);
  }
  return check;
}

std::string DesktopPhoneServices::NotificationsPath() const {
  return dataDir_.empty() ? std::string() : dataDir_ + "/" + kNotificationsFile;
}

void DesktopPhoneServices::SendNotification(const std::string& delaySeconds, const std::string& text, int id) {
  long long delay = 0;
  // At most 11 digits, which fit a long long, so stoll below cannot throw. "90" passes; "", "-5"
  // and "1.5" do not.
  const bool digits = !delaySeconds.empty() && delaySeconds.size() < 12 &&
                      std::all_of(delaySeconds.begin(), delaySeconds.end(), ::isdigit);
  if (!digits) {
    Log::Line("phone: reminder " + std::to_string(id) + " not scheduled: the delay \"" + delaySeconds +
              "\" is not a whole number of seconds");
    return;
  }
  delay = std::stoll(delaySeconds);
  // An id has one reminder at a time: scheduling it again replaces the earlier one.
  std::erase_if(scheduled_, [id](const Notification& n) { return n.id == id; });
  scheduled_.push_back({id, delaySeconds, text, Clock::Now().AddSeconds(delay).ToText()});
  Save();
}

void DesktopPhoneServices::CancelNotification(int id) {
  const size_t before = scheduled_.size();
  std::erase_if(scheduled_, [id](const Notification& n) { return n.id == id; });
  // The file is left alone when no reminder had this id.
  if (scheduled_.size() != before) Save();
}

void DesktopPhoneServices::Load() {
  const std::string path = NotificationsPath();
  // Having no file yet is normal and is not logged.
  if (path.empty() || ::access(path.c_str(), F_OK) != 0) return;
  std::string text, problem;
  if (!Files::Read(path, text, problem)) {
    Log::Line("phone: cannot read the reminders in " + path + ": " + problem + "; starting with none");
    return;
  }
  // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
  // in the message below.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* list = doc.is_object() && doc.contains("notifications") ? &doc["notifications"] : nullptr;
  if (!list || !list->is_array()) {
    Log::Line("phone: the reminders in " + path + " are not {\"notifications\": [...]}; starting with none");
    return;
  }
  auto text_of = [](const nlohmann::json& n, const char* key) {
    auto it = n.find(key);
    return it != n.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  for (const nlohmann::json& n : *list) {
    auto id = n.is_object() ? n.find("id") : n.end();
    // An entry without a whole-number id is skipped and the rest are kept; the next Save then
    // writes the file without it. Missing texts become empty strings.
    if (!n.is_object() || id == n.end() || !id->is_number_integer()) continue;
    Notification r;
    r.id = id->get<int>();
    r.delaySeconds = text_of(n, "delaySeconds");
    r.text = text_of(n, "text");
    r.due = text_of(n, "due");
    scheduled_.push_back(std::move(r));
  }
}

void DesktopPhoneServices::Save() {
  const std::string path = NotificationsPath();
  if (path.empty()) return;
  nlohmann::json list = nlohmann::json::array();
  for (const Notification& n : scheduled_)
    list.push_back({{"id", n.id}, {"delaySeconds", n.delaySeconds}, {"text", n.text}, {"due", n.due}});
  // A text that is not valid UTF-8 would make dump throw; with replace, the bad bytes become
  // replacement characters and the other reminders are still written.
  const std::string data =
      nlohmann::json{{"notifications", list}}.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::string problem;
  if (!Files::WriteAtomically(path, data, problem))
    Log::Line("phone: could not keep the reminders in " + path + ": " + problem);
}

}  // namespace engine
