#pragma once
// What every lesson's test stands on: the tutorial's "Game scene", the
// overlay toolkit, the hub laid out as in the scene, tutorial texts that
// read "<key>" (priority 1) from a balance store of their rows, and the
// round's parts the guided pull reads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/states/booster_panel_faces.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/tutorial/testing/tutorial_test_scene.h"
#include "game/tutorial/testing/tutorial_toolkit.h"
#include "platform/di/factory.h"

// The fixture holds these by pointer only; a test includes the headers of
// those it uses, so that the lessons that never pull do not read the round's
// hud, reel and audio headers.
namespace game::fishing {
class CoreMechanicsBarsViewController;
class EnergyPowerBarTutorialOverlayController;
class FishingGameInterfaceController;
class ReelButtonController;
}  // namespace game::fishing
namespace game::fishing::pulling {
class ReelInputController;
}  // namespace game::fishing::pulling
namespace game::player_state {
class DuelStateModel;
class FishingStateModel;
}  // namespace game::player_state
namespace game::tutorial {
class PullingStateTutorialStep1Strategy;
}  // namespace game::tutorial
namespace platform::engine {
class RectTransform;
}  // namespace platform::engine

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

// The round's stand-ins the guided pull reads (lesson_round_parts.h).
class RecordingReelAudio;
class State2Balancing;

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
  std::shared_ptr<platform::engine::RectTransform> StartButton() const;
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
