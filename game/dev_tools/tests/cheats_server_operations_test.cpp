// The cheats that ask the server: their line comes once the server has
// answered, a refusal gives an error line with its result code and no line
// of success, and an area id of 0 is refused before anything is sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/dev_tools/cheats/fishing_cheats.h"
#include "game/features/chests/chests_network_handler.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/testing/game_network.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/async/task.h"
#include "platform/system/exceptions.h"
#include "platform/engine/log_console.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::dev_tools {
namespace {

using ::Common::Protocol::CustomErrorCode;
using ::Common::Protocol::CustomOperationCode;
using platform::engine::LogType;
using Strings = std::vector<std::string>;
namespace RAR = ::Common::Protocol::RequestAndResponse;

// Answers the chest generation when the test says so.
class HeldChests final : public features::chests::IChestsNetworkHandler {
 public:
  using Slot = features::chests::ChestSlotPtr;
  using Items = features::chests::ItemValues;
  platform::async::Task<std::vector<features::chests::ChestSlotDTO>> ChestSlotsListGet() override {
    return Never<std::vector<features::chests::ChestSlotDTO>>();
  }
  platform::async::Task<Slot> ChestUnlock(uint8_t) override { return Never<Slot>(); }
  platform::async::Task<Slot> ChestUpgradeRequest(uint8_t) override { return Never<Slot>(); }
  platform::async::Task<Items> ChestOpen(uint8_t, bool) override { return Never<Items>(); }
  platform::async::Task<Items> ChestQuickOpen(uint8_t, bool) override { return Never<Items>(); }
  platform::async::Task<Items> ChestAccumulativeOpen(bool) override { return Never<Items>(); }
  platform::async::Task<Slot> GenerateChestCheat(int16_t chestStorageId) override {
    Generated.push_back(chestStorageId);
    return Answer.Task();
  }
  platform::async::Task<Slot> AccelerateChestWithAdsAsync(uint8_t) override { return Never<Slot>(); }

  std::vector<int16_t> Generated;
  platform::async::TaskCompletionSource<Slot> Answer;

 private:
  template <class T>
  static platform::async::Task<T> Never() {
    return platform::async::Task<T>::FromException(std::make_exception_ptr(platform::NotSupportedException()));
  }
};

class CheatsServerOperations : public ::testing::Test {
 protected:
  CheatsServerOperations() {
    FishingCheats::Collaborators collaborators;
    collaborators.tutorialNetworkHandler = std::make_shared<networking::TutorialNetworkHandler>(net.network);
    collaborators.locationNetworkOperations = std::make_shared<networking::LocationNetworkOperations>(net.network);
    collaborators.chestsNetworkHandler = chests;
    cheats = std::make_shared<FishingCheats>(collaborators);
  }
  ~CheatsServerOperations() override { Orvendal::Logger::Log::SetLogger(nullptr); }

  template <class TResponse>
  void Ok(CustomOperationCode code) {
    net.Answer(code, 0, std::optional(networking::testing::WithRequired(TResponse{})));
  }
  Strings Lines(LogType type = LogType::Log) const { return log->Texts(type); }

  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> writer = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  networking::testing::LoopbackGameNetwork net;
  platform::engine::ScopedLogCapture log;
  std::shared_ptr<HeldChests> chests = std::make_shared<HeldChests>();
  std::shared_ptr<FishingCheats> cheats;
};

TEST_F(CheatsServerOperations, TheUnlockAndTheTutorialReportTheirLineOnlyOnceAnswered) {
  Ok<RAR::LocationUnlockResponse>(CustomOperationCode::LocationUnlock);
  Ok<RAR::GenerateCompletedTutorialResponse>(CustomOperationCode::GenerateCompletedTutorial);
  auto unlock = cheats->ForceUnlockLocation(2);
  auto tutorial = cheats->CompleteTutorial();
  EXPECT_TRUE(Lines().empty());
  ASSERT_TRUE(net.Pump(unlock));
  ASSERT_TRUE(net.Pump(tutorial));
  EXPECT_TRUE(unlock.IsCompletedSuccessfully());
  EXPECT_TRUE(tutorial.IsCompletedSuccessfully());
  EXPECT_EQ(net.Sent<RAR::LocationUnlockRequest>(0).LocationId, 2);
  EXPECT_EQ(Lines(), (Strings{"Roger that! Unlocked the location. Please reload the game",
                              "Roger that! Attempt to force tutorial completion"}));
  EXPECT_TRUE(Lines(LogType::Error).empty());
}

TEST_F(CheatsServerOperations, ARefusalIsAnErrorLineWithItsCodeAndNoLineOfSuccess) {
  net.AnswerCode(CustomOperationCode::LocationUnlock, static_cast<int16_t>(CustomErrorCode::LocationUnlockFailed));
  net.AnswerCode(CustomOperationCode::GenerateCompletedTutorial, static_cast<int16_t>(CustomErrorCode::GenerateCompletedTutorialFailed));
  auto unlock = cheats->ForceUnlockLocation(2);
  ASSERT_TRUE(net.Pump(unlock));
  auto tutorial = cheats->CompleteTutorial();
  ASSERT_TRUE(net.Pump(tutorial));
  EXPECT_TRUE(unlock.IsCompletedSuccessfully());
  EXPECT_TRUE(tutorial.IsCompletedSuccessfully());
  EXPECT_TRUE(Lines().empty());
  const Strings errors = Lines(LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("[FishingCheats] ForceUnlockLocation failed with code 32267", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("[FishingCheats] CompleteTutorial failed with code 32295", 0), 0u) << errors[1];
}

TEST_F(CheatsServerOperations, AreaZeroIsRefusedBeforeAnythingIsSent) {
  auto unlock = cheats->ForceUnlockLocation(0);
  EXPECT_TRUE(unlock.IsCompletedSuccessfully());
  net.engine.Step(5);
  EXPECT_TRUE(net.server.Requests().empty());
  EXPECT_EQ(Lines(LogType::Error), Strings{"0 is unacceptable value"});
  EXPECT_TRUE(Lines().empty());
}

TEST_F(CheatsServerOperations, AChestIsGeneratedQuietlyAndAFailureIsAnErrorLine) {
  auto generated = cheats->GenerateChest(12);
  EXPECT_EQ(chests->Generated, std::vector<int16_t>{12});
  EXPECT_FALSE(generated.IsCompleted());
  chests->Answer.SetResult(nullptr);
  EXPECT_TRUE(generated.IsCompletedSuccessfully());
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(Lines(LogType::Error).empty());

  chests->Answer = {};
  auto failing = cheats->GenerateChest(14);
  chests->Answer.SetException(std::make_exception_ptr(
      Orvendal::Protocol::CustomOperations::OperationException<CustomErrorCode>("refused", CustomErrorCode::LocationUnlockFailed)));
  EXPECT_TRUE(failing.IsCompletedSuccessfully());
  ASSERT_EQ(Lines(LogType::Error).size(), 1u);
  EXPECT_EQ(Lines(LogType::Error)[0], "[FishingCheats] GenerateChest failed with code 32267: refused");
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(chests->Generated, (std::vector<int16_t>{12, 14}));
}

}  // namespace
}  // namespace game::dev_tools
