// Feedback is bounded: a name, an e-mail address or a message past its
// length is refused with the operation's failure code and nothing is kept.
#include <filesystem>
#include <string>

#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_operation_code.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;

constexpr int kCode = static_cast<int>(CustomOperationCode::SendUserFeedback);
constexpr int16_t kRefused = static_cast<int16_t>(CustomErrorCode::SendUserFeedbackFailed);

// `count` copies of a character, each `unit` bytes of UTF-8.
std::string Repeated(const std::string& unit, size_t count) {
  // The unit is a string and not a char because a two-byte character cannot be repeated with the
  // string's own fill constructor.
  std::string text;
  for (size_t i = 0; i < count; ++i) text += unit;
  return text;
}

class FeedbackOperationTest : public ServerTest {
 protected:
  LocalServer::HttpReply Send(std::string name, std::string email, std::string message, const std::string& token) {
    Records::SendUserFeedbackRequest request;
    request.UserName = std::move(name);
    request.Email = std::move(email);
    request.Message = std::move(message);
    // The logs are sent as an empty list, so only the three text fields differ between cases.
    request.Logs = std::vector<uint8_t>{};
    return server_.Game->Handle(WithToken(Post(kCode, request), token));
  }
  size_t KeptFiles() const {
    const auto folder = Data() / "feedback";
    // A missing folder counts as no files; without this check the directory iterator would throw
    // on it.
    if (!std::filesystem::exists(folder)) return 0;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
  }
};

TEST_F(FeedbackOperationTest, EachFieldIsBoundedInCharactersAndAnOverLongOneKeepsNothing) {
  Start();
  const std::string token = *SignIn().AccessToken;
  const std::string email = Repeated("a", 242) + "@example.org";  // 254
  // The two-byte cases show that characters are counted and not bytes: 64 of them are 128 bytes
  // and are kept, while 65 are refused just like 65 plain letters. Each refused case is one
  // character over in one field, with the others well inside.
  struct Case {
    const char* what;
    std::string name, email, message;
    bool kept;
  } cases[] = {
      {"every field at its bound", Repeated("n", 64), email, Repeated("m", 4000), true},
      {"two-byte characters at their bound", Repeated("\xC3\xA9", 64), email, Repeated("\xD0\xB6", 4000), true},
      {"a name of 65", Repeated("n", 65), "pike@example.org", "m", false},
      {"a name of 65 two-byte characters", Repeated("\xC3\xA9", 65), "pike@example.org", "m", false},
      {"an e-mail of 255", "Pike", "a" + email, "m", false},
      {"a message of 4001", "Pike", "pike@example.org", Repeated("m", 4001), false},
  };
  size_t kept = 0;
  // All cases share one player and one server, so the count adds up: it reaches 2 after the first
  // two cases and must stay there through the four refusals.
  for (const auto& c : cases) {
    const auto frame = Frame(Send(c.name, c.email, c.message, token));
    EXPECT_EQ(frame.ReturnCode, c.kept ? 0 : kRefused) << c.what;
    if (c.kept) ++kept;
    EXPECT_EQ(KeptFiles(), kept) << c.what;
  }
  // Signing in again gives the same player's id, and the count in the player's state must agree
  // with the files on disk.
  EXPECT_EQ(State(SignIn().UserId).FeedbackCount, static_cast<int32_t>(kept)) << "a refused feedback is not counted";
}

}  // namespace
}  // namespace LocalServerTests
