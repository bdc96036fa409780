/*
 * Checks how a handler binding stores response and pre-process handlers and in what order it calls
 * them. Dispatch looks up the handlers of an operation and passes them a wrapped response, while
 * Delta sends a delta through the pre-process handler; both leave their trace in the Recorder.
 * Response handlers belong to one operation, and a dispatch works on the list as it stood at
 * lookup. Pre-process handlers are subscribed without an operation, and a final handler obtained
 * earlier still reaches later subscribers.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "libs/protocol_client/operation_handler_binding.h"
#include "libs/protocol_client/testing/test_protocol.h"

using namespace Orvendal::Protocol;

namespace TestProtocol {
namespace {

using Http::Client::BaseHttpOperationHandlerBinding;
using Orvendal::ByteParser::Object;

struct Recorder {
  std::vector<std::string> calls;
  void A(const PingResponse& r) { calls.push_back("A" + std::to_string(r.Value)); }
  void B(const PingResponse& r) { calls.push_back("B" + std::to_string(r.Value)); }
  void Pre(const Delta& d) { calls.push_back("pre" + std::to_string(d.Gold)); }
  // The dash keeps this entry apart from Pre with Gold 2, which records pre2.
  void Pre2(const Delta& d) { calls.push_back("pre2-" + std::to_string(d.Gold)); }
};

class HandlerBindingTest : public ::testing::Test {
 protected:
  // What the client does for one successful response of `operation`.
  void Dispatch(const Http::Operations::IBaseHttpOperation<>& operation, int32_t value) {
    // The response is a PingResponse whatever `operation` is; the cast error test relies on this
    // when it dispatches for Buy.
    PingResponse response;
    response.Value = value;
    // The lookup result is empty when the operation has no handlers, so it must be tested before
    // the call.
    if (const auto handlers = binding.ProcessResponse(operation)) handlers(Object(response));
  }
  void Delta(int32_t gold) {
    // Qualified because this method's own name hides the type inside the fixture.
    TestProtocol::Delta d;
    d.Gold = gold;
    binding.PreProcessHandler()(*ops.Ping, d);
  }

  TestOperations ops;
  BaseHttpOperationHandlerBinding<TestProtocol::Delta> binding;
  Recorder r;
};

// From A, B, A the first A is removed, leaving B, A and so B2, A2. Removing the last one would
// give A2, B2. The handler passed to unsubscribe is a new object, matched by its target and
// method.
TEST_F(HandlerBindingTest, TypedHandlersRunInSubscriptionOrderAndUnsubscribeRemovesTheFirstMatch) {
  binding.OperationResponseHandlerSubscribe(*ops.Ping, {&r, &Recorder::A});
  binding.OperationResponseHandlerSubscribe(*ops.Ping, {&r, &Recorder::B});
  binding.OperationResponseHandlerSubscribe(*ops.Ping, {&r, &Recorder::A});
  Dispatch(*ops.Ping, 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A1", "B1", "A1"}));

  r.calls.clear();
  binding.OperationResponseHandlerUnsubscribe(*ops.Ping, {&r, &Recorder::A});
  Dispatch(*ops.Ping, 2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"B2", "A2"}));
}

TEST_F(HandlerBindingTest, UnsubscribingWhatWasNeverSubscribedLeavesTheOthers) {
  binding.OperationResponseHandlerSubscribe(*ops.Ping, {&r, &Recorder::A});
  binding.OperationResponseHandlerUnsubscribe(*ops.Ping, {&r, &Recorder::B});
  // Buy has no subscriptions at all; unsubscribing from it must neither fail nor touch those of
  // Ping.
  binding.OperationResponseHandlerUnsubscribe(*ops.Buy, Client::OperationResponseHandler<BuyResponse>([](const BuyResponse&) {}));
  Dispatch(*ops.Ping, 1);
  EXPECT_EQ(r.calls, std::vector<std::string>{"A1"});
}

TEST_F(HandlerBindingTest, UnsubscribingTheOnlyHandlerLeavesNothingToCall) {
  binding.OperationResponseHandlerSubscribe(*ops.Ping, {&r, &Recorder::A});
  binding.OperationResponseHandlerUnsubscribe(*ops.Ping, {&r, &Recorder::A});
  EXPECT_FALSE(binding.ProcessResponse(*ops.Ping));
}

// The first handler removes `b` while the first response is being dispatched, yet B1 still appears
// because that dispatch keeps its list. The second response runs only the first handler, whose
// repeated unsubscribe finds nothing to remove.
TEST_F(HandlerBindingTest, UnsubscribeDuringDispatchTakesEffectFromTheNextResponse) {
  Client::OperationResponseHandler<PingResponse> b(&r, &Recorder::B);
  binding.OperationResponseHandlerSubscribe(*ops.Ping, Client::OperationResponseHandler<PingResponse>([&](const PingResponse& p) {
    r.calls.push_back("first" + std::to_string(p.Value));
    binding.OperationResponseHandlerUnsubscribe(*ops.Ping, b);
  }));
  binding.OperationResponseHandlerSubscribe(*ops.Ping, b);
  Dispatch(*ops.Ping, 1);
  Dispatch(*ops.Ping, 2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"first1", "B1", "first2"}));
}

// Subscribing succeeds; the type mismatch appears only when a response reaches the handler.
TEST_F(HandlerBindingTest, TypedHandlerOfAnotherResponseTypeIsACastError) {
  binding.OperationResponseHandlerSubscribe(*ops.Buy, Client::OperationResponseHandler<BuyResponse>([](const BuyResponse&) {}));
  EXPECT_THROW(Dispatch(*ops.Buy, 1), platform::InvalidCastException);
}

TEST_F(HandlerBindingTest, PreProcessFinalHandlerIsNeverEmptyAndSeesLaterSubscriptions) {
  const auto before = binding.PreProcessHandler();
  ASSERT_TRUE(before);
  Delta(1);  // nobody subscribed: nothing happens
  binding.PreProcessHandlerSubscribe({&r, &Recorder::Pre});
  TestProtocol::Delta d;
  d.Gold = 2;
  before(*ops.Ping, d);  // built before the subscription, still reaches it
  Delta(3);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"pre2", "pre3"}));
}

// From Pre, Pre2, Pre the last Pre goes, so Pre still runs first. This is the opposite end from
// response handlers, where the first match is removed.
TEST_F(HandlerBindingTest, PreProcessUnsubscribeRemovesTheLastOccurrence) {
  binding.PreProcessHandlerSubscribe({&r, &Recorder::Pre});
  binding.PreProcessHandlerSubscribe({&r, &Recorder::Pre2});
  binding.PreProcessHandlerSubscribe({&r, &Recorder::Pre});
  binding.PreProcessHandlerUnsubscribe({&r, &Recorder::Pre});
  Delta(1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"pre1", "pre2-1"}));
}

// On a binding without subscriptions these four lookups are empty, unlike PreProcessHandler, so a
// caller must test them before calling.
TEST_F(HandlerBindingTest, NoOperationFillsSuccessAndFailLookups) {
  EXPECT_FALSE(binding.SuccessHandler(*ops.Ping));
  EXPECT_FALSE(binding.SuccessGlobalHandler());
  EXPECT_FALSE(binding.FailHandler(*ops.Ping));
  EXPECT_FALSE(binding.FailGlobalHandler());
}

// Subscriptions of one thread survive another thread's unsubscribe of the
// same operation; dispatch meanwhile never sees a torn list.
TEST_F(HandlerBindingTest, ConcurrentSubscribeUnsubscribeAndDispatch) {
  constexpr int kRounds = 300;
  std::atomic<int> called{0};
  // Relaxed counting is enough, since the joins below order these increments before the final
  // check.
  Client::OperationResponseHandler<PingResponse> churn(
      [&](const PingResponse&) { called.fetch_add(1, std::memory_order_relaxed); });
  Client::OperationResponseHandler<PingResponse> keep(
      [&](const PingResponse&) { called.fetch_add(1, std::memory_order_relaxed); });
  std::thread unsubscriber([&] {
    for (int i = 0; i < kRounds; ++i) {
      binding.OperationResponseHandlerSubscribe(*ops.Ping, churn);
      binding.OperationResponseHandlerUnsubscribe(*ops.Ping, churn);
    }
  });
  std::thread subscriber([&] {
    for (int i = 0; i < kRounds; ++i) binding.OperationResponseHandlerSubscribe(*ops.Ping, keep);
  });
  std::thread dispatcher([&] {
    // Nothing is asserted about these calls, as their number depends on how the threads
    // interleave.
    for (int i = 0; i < kRounds; ++i) Dispatch(*ops.Ping, i);
  });
  unsubscriber.join();
  subscriber.join();
  dispatcher.join();
  // Counting starts afresh once all threads have ended. Each churn was removed again and keep was
  // added 300 times, so one dispatch must make 300 calls; a lost keep would lower the count and a
  // leftover churn would raise it.
  called = 0;
  Dispatch(*ops.Ping, 0);
  EXPECT_EQ(called.load(), kRounds);
}

}  // namespace
}  // namespace TestProtocol
