// The client program as a player runs it: it starts its own local server on
// a fresh data folder, plays the start-up to Play and exits; a second run on
// the folder is the same guest with the store unchanged. Against a port
// nobody listens on, the headless player gives up.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ClientEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("client_e2e_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The client's exit code; what it printed in `output_`.
  int Run(const std::string& arguments) {
    const fs::path out = root_ / "output";
    const std::string command = "'" + std::string(CLIENT_PATH) + "' --data-dir '" + (root_ / "data").string() + "' --rounds 0 " +
                                arguments + " >'" + out.string() + "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    output_ = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Lines of the output that start with `prefix`.
  int Count(std::string_view prefix) const {
    int count = 0;
    std::istringstream lines(output_);
    for (std::string line; std::getline(lines, line);) count += line.starts_with(prefix);
    return count;
  }
  // A local server still running on this test's data folder.
  bool ServerAlive() const {
    // The bracket keeps the pattern from matching the shell that runs pgrep.
    const std::string command = "pgrep -f -- '[l]ocal_server .*" + (root_ / "data" / "local-server").string() + "' >/dev/null";
    return std::system(command.c_str()) == 0;
  }
  std::string Guest() const {
    constexpr std::string_view step = "step AuthStep: guest ";
    const size_t at = output_.find(step);
    if (at == std::string::npos) return {};
    return output_.substr(at + step.size(), output_.find('\n', at) - at - step.size());
  }

  fs::path root_;
  std::string output_;
};

TEST_F(ClientEndToEnd, AFreshFolderReachesPlayAndTheSecondRunIsTheSameGuestWithNoServerLeft) {
  ASSERT_EQ(Run(""), 0) << output_;
  EXPECT_EQ(Count("step "), 18) << output_;
  EXPECT_NE(output_.find("100.00 %"), std::string::npos) << output_;
  EXPECT_NE(output_.find("\nPlay\n"), std::string::npos) << output_;
  EXPECT_NE(output_.find("Entered the game"), std::string::npos) << output_;
  const std::string guest = Guest();
  ASSERT_FALSE(guest.empty()) << output_;
  EXPECT_FALSE(ServerAlive());

  ASSERT_EQ(Run(""), 0) << output_;
  EXPECT_EQ(Guest(), guest) << output_;
  EXPECT_NE(output_.find("unchanged"), std::string::npos) << output_;
  EXPECT_FALSE(ServerAlive());
}

TEST_F(ClientEndToEnd, AtAClosedPortThePlayerGivesUp) {
  // A port that was free a moment ago: a connect is refused, which the ping counts as an answer.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  const int port = ntohs(address.sin_port);

  EXPECT_EQ(Run("--server http://127.0.0.1:" + std::to_string(port) + "/ --timeout 30"), 2) << output_;
  EXPECT_EQ(Count("gave up: "), 1) << output_;
  EXPECT_EQ(Count("Entered the game"), 0) << output_;
}

}  // namespace
