#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "tools/local_server/http_front.h"

namespace {

TEST(BindListening, APortInUseIsRefusedNotShared) {
  httplib::Server first;
  httplib::Server second;
  const int port = LocalServer::BindListening(first, "127.0.0.1", 0);
  ASSERT_GT(port, 0);
  EXPECT_EQ(LocalServer::BindListening(second, "127.0.0.1", port), -1);
}

// A child server stops when its owner's pipe closes, which can happen before
// it has begun to listen: that stop must not be lost.
TEST(HttpFront, AStopBeforeListeningEndsTheListening) {
  LocalServer::HttpFront front(nullptr);
  ASSERT_GT(front.Bind("127.0.0.1", 0), 0);
  front.Stop();
  front.Listen();
}

TEST(HttpFront, AStopFromAnotherThreadEndsTheListening) {
  LocalServer::HttpFront front(nullptr);
  ASSERT_GT(front.Bind("127.0.0.1", 0), 0);
  std::thread stopper([&] { front.Stop(); });
  front.Listen();
  stopper.join();
}

}  // namespace
