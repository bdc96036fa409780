#pragma once
// A chests currency journal that records each booking, for the chests'
// tests and the end-to-end ones.
#include <string>
#include <vector>

#include "game/player_state/chest_records.h"
#include "game/player_state/currency_accounting.h"

namespace game::player_state::testing {

// Each booking as "<call> <chest id> <price>" or "<call> <number of rewards>".
class RecordingChestsJournal final : public IChestsCurrencyAccountingModel {
 public:
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;

  void OnChestAccelerated(const ChestData& chest) override {
    lines.push_back("accelerated " + std::to_string(chest.Id) + " " + std::to_string(chest.AcceleratePrice));
  }
  void OnAccumulativeChestOpened(const std::vector<ItemValue>& rewards) override { Add("accumulative", rewards); }
  void OnChestOpened(const std::vector<ItemValue>& rewards) override { Add("opened", rewards); }
  void OnFreeChestOpened(const std::vector<ItemValue>& rewards) override { Add("free", rewards); }
  std::vector<std::string> lines;

 private:
  void Add(const std::string& call, const std::vector<ItemValue>& rewards) {
    lines.push_back(call + " " + std::to_string(rewards.size()));
  }
};

}  // namespace game::player_state::testing
