// The claim stand-in over the real chest opening model: each queued chest is
// announced and claimed after the opening's entry turns on, never within
// the frame that queued it, oldest first.
#include "game/startup/chest_reward_claim_stand_in.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/tests/chest_opening_doubles.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace {

namespace fct = game::features::chests::testing;
using Strings = std::vector<std::string>;
using ItemType = ::Common::Base::Types::Enums::ItemType;

TEST(ChestRewardClaimStandIn, EachQueuedChestIsAnnouncedAndClaimedAfterTheOpeningTurnsOn) {
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  fct::OpeningModelParts parts;
  // The key is the id passed to ChestReceived, and the first text of the row is the one that turns
  // up in the log line.
  parts.chestBalancing->rows[3] = {"chest_wooden", "Wooden Chest", false};
  parts.chestBalancing->rows[7] = {"chest_golden", "Golden Chest", true};
  auto model = parts.MakeModel();
  int claims = 0;
  model->OnRewardClaimed.Add([&] { ++claims; });
  auto host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  game::startup::ChestRewardClaimStandIn standIn(parts.entry, parts.data, model, host);

  model->ChestReceived(3, {{ItemType::Currency, 1, 100}}, game::player_state::ChestSource::DuelChest);
  model->ChestReceived(7, {{ItemType::Currency, 2, 5}, {ItemType::Card, 3, 1}}, game::player_state::ChestSource::FreeChest);
  EXPECT_EQ(claims, 0) << "not in the frame that queued it";
  // Waits until the queue is empty, for ten frames at most, so a chest that is never claimed fails
  // the test and does not hang it.
  EXPECT_TRUE(engine.StepUntil([&] { return !parts.data->IsChestRewardAvailable(); }, 10));
  EXPECT_EQ(claims, 2);
  const Strings lines = log->Texts(platform::engine::LogType::Log);
  // The number counts reward entries, not amounts: 100 of one currency is 1 reward, and a currency
  // with a card makes 2. The wooden chest was queued first and is announced first.
  EXPECT_EQ(lines, (Strings{"chest opened: chest_wooden 1 rewards", "chest opened: chest_golden 2 rewards"}));
  EXPECT_FALSE(parts.entry->State().Value().Enabled);

  // Extra frames on an empty queue must not raise the claim count.
  engine.Step(3);
  EXPECT_EQ(claims, 2) << "nothing left to claim";
}

}  // namespace
