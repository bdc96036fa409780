#pragma once
// The chests service as start-up tests see it: Setup written to the shared
// call log as "ChestsService.Setup <slot count>"; it holds no entries.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player_state/chest_records.h"
#include "game/startup/testing/recording.h"

namespace game::startup::testing {

class RecordingChestsService final : public player_state::IChestsService, Recording {
 public:
  explicit RecordingChestsService(stand_ins::CallLogPtr log) : Recording(std::move(log), "ChestsService") {}
  void Setup(const std::optional<std::vector<::Common::Protocol::Data::ChestSlotDTO>>& slots) override {
    Do("Setup " + std::to_string(slots ? slots->size() : 0));
  }
  const std::vector<player_state::ChestDataPtr>& Chests() const override { return chests_; }
  int32_t GetRealAccumulativeValue() const override { return 0; }

 private:
  std::vector<player_state::ChestDataPtr> chests_ = std::vector<player_state::ChestDataPtr>(5);
};

}  // namespace game::startup::testing
