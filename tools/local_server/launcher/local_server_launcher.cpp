/*
 * Starts the server as a child process and learns its address from the first line it prints.
 * Launch picks the program and the key, passes the key through the environment, then waits up to
 * FirstLineBound for that line. A valid one yields the process object, which takes over the child
 * and the key; otherwise the call throws, its message telling an early end, a wrong line and a
 * timeout apart.
 */
#include "tools/local_server/launcher/local_server_launcher.h"

#include <algorithm>
#include <string_view>

#include "platform/crypto/aes_gcm.h"
#include "platform/crypto/encoding.h"
#include "platform/system/exceptions.h"

namespace LocalServer {

namespace {
bool IsAddress(std::string_view line) {
  constexpr std::string_view prefix = "http://127.0.0.1:";
  if (line.substr(0, prefix.size()) != prefix) return false;
  const std::string_view port = line.substr(prefix.size());
  return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

// 32 random bytes, so 64 hex digits.
std::string NewAppKey() { return platform::crypto::ToHexLower(platform::crypto::RandomBytes(32)); }

std::filesystem::path DefaultServerProgram() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) throw platform::IOException("Could not find the running executable: " + ec.message());
  return self.parent_path() / "local_server";
}

std::unique_ptr<LocalServerProcess> LocalServerProcess::Launch(const LaunchOptions& options) {
  platform::ChildProcess::Options child;
  child.Program = options.Program.empty() ? DefaultServerProgram() : options.Program;
  child.Arguments = {"--child"};
  child.Arguments.insert(child.Arguments.end(), options.Arguments.begin(), options.Arguments.end());
  std::string appKey = options.AppKey.empty() ? NewAppKey() : options.AppKey;
  child.Environment = {{kAppKeyVariable, appKey}};
  auto process = std::make_unique<platform::ChildProcess>(child);

  const std::optional<std::string> line = process->ReadLine(options.FirstLineBound);
  if (line && IsAddress(*line))
    return std::unique_ptr<LocalServerProcess>(new LocalServerProcess(std::move(process), *line + "/", std::move(appKey)));

  const std::string program = child.Program.string();
  // Asked before the line is judged, so a child that printed something else and ended is reported
  // with its status.
  if (process->AtEnd()) {
    // The output ended: the child is ending too; a bounded wait before it is forced.
    const platform::ProcessStatus status = process->WaitFor(options.FirstLineBound).value_or(process->Stop());
    throw platform::IOException("The local server '" + program + "' ended before giving its address (" +
                                status.ToString() + ")");
  }
  // The child's output is still open here, so it is stopped before the throw.
  process->Stop();
  if (line) throw platform::IOException("The local server '" + program + "' gave no address: its first line was not one");
  throw platform::IOException("The local server '" + program + "' gave no address within " +
                              std::to_string(options.FirstLineBound.count()) + " ms");
}

}  // namespace LocalServer
