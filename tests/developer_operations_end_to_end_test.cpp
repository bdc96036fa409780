// The cheats service's server operations against the local server: with
// its developer switch the server answers the completed tutorial and the
// area unlock, and the cheats report each once answered; without it both
// are refused, and the cheats write the refusal's code instead.
#include "tests/end_to_end_fixture.h"

#if ORV_DEVELOPER_TOOLS
#include <memory>
#include <string>
#include <vector>

#include "game/dev_tools/cheats/fishing_cheats.h"
#include "game/networking/feature_network_handlers.h"
#include "platform/engine/log_console.h"

namespace EndToEnd {
namespace {

using OpCode = Common::Protocol::CustomOperationCode;
using platform::engine::LogType;
using Strings = std::vector<std::string>;

class DeveloperOperationsEndToEnd : public EndToEndTest {
 protected:
  std::shared_ptr<game::dev_tools::FishingCheats> SignedInCheats() {
    network_ = Network();
    EXPECT_TRUE(SignIn(*network_).Success());
    game::dev_tools::FishingCheats::Collaborators collaborators;
    collaborators.tutorialNetworkHandler = std::make_shared<game::networking::TutorialNetworkHandler>(network_);
    collaborators.locationNetworkOperations = std::make_shared<game::networking::LocationNetworkOperations>(network_);
    return std::make_shared<game::dev_tools::FishingCheats>(collaborators);
  }

  platform::engine::ScopedLogCapture log_;
  std::shared_ptr<CustomNetwork> network_;
};

TEST_F(DeveloperOperationsEndToEnd, TheServersAnswersComeBeforeTheCheatsLines) {
  // The shipped store, which has area 2.
  StartServer({"--developer"}, false);
  auto cheats = SignedInCheats();
  log_->Clear();
  auto tutorial = cheats->CompleteTutorial();
  EXPECT_TRUE(log_->Texts(LogType::Log).empty());
  Await(std::move(tutorial));
  EXPECT_EQ(Api().ReceivedCount(OpCode::GenerateCompletedTutorial), 1);
  Await(cheats->ForceUnlockLocation(2));
  EXPECT_EQ(Api().ReceivedCount(OpCode::LocationUnlock), 1);
  EXPECT_EQ(log_->Texts(LogType::Log), (Strings{"Roger that! Attempt to force tutorial completion",
                                                "Roger that! Unlocked the location. Please reload the game"}));
  EXPECT_TRUE(log_->Texts(LogType::Error).empty())
      << ::testing::PrintToString(log_->Texts(LogType::Error));
}

TEST_F(DeveloperOperationsEndToEnd, WithoutTheDeveloperSwitchTheRefusalsCodesAreReported) {
  StartServer({}, false);
  auto cheats = SignedInCheats();
  log_->Clear();
  Await(cheats->CompleteTutorial());
  Await(cheats->ForceUnlockLocation(2));
  EXPECT_TRUE(log_->Texts(LogType::Log).empty());
  const Strings errors = log_->Texts(LogType::Error);
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("CompleteTutorial failed with code 32295"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("ForceUnlockLocation failed with code 32267"), std::string::npos) << errors[1];
}

}  // namespace
}  // namespace EndToEnd
#endif
