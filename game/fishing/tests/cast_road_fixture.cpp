#include "game/fishing/tests/cast_road_fixture.h"

#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/states/bait_throwing_game_strategy.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/fishing/tests/scene_test_support.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/time.h"

namespace game::fishing::testing::cast_road {

// The three overridden cues write to the log and do not reach the player passed to the base; other
// sounds keep the base behaviour.
class Audio final : public fishing::FishingGameAudioSystem {
 public:
  explicit Audio(Log& log) : FishingGameAudioSystem(std::make_shared<RecordingAudioPlayer>()), log_(log) {}
  void PlayPrecast() override { log_.push_back("Audio.Precast"); }
  void PlayBulp() override { log_.push_back("Audio.Bulp"); }
  void PlayFishBite() override { log_.push_back("Audio.FishBite"); }

 private:
  Log& log_;
};

namespace {

// Each pulse joins the road's one log, so a test sees where in the cast it falls.
std::shared_ptr<services::app_services::testing::RecordingVibrationSystem> LoggedVibrations(Log& log) {
  auto vibrations = std::make_shared<services::app_services::testing::RecordingVibrationSystem>();
  // The callback keeps a reference to the log, so the log has to outlive the vibration system.
  // CastRoad declares its logs before its other members, which destroys them last.
  vibrations->OnHaptic = [&log](services::app_services::HapticType type) {
    log.push_back("Haptic " + std::to_string(static_cast<int>(type)));
  };
  return vibrations;
}

std::shared_ptr<hud::BaitThrowingInterfaceController> MakeBaitScreen() {
  auto screen = platform::engine::GameObject::Create("BaitThrowingInterface")->AddComponent<hud::BaitThrowingInterfaceController>();
  // The one view set on the screen here, and the one BackButtonShown reads.
  screen->_backButton = platform::engine::GameObject::Create("BackButton", &screen->transform())->AddComponent<platform::ui::Button>();
  return screen;
}



class NoBestFish final : public ps::IBestFishIds {
 public:
  // Maps a fish to itself: 12 gives 12.
  int16_t RecordFishId(int16_t fishId) const override { return fishId; }
};

}  // namespace

// Members are built in the order of their declaration in the class, not in the order written here.
// The logs and settings come first there, so the initialisers below can already use them; model
// likewise precedes provider.
CastRoad::CastRoad()
    : rules(std::make_shared<ps::testing::FakeGameRulesBalancing>()),
      weights(std::make_shared<ps::testing::FakeFishingResultBalancingProvider>()),
      rodCards(std::make_shared<ps::SettableEquippedRodCardsData>()),
      rod(std::make_shared<Rod>(log)),
      rodProvider(std::make_shared<TestRodProvider>()),
      model(std::make_shared<FakeFishingModel>(log)),
      provider(std::make_shared<FakeModelProvider>(model)),
      boosters(std::make_shared<SonarBoosters>()),
      panel(LurePanel::Make(log)),
      baitScreen(MakeBaitScreen()),
      radar(std::make_shared<Radar>()),
      audio(std::make_shared<Audio>(log)),
      vibration(LoggedVibrations(log)),
      splash(MadeSplash("HookSplash")),
      sceneMechanics(std::make_shared<IBoostersSceneMechanics>()),
      boosterSlots(std::make_shared<BoosterPanel>()),
      reelInput(std::make_shared<pulling::ReelInputController>()),
      shopModel(std::make_shared<ShopCategoryRecorder>()),
      duel(std::make_shared<ps::DuelStateModel>(std::make_shared<player_state::testing::FakeDuelParticipantModel>(1),
                                                std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
                                                std::make_shared<ps::testing::FakeGameRulesBalancing>())),
      global(std::make_shared<platform::async::CancellationTokenSource>()),
      host(std::make_shared<Quellbay::Utils::CoroutineManager>()),
      analytics(std::make_shared<BaitThrowingGameAnalyticStrategy>(settings.BaitThrowing)),
      machine(std::make_shared<sm::FishingGameStateMachine>()),
      readyToFishing(Make<sm::ReadyToFishingStateCallbacks>("ReadyToFishing")),
      pulling(Make<sm::PullingStateCallbacks>("Pulling")),
      initial(Make<sm::InitialStateCallbacks>("Initial")),
      preFishing(Make<sm::PreFishingCeremoniesCallbacks>("PreFishing")),
      shop(std::make_shared<RecordingShop>(strategies)) {
  inventory = MakeInventory();
  // Made in the body because it needs the inventory, which is assigned just above.
  state = std::make_shared<ps::FishingStateModel>(inventory, rodCards, rules, weights, std::make_shared<ps::TensionData>(),
                                                  std::make_shared<NoBestFish>());
  rodProvider->Rod.SetValue(rod);
  settings.StartCast->StartInSecond = 0.1f;
  settings.Casting->DelaySinceHookFlightStarted = 0.05f;
  settings.Casting->LineReleasingDuration = 0.1f;
  settings.Casting->WaterRippleLength = 2;
  settings.BaitThrowing->StartInSecond = 0.1f;
  *settings.Waiting = {0.2f, 0.2f, 0.1f, 0.1f};
  *settings.Biting = {0.1f, 0.1f, 0.1f, 0.1f};
  BuildStrategies();
}

CastRoad::~CastRoad() {
  // Disposing comes first, while the strategies still exist. The resets then drop the fixture's
  // own references, strategies before state.
  configurator->Dispose();
  casting.reset();
  baitThrowing.reset();
  waiting.reset();
  biting.reset();
  state.reset();
}

void CastRoad::StartMinigame() {
  machine->StartGame();
  initial->Last().ExitState();
  preFishing->Last().ExitState();
  // Forgets the states passed so far, so a test's expected list starts with BaitThrowingMiniGame.
  states.clear();
  readyToFishing->Last().ExitState();
}

bool CastRoad::StepTo(S target, int frames) {
  return engine.StepUntil([&] { return machine->State() == target; }, frames);
}

// Presses the reel input that the bait-throwing strategy shares, rather than calling the fake
// radar directly, so the strategy's own handling of the press takes part in the test.
void CastRoad::Shoot() { reelInput->PointerDown(); }

bool CastRoad::BackButtonShown() const { return baitScreen->_backButton->gameObject().activeSelf(); }

}  // namespace game::fishing::testing::cast_road
