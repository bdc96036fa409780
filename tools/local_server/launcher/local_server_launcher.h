#pragma once
// Starts the local server as a child of the calling process and hands back
// its address. The pair's signing key is fresh per launch and reaches the
// child only through its environment. The child runs with --child, so it ends
// when its owner does, however the owner ends; destroying the handle stops it
// (SIGTERM, a bounded wait, SIGKILL, reap).
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/child_process.h"

namespace LocalServer {

inline constexpr const char* kAppKeyVariable = "LOCAL_SERVER_APP_KEY";

struct LaunchOptions {
  // Empty: the "local_server" beside the running executable.
  std::filesystem::path Program;
  // Given after --child (--data-dir, --port, --resources, ...).
  std::vector<std::string> Arguments;
  // Empty: a fresh key.
  std::string AppKey;
  std::chrono::milliseconds FirstLineBound = std::chrono::seconds(30);
};

class LocalServerProcess {
 public:
  // IOException when it cannot start or gives no address line within the
  // bound; an early exit is named by its status. The child is gone then.
  static std::unique_ptr<LocalServerProcess> Launch(const LaunchOptions& options);

  // "http://127.0.0.1:P/", with the trailing slash the client's server URL ends in.
  const std::string& Url() const { return url_; }
  const std::string& AppKey() const { return appKey_; }
  platform::ChildProcess& Process() { return *process_; }

 private:
  LocalServerProcess(std::unique_ptr<platform::ChildProcess> process, std::string url, std::string appKey)
      : process_(std::move(process)), url_(std::move(url)), appKey_(std::move(appKey)) {}

  std::unique_ptr<platform::ChildProcess> process_;
  std::string url_;
  std::string appKey_;
};

// Hex of 32 random bytes.
std::string NewAppKey();
// "local_server" in the folder of the running executable.
std::filesystem::path DefaultServerProgram();

}  // namespace LocalServer
