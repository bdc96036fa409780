/*
 * Keeps every chest handed over in a list, in call order, and turns a claim straight into the
 * event. Both ChestReceived overloads end in that list. The other calls leave no trace, and their
 * tasks have nothing to wait for.
 */
#pragma once
// The chest opening's model as its callers see it: what each was handed; a
// claim raises the reward-claimed event, as the opening does.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/player_state/chest_records.h"

namespace game::player_state::testing {

class FakeChestRewardModel final : public IChestRewardModel, public IChestRewardModelEvents {
 public:
  // Filled by position in ChestReceived, so a change to the field order must be made in that
  // braced list too.
  struct Received {
    int16_t chestId;
    ChestRewards rewards;
    ChestSource source;
    std::optional<state_machine::FishingGameStates> state;
    int32_t price;
    ChestOpenSource openSource;
  };
  void ReceiveLocationReward(int16_t, const std::string&) override {}
  // The co_return makes this a coroutine, which is what supplies the Task to return.
  platform::async::Task<> ReceiveLocationRewardAsync(int16_t, std::string, bool) override { co_return; }
  void RewardClaimed() override { OnRewardClaimed(); }
  void ChestReceived(int16_t chestId, ChestRewards rewards, ChestSource chestSource,
                     std::optional<state_machine::FishingGameStates> state, int32_t price, ChestOpenSource openSource) override {
    received.push_back({chestId, std::move(rewards), chestSource, state, price, openSource});
  }
  void ChestReceived(const ChestData& chest, ChestRewards rewards, ChestSource chestSource,
                     std::optional<state_machine::FishingGameStates> state, int32_t price, ChestOpenSource openSource) override {
    // Only the storage id is kept from the chest data.
    ChestReceived(chest.StorageId, std::move(rewards), chestSource, state, price, openSource);
  }
  platform::async::Task<> DoubleAndStoreReward() override { co_return; }

  std::vector<Received> received;
};

}  // namespace game::player_state::testing
