/*
 * Maps two personal inventory items to plain integers through a buffer that sits between the
 * inventory and the published properties. The data runs from the inventory views into the buffer
 * and from its two halves into the outputs, so construction follows that order and destruction
 * reverses it.
 */
#include "game/features/daily_challenge/trackers/inventory_player_daily_challenge_score_tracker.h"

#include <utility>

#include "libs/game_utils/double_buffered_reactive_property.h"

namespace game::features::daily_challenge {

namespace {

using PersonalItemType = player_state::PersonalItemType;

// Builds the inventory key: the item type is fixed to Personal and the enum value becomes the
// 16-bit id.
player_state::ItemTypeItemId Personal(PersonalItemType item) {
  return {::Common::Base::Types::Enums::ItemType::Personal, static_cast<int16_t>(item)};
}

int32_t Amount(const player_state::ItemValue& item) { return item.Value; }

}  // namespace

InventoryPlayerDailyChallengeScoreTracker::InventoryPlayerDailyChallengeScoreTracker(
    std::shared_ptr<player_state::IUserInventoryReader> inventory)
    : _points(inventory->GetReactive(Personal(PersonalItemType::DailyChallengePoints))),
      _rushProgress(inventory->GetReactive(Personal(PersonalItemType::DailyChallengeRushProgress))) {
  // The buffer is given the views by dereference, while the members _points and _rushProgress keep
  // them alive.
  _buffer = std::make_unique<Buffer>(*_points, *_rushProgress, platform::async::FramePhase::EndOfFrame);
  _playerScore = std::make_unique<platform::reactive::ReadOnlyReactiveProperty<int32_t>>(_buffer->First().Select(Amount));
  _playerRushStreak =
      std::make_unique<platform::reactive::ReadOnlyReactiveProperty<int32_t>>(_buffer->Second().Select(Amount));
}

InventoryPlayerDailyChallengeScoreTracker::~InventoryPlayerDailyChallengeScoreTracker() {
  // The outputs let go of the buffer before it goes.
  _playerScore.reset();
  _playerRushStreak.reset();
  _buffer.reset();
}

// The constructor has already done all the wiring, so there is nothing to wait for.
platform::async::Task<void> InventoryPlayerDailyChallengeScoreTracker::Initialise() {
  return platform::async::Task<void>::CompletedTask();
}

}  // namespace game::features::daily_challenge
