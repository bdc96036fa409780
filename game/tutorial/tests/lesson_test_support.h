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
  void SetUp() override {
    BalancingTest::SetUp();
    tables.update(LessonTables());
    LoadTables();
    localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
        nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
    toolkit = std::make_unique<TutorialToolkit>(scene.host, localisation);

    auto hubObject = platform::engine::GameObject::Create("Hub", toolkit->content.get());
    hubObject->AddComponent<platform::engine::RectTransform>();
    hubObject->SetActive(false);
    hub = hubObject->AddComponent<fishing::FishingGameInterfaceController>();
    fishing::LayOutFishingGameInterface(*hub);
    hub->Construct(duel, nullptr);
    hub->Show();
    hubObject->SetActive(true);
    // The headless layout has no sizes or pictures: the start button gets
    // both so that taps find it.
    hub->_startFishingButtonContainerWithAnimator->SetActive(true);
    StartButton()->SetSizeDelta({300, 120});
    StartButton()->SetPosition({960, 200, 0});
    StartButton()->gameObject().AddComponent<platform::ui::Image>();
    hub->OnStartFishingButtonPressed += [this] {
      ++roundsStarted;
      scene.Advance(S::BaitThrowingMiniGame);
    };

    auto rod = std::make_shared<player_state::RodUpgradeConfigData>();
    rod->SetTimeToBreakTheLine(2);
    rod->SetPowerValueToBrokeLineImmediately(0.5f);
    fishingState->SetNewRodUpgrade(rod);
    reelButton = toolkit->MakeRect("ReelButton", {160, 160}, {1700, 200})->gameObject().AddComponent<fishing::ReelButtonController>();
    bars = toolkit->MakeRect("PowerBar", {600, 60}, {960, 1000})->gameObject().AddComponent<fishing::CoreMechanicsBarsViewController>();
    energyOverlay = toolkit->MakeRect("EnergyOverlay", {600, 60}, {960, 940})
                        ->gameObject()
                        .AddComponent<fishing::EnergyPowerBarTutorialOverlayController>();
    energyOverlay->gameObject().SetActive(false);
  }
  // Every tutorial text row, reading "<key>" at priority 1; a test that
  // loads tables of its own loads these with them.
  static services::balancing::testing::json TutorialTexts() {
    using services::balancing::testing::json;
    json rows = json::array();
    for (const auto& row : services::localisation::LocalisationKeyRows)
      rows.push_back({{"key", std::to_string(row.Id)},
                      {"values", {{"Text", {{"EN", "<" + std::string(row.Key) + ">"}}}, {"Priority", 1}}}});
    return json{{"rows", rows}};
  }
  void TearDown() override {
    platform::engine::Time::SetTimeScale(1);
    BalancingTest::TearDown();
  }

  // The texts and `tables`, as one store; again after `tables` changed.
  void LoadTables() {
    auto all = tables;
    all["TutorialFishingGSI"] = TutorialTexts();
    Load(all);
  }
  // The balance tables a lesson reads besides the texts.
  virtual services::balancing::testing::json LessonTables() const { return services::balancing::testing::json::object(); }
  // The texts above, with the shipped tutorial configuration changed in
  // the rows named; the balancing facade then reads them.
  std::shared_ptr<services::balancing::GameBalancingProvider> LoadTutorialConfig(
      std::initializer_list<std::pair<std::string, services::balancing::testing::json>> changes) {
    Load({{"TutorialFishingGSI", TutorialTexts()},
          {"TutorialConfigGSI", services::balancing::testing::ShippedRows("TutorialConfigGSI", changes)}});
    return Facade();
  }

  std::shared_ptr<PullingStateTutorialStep1Strategy> MakePulling() {
    return std::make_shared<PullingStateTutorialStep1Strategy>(
        Model(), PullingStateTutorialStep1Strategy::Round{fishingState, reelInput, reelButton, bars, reelAudio, energyOverlay},
        PullingStateTutorialStep1Strategy::Toolkit{toolkit->shadow, toolkit->arrows, toolkit->hints, toolkit->okButton,
                                                   toolkit->intents, toolkit->timeScale},
        localisation, *state2, scene.host);
  }
  std::shared_ptr<player_state::TutorialStateModel> Model() {
    return std::shared_ptr<player_state::TutorialStateModel>(std::shared_ptr<void>(), &scene.Tutorial());
  }
  std::shared_ptr<platform::engine::RectTransform> StartButton() const { return hub->_fishingButtonRectTransform; }
  std::shared_ptr<platform::engine::RectTransform> PowerBar() const {
    return bars->gameObject().GetComponent<platform::engine::RectTransform>();
  }
  std::shared_ptr<platform::engine::RectTransform> ReelRect() const {
    return reelButton->gameObject().GetComponent<platform::engine::RectTransform>();
  }
  // Frames of 0.1 s of real time; game time runs at the time scale.
  void Seconds(float seconds) { scene.engine.Step(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
  std::vector<std::string> StepsSent() const {
    std::vector<std::string> sent;
    for (const auto& call : scene.network->calls)
      if (call.rfind("CompleteTutorialSteps", 0) == 0) sent.push_back(call);
    return sent;
  }

  using S = state_machine::FishingGameStates;
  // Balance tables a lesson needs besides the texts, set before SetUp.
  services::balancing::testing::json tables = services::balancing::testing::json::object();
  TutorialTestScene scene;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::unique_ptr<TutorialToolkit> toolkit;
  std::shared_ptr<player_state::DuelStateModel> duel = std::make_shared<player_state::DuelStateModel>(
      std::make_shared<stand_ins::FakeDuelParticipantModel>(1), std::make_shared<stand_ins::FakeDuelParticipantModel>(2),
      std::make_shared<player_state::testing::FakeGameRulesBalancing>());
  std::shared_ptr<fishing::FishingGameInterfaceController> hub;
  int roundsStarted = 0;

  std::shared_ptr<player_state::FishingStateModel> fishingState =
      std::make_shared<player_state::FishingStateModel>(nullptr, nullptr, nullptr, nullptr,
                                                        std::make_shared<player_state::TensionData>(), nullptr);
  std::shared_ptr<fishing::pulling::ReelInputController> reelInput = std::make_shared<fishing::pulling::ReelInputController>();
  std::shared_ptr<fishing::ReelButtonController> reelButton;
  std::shared_ptr<fishing::CoreMechanicsBarsViewController> bars;
  std::shared_ptr<RecordingReelAudio> reelAudio = std::make_shared<RecordingReelAudio>();
  std::shared_ptr<fishing::EnergyPowerBarTutorialOverlayController> energyOverlay;
  std::shared_ptr<State2Balancing> state2 = std::make_shared<State2Balancing>();
};

}  // namespace game::tutorial::testing
