#pragma once
// The free chest model's start-up call as start-up tests see it, written to
// the shared call log as "FreeChestModel.Setup <chest id> <free time>".
#include <memory>
#include <string>

#include "game/features/chests/free_chest/free_chest_model.h"
#include "game/startup/testing/recording.h"

namespace game::startup::testing {

class RecordingFreeChestModel final : public features::chests::IFreeChestModel, Recording {
 public:
  explicit RecordingFreeChestModel(stand_ins::CallLogPtr log) : Recording(std::move(log), "FreeChestModel") {}
  void Setup(int16_t chestId, int32_t availableAt, const std::optional<std::vector<features::chests::ItemValue>>&) override {
    Do("Setup " + std::to_string(chestId) + " " + std::to_string(availableAt));
  }
  platform::async::Task<> FreeChestGetTimerAsync(bool) override { return Run("FreeChestGetTimerAsync"); }
  platform::async::Task<> FreeChestOpenAsync(bool) override { return Run("FreeChestOpenAsync"); }
  features::chests::FreeChestOpenType GetFreeChestOpenType() const override { return features::chests::FreeChestOpenType::ByTime; }
};

}  // namespace game::startup::testing
