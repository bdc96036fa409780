#include <gtest/gtest.h>
#include <httplib.h>

#include "tools/local_server/http_front.h"

namespace {

TEST(BindListening, APortInUseIsRefusedNotShared) {
  httplib::Server first;
  httplib::Server second;
  const int port = LocalServer::BindListening(first, "127.0.0.1", 0);
  ASSERT_GT(port, 0);
  EXPECT_EQ(LocalServer::BindListening(second, "127.0.0.1", port), -1);
}

}  // namespace
