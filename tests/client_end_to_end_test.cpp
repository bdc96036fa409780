// The client program as a player runs it: it starts its own local server on
// a fresh data folder, plays the start-up to Play and exits; a second run on
// the folder is the same guest with the store unchanged. Against a port
// nobody listens on, the headless player gives up.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/testing/program_run.h"

namespace {

class ClientEndToEnd : public platform::test_data::ProgramTest {
 protected:
  ClientEndToEnd() : ProgramTest("client_e2e") {}

  // The client's exit code; what it printed in `output_`.
  int Run(const std::string& arguments) {
    return RunCommand("'" + std::string(CLIENT_PATH) + "' --data-dir '" + (root_ / "data").string() + "' --rounds 0 " +
                      arguments + " </dev/null");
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
