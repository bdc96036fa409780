#pragma once
// The server's clock: the machine's clock, which the test API may move
// forward. It runs at a whole number of seconds ahead of the machine's clock,
// or stands at one second; it never goes back. Its setting is kept in a file
// of the data folder, replaced atomically, so a server restarted on the
// folder goes on from it. Safe from many threads.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

namespace LocalServer {

class ServerClock {
 public:
  // The clock of the data folder's file; the machine's clock when there is
  // none. IOException when the file holds no setting.
  explicit ServerClock(std::filesystem::path file);

  // The clock's reading at a reading of the machine's clock (ticks since 0001-01-01 UTC).
  int64_t Ticks(int64_t machineTicks) const;
  // Seconds since 2000-01-01 UTC, the game clock's count.
  int32_t GameNow() const;

  // A test-API line and its one-line answer:
  //   clock: the current Unix second
  //   clock set <unix seconds>: the clock stands at that second, not before the current one
  //   clock advance <seconds>: a standing clock stands that much later, a running one runs that far ahead
  std::string Command(const std::string& line);

  // The seconds the clock can show: 2000-01-01 to 2067-01-01 UTC.
  static constexpr int64_t kFirstSecond = 946'684'800;
  static constexpr int64_t kLastSecond = 3'061'065'600;

 private:
  struct Setting {
    bool Standing = false;
    int64_t Seconds = 0;  // standing: the Unix second; running: the seconds ahead
  };
  static int64_t UnixSecond(const Setting& setting, int64_t machineTicks);
  void Keep(const Setting& setting) const;  // writes the file

  const std::filesystem::path file_;
  mutable std::mutex mutex_;
  Setting setting_;
};

}  // namespace LocalServer
