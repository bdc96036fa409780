// The in-memory session store's header values.
#include "game/networking/protocol_session.h"

#include <gtest/gtest.h>

#include "libs/foundation/capturing_log_writer.h"

namespace game::networking {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using Orvendal::Protocol::Http::Operations::HeaderMap;

TEST(ProtocolSessionTest, HeaderValuesComeFromTheSession) {
  auto log = CapturingLogWriter::InstallGlobal();
  ProtocolSession session("en", nullptr);
  session.SetUserAppX(42);
  HeaderMap headers;
  session.GetRequestRequiredHeaderValues({"Accept-Language", "Authorization", "X", "X-Other"}, headers);
  // No token yet: "Bearer " alone.
  EXPECT_EQ(headers.Entries(), (std::vector<HeaderMap::Entry>{{"Accept-Language", "en"}, {"Authorization", "Bearer "}, {"X", "42"}}));
  EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Warning), std::vector<std::string>{"Please add case for header: X-Other"});

  session.SetUserAppAccessToken("tok");
  HeaderMap again;
  session.GetRequestRequiredHeaderValues({"Authorization"}, again);
  EXPECT_EQ(*again.Find("Authorization"), "Bearer tok");
  // A name already in the map fails the build.
  EXPECT_ANY_THROW(session.GetRequestRequiredHeaderValues({"Authorization"}, again));
  Orvendal::Logger::Log::SetLogger(nullptr);
}

}  // namespace
}  // namespace game::networking
