// The game-typed containers: their errors, Match and its forms over a task.
#include "game/networking/game_response_container.h"

#include <gtest/gtest.h>

#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"

namespace Orvendal::Net::GameApi::Protocol {
namespace {

using platform::async::Task;
using platform::async::TaskCompletionSource;

// Checks that a container holding either a reply or an error hands its content to exactly one of
// two callbacks, directly and through a task. Two small builders make the succeeded and failed
// containers the tests feed in. The task test completes a source or starts from a finished task,
// steps a frame where a continuation has to run, and then reads the result. Failures must come out
// of the result task as the exception that caused them.
struct Reply {
  int Value = 0;
};
using Container = ResponseContainer<Reply>;

Container Succeeded(int value) { return Container(Reply{value}); }
// The code is cast with no check that the enum names it, so a test can pass a bare number such as
// 9. A message of nullopt means none was given.
Container Failed(int16_t code, std::optional<std::string> message) {
  return Container(std::make_shared<const ErrorContainer>(static_cast<CustomErrorCode>(code), std::move(message)));
}

TEST(GameResponseContainerTest, AsExceptionKeepsTheDebugMessageAsItIs) {
  const struct {
    int16_t code;
    std::optional<std::string> message;
    const char* expected;
  } cases[] = {{-5, std::string("down for maintenance"), "down for maintenance"}, {-5, std::nullopt, ""}, {32622, std::nullopt, ""}};
  for (const auto& c : cases) {
    const auto e = ErrorContainer(static_cast<CustomErrorCode>(c.code), c.message).AsException();
    // STREQ tells an empty string from a null pointer, so an absent message must still give a
    // real, empty text.
    EXPECT_STREQ(e.what(), c.expected);
    EXPECT_EQ(e.ErrorCode(), c.code);
  }
}

TEST(GameResponseContainerTest, MatchCallsExactlyOneFunction) {
  std::vector<std::string> calls;
  // The comma expression records the call and still returns the value, so both callbacks return
  // int.
  const auto onSuccess = [&](const Reply& r) { return calls.push_back("success"), r.Value; };
  const auto onError = [&](CustomErrorCode code, const std::optional<std::string>& message) {
    calls.push_back("error " + message.value_or("-"));
    return static_cast<int>(code);
  };
  EXPECT_EQ(Succeeded(4).Match(onSuccess, onError), 4);
  EXPECT_EQ(Failed(32390, "throw failed").Match(onSuccess, onError), 32390);
  EXPECT_EQ(calls, (std::vector<std::string>{"success", "error throw failed"}));

  const auto withState = [](const Container& c) {
    // Success adds the state and error subtracts it, so a swapped callback or lost state shows: 1
    // + 10 = 11, and -5 - 10 = -15.
    return c.Match(10, [](const Reply& r, int s) { return r.Value + s; },
                   [](CustomErrorCode code, const std::optional<std::string>&, int s) { return static_cast<int>(code) - s; });
  };
  EXPECT_EQ(withState(Succeeded(1)), 11);
  EXPECT_EQ(withState(Failed(-5, std::nullopt)), -15);
}

TEST(GameResponseContainerTest, TheTaskFormsWaitForTheContainerAndPassFailuresOn) {
  platform::engine::FrameDriver engine;
  TaskCompletionSource<Container> source;
  int calls = 0;
  Task<int> plain = ResponseContainerAsyncExt::Match(
      source.Task(), [&](const Reply& r) { return ++calls, r.Value; },
      [&](CustomErrorCode, const std::optional<std::string>&) { return ++calls, -1; });
  EXPECT_FALSE(plain.IsCompleted());
  source.SetResult(Succeeded(6));
  engine.Step();
  EXPECT_EQ(plain.Result(), 6);

  // A callback's task is waited for; the state reaches the chosen callback.
  TaskCompletionSource<int> inner;
  Task<int> awaited = ResponseContainerAsyncExt::Match(
      Task<Container>::FromResult(Failed(9, "x")), 2,
      [](const Reply&, int) { return Task<int>::FromResult(0); },
      [&](CustomErrorCode code, const std::optional<std::string>&, int state) -> Task<int> {
        // Code 9 plus state 2 gives 11, which shows that both reached the error callback.
        EXPECT_EQ(static_cast<int>(code) + state, 11);
        return inner.Task();
      });
  // The container was ready from the start, so only the callback's own unfinished task can hold
  // the result back.
  EXPECT_FALSE(awaited.IsCompleted());
  inner.SetResult(5);
  engine.Step();
  EXPECT_EQ(awaited.Result(), 5);

  // A failed container task calls nothing; a failing callback fails the result.
  Task<int> failed = ResponseContainerAsyncExt::Match(
      Task<Container>::FromException(std::make_exception_ptr(platform::InvalidOperationException("send"))),
      [&](const Reply&) { return ++calls; }, [&](CustomErrorCode, const std::optional<std::string>&) { return ++calls; });
  engine.Step();
  EXPECT_THROW(failed.Result(), platform::InvalidOperationException);
  Task<int> throwing = ResponseContainerAsyncExt::Match(
      Task<Container>::FromResult(Succeeded(1)), [](const Reply&) -> int { throw platform::InvalidCastException(); },
      [](CustomErrorCode, const std::optional<std::string>&) { return 0; });
  EXPECT_THROW(throwing.Result(), platform::InvalidCastException);
  // Still 1 from the first Match: the failed container task reached neither of the counting
  // callbacks.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Orvendal::Net::GameApi::Protocol
