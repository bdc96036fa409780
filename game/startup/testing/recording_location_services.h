/*
 * Turns a sprite preload and a level load into progress states over tasks run by the call log, so
 * the log decides when each one completes or fails. The scene-loaded members of the location form
 * hold fixed answers, and setting the flag changes nothing.
 */
#pragma once
// Recording forms of the sprite factory's preload and of the location load,
// for start-up tests that follow the calls in the one call log.
#include <memory>
#include <string>

#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/location_loading/location_loading_strategy.h"
#include "game/stand_ins/call_log.h"
#include "libs/game_utils/progress_reporters.h"

namespace game::startup::testing {

class RecordingSpriteFactory final : public services::dynamic_assets::AddressableSpriteFactory {
 public:
  explicit RecordingSpriteFactory(stand_ins::CallLogPtr log) : AddressableSpriteFactory(nullptr, nullptr), log_(std::move(log)) {}
  ProgressStatePtr StartPreload(const std::string& atlasName) override {
    // The log runs the call right here, so the entry is written even if nobody looks at the
    // returned state.
    return std::make_shared<TaskBinaryProgressState>(atlasName, log_->Run("AddressableSpriteFactory.StartPreload " + atlasName));
  }

 private:
  stand_ins::CallLogPtr log_;
};

class RecordingLocationLoadingStrategy final : public services::location_loading::ILocationLoadingStrategy {
 public:
  explicit RecordingLocationLoadingStrategy(stand_ins::CallLogPtr log) : log_(std::move(log)) {}
  platform::Event<>& OnSceneLoaded() override { return onSceneLoaded_; }
  bool SceneLoaded() const override { return false; }
  void SetSceneLoaded(bool) override {}
  int32_t LevelInProgress() const override { return 0; }
  std::shared_ptr<IProgressStateTask> LoadLevelAsync(int32_t locationId, std::function<void()>, bool checkLevel) override {
    // The function captures copies of the log pointer and the text, not this object, so the
    // progress state may outlive the strategy. Location 3 with the check gives
    // "LocationLoadingStrategy.LoadLevelAsync 3 check".
    auto log = log_;
    const std::string call = "LocationLoadingStrategy.LoadLevelAsync " + std::to_string(locationId) + (checkLevel ? " check" : "");
    return std::make_shared<TaskBinaryProgressState>(call, [log, call] { return log->Run(call); });
  }

 private:
  stand_ins::CallLogPtr log_;
  platform::Event<> onSceneLoaded_;
};

}  // namespace game::startup::testing
