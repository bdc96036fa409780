#pragma once
// A child process with pipes on its standard input and output (its standard
// error is the parent's). The pipe ends the parent keeps are close-on-exec,
// so no other child inherits them: when the owner dies, however it dies, the
// child's input reaches its end. The object stops and reaps its child when it
// is destroyed, so no path out of the owner leaves one running.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct ProcessStatus {
  bool Exited = false;  // else ended by a signal
  int Code = 0;         // the exit status, or the signal number
  // "exit status 3", "signal 9".
  std::string ToString() const;
};

class ChildProcess {
 public:
  struct Options {
    std::filesystem::path Program;
    std::vector<std::string> Arguments;
    // Set in the child's environment on top of the parent's; never on its command line.
    std::vector<std::pair<std::string, std::string>> Environment;
  };

  // IOException when the program cannot be started.
  explicit ChildProcess(const Options& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }

  // The next line of its output without the line feed; nullopt when `bound`
  // passes first or the output ended (then AtEnd()).
  std::optional<std::string> ReadLine(std::chrono::milliseconds bound);
  bool AtEnd() const { return outputEnded_; }
  // False when the child no longer reads its input.
  bool WriteLine(std::string_view line);
  void CloseInput();

  // The status once it ended (reaped once), else nullopt.
  std::optional<ProcessStatus> TryWait();
  // Waits up to `bound` for it to end by itself.
  std::optional<ProcessStatus> WaitFor(std::chrono::milliseconds bound);
  // SIGTERM, up to `grace` to end, then SIGKILL; always reaps. Again: the status it had.
  ProcessStatus Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  bool outputEnded_ = false;
  std::string buffer_;
  std::optional<ProcessStatus> status_;
};

}  // namespace platform
