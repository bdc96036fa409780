#pragma once
// What every lesson's test stands on: the tutorial's "Game scene", the
// overlay toolkit, the hub laid out as in the scene, tutorial texts that
// read "<key>" (priority 1) from a balance store of their rows, and the
// round's pieces the guided pull reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/booster_panel_faces.h"
#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/hud_layouts.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/localisation_keys.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/stand_ins/duel_participants.h"
#include "game/tutorial/lessons/tutorial_step1_pulling.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/tutorial/testing/tutorial_test_scene.h"
#include "game/tutorial/testing/tutorial_toolkit.h"
#include "platform/di/factory.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/widgets.h"

namespace game::tutorial::testing {

// Each call makes a new product.
template <class T>
class MakingFactory final : public platform::di::IFactory<T> {
 public:
  explicit MakingFactory(std::function<std::shared_ptr<T>()> make) : make_(std::move(make)) {}
  std::shared_ptr<T> Create() override { return make_(); }

 private:
  std::function<std::shared_ptr<T>()> make_;
};

// Whether the hub's booster slots take input.
class RecordingBoosterSlots final : public fishing::IBoostersSlotsViewController {
 public:
  void LockInput() override { locked = true; }
  void UnLockInput() override { locked = false; }
  bool locked = false;
};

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

class LessonTest : public services::balancing::testing::BalancingTest {
 protected:
  LessonTest();
  ~LessonTest() override;
  void SetUp() override;
  // Every tutorial text row, reading "<key>" at priority 1; a test that
  // loads tables of its own loads these with them.
  static services::balancing::testing::json TutorialTexts();
  void TearDown() override;

  // The texts and `tables`, as one store; again after `tables` changed.
  void LoadTables();
  // The balance tables a lesson reads besides the texts.
  virtual services::balancing::testing::json LessonTables() const;
  // The texts above, with the shipped tutorial configuration changed in
  // the rows named; the balancing facade then reads them.
  std::shared_ptr<services::balancing::GameBalancingProvider> LoadTutorialConfig(
      std::initializer_list<std::pair<std::string, services::balancing::testing::json>> changes);

  std::shared_ptr<PullingStateTutorialStep1Strategy> MakePulling();
  std::shared_ptr<player_state::TutorialStateModel> Model();
  std::shared_ptr<platform::engine::RectTransform> StartButton() const { return hub->_fishingButtonRectTransform; }
  std::shared_ptr<platform::engine::RectTransform> PowerBar() const;
  std::shared_ptr<platform::engine::RectTransform> ReelRect() const;
  // Frames of 0.1 s of real time; game time runs at the time scale.
  void Seconds(float seconds);
  std::vector<std::string> StepsSent() const;

  using S = state_machine::FishingGameStates;
  // Balance tables a lesson needs besides the texts, set before SetUp.
  services::balancing::testing::json tables;
  TutorialTestScene scene;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::unique_ptr<TutorialToolkit> toolkit;
  std::shared_ptr<player_state::DuelStateModel> duel;
  std::shared_ptr<fishing::FishingGameInterfaceController> hub;
  int roundsStarted = 0;

  std::shared_ptr<player_state::FishingStateModel> fishingState;
  std::shared_ptr<fishing::pulling::ReelInputController> reelInput;
  std::shared_ptr<fishing::ReelButtonController> reelButton;
  std::shared_ptr<fishing::CoreMechanicsBarsViewController> bars;
  std::shared_ptr<RecordingReelAudio> reelAudio;
  std::shared_ptr<fishing::EnergyPowerBarTutorialOverlayController> energyOverlay;
  std::shared_ptr<State2Balancing> state2;
};

}  // namespace game::tutorial::testing
