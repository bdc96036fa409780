/*
 * Starts a program with posix_spawn, exchanges lines with it and makes sure it is reaped.
 * WriteLine sends into a socket pair, while ReadLine collects pipe output in buffer_ and hands it
 * out line by line. TryWait, WaitFor and Stop share status_: once it is set, the pid is neither
 * waited for nor signalled again, because the system may have given it to another process.
 */
#include "platform/system/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/system/exceptions.h"

extern char** environ;

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

ProcessStatus StatusOf(int raw) {
  if (WIFEXITED(raw)) return {true, WEXITSTATUS(raw)};
  return {false, WIFSIGNALED(raw) ? WTERMSIG(raw) : 0};
}

// Resetting the descriptor to -1 makes a second call harmless; otherwise it could close an
// unrelated file that got the same number.
void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Clamped at 0 because poll takes a negative timeout as "wait forever".
int RemainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

std::string ProcessStatus::ToString() const {
  return (Exited ? "exit status " : "signal ") + std::to_string(Code);
}

ChildProcess::ChildProcess(const Options& options) {
  int in[2];
  int out[2];
  // The input is a socket pair so that a write to a child that stopped reading
  // fails with EPIPE instead of raising SIGPIPE in the owner.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0)
    throw IOException(std::string("socketpair: ") + std::strerror(errno));
  if (::pipe2(out, O_CLOEXEC) != 0) {
    // Saved first, since the close calls may overwrite errno.
    const int error = errno;
    ::close(in[0]);
    ::close(in[1]);
    throw IOException(std::string("pipe: ") + std::strerror(error));
  }

  std::vector<std::string> environment;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string_view text(*entry);
    // The '=' test makes the whole name match: an override for PATH drops "PATH=/bin" but keeps
    // "PATHEXT=x".
    bool replaced = false;
    for (const auto& [name, value] : options.Environment)
      replaced = replaced || (text.size() > name.size() && text.substr(0, name.size()) == name && text[name.size()] == '=');
    if (!replaced) environment.emplace_back(text);
  }
  for (const auto& [name, value] : options.Environment) environment.push_back(name + "=" + value);
  // The pointers refer into `environment`, so it must not grow or change from here until the
  // spawn.
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::vector<std::string> arguments{options.Program.string()};
  arguments.insert(arguments.end(), options.Arguments.begin(), options.Arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 clears close-on-exec on the copies only.
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // posix_spawn returns the error number instead of setting errno, and does not search PATH for
  // the program.
  const int error = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  // The parent has closed its copy of out[1]; while it held one, reading output_ would never reach
  // the end.
  input_ = in[1];
  output_ = out[0];
  // The destructor does not run when a constructor throws, so the descriptors are closed here.
  if (error != 0) {
    CloseFd(input_);
    CloseFd(output_);
    pid_ = -1;
    throw IOException("Could not start '" + options.Program.string() + "': " + std::strerror(error));
  }
}

ChildProcess::~ChildProcess() {
  // May block for the default grace of five seconds before the child is killed.
  Stop();
  CloseFd(input_);
  CloseFd(output_);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds bound) {
  const Clock::time_point deadline = Clock::now() + bound;
  for (;;) {
    // Buffered lines come first, without a poll. If one read brings "a\nb\n", this call returns
    // "a" and the next returns "b".
    if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    if (outputEnded_ || output_ < 0) return std::nullopt;
    pollfd ready{output_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, RemainingMs(deadline));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return std::nullopt;
    char chunk[4096];
    const ssize_t n = ::read(output_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A read error counts as the end of the output too.
      outputEnded_ = true;
      continue;
    }
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

bool ChildProcess::WriteLine(std::string_view line) {
  if (input_ < 0) return false;
  std::string text(line);
  text.push_back('\n');
  size_t written = 0;
  while (written < text.size()) {
    // send may take only part of the text, so the loop goes on from `written`.
    const ssize_t n = ::send(input_, text.data() + written, text.size() - written, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

void ChildProcess::CloseInput() { CloseFd(input_); }

std::optional<ProcessStatus> ChildProcess::TryWait() {
  if (status_ || pid_ < 0) return status_;
  int raw = 0;
  pid_t reaped;
  do {
    // WNOHANG returns 0 while the child runs, which leaves status_ empty.
    reaped = ::waitpid(pid_, &raw, WNOHANG);
  } while (reaped < 0 && errno == EINTR);
  if (reaped == pid_) status_ = StatusOf(raw);
  else if (reaped < 0) status_ = ProcessStatus{};  // not ours to wait for any more
  return status_;
}

std::optional<ProcessStatus> ChildProcess::WaitFor(std::chrono::milliseconds bound) {
  const Clock::time_point deadline = Clock::now() + bound;
  for (;;) {
    // Checked before the deadline, so a bound of zero still gets one look.
    if (auto status = TryWait()) return status;
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

ProcessStatus ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (pid_ < 0) return {};
  // A child that has already ended is reaped here and gets no signal.
  if (auto status = TryWait()) return *status;
  ::kill(pid_, SIGTERM);
  if (auto status = WaitFor(grace)) return *status;
  ::kill(pid_, SIGKILL);
  int raw = 0;
  while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
  }
  // Kept for later calls; a child ended by SIGKILL gives {false, 9}.
  status_ = StatusOf(raw);
  return *status_;
}

}  // namespace platform
