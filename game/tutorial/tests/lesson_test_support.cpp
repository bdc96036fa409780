#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/hud_layouts.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/localisation_keys.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/tutorial/tests/lesson_round_parts.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/widgets.h"

namespace game::tutorial::testing {

// Two fake participants, 1 and 2, make up the duel. The fishing state gets null for its
// dependencies except the tension data, so a test that needs another of them has to supply its own
// state.
LessonTest::LessonTest()
    : tables(services::balancing::testing::json::object()),
      duel(std::make_shared<player_state::DuelStateModel>(std::make_shared<player_state::testing::FakeDuelParticipantModel>(1),
                                                          std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
                                                          std::make_shared<player_state::testing::FakeGameRulesBalancing>())),
      fishingState(std::make_shared<player_state::FishingStateModel>(nullptr, nullptr, nullptr, nullptr,
                                                                     std::make_shared<player_state::TensionData>(), nullptr)),
      reelInput(std::make_shared<fishing::pulling::ReelInputController>()),
      reelAudio(std::make_shared<RecordingReelAudio>()),
      state2(std::make_shared<State2Balancing>()) {}

LessonTest::~LessonTest() = default;

void LessonTest::SetUp() {
  BalancingTest::SetUp();
  // The fixture's own tables are merged by name: an entry with a name already present replaces the
  // earlier one whole.
  tables.update(LessonTables());
  LoadTables();
  localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
      nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  toolkit = std::make_unique<TutorialToolkit>(scene.host, localisation);

  auto hubObject = platform::engine::GameObject::Create("Hub", toolkit->content.get());
  hubObject->AddComponent<platform::engine::RectTransform>();
  // The object stays inactive until the controller is laid out, constructed and shown, so nothing
  // that runs on activation meets a half-built hub.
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
  // Stands in for the start of a round: a press is counted and the machine moves on to the throw,
  // so a lesson waiting on the main screen sees it being left.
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
  // The overlay starts hidden, so a test that finds it active knows that the lesson switched it
  // on.
  energyOverlay->gameObject().SetActive(false);
}

// Makes one row for each localisation key, with the numeric id as the row's key and the name in
// angle brackets as the English text. A key named WinADuel reads "<WinADuel>", so tests can tell
// which text is shown without depending on the wording.
services::balancing::testing::json LessonTest::TutorialTexts() {
  using services::balancing::testing::json;
  json rows = json::array();
  for (const auto& row : services::localisation::LocalisationKeyRows)
    rows.push_back({{"key", std::to_string(row.Id)},
                    {"values", {{"Text", {{"EN", "<" + std::string(row.Key) + ">"}}}, {"Priority", 1}}}});
  return json{{"rows", rows}};
}

void LessonTest::TearDown() {
  // The time scale is static and outlives the fixture. Without the reset, a lesson that slowed or
  // stopped time would carry over into the next test.
  platform::engine::Time::SetTimeScale(1);
  BalancingTest::TearDown();
}

void LessonTest::LoadTables() {
  // The texts go into a copy, so tables keeps what the fixture put there. A TutorialFishingGSI
  // entry of its own is replaced on each load.
  auto all = tables;
  all["TutorialFishingGSI"] = TutorialTexts();
  Load(all);
}

// The default adds nothing: merging an empty object leaves tables as it was.
services::balancing::testing::json LessonTest::LessonTables() const { return services::balancing::testing::json::object(); }

std::shared_ptr<services::balancing::GameBalancingProvider> LessonTest::LoadTutorialConfig(
    std::initializer_list<std::pair<std::string, services::balancing::testing::json>> changes) {
  // Passes on just the texts and the shipped configuration rows with the given changes; what the
  // fixture holds in tables is not part of this load.
  Load({{"TutorialFishingGSI", TutorialTexts()},
        {"TutorialConfigGSI", services::balancing::testing::ShippedRows("TutorialConfigGSI", changes)}});
  return Facade();
}

std::shared_ptr<PullingStateTutorialStep1Strategy> LessonTest::MakePulling() {
  return std::make_shared<PullingStateTutorialStep1Strategy>(
      Model(), PullingStateTutorialStep1Strategy::Round{fishingState, reelInput, reelButton, bars, reelAudio, energyOverlay},
      PullingStateTutorialStep1Strategy::Toolkit{toolkit->shadow, toolkit->arrows, toolkit->hints, toolkit->okButton,
                                                 toolkit->intents, toolkit->timeScale},
      localisation, *state2, scene.host);
}

std::shared_ptr<player_state::TutorialStateModel> LessonTest::Model() {
  // Points at the scene's model without owning it: the empty owner means that releasing the last
  // copy deletes nothing. It is valid as long as the scene, and a weak_ptr made from it counts as
  // expired from the start.
  return std::shared_ptr<player_state::TutorialStateModel>(std::shared_ptr<void>(), &scene.Tutorial());
}

std::shared_ptr<platform::engine::RectTransform> LessonTest::StartButton() const { return hub->_fishingButtonRectTransform; }

std::shared_ptr<platform::engine::RectTransform> LessonTest::PowerBar() const {
  return bars->gameObject().GetComponent<platform::engine::RectTransform>();
}

std::shared_ptr<platform::engine::RectTransform> LessonTest::ReelRect() const {
  return reelButton->gameObject().GetComponent<platform::engine::RectTransform>();
}

// Runs whole frames of 0.1 seconds, rounded to the nearest: 1 gives 10 frames, 0.25 gives 3, and
// anything below 0.05 gives none.
void LessonTest::Seconds(float seconds) { scene.engine.Step(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

std::vector<std::string> LessonTest::StepsSent() const {
  std::vector<std::string> sent;
  for (const auto& call : scene.network->calls)
    if (call.rfind("CompleteTutorialSteps", 0) == 0) sent.push_back(call);
  return sent;
}

}  // namespace game::tutorial::testing
