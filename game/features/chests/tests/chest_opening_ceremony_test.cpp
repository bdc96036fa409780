// The pre-fishing ceremony over the real chest opening model: an area
// reward the server refuses must not leave the ceremony waiting for a claim
// that no opening will ever make.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/tests/chest_opening_doubles.h"
#include "game/fishing/tests/pre_fishing_ceremonies_fixture.h"
#include "libs/protocol_client/operation_exception.h"
#include "shared_model/protocol/custom_error_code.h"

namespace game::features::chests::testing {
namespace {

using Steps = std::vector<std::string>;
using Strings = std::vector<std::string>;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<::Common::Protocol::CustomErrorCode>;

class CeremonyOverTheOpeningModelTest : public fishing::testing::ceremonies::CeremoniesTest {
 protected:
  CeremonyOverTheOpeningModelTest() {
    parts.network->areaFailure = std::make_exception_ptr(
        OperationException("no reward here", ::Common::Protocol::CustomErrorCode::UserLocationRewardReceiveFailed));
    UseChestRewardModel(model, model);
    model->OnRewardClaimed.Add([this] { ++claims; });
    UseTheSelector();
    auto reward = std::make_shared<player_state::AreaReward>();
    reward->AreaId = 4;
    reward->ChestDescription.SpriteId = "chest_bay";
    areaRewards->reward = reward;
  }
  Strings Errors() const { return logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }

  OpeningModelParts parts;
  std::shared_ptr<ChestRewardModel> model = parts.MakeModel();
  int claims = 0;
};

TEST_F(CeremonyOverTheOpeningModelTest, ARefusedAreaRewardEndsItsStepAndTheNextVisitsGoOn) {
  logWriter->Clear();
  EXPECT_EQ(Visit(), Steps{"ShowAreaRewards"});
  EXPECT_EQ(parts.network->areas, std::vector<int16_t>{4});
  const std::string line =
      "[Rewards] UserLocationRewardReceiveOperation Fail! returncode: UserLocationRewardReceiveFailed, debugmessage: no reward here";
  EXPECT_EQ(Errors(), Strings{line});
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(parts.data->IsChestRewardAvailable()) << "nothing to open";
  EXPECT_FALSE(parts.entry->State().Value().Enabled);
  EXPECT_FALSE(strategy->CeremoniesInProgress()) << "the reward step no longer holds the ceremonies";
  Leave();

  // Still pending on the server: the next visit claims it again rather than waiting.
  EXPECT_EQ(Visit(), Steps{"ShowAreaRewards"});
  EXPECT_EQ(claims, 2);
  Leave();

  areaRewards->reward = nullptr;
  EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 1) << "the round starts again";
}

}  // namespace
}  // namespace game::features::chests::testing
