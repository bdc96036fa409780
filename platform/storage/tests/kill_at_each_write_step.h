#pragma once
// Kill tests: runs `write` in a child process that is killed after its
// first atomic write step, then again killed after its second, and so on
// until one run completes; after each run `check(completed)` looks at what
// the files hold, as a restart would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/storage/atomic_file.h"

namespace platform::storage::testing {

inline int killAtStep = 0;
inline int stepsSeen = 0;

inline void KillAtEachWriteStep(const std::function<void()>& prepare, const std::function<void()>& write,
                                const std::function<void(bool completed)>& check) {
  bool completed = false;
  for (int step = 1; !completed && step < 100; ++step) {
    SCOPED_TRACE("killed after write step " + std::to_string(step));
    prepare();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      killAtStep = step;
      SetWriteStepObserver([](const std::filesystem::path&, WriteStep) {
        if (++stepsSeen == killAtStep) ::raise(SIGKILL);
      });
      try {
        write();
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    completed = WIFEXITED(status);
    check(completed);
  }
  EXPECT_TRUE(completed);
}

}  // namespace platform::storage::testing
