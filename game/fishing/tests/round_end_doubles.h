/*
 * Supplies the round end's states with collaborators that need no scene or assets. A test keeps
 * the concrete object, hands it over as its interface, and then sets the public fields or reads
 * the counter.
 */
#pragma once
// Stand-ins the round end's state tests share: the reel's sounds, the fishing
// process's balancing with a settable price and switch time, and a success
// screen that counts its shows.
#include <cstdint>
#include <memory>

#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/states/result_screens.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/player_state/fishing_configs.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/balancing_families.h"

namespace game::fishing::testing {

namespace ps = game::player_state;

// Inline, so that several tests can include the header without defining the function twice. The
// sounds go to a recording player.
inline std::shared_ptr<ReelAudioController> ReelAudio() {
  return std::make_shared<ReelAudioController>(
      std::make_shared<FishingGameAudioSystem>(std::make_shared<testing::RecordingAudioPlayer>()), nullptr,
      std::make_shared<ReelAudioSettings>());
}

class ProcessConfig final : public ps::IFishingProcessConfig {
 public:
  int32_t ThrowRetryPrice() const override { return price; }
  float PassiveFishMoveSpeed() const override { return 0; }
  float AggressiveFishMoveSpeed() const override { return 0; }
  float FishVerticalSpeedMultiplier() const override { return 0; }
  int32_t MaxTaps() const override { return 0; }
  float TapWindow() const override { return 0; }
  float IdlePlayingTime() const override { return 0; }
  float SwitchToNextStateTime() const override { return switchTime; }
  float BasePoints() const override { return 0; }
  // Read anew on each call of the getter, so a change in mid-test is seen by the state at its next
  // read.
  int32_t price = 0;
  float switchTime = -1;
};
class ProcessBalancing final : public services::balancing::IFishingProcessBalancingProvider {
 public:
  std::shared_ptr<const ps::IFishingProcessConfig> FishingProcessConfig() const override { return config; }
  // There is no behaviour to pick, so this suits just the states that do not use fish tension.
  std::shared_ptr<const services::balancing::IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig() const override {
    return nullptr;
  }
  // The provider returns this same object each time, as const. Tests change it through this field,
  // and holders of the pointer see the new values.
  std::shared_ptr<ProcessConfig> config = std::make_shared<ProcessConfig>();
};

class SuccessScreen final : public SuccessfulFishingController {
 public:
  // The model is ignored; a test learns that the screen was shown, and how often, but not with
  // what.
  void ShowAndUpdate(const ps::FishingStateModel&) override { ++shows; }
  void Hide() override {}
  void BlockClaimButton() override {}
  void UnblockClaimButton() override {}
  // The stars never count as played, however often the screen was shown.
  bool StarsAnimationPlayed() const override { return false; }
  void MoveCoins(platform::engine::RectTransform*, int32_t) override {}
  void MovePoints(platform::engine::RectTransform*, int32_t) override {}
  int shows = 0;
};

}  // namespace game::fishing::testing
