/*
 * Tests web address filtering, link opening, connectivity checks and stored reminders against the
 * desktop version of the phone services. Each test gets its own temporary folder for the reminders
 * file and for the opener script with its output. Links go to a separate process and checks can
 * finish in the background, so the helpers poll with a time limit instead of expecting an answer
 * at once. TearDown also resets the clock, which a reminder test fixes.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "engine/Clock.h"
#include "engine/DesktopPhoneServices.h"
#include "engine/Log.h"
#include "engine/PhoneServices.h"

namespace fs = std::filesystem;
using engine::ConnectivityCheck;
using engine::DesktopPhoneServices;
using engine::PhoneServices;

namespace {
class PhoneServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::Silence();
    dir_ = fs::temp_directory_path() / ("zorvik-phone-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    engine::Clock::Reset();
    fs::remove_all(dir_);
  }

  // A stand-in opener: appends its argument count and then each argument, one a line.
  std::string FakeOpener() {
    const fs::path script = dir_ / "opener.sh";
    // The script groups its echoes so one redirect appends them all. The unnamed stream closes at
    // the end of this statement, which matters because a script still open for writing may refuse
    // to run.
    std::ofstream(script) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } >> '"
                          << (dir_ / "opened.txt").string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    return script.string();
  }
  // Counting newlines rather than testing for the file makes sure the last line is complete. A
  // missing file reads as empty text, and after 10 seconds whatever was found is returned, so the
  // caller's comparison fails with it shown.
  std::string WaitForOpened(size_t lines) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string text;
    while (std::chrono::steady_clock::now() < until) {
      std::ifstream in(dir_ / "opened.txt");
      std::stringstream s;
      s << in.rdbuf();
      text = s.str();
      if (size_t(std::count(text.begin(), text.end(), '\n')) >= lines) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
  }
  static bool WaitDone(const ConnectivityCheck& c, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!c.Done() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asked once more, so an answer that came in during the last sleep counts.
    return c.Done();
  }
  nlohmann::json ReadReminders() {
    std::ifstream in(dir_ / DesktopPhoneServices::kNotificationsFile);
    return nlohmann::json::parse(in);
  }

  fs::path dir_;
};

TEST_F(PhoneServicesTest, OnlyHttpAndHttpsAddressesCountAsWebAddresses) {
  // The refused cases cover other schemes, a missing host, empty text, and white space at the
  // start, in the middle or as a line break. Scheme letters may be upper case.
  struct Case {
    const char* address;
    bool web;
  } cases[] = {{"https://www.example.com/page?id=1&x=2", true},
               {"HTTP://example.com", true},
               {"http://127.0.0.1:8080/", true},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"fb://page/123", false},
               {"https://", false},
               {"https:///path", false},
               {"https://example.com/a b", false},
               {"https://example.com/\n--new-window", false},
               {" https://example.com", false},
               {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(PhoneServices::IsWebAddress(c.address), c.web);
  }
}

TEST_F(PhoneServicesTest, TheOpenerGetsTheAddressAsItsOneArgumentAndNeverANonWebOne) {
  DesktopPhoneServices phone(dir_.string(), FakeOpener());
  EXPECT_FALSE(phone.OpenLink("file:///etc/passwd"));
  EXPECT_FALSE(phone.OpenLink("javascript:alert(1)"));
  // Shell syntax stays text: nothing here runs, it all arrives as one argument.
  const std::string tricky = "https://www.example.com/p?a=1&b=$(touch${IFS}" + (dir_ / "ran").string() +
                             ");c=`id`|d;e>f'\"";
  ASSERT_TRUE(phone.OpenLink(tricky));
  // One argument, so the count line is 1 and the address follows unchanged. The opener appends, so
  // a run for either refused link would add lines and break the match.
  EXPECT_EQ(WaitForOpened(2), "1\n" + tricky + "\n");
  // This file would appear if a shell had run the touch command. ${IFS} stands for a blank there,
  // since an address with a real blank is refused.
  EXPECT_FALSE(fs::exists(dir_ / "ran"));
}

TEST_F(PhoneServicesTest, AMissingOpenerFailsWithoutThrowing) {
  DesktopPhoneServices phone(dir_.string(), (dir_ / "no-such-opener").string());
  EXPECT_FALSE(phone.OpenLink("https://www.example.com/"));
  EXPECT_FALSE(phone.AppInstalled("com.facebook.katana")) << "no phone apps on a desktop";
}

TEST_F(PhoneServicesTest, AConnectivityCheckAnswersWithoutBlockingAndWithinItsTimeout) {
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), len), 0);
  // No accept is called: the kernel completes connections for a listening socket, so the check
  // must count a connection as reachable without any reply.
  ASSERT_EQ(::listen(listener, 4), 0);
  // Port 0 was bound, so the system chose a free one. This reads it back in network byte order,
  // hence the ntohs below.
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  const std::string open = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";

  // A port nobody listens on: bound, then closed.
  int gone = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in closedAddr{};
  closedAddr.sin_family = AF_INET;
  closedAddr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(gone, reinterpret_cast<sockaddr*>(&closedAddr), len), 0);
  ASSERT_EQ(::getsockname(gone, reinterpret_cast<sockaddr*>(&closedAddr), &len), 0);
  ::close(gone);
  const std::string closed = "http://127.0.0.1:" + std::to_string(ntohs(closedAddr.sin_port)) + "/";

  DesktopPhoneServices phone("");
  ConnectivityCheck up = phone.CheckConnectivity(open, 5);
  ConnectivityCheck down = phone.CheckConnectivity(closed, 5);
  ConnectivityCheck notWeb = phone.CheckConnectivity("ftp://127.0.0.1/", 5);
  EXPECT_TRUE(notWeb.Done());
  EXPECT_FALSE(notWeb.Reachable());
  ASSERT_TRUE(WaitDone(up, 5));
  EXPECT_TRUE(up.Reachable());
  ASSERT_TRUE(WaitDone(down, 5));
  EXPECT_FALSE(down.Reachable());
  ::close(listener);

}

TEST_F(PhoneServicesTest, ACheckWithNoAnswerByItsDeadlineIsDoneAndUnreachableForGood) {
  ConnectivityCheck check;
  check.SetDeadline(ConnectivityCheck::SteadyNow() + 0.05);
  EXPECT_FALSE(check.Done());
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  EXPECT_TRUE(check.Done());
  EXPECT_FALSE(check.Reachable());
  check.Finish(true);  // the worker's late answer
  EXPECT_FALSE(check.Reachable()) << "a waiter that gave up must not see it change";
}

TEST_F(PhoneServicesTest, RemindersAreKeptInTheDataFolderReplacedAndCancelledById) {
  // A fixed clock makes the due times exact: 20:00:00 plus 60 s is 20:01:00, and plus 3600 s is
  // 21:00:00.
  engine::Clock::Set({2027, 1, 31, 20, 0, 0});
  {
    DesktopPhoneServices phone(dir_.string());
    phone.SendNotification("86400", "first", 11);
    phone.SendNotification("60", "second", 12);
    // Reusing id 11 drops the earlier entry and adds this one at the end, so 12 now comes first.
    // The delay is text, and one that is not a number adds nothing, as the next call shows.
    phone.SendNotification("3600", "first again", 11);
    phone.SendNotification("soon", "bad delay", 13);
    nlohmann::json saved = ReadReminders()["notifications"];
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]["id"], 12);
    EXPECT_EQ(saved[0]["due"], "01/31/2027 20:01:00");
    EXPECT_EQ(saved[1]["id"], 11);
    EXPECT_EQ(saved[1]["text"], "first again");
    EXPECT_EQ(saved[1]["delaySeconds"], "3600");
    EXPECT_EQ(saved[1]["due"], "01/31/2027 21:00:00");
  }
  DesktopPhoneServices later(dir_.string());  // a later launch cancels what an earlier one sent
  ASSERT_EQ(later.Scheduled().size(), 2u);
  later.CancelNotification(12);
  later.CancelNotification(99);
  nlohmann::json saved = ReadReminders()["notifications"];
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["id"], 11);
  EXPECT_FALSE(fs::exists(dir_ / (std::string(DesktopPhoneServices::kNotificationsFile) + ".tmp")));
}

TEST_F(PhoneServicesTest, AnUnwritableOrUnreadableRemindersFileIsLoggedAndIgnored) {
  // A folder of that name makes both reading and writing the file fail.
  fs::create_directories(dir_ / DesktopPhoneServices::kNotificationsFile);  // a folder where the file goes
  DesktopPhoneServices phone(dir_.string());
  EXPECT_TRUE(phone.Scheduled().empty());
  phone.SendNotification("60", "kept in memory", 1);
  EXPECT_EQ(phone.Scheduled().size(), 1u);
  fs::remove_all(dir_ / DesktopPhoneServices::kNotificationsFile);

  std::ofstream(dir_ / DesktopPhoneServices::kNotificationsFile) << "{not json";
  DesktopPhoneServices fresh(dir_.string());
  EXPECT_TRUE(fresh.Scheduled().empty());
  // The unreadable content counted as no reminders, so this save replaces it with a valid file
  // holding one.
  fresh.SendNotification("60", "replaces the bad file", 2);
  EXPECT_EQ(ReadReminders()["notifications"].size(), 1u);
}
}  // namespace
