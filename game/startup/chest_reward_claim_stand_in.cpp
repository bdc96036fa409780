/*
 * Turns the entry's enabled state into one delayed claim on the model: the subscription schedules
 * Claim, which looks at the entry and the chest data again before it reports. _claimPending links
 * the two, so at most one call is outstanding and Dispose knows whether there is one to stop.
 */
#include "game/startup/chest_reward_claim_stand_in.h"

#include <string>

#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"

namespace game::startup {

ChestRewardClaimStandIn::ChestRewardClaimStandIn(std::shared_ptr<ui::ChestRewardViewEntryData> entry,
                                                 std::shared_ptr<features::chests::IChestRewardDataAccess> data,
                                                 std::shared_ptr<player_state::IChestRewardModel> model,
                                                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines)
    : _entry(std::move(entry)), _data(std::move(data)), _model(std::move(model)), _coroutines(std::move(coroutines)) {
  _subscription = _entry->State().Subscribe([this](const ui::ChestRewardViewEntryState& state) {
    if (!state.Enabled || _claimPending) return;
    _claimPending = true;
    _pending = _coroutines->DelayedCall([this] { Claim(); });
  });
}

ChestRewardClaimStandIn::~ChestRewardClaimStandIn() { Dispose(); }

void ChestRewardClaimStandIn::Dispose() {
  if (_subscription) std::exchange(_subscription, nullptr)->Dispose();
  // The delayed call captures this, so it must not outlive the object.
  if (_claimPending && _coroutines) _coroutines->TerminateCoroutine(_pending);
  _claimPending = false;
}

void ChestRewardClaimStandIn::Claim() {
  // Cleared before RewardClaimed, so an entry that reports enabled during that call can schedule
  // the next claim.
  _claimPending = false;
  const auto chest = _data->CurrentChestRewardData();
  // The entry may have turned off, or the chest gone, since the call was scheduled.
  if (!_entry->State().Value().Enabled || !chest) return;
  platform::engine::EngineLog::Log("chest opened: " + chest->ChestSpriteID + " " + std::to_string(chest->Rewards.size()) + " rewards");
  _model->RewardClaimed();
}

}  // namespace game::startup
