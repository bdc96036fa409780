#pragma once
// The balancing set-up model as the start-up's storage step calls it: each
// call is written to the shared CallLog and completes at once unless the log
// scripts it to fail or wait.
#include <string>

#include "game/services/balancing/storage_setup_model.h"
#include "game/startup/testing/recording.h"

namespace game::startup::testing {

class RecordingGameBalancingSetupModel final : public services::balancing::IGameBalancingSetupModel, Recording {
 public:
  explicit RecordingGameBalancingSetupModel(stand_ins::CallLogPtr log) : Recording(std::move(log), "GameBalancingSetupModel") {}
  void SetupAbTestData(const std::string& branchName) override { Do("SetupAbTestData " + branchName); }
  platform::async::Task<> SetupAsync(const services::balancing::OptionalList<int64_t>& deleted,
                                     const std::optional<services::balancing::UpdatedRows>& updated, int32_t version) override {
    return Run("SetupAsync " + std::to_string(deleted ? deleted->size() : 0) + " " +
               std::to_string(updated ? updated->size() : 0) + " " + std::to_string(version));
  }
};

}  // namespace game::startup::testing
