#include "platform/system/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "platform/system/exceptions.h"

namespace {

using namespace std::chrono_literals;
using platform::ChildProcess;

ChildProcess::Options Shell(std::string script, std::vector<std::pair<std::string, std::string>> environment = {}) {
  return {"/bin/sh", {"-c", std::move(script)}, std::move(environment)};
}

bool Alive(pid_t pid) { return ::kill(pid, 0) == 0; }

TEST(ChildProcess, ReadsLinesWritesInputAndSeesTheEnvironment) {
  ChildProcess child(Shell("echo \"key=$PAIR_KEY\"; read line; echo \"got $line\"; printf partial", {{"PAIR_KEY", "k1"}}));
  EXPECT_EQ(child.ReadLine(20s), "key=k1");
  ASSERT_TRUE(child.WriteLine("hello"));
  EXPECT_EQ(child.ReadLine(20s), "got hello");
  // A last piece without a line feed is no line: the output just ends.
  EXPECT_EQ(child.ReadLine(20s), std::nullopt);
  EXPECT_TRUE(child.AtEnd());
  const auto status = child.WaitFor(20s);
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->Exited);
  EXPECT_EQ(status->Code, 0);
}

TEST(ChildProcess, GivesTheStatusOfAnEarlyExit) {
  ChildProcess child(Shell("exit 7"));
  EXPECT_EQ(child.ReadLine(20s), std::nullopt);
  EXPECT_TRUE(child.AtEnd());
  const auto status = child.WaitFor(20s);
  ASSERT_TRUE(status);
  EXPECT_EQ(status->ToString(), "exit status 7");
}

TEST(ChildProcess, AReadGivesUpAtItsBoundWhileTheChildIsSilent) {
  ChildProcess child(Shell("read line"));
  EXPECT_EQ(child.ReadLine(50ms), std::nullopt);
  EXPECT_FALSE(child.AtEnd());
  // Its input closing is how a --child server learns its owner is gone.
  child.CloseInput();
  EXPECT_TRUE(child.WaitFor(20s));
  EXPECT_FALSE(child.WriteLine("late"));
}

TEST(ChildProcess, StopEndsAChildThatIgnoresTerminationAndReapsIt) {
  pid_t pid = 0;
  {
    ChildProcess child(Shell("trap '' TERM; echo ready; while :; do sleep 1; done"));
    pid = child.Pid();
    ASSERT_EQ(child.ReadLine(20s), "ready");
    const platform::ProcessStatus status = child.Stop(100ms);
    EXPECT_FALSE(status.Exited);
    EXPECT_EQ(status.Code, SIGKILL);
    EXPECT_EQ(child.Stop().Code, SIGKILL);  // once stopped, the same status again
  }
  EXPECT_FALSE(Alive(pid));  // reaped, not a zombie
}

TEST(ChildProcess, DestroyingTheHandleStopsTheChild) {
  pid_t pid = 0;
  {
    ChildProcess child(Shell("echo ready; while :; do sleep 1; done"));
    pid = child.Pid();
    ASSERT_EQ(child.ReadLine(20s), "ready");
  }
  EXPECT_FALSE(Alive(pid));
}

TEST(ChildProcess, AProgramThatCannotStartIsAnIOException) {
  EXPECT_THROW(ChildProcess({"/nonexistent/program", {}, {}}), platform::IOException);
}

}  // namespace
