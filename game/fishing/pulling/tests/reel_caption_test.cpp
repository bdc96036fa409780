/*
 * Checks which caption the reel button shows for a given state of the fight. The first test covers
 * the tension thresholds alone, using values right at the limits. The second walks one state
 * object through a fight, changing one or two values at a time, so each step depends on what the
 * earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/fishing/pulling/reel_caption.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"

namespace game::fishing::pulling {
namespace {

TEST(ReelCaption, TheTensionPicksHoldTapOrLetGo) {
  struct Case {
    float tension;
    float tapThreshold;
    ReelButtonTextType expected;
  };
  // Both limits are inclusive: 0.4 is already Tap and 0.9 already LetGo. In the last case the
  // tension reaches both thresholds, and LetGo wins.
  for (const Case c : {Case{0.3f, 0.4f, ReelButtonTextType::Hold}, Case{0.4f, 0.4f, ReelButtonTextType::Tap},
                       Case{0.89f, 0.4f, ReelButtonTextType::Tap}, Case{0.9f, 0.4f, ReelButtonTextType::LetGo},
                       Case{0.95f, 0.95f, ReelButtonTextType::LetGo}})
    EXPECT_EQ(CaptionForTension(c.tension, c.tapThreshold, 0.9f), c.expected) << c.tension << " against " << c.tapThreshold;
}

TEST(ReelCaption, AFightShowsPullWhileAPowerMoveIsAvailableOrRunning) {
  auto rules = std::make_shared<player_state::testing::FakeGameRulesBalancing>();
  rules->powerMoveEnabled = true;
  player_state::FishingStateModel state(nullptr, std::make_shared<player_state::SettableEquippedRodCardsData>(), rules,
                                        std::make_shared<player_state::testing::FakeFishingResultBalancingProvider>(),
                                        std::make_shared<player_state::TensionData>(), nullptr);
  auto rod = std::make_shared<player_state::RodUpgradeConfigData>();
  rod->SetRodPowerLevelToGainEnergyTAP(0.5f);
  state.RodUpgradeConfig = rod;
  state.SetTensionBar(0.2f);
  EXPECT_EQ(FightCaption(state, 0.9f), ReelButtonTextType::Hold);
  state.SetTensionBar(0.6f);
  EXPECT_EQ(FightCaption(state, 0.9f), ReelButtonTextType::Tap);
  // The tension is still 0.6, so the full energy bar alone turns Tap into Pull.
  state.SetEnergyBar(1);
  EXPECT_EQ(FightCaption(state, 0.9f), ReelButtonTextType::Pull) << "available";
  state.SetPowerMoveIsActive(true);
  EXPECT_EQ(FightCaption(state, 0.9f), ReelButtonTextType::Pull) << "running";
  // Both the running move and the full bar must go before the tension decides again; at 0.95 it is
  // over the 0.9 limit.
  state.SetPowerMoveIsActive(false);
  state.SetEnergyBar(0);
  state.SetTensionBar(0.95f);
  EXPECT_EQ(FightCaption(state, 0.9f), ReelButtonTextType::LetGo);
}

}  // namespace
}  // namespace game::fishing::pulling
