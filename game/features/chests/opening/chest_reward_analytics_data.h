#pragma once
// Chest openings counted per source and chest name for the analytics, kept
// across runs in the preference "ChestRewardCounters" as compact JSON.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/player_state/chest_records.h"
#include "platform/di/dependencies.h"

namespace game::features::chests {

struct SourceNameKey {
  player_state::ChestSource Source = player_state::ChestSource::None;
  std::optional<std::string> Name;
  bool operator==(const SourceNameKey&) const = default;
  // "SourceNameKey { Source = FreeChest, Name = Wooden Chest }"
  std::string ToString() const;
};

// In the order the keys were first counted.
using ChestCounters = std::vector<std::pair<SourceNameKey, int32_t>>;

class ChestRewardAnalyticsData final : public player_state::IChestRewardAnalyticsData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<player_state::IChestRewardAnalyticsData>;

  void IncrementCounter(player_state::ChestSource source, const std::optional<std::string>& name);
  int32_t GetSourceAndNameCounter(player_state::ChestSource source, const std::optional<std::string>& name) const override;
  int32_t GetSourceCounter(player_state::ChestSource source) const override;
  int32_t GetGeneralCounter() const override;
  const ChestCounters& GetCounters() const { return _counters; }
  void Init(ChestCounters counters) { _counters = std::move(counters); }

 private:
  ChestCounters _counters;
};

// The preference's text: [{"Key":{"Source":4,"Name":"Wooden Chest"},"Value":2}].
class ChestRewardCountersJson {
 public:
  static constexpr std::string_view PreferenceKey = "ChestRewardCounters";
  static std::string Write(const ChestCounters& counters);
  // Throws with the message of the failure: a text that is not such an
  // array, or a key given twice.
  static ChestCounters Read(std::string_view text);
};

}  // namespace game::features::chests
