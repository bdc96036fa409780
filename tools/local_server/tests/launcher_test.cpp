// The launcher with the real program: the address line, the test API over
// its standard input, and every way a start can fail leaving nothing behind.
#include "tools/local_server/launcher/local_server_launcher.h"

#include <httplib.h>
#include <signal.h>

#include "platform/system/exceptions.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using LocalServer::LaunchOptions;
using LocalServer::LocalServerProcess;

class LauncherTest : public ServerTest {
 protected:
  // Every launch gets the fixture's own resource and data folders; a test's extra arguments go
  // after these, so they add to the fixed ones.
  LaunchOptions Options(std::vector<std::string> arguments = {}) {
    LaunchOptions options;
    options.Program = LOCAL_SERVER_PATH;
    options.Arguments = {"--resources", Resources().string(), "--data-dir", Data().string()};
    options.Arguments.insert(options.Arguments.end(), arguments.begin(), arguments.end());
    return options;
  }
};

TEST_F(LauncherTest, StartsTheServerTalksToItAndStopsIt) {
  // Kept outside the block, since the process is looked up again once its owner is gone.
  pid_t pid = 0;
  {
    const auto server = LocalServerProcess::Launch(Options());
    pid = server->Process().Pid();
    EXPECT_EQ(server->AppKey().size(), 64u);
    ASSERT_EQ(server->Url().rfind("http://127.0.0.1:", 0), 0u);
    // The client is given scheme, host and port alone, so the URL's last character is cut off;
    // each request brings its own path.
    httplib::Client client(server->Url().substr(0, server->Url().size() - 1));
    const auto reply = client.Post("/api/Operations/APost/200", "", "application/octet-stream");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    // An empty body is refused inside the frame while HTTP still says 200, so both levels are
    // checked.
    EXPECT_EQ(Frame({reply->status, reply->body}).ReturnCode,
              static_cast<int16_t>(Common::Protocol::CustomErrorCode::InvalidOperation));
    // Each command is answered by one line. Reading "ok" before posting makes sure the command has
    // taken effect, and keeps later reads in step with their commands.
    ASSERT_TRUE(server->Process().WriteLine("status 1 503"));
    EXPECT_EQ(server->Process().ReadLine(std::chrono::seconds(20)), "ok");
    EXPECT_EQ(client.Post("/api/Operations/Post/1", "", "application/octet-stream")->status, 503);
    // A dropped reply is a lost connection to the client, once; the next one is answered.
    ASSERT_TRUE(server->Process().WriteLine("drop 200"));
    EXPECT_EQ(server->Process().ReadLine(std::chrono::seconds(20)), "ok");
    const auto dropped = client.Post("/api/Operations/APost/200", "", "application/octet-stream");
    EXPECT_FALSE(dropped);
    EXPECT_EQ(dropped.error(), httplib::Error::Read);
    EXPECT_TRUE(client.Post("/api/Operations/APost/200", "", "application/octet-stream"));
    // A cut reply is handled, then lost the same way.
    ASSERT_TRUE(server->Process().WriteLine("cut 200"));
    EXPECT_EQ(server->Process().ReadLine(std::chrono::seconds(20)), "ok");
    const auto cut = client.Post("/api/Operations/APost/200", "", "application/octet-stream");
    EXPECT_FALSE(cut);
    EXPECT_EQ(cut.error(), httplib::Error::Read);
    ASSERT_TRUE(server->Process().WriteLine("received"));
    // Operations in order of arrival: the first 200, the 1 answered with 503, then the dropped,
    // the answered and the cut 200. Requests whose reply was lost are listed too.
    EXPECT_EQ(server->Process().ReadLine(std::chrono::seconds(20)), "200 1 200 200 200");
  }
  // Signal 0 delivers nothing and only asks whether the process exists. An ended child that nobody
  // has waited for would still be found, so leaving the block must both stop and reap it.
  EXPECT_NE(::kill(pid, 0), 0);
}

TEST_F(LauncherTest, AServerThatEndsBeforeItsAddressIsNamedByItsStatus) {
  std::filesystem::remove_all(Resources());
  try {
    LocalServerProcess::Launch(Options());
    FAIL() << "launched without a store";
  } catch (const platform::IOException& e) {
    EXPECT_NE(e.Message().find("ended before giving its address (exit status 1)"), std::string::npos) << e.Message();
  }
}

TEST_F(LauncherTest, TheWorkerCountIsCheckedBeforeAnythingStarts) {
  for (const char* threads : {"0", "257"}) {
    SCOPED_TRACE(threads);
    try {
      LocalServerProcess::Launch(Options({"--threads", threads}));
      FAIL() << "launched with " << threads << " threads";
    } catch (const platform::IOException& e) {
      EXPECT_NE(e.Message().find("ended before giving its address"), std::string::npos) << e.Message();
    }
    // The refusal comes before the data folder is made. This is looked at before the good launch
    // below, which is given the same folder.
    EXPECT_FALSE(std::filesystem::exists(Data()));
  }
  const auto server = LocalServerProcess::Launch(Options({"--threads", "1"}));
  httplib::Client client(server->Url().substr(0, server->Url().size() - 1));
  const auto reply = client.Post("/api/Operations/APost/200", "", "application/octet-stream");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
}

TEST_F(LauncherTest, TheServerRefusesToStartWithoutTheKeyAndASecondOneOnItsFolder) {
  // Run directly, not through the launcher, with the resources in place, so a missing store can't
  // be the cause; that ends with status 1, this with 2.
  platform::ChildProcess bare({LOCAL_SERVER_PATH, {"--child", "--resources", Resources().string()}, {}});
  EXPECT_EQ(bare.ReadLine(std::chrono::seconds(20)), std::nullopt);
  EXPECT_EQ(bare.WaitFor(std::chrono::seconds(20)).value().ToString(), "exit status 2");

  // Held in a variable so the first server is still running on the data folder when the second is
  // launched with the same options.
  const auto first = LocalServerProcess::Launch(Options());
  EXPECT_THROW(LocalServerProcess::Launch(Options()), platform::IOException);
}

}  // namespace
}  // namespace LocalServerTests
