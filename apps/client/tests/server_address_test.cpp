/*
 * Runs ServerAddress through tables of addresses: those Parse accepts, with the parts and the
 * rebased URL expected of them, and those it refuses.
 */
#include "apps/client/server_address.h"

#include <gtest/gtest.h>

namespace client {
namespace {

// Without a port, https gives 443 and http 80. The server's own path is dropped, a configured
// address with no path gets a slash, and IPv6 brackets stay in the URL but not in Host.
TEST(ServerAddressTest, TheServersOriginReplacesTheConfiguredOneAndThePathStays) {
  const struct {
    const char* server;
    const char* configured;
    const char* url;
    const char* host;
    int port;
  } cases[] = {
      {"http://127.0.0.1:41234/", "https://game.test/{version}/", "http://127.0.0.1:41234/{version}/", "127.0.0.1", 41234},
      {"https://play.test", "http://127.0.0.1:8080/{version}/", "https://play.test/{version}/", "play.test", 443},
      {"http://[::1]:9000/ignored/path", "http://x.test", "http://[::1]:9000/", "::1", 9000},
      {"http://localhost", "http://x.test/a?b=1", "http://localhost/a?b=1", "localhost", 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    const auto address = ServerAddress::Parse(c.server);
    // Has to be an ASSERT, since the lines below dereference the result.
    ASSERT_TRUE(address);
    EXPECT_EQ(address->Rebase(c.configured), c.url);
    EXPECT_EQ(address->Host, c.host);
    EXPECT_EQ(address->Port, c.port);
  }
}

TEST(ServerAddressTest, OnlyAnHttpAddressWithAHostAndAValidPortIsTaken) {
  for (const char* bad : {"127.0.0.1:8080", "ftp://x.test/", "http://", "http://:80/", "http://x.test:0/", "http://x.test:70000/",
                          "http://x.test:8a/", "http://user@x.test/", "http://[::1/"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ServerAddress::Parse(bad));
  }
}

}  // namespace
}  // namespace client
