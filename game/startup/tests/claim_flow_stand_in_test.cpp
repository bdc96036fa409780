// The claim flows' stand-in under the real claim system as the composition
// root binds it: a currency batch ends one frame after its popup entry
// turned on, with its line, and the system takes the next batch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/startup/bindings/reward_bindings.h"
#include "game/startup/claim_flow_stand_in.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/cancellation.h"
#include "platform/di/di_container.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

namespace game::startup {
namespace {

namespace ps = player_state;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using Mvpd = ui::MvpdStaticExtensions;

class ClaimFlowStandInTest : public ::testing::Test {
 protected:
  ClaimFlowStandInTest() {
    auto& c = *container;
    c.Bind<platform::async::CancellationTokenSource>().FromInstance(lifetime);
    c.Bind<ps::IGameRulesBalancing>().FromInstance(std::make_shared<ps::testing::FakeGameRulesBalancing>());
    // The entries for all kinds of claim are bound, not just the two used below, and before the
    // system is resolved, so that its dependencies can be found.
    Mvpd::BindViewEntryDataAndSystem<ui::RewardsClaimViewEntryData, ui::RewardsClaimViewEntrySystem>(c, false, false);
    Mvpd::BindViewEntryDataAndSystem<ui::BoostersRewardsClaimViewEntryData, ui::BoostersRewardsClaimViewEntrySystem>(c, false, false);
    Mvpd::BindViewEntryDataAndSystem<ui::CurrenciesRewardsClaimViewEntryData, ui::CurrenciesRewardsClaimFlowViewEntrySystem>(c, false,
                                                                                                                          false);
    Mvpd::BindViewEntryDataAndSystem<ui::SingleCardRewardsClaimViewEntryData, ui::SingleCardRewardsClaimViewEntrySystem>(c, false, false);
    Mvpd::BindViewEntryDataAndSystem<ui::MultipleCardsRewardsClaimViewEntryData, ui::MultipleCardsRewardsClaimViewEntrySystem>(c, false,
                                                                                                                             false);
    Mvpd::BindViewEntryDataAndSystem<ui::ChestRewardsClaimViewEntryData, ui::ChestRewardsClaimViewEntrySystem>(c, false, false);
    c.Install<RewardsClaimSystemInstaller>();
    c.BindInterfacesAndSelfTo<ClaimFlowStandIn>().AsSingle();
    system = c.Resolve<ps::IRewardsClaimSystem>();
    standIn = c.Resolve<ClaimFlowStandIn>();
  }

  // Frames as the scene kernel runs them: the frame, then the tick.
  void Frame() {
    engine.Step();
    standIn->Tick();
  }
  std::vector<std::string> Lines() const { return engineLog->Texts(platform::engine::LogType::Log); }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<platform::async::CancellationTokenSource> lifetime = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>("project");
  std::shared_ptr<ps::IRewardsClaimSystem> system;
  std::shared_ptr<ClaimFlowStandIn> standIn;
};

TEST_F(ClaimFlowStandInTest, ACurrencyBatchEndsAFrameAfterItsPopupTurnsOnAndFreesTheSystem) {
  // Show returns a task that stays open until the batch has been claimed, and the two items travel
  // in one batch.
  auto currencies = system->Show({ItemValue(ItemType::Currency, 2, 50), ItemValue(ItemType::Currency, 1, 300)},
                                 std::make_shared<ps::SimpleRewardFlowInputData>(nullptr));
  standIn->Tick();
  EXPECT_FALSE(currencies.IsCompleted()) << "not in the frame the popup turned on";
  // Stops after three frames, so a batch that never ends fails the assertion below and does not
  // loop for ever.
  for (int frame = 0; frame < 3 && !currencies.IsCompleted(); ++frame) Frame();
  ASSERT_TRUE(currencies.IsCompleted());
  EXPECT_TRUE(currencies.IsCompletedSuccessfully());
  // Ending the batch also has to turn its popup entry off again.
  EXPECT_FALSE(container->Resolve<ui::CurrenciesRewardsClaimViewEntryData>()->State().Value().Enabled);

  // A batch of another kind, shown once the first has ended. It can complete only if the system no
  // longer holds on to the currency batch.
  auto boosters = system->Show({ItemValue(ItemType::Boosters, 3, 2)}, std::make_shared<ps::SimpleRewardFlowInputData>(nullptr));
  for (int frame = 0; frame < 3 && !boosters.IsCompleted(); ++frame) Frame();
  EXPECT_TRUE(boosters.IsCompletedSuccessfully()) << "the first batch let the next one through";
  // The lines count items, not amounts: 50 and 300 of two currencies are 2 rewards, and two
  // boosters of one id are 1.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"claim flow Currencies: 2 rewards", "claim flow Boosters: 1 rewards"}));
}

}  // namespace
}  // namespace game::startup
