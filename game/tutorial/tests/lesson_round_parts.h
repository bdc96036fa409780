#pragma once
// The round's parts a lesson's fixture builds for the guided pull: the
// fishing state, the reel, the bars and their stand-ins. Only the tests of
// the pulling lessons read them, so they are not in lesson_test_support.h.
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/player_state/fishing_state_model.h"
#include "game/tutorial/lessons/tutorial_step1_pulling.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/tutorial/tests/lesson_test_support.h"

namespace game::tutorial::testing {

class RecordingReelAudio final : public fishing::IReelAudioController {
 public:
  void PlaySlowSpeed() override { calls.push_back("PlaySlowSpeed"); }
  void PlayFastSpeed() override { calls.push_back("PlayFastSpeed"); }
  void PlayMaxSpeed() override { calls.push_back("PlayMaxSpeed"); }
  void Stop() override { calls.push_back("Stop"); }
  std::vector<std::string> calls;
};

// Hands out the configuration a test sets.
class State2Balancing final : public services::balancing::ITutorialState2AndTensionLimitPullingBalancingProvider {
 public:
  std::shared_ptr<const services::balancing::ITutorialState2Config> GetTutorialState2Config() const override { return config; }
  std::shared_ptr<const services::balancing::ITutorialTensionLimitPullingStateConfig> GetTutorialTensionLimitPullingStateConfig()
      const override {
    return std::make_shared<TutorialTensionLimitPullingStateSettings>();
  }
  std::shared_ptr<TutorialState2Settings> config = std::make_shared<TutorialState2Settings>();
};

}  // namespace game::tutorial::testing
