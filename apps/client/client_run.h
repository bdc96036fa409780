#pragma once
// The client's run as a function: from the configurations read to the last
// frame, on frames, a device clock and an output its caller gives. The
// program runs it on the wall clock; tests run it in their own process on
// frames they step, so a seed's whole run can be compared with another.
#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <optional>
#include <string_view>

#include "platform/engine/frame_driver.h"

namespace platform {
class IDeviceClock;
class FakeDeviceClock;
}  // namespace platform

namespace LocalServer {
class LocalServerProcess;
}  // namespace LocalServer

namespace client {

// The client's own folder inside the user data folder.
inline constexpr std::string_view kDataFolderName = "quellbay-fishing";

// What the command line asks of a run.
struct ClientOptions {
  std::string server;
  std::string serverBinary;
  int rounds = 3;
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;
  // The read-only resources; empty: the folder beside the programs'.
  std::string resourcesDir;
  std::string logLevel = "Error";
  double timeout = 120;
  bool fast = false;
  bool visitShop = false;
  // "simple" or "master": the duel button pressed after the first duel; empty: none.
  std::string duel;
  // After the rounds, stay until one championship, one daily challenge and
  // one quest event have each run, ended and paid out.
  bool events = false;
  // Where each request attempt's time per operation is written at exit; empty: nowhere.
  std::string timings;
};

// The frames a run plays on: the loop the game lives in and the way its
// frames follow one another.
class ClientFrames {
 public:
  virtual ~ClientFrames() = default;
  virtual platform::engine::FrameLoop& Loop() = 0;
  // Runs frames until Stop, or until the application quits.
  virtual void Run() = 0;
  // From a frame's handler: no frame after this one.
  virtual void Stop() = 0;
  // One frame more, once the run has stopped: what the game needs to let go.
  virtual void Frame() = 0;
  // The loop goes, and the scenes' objects with it; the run's last step.
  virtual void End() = 0;
  // The local server the run started, before anything is sent to it.
  virtual void ServerStarted(LocalServer::LocalServerProcess&) {}
};

// The program's frames: on the wall clock, paced at the target frame rate
// or back to back.
class RealTimeFrames final : public ClientFrames {
 public:
  explicit RealTimeFrames(platform::engine::FramePacing pacing) : pacing_(pacing) {}
  // The loop starts its real-time clock when the run first asks for it.
  platform::engine::FrameLoop& Loop() override;
  void Run() override { Driver().Run(); }
  void Stop() override { Driver().RequestStop(); }
  void Frame() override;
  void End() override { driver_.reset(); }

 private:
  platform::engine::RealTimeDriver& Driver();

  const platform::engine::FramePacing pacing_;
  std::optional<platform::engine::RealTimeDriver> driver_;
  std::chrono::steady_clock::time_point start_;
};

// Frames stepped one after another in lockstep with the work outside them:
// before each frame, every exchange and pool job under way is settled and the
// device clock moves on by the frame's 1/60 s, so a run takes the same frames
// whatever the wall time its server and workers take. A local server the run
// starts must be the test build: its clock stands and moves on a whole second
// each time the device clock does, so the two agree on when a duel or a
// chest's timer ends however fast the frames run.
class LockstepFrames final : public ClientFrames {
 public:
  explicit LockstepFrames(std::shared_ptr<platform::FakeDeviceClock> clock);
  ~LockstepFrames() override;
  platform::engine::FrameLoop& Loop() override { return *driver_; }
  void Run() override;
  void Stop() override { stop_ = true; }
  void Frame() override;
  void End() override { driver_.reset(); }
  void ServerStarted(LocalServer::LocalServerProcess& server) override;

 private:
  // The server's one-line answer to a clock command; std::runtime_error
  // when it gives none.
  std::string ServerClock(const std::string& command);

  const std::shared_ptr<platform::FakeDeviceClock> clock_;
  std::optional<platform::engine::FrameDriver> driver_;
  LocalServer::LocalServerProcess* server_ = nullptr;
  int64_t frames_ = 0;
  bool stop_ = false;
};

// Where a run prints: what a player would see, and the errors that stop it
// before anything runs.
struct ClientOutput {
  std::ostream& out;
  std::ostream& err;
  // The progress bar is redrawn in place.
  bool terminal = false;
};

// The process-wide steps that come before any run, once per process.
void PrepareClientProcess(const char* version);

// Reads the configurations, locks the data folder, seeds the generators,
// starts the local server unless one is named, boots the game and plays the
// start-up and the rounds asked for; the exit code. `clock` is the device
// clock for the whole run.
int RunClient(ClientOptions options, ClientFrames& frames, std::shared_ptr<platform::IDeviceClock> clock,
              const ClientOutput& output);

}  // namespace client
