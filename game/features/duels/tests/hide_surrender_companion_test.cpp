// The first duels' surrender button: hidden and frozen for the duel by the
// companion of its state, through the in-duel interface.
#include <gtest/gtest.h>

#include <memory>

#include "game/features/duels/hide_surrender_duel_state_strategy.h"
#include "game/ui/testing/recording_duel_interface.h"

namespace game::features::duels {
namespace {

using ui::testing::CallLog;

TEST(HideSurrenderCompanion, HidesAndFreezesTheButtonForTheDuelAndOnlyUnfreezesItOnExit) {
  CallLog calls;
  auto hud = std::make_shared<ui::testing::RecordingDuelInterface>(calls);
  HideSurrenderDuelStateStrategy companion(hud);
  hud->surrender->ShowByRule();
  companion.Entry();
  EXPECT_EQ(calls, (CallLog{"Surrender Hide", "Surrender Lock"})) << "hidden before it is frozen";
  EXPECT_FALSE(hud->surrender->shown);
  hud->surrender->ShowByRule();
  EXPECT_FALSE(hud->surrender->shown) << "the interface's rule cannot show it";
  companion.Exit();
  EXPECT_EQ(calls.back(), "Surrender Unlock");
  EXPECT_FALSE(hud->surrender->shown) << "the exit shows nothing";
  hud->surrender->ShowByRule();
  EXPECT_TRUE(hud->surrender->shown);
}

}  // namespace
}  // namespace game::features::duels
