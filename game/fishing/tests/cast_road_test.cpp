// The cast road over the frame loop: the radar mini-game, the cast, the wait
// and the bite, real strategies on the real machine, with a headless rod and
// radar and a fishing model that answers when told.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/bait_throwing_game_strategy.h"
#include "game/fishing/casting_state_strategy.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/fish_biting_state_strategy.h"
#include "game/fishing/fishing_state_settings.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/fishing_test_support.h"
#include "game/fishing/radar/radar_system.h"
#include "game/fishing/radar/radar_target_views.h"
#include "game/fishing/tests/radar_doubles.h"
#include "game/fishing/tests/scene_test_support.h"
#include "game/fishing/waiting_state_strategy.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/tests/player_state_test_support.h"
#include "game/stand_ins/analytics_services.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/fishing/booster_panel_faces.h"
#include "game/stand_ins/developer_tools_services.h"
#include "game/stand_ins/duel_participants.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"
#include "game/stand_ins/shop_services.h"
#include "game/stand_ins/startup_services.h"
#include "game/state_machine/fishing_model.h"
#include "game/ui/screens_neighbours.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/engine/time.h"
#include "shared_model/protocol/custom_error_code.h"
#include "game/fishing/tests/rod_doubles.h"

namespace game::fishing::testing {
namespace {

namespace ps = game::player_state;
namespace si = game::stand_ins;
using S = sm::FishingGameStates;
using platform::engine::Vector3;
using Code = Common::Protocol::CustomErrorCode;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<Code>;
using BoosterType = ::Common::Base::Types::Enums::BoosterTypeEnum;
template <class T = void>
using Task = platform::async::Task<T>;

std::string Text(Vector3 v) {
  // Rounded: the cast area's curve gives 0.8 as 0.79999.
  auto f = [](float x) { return std::to_string(std::lround(x * 100)); };
  return "(" + f(v.x) + "," + f(v.y) + "," + f(v.z) + ")";
}

// The rod's swing raises its flags a few frames apart; the hook lands a few
// frames after it flew.
// The category a booster's plus button asks the shop to open on.
class ShopCategoryRecorder final : public game::ui::IShopModel {
 public:
  game::ui::ShopCategory InitialCategory() const override { return category_; }
  void SetInitialCategory(game::ui::ShopCategory category) override { category_ = category; }

 private:
  game::ui::ShopCategory category_;
};

class HeadlessAnimator final : public game::fishing::testing::NullRodAnimator {
 public:
  explicit HeadlessAnimator(Log& log) : log_(log) {}
  void SetActiveness(bool active) override { log_.push_back(std::string("Rod.SetActiveness ") + (active ? "1" : "0")); }
  void IdleRod(bool force) override { log_.push_back(std::string("Rod.IdleRod ") + (force ? "1" : "0")); }
  void PrepareRod(bool force) override { log_.push_back(std::string("Rod.PrepareRod ") + (force ? "1" : "0")); }
  void CastRod(float speed) override {
    log_.push_back("Rod.CastRod " + std::to_string(static_cast<int>(speed * 10)));
    castAt_ = platform::engine::Time::frameCount();
  }
  void ContinueCastRod() override { log_.push_back("Rod.ContinueCastRod"); }
  bool RodHalfCast() const override { return castAt_ && platform::engine::Time::frameCount() >= *castAt_ + 3; }
  bool HookFlyStarted() const override { return castAt_ && platform::engine::Time::frameCount() >= *castAt_ + 6; }

 private:
  Log& log_;
  std::optional<int64_t> castAt_;
};
class HeadlessHook final : public game::fishing::testing::NullHook {
 public:
  explicit HeadlessHook(Log& log) : log_(log) {}
  void Cast(Vector3 end) override {
    log_.push_back("Hook.Cast " + Text(end));
    flewAt_ = platform::engine::Time::frameCount();
  }
  void SetLureVisibility(bool visible) override { log_.push_back(std::string("Hook.Lure ") + (visible ? "1" : "0")); }
  bool IsCastCompleted() const override { return flewAt_ && platform::engine::Time::frameCount() >= *flewAt_ + 20; }

 private:
  Log& log_;
  std::optional<int64_t> flewAt_;
};
class Rod final : public game::fishing::testing::TestRod {
 public:
  explicit Rod(Log& log) : animator(std::make_shared<HeadlessAnimator>(log)), hook(std::make_shared<HeadlessHook>(log)) {}
  std::shared_ptr<game::fishing::IGameHook> GameHook() const override { return hook; }
  std::shared_ptr<game::fishing::IGameRodAnimator> RodAnimator() const override { return animator; }
  std::shared_ptr<game::fishing::IRodLine> RodLine() const override { return line; }
  std::shared_ptr<game::fishing::IGameRodRotator> RodRotator() const override { return rotator; }
  std::shared_ptr<game::fishing::IGameRodDeformer> RodDeformer() const override { return deformer; }
  std::shared_ptr<game::fishing::IGameLureCameraTracker> LureCameraTracker() const override { return tracker; }
  std::shared_ptr<HeadlessAnimator> animator;
  std::shared_ptr<HeadlessHook> hook;
  std::shared_ptr<game::fishing::IRodLine> line = std::make_shared<game::fishing::testing::NullRodLine>();
  std::shared_ptr<game::fishing::IGameRodRotator> rotator = std::make_shared<game::fishing::testing::NullRodRotator>();
  std::shared_ptr<game::fishing::IGameRodDeformer> deformer = std::make_shared<game::fishing::testing::NullRodDeformer>();
  std::shared_ptr<game::fishing::IGameLureCameraTracker> tracker = std::make_shared<game::fishing::testing::NullLureCameraTracker>();
};

// Records every call; a call named in `held` waits for Release, one named in
// `failures` fails with its exception.
class FakeFishingModel final : public sm::IFishingModel {
 public:
  explicit FakeFishingModel(Log& log) : log_(log) {}
  Task<ps::FishRadarStats> CastSonarAsync(bool isNextFish, float probability, bool throwException) override {
    log_.push_back("CastSonarAsync " + std::to_string(isNextFish) + " " + std::to_string(static_cast<int>(probability * 100)) +
                   " " + std::to_string(throwException));
    co_await Gate("CastSonarAsync");
    co_return ps::FishRadarStats{9, 40};
  }
  Task<ps::FishStats> CastRodAsync(bool resetSonar, bool throwException) override {
    log_.push_back("CastRodAsync " + std::to_string(resetSonar) + " " + std::to_string(throwException));
    co_await Gate("CastRodAsync");
    co_return ps::FishStats{};
  }
  Task<> CastRodRetryAsync(bool) override {
    log_.push_back("CastRodRetryAsync");
    co_return;
  }
  Task<ps::FishRewards> PullRodAsync(bool, bool) override {
    log_.push_back("PullRodAsync");
    co_return ps::FishRewards{};
  }
  void Hold(const std::string& call) { held[call] = platform::async::TaskCompletionSource<>(); }
  void Release(const std::string& call) {
    auto source = held.at(call);
    held.erase(call);
    source.TrySetResult();
  }
  std::map<std::string, platform::async::TaskCompletionSource<>> held;
  std::map<std::string, std::exception_ptr> failures;

 private:
  Task<> Gate(const std::string& call) {
    if (auto it = held.find(call); it != held.end()) co_await it->second.Task();
    if (auto it = failures.find(call); it != failures.end()) std::rethrow_exception(it->second);
  }
  Log& log_;
};
class FakeModelProvider final : public sm::IFishingModelProvider {
 public:
  explicit FakeModelProvider(std::shared_ptr<sm::IFishingModel> model) : model_(std::move(model)) {}
  std::shared_ptr<sm::IFishingModel> GetFishingModel() override { return model_; }
  std::shared_ptr<sm::IFishingModel> GetFishingModel(sm::ModelType) override { return model_; }

 private:
  std::shared_ptr<sm::IFishingModel> model_;
};

class SonarBoosters final : public ps::IBoostersService {
 public:
  const std::map<BoosterType, ps::BoosterDataPtr>& Boosters() const override { return none; }
  bool CheckBoosterActivated(BoosterType booster) const override { return booster == BoosterType::Sonar && sonar; }
  int32_t GetBoosterIdByType(BoosterType type) const override { return ps::BoostersExtensions::ParseAsId(type); }
  std::map<BoosterType, ps::BoosterDataPtr> none;
  bool sonar = false;
};

// The panel's calls, recorded; its views are not laid out.
class LurePanel final : public hud::CurrentLureInformationController {
 public:
  static std::shared_ptr<LurePanel> Make(Log& log) {
    auto panel = platform::engine::GameObject::Create("LurePanel")->AddComponent<LurePanel>();
    panel->log_ = &log;
    return panel;
  }
  void Show() override { log_->push_back("Panel.Show"); }
  void Hide(bool) override { log_->push_back("Panel.Hide"); }
  void UpdateMinigameResult(bool) override {}
  void UpdateBoosters() override {}
  void CheckForSonar() override { log_->push_back("Panel.CheckForSonar"); }
  void HideNextFishButton() override { log_->push_back("Panel.HideNextFishButton"); }

 protected:
  void Start() override {}

 private:
  Log* log_ = nullptr;
};

std::shared_ptr<hud::BaitThrowingInterfaceController> MakeBaitScreen() {
  auto screen = platform::engine::GameObject::Create("BaitThrowingInterface")->AddComponent<hud::BaitThrowingInterfaceController>();
  screen->_backButton = platform::engine::GameObject::Create("BackButton", &screen->transform())->AddComponent<platform::ui::Button>();
  return screen;
}

std::shared_ptr<hud::BoosterHintController> MakeBoosterHints() {
  auto hints = platform::engine::GameObject::Create("BoosterHints")->AddComponent<hud::BoosterHintController>();
  for (auto* hint : {&hints->_firstHint, &hints->_secondHint})
    *hint = platform::engine::GameObject::Create("Hint", &hints->transform())->AddComponent<hud::BoosterHint>();
  return hints;
}

// Ends at the first shot with the scripted result.
class Radar final : public radar::IRadarSystem {
 public:
  Task<radar::MinigameResult> PlayMinigameAsync(platform::async::CancellationToken token) override {
    ++games;
    shot_.emplace();
    auto shot = *shot_;
    token.Register([shot] { shot.TrySetCanceled(); });
    co_return co_await shot.Task();
  }
  void Shoot() override {
    if (shot_) shot_->TrySetResult(result);
    shot_.reset();
  }
  void AddShootValidation(radar::ShootValidationDelegate) override {}
  void RemoveShootValidation() override {}
  void Dispose() override {}
  radar::MinigameResult result{4, 2, {}, {}, {0.75f, radar::RadarResultType::Great}};
  int games = 0;

 private:
  std::optional<platform::async::TaskCompletionSource<radar::MinigameResult>> shot_;
};

// Three targets; the last at (0.9, 0.8).
std::shared_ptr<radar::TargetsCollectionData> Targets() {
  auto targets = std::make_shared<radar::TargetsCollectionData>();
  for (int32_t index = 0; index < 3; ++index) {
    auto data = std::make_shared<radar::TargetData>(index);
    data->SetRelativePosition(index == 2 ? platform::engine::Vector2{0.9f, 0.8f} : platform::engine::Vector2{0.1f, 0.1f});
    targets->AddTarget({nullptr, data});
  }
  return targets;
}
std::shared_ptr<radar::MarkerData> Marker() {
  auto marker = std::make_shared<radar::MarkerData>();
  marker->SetRelativePosition(0.25f);
  return marker;
}

class Audio final : public fishing::FishingGameAudioSystem {
 public:
  explicit Audio(Log& log) : FishingGameAudioSystem(std::make_shared<testing::RecordingAudioPlayer>()), log_(log) {}
  void PlayPrecast() override { log_.push_back("Audio.Precast"); }
  void PlayBulp() override { log_.push_back("Audio.Bulp"); }
  void PlayFishBite() override { log_.push_back("Audio.FishBite"); }

 private:
  Log& log_;
};
class Vibration final : public si::IVibrationSystem {
 public:
  explicit Vibration(Log& log) : log_(log) {}
  void Haptic(si::HapticType type) override { log_.push_back("Haptic " + std::to_string(static_cast<int>(type))); }

 private:
  Log& log_;
};
class NoBestFish final : public ps::IBestFishIds {
 public:
  int16_t RecordFishId(int16_t fishId) const override { return fishId; }
};

// The machine with the four real strategies between the hub and the pull,
// recording ones elsewhere.
class CastRoad : public ps::testing::PlayerStateTest {
 protected:
  CastRoad() {
    inventory = MakeInventory();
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
    casting = std::make_shared<CastingStateStrategy>(CastingStateStrategy::Collaborators{
        state, UnitCastArea(), std::make_shared<testing::FishPrefabManagerDouble>(),
        std::make_shared<CameraAnimatorController>(), settings.StartCast, std::make_shared<si::FishingCheats>(),
        audio, boosters, radarResults.data, Targets(), Marker(), splash,
        std::make_shared<WaterCirclesController>(), settings.Casting, panel, sceneMechanics, provider, vibration,
        rodCards, rodProvider});
    baitThrowing = std::make_shared<BaitThrowingGameStrategy>(BaitThrowingGameStrategy::Collaborators{
        game::fishing::testing::MakeHub(), settings.BaitThrowing, settings.Casting, boosters, duel,
        shopModel, radar, radarResults.model, std::make_shared<testing::IdleTargetsCollection>(),
        std::make_shared<testing::NoRadarLures>(), std::make_shared<testing::IdleTargetSplash>(), baitScreen,
        platform::engine::GameObject::Create("RadarField")->AddComponent<radar::RadarFieldActivation>(), reelInput,
        platform::engine::GameObject::Create("ReelButton")->AddComponent<ReelButtonController>(),
        platform::engine::GameObject::Create("ReelButtonText")->AddComponent<ReelButtonTextController>(), panel,
        boosterSlots, MakeBoosterHints(), global, rodProvider});
    waiting = std::make_shared<WaitingStateStrategy>(settings.Waiting, sceneMechanics, panel, provider, state, global);
    biting = std::make_shared<FishBitingStateStrategy>(host, settings.Biting, std::make_shared<game::fishing::testing::StillRodMoveStrategy>(), panel,
                                                       audio, rodProvider);
    configurator = std::make_shared<FishingGameStatesConfigurator>(
        machine, readyToFishing, casting, baitThrowing, analytics, waiting, biting, pulling, Make<sm::BasicStateCallbacks>("S"),
        Make<sm::BasicStateCallbacks>("U"), Make<sm::BasicStateCallbacks>("P"), Make<sm::InterruptCallbacks>("I"), initial,
        shop, preFishing);
    machine->OnTransitionHappen += [this](sm::FishingGameStateMachine::TransitionType t) {
      states.push_back(ToString(t.Destination));
    };
    analytics->OnMiniGameEnded += [this](float duration) { durations.push_back(duration); };
  }
  ~CastRoad() override {
    configurator->Dispose();
    casting.reset();
    baitThrowing.reset();
    waiting.reset();
    biting.reset();
    state.reset();
  }

  template <class TCallbacks>
  std::shared_ptr<RecordingStrategy<TCallbacks>> Make(const char* name) {
    return std::make_shared<RecordingStrategy<TCallbacks>>(name, strategies);
  }
  // Idle to the hub, then into the mini-game.
  void StartMinigame() {
    machine->StartGame();
    initial->Last().ExitState();
    preFishing->Last().ExitState();
    states.clear();
    readyToFishing->Last().ExitState();
  }
  // Steps until the machine is in `target`, at most `frames` frames.
  bool StepTo(S target, int frames = 300) {
    return engine.StepUntil([&] { return machine->State() == target; }, frames);
  }
  void Shoot() { reelInput->PointerDown(); }
  int Count(const std::string& call) const { return static_cast<int>(std::count(log.begin(), log.end(), call)); }

  Log log;
  Log strategies;
  Log states;
  std::vector<float> durations;
  FishingStateSettings settings;
  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  std::shared_ptr<::game::player_state::SettableEquippedRodCardsData> rodCards = std::make_shared<::game::player_state::SettableEquippedRodCardsData>();
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<Rod> rod = std::make_shared<Rod>(log);
  std::shared_ptr<game::fishing::testing::TestRodProvider> rodProvider = std::make_shared<game::fishing::testing::TestRodProvider>();
  std::shared_ptr<FakeFishingModel> model = std::make_shared<FakeFishingModel>(log);
  std::shared_ptr<FakeModelProvider> provider = std::make_shared<FakeModelProvider>(model);
  std::shared_ptr<SonarBoosters> boosters = std::make_shared<SonarBoosters>();
  std::shared_ptr<LurePanel> panel = LurePanel::Make(log);
  std::shared_ptr<hud::BaitThrowingInterfaceController> baitScreen = MakeBaitScreen();
  std::shared_ptr<Radar> radar = std::make_shared<Radar>();
  testing::RadarResults radarResults;
  std::shared_ptr<Audio> audio = std::make_shared<Audio>(log);
  std::shared_ptr<Vibration> vibration = std::make_shared<Vibration>(log);
  std::shared_ptr<SplashController> splash = MadeSplash("HookSplash");
  std::shared_ptr<::game::fishing::IBoostersSceneMechanics> sceneMechanics = std::make_shared<::game::fishing::IBoostersSceneMechanics>();
  std::shared_ptr<::game::fishing::IBoostersSlotsViewController> boosterSlots = std::make_shared<::game::fishing::testing::BoosterPanel>();
  std::shared_ptr<game::fishing::pulling::ReelInputController> reelInput =
      std::make_shared<game::fishing::pulling::ReelInputController>();
  std::shared_ptr<ShopCategoryRecorder> shopModel = std::make_shared<ShopCategoryRecorder>();
  std::shared_ptr<ps::DuelStateModel> duel = std::make_shared<ps::DuelStateModel>(
      std::make_shared<si::FakeDuelParticipantModel>(1), std::make_shared<si::FakeDuelParticipantModel>(2),
      std::make_shared<ps::testing::FakeGameRulesBalancing>());
  std::shared_ptr<platform::async::CancellationTokenSource> global = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<BaitThrowingGameAnalyticStrategy> analytics =
      std::make_shared<BaitThrowingGameAnalyticStrategy>(settings.BaitThrowing);
  std::shared_ptr<CastingStateStrategy> casting;
  std::shared_ptr<BaitThrowingGameStrategy> baitThrowing;
  std::shared_ptr<WaitingStateStrategy> waiting;
  std::shared_ptr<FishBitingStateStrategy> biting;
  std::shared_ptr<sm::FishingGameStateMachine> machine = std::make_shared<sm::FishingGameStateMachine>();
  std::shared_ptr<RecordingStrategy<sm::ReadyToFishingStateCallbacks>> readyToFishing =
      Make<sm::ReadyToFishingStateCallbacks>("ReadyToFishing");
  std::shared_ptr<RecordingStrategy<sm::PullingStateCallbacks>> pulling = Make<sm::PullingStateCallbacks>("Pulling");
  std::shared_ptr<RecordingStrategy<sm::InitialStateCallbacks>> initial = Make<sm::InitialStateCallbacks>("Initial");
  std::shared_ptr<RecordingStrategy<sm::PreFishingCeremoniesCallbacks>> preFishing =
      Make<sm::PreFishingCeremoniesCallbacks>("PreFishing");
  std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>(strategies);
  std::shared_ptr<FishingGameStatesConfigurator> configurator;
};

TEST_F(CastRoad, TheRoundRunsFromTheRadarToThePullWhileTheCastsReplyIsHeld) {
  model->Hold("CastRodAsync");
  StartMinigame();
  engine.Step(10);
  ASSERT_EQ(machine->State(), S::BaitThrowingMiniGame);
  // The radar screen offers its way back only while the game runs.
  EXPECT_TRUE(baitScreen->_backButton->gameObject().activeSelf());
  Shoot();
  EXPECT_EQ(machine->State(), S::StartCast);
  EXPECT_EQ(radarResults.data->Result().Value().TargetIndex, 2);
  EXPECT_FALSE(baitScreen->_backButton->gameObject().activeSelf());

  ASSERT_TRUE(StepTo(S::Casting));
  EXPECT_EQ(Count("CastRodAsync 0 0"), 1);
  // The hook flies, the line runs out, and the cast waits for the reply.
  engine.Step(60);
  EXPECT_EQ(machine->State(), S::Casting);
  EXPECT_EQ(Count("Hook.Cast (25,0,80)"), 1);
  EXPECT_EQ(rod->line->Stretch(), 1.0f);
  EXPECT_EQ(Count("Audio.Bulp"), 0);
  model->Release("CastRodAsync");
  ASSERT_TRUE(StepTo(S::Waiting));
  ASSERT_TRUE(StepTo(S::Biting));
  ASSERT_TRUE(StepTo(S::Pulling));

  EXPECT_EQ(states, (Log{"BaitThrowingMiniGame", "StartCast", "Casting", "Waiting", "Biting", "Pulling"}));
  EXPECT_EQ(Count("CastRodAsync 0 0"), 1);
  for (const char* step : {"Audio.Precast", "Hook.Lure 0", "Audio.Bulp", "Haptic 3", "Rod.SetActiveness 0", "Audio.FishBite"})
    EXPECT_EQ(Count(step), 1) << step;
  EXPECT_EQ(splash->_particles[0]->playCount, 1);
  EXPECT_EQ(Text(splash->Position()), "(25,0,80)");
  EXPECT_TRUE(state->IsFishingInProgress.Value());
  EXPECT_EQ(Text(state->HookPosition), "(25,0,80)");
  ASSERT_EQ(durations.size(), 1u);
  EXPECT_GT(durations[0], 0.0f);
}

struct ModeCase {
  const char* name;
  bool retry;
  bool sonar;
  std::vector<std::string> sent;  // the fishing model's calls up to the bite
};
class CastModes : public CastRoad, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CastModes, EachCastSendsWhatItsModeAsksFor) {
  const auto& c = GetParam();
  state->RetryIsActive = c.retry;
  boosters->sonar = c.sonar;
  if (c.sonar) model->Hold("CastSonarAsync");
  StartMinigame();
  engine.Step(10);
  Shoot();
  ASSERT_TRUE(StepTo(S::Casting));
  if (c.sonar) {
    // The sonar flags are up while its request runs.
    EXPECT_TRUE(state->SonarIsActive);
    EXPECT_TRUE(state->SonarCastIsInProgress);
    engine.Step(40);
    EXPECT_EQ(machine->State(), S::Casting);
    model->Release("CastSonarAsync");
    ASSERT_TRUE(StepTo(S::Waiting));
    EXPECT_EQ(Count("Panel.CheckForSonar"), 1);
    EXPECT_EQ(state->FishData.ItemId, 9);
  }
  ASSERT_TRUE(StepTo(S::Biting));
  Log sent;
  for (const auto& call : log)
    if (call.rfind("Cast", 0) == 0) sent.push_back(call);
  EXPECT_EQ(sent, c.sent);
  EXPECT_FALSE(state->SonarCastIsInProgress);
  EXPECT_EQ(Count("Audio.Bulp"), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, CastModes,
                         ::testing::Values(ModeCase{"RodCast", false, false, {"CastRodAsync 0 0"}},
                                           ModeCase{"Retry", true, false, {}},
                                           ModeCase{"Sonar", false, true, {"CastSonarAsync 0 75 1", "CastRodAsync 0 1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastRoad, ASonarRefusalEndsTheCastBackAtTheHub) {
  boosters->sonar = true;
  model->failures["CastSonarAsync"] = std::make_exception_ptr(OperationException("refused", Code::SonarIsNotActivated));
  StartMinigame();
  engine.Step(10);
  Shoot();
  ASSERT_TRUE(StepTo(S::ReadyToFishing));
  engine.Step(120);
  EXPECT_EQ(states, (Log{"BaitThrowingMiniGame", "StartCast", "Casting", "ReadyToFishing"}));
  EXPECT_EQ(Count("Panel.Hide"), 1);
  EXPECT_EQ(Count("Audio.Bulp"), 0);
  // As set when the request started.
  EXPECT_TRUE(state->SonarIsActive);
  EXPECT_TRUE(state->SonarCastIsInProgress);
}

TEST_F(CastRoad, ATargetTheRadarDoesNotKnowCastsToTheMiddle) {
  radar->result.TargetIndex = 7;
  StartMinigame();
  engine.Step(10);
  Shoot();
  ASSERT_TRUE(StepTo(S::Waiting));
  EXPECT_EQ(Text(state->HookPosition), "(50,0,50)");
  auto warnings = engineLog->Texts(platform::engine::LogType::Warning);
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Could not get point from radar"), 1);
}

TEST_F(CastRoad, ABoosterCancelBeforeTheSwingReturnsToTheHubWithNothingSent) {
  StartMinigame();
  engine.Step(10);
  Shoot();
  ASSERT_EQ(machine->State(), S::StartCast);
  engine.Step(2);
  sceneMechanics->OnFishingCanceled();
  EXPECT_EQ(machine->State(), S::ReadyToFishing);
  engine.Step(120);
  EXPECT_EQ(states, (Log{"BaitThrowingMiniGame", "StartCast", "Casting", "ReadyToFishing"}));
  EXPECT_EQ(Count("CastRodAsync 0 0"), 0);
  EXPECT_EQ(Count("Rod.CastRod 10"), 0);
  EXPECT_EQ(Count("Panel.Hide"), 1);
  // After the swing's hand-over the event no longer reaches the cast. (The
  // next game waits for the last one's presentation first.)
  radarResults.model->ReportPresented();
  readyToFishing->Last().ExitState();
  engine.Step(10);
  Shoot();
  ASSERT_TRUE(StepTo(S::Casting));
  sceneMechanics->OnFishingCanceled();
  EXPECT_EQ(machine->State(), S::Casting);
  EXPECT_TRUE(StepTo(S::Waiting));
}

TEST_F(CastRoad, WithTheGameOffTheRoundGoesStraightOnToTheCast) {
  settings.BaitThrowing->GameEnabled = false;
  StartMinigame();
  EXPECT_EQ(machine->State(), S::BaitThrowingMiniGame);
  engine.Step();
  EXPECT_EQ(machine->State(), S::StartCast);
  EXPECT_EQ(radar->games, 0);
  EXPECT_EQ(Count("Rod.IdleRod 1"), 1);
  EXPECT_EQ(durations, std::vector<float>{0.0f});
}

// Routines that outlive a press or a state: the plus button terminates the
// countdown and takes the run's own way out; the shop menu's OpenShop leaves
// the state under the run, which then takes none.
class ShopFromCountdown : public CastRoad, public ::testing::WithParamInterface<bool> {};

TEST_P(ShopFromCountdown, AndBackLeavesOneRunAndNoStaleTrigger) {
  const bool fromPlusButton = GetParam();
  StartMinigame();
  engine.Step(2);
  if (fromPlusButton)
    boosterSlots->PlusButtonClicked(::Common::Base::Types::Enums::ShopItemType::Boosters);
  else
    configurator->FireOpenShop(S::BaitThrowingMiniGame);
  ASSERT_TRUE(StepTo(S::Shop, 5));
  if (fromPlusButton) {
    EXPECT_EQ(shopModel->InitialCategory().Type, ::Common::Base::Types::Enums::ShopItemType::Boosters);
  }
  shop->Last().ExitToMinigame();
  engine.Step(60);
  EXPECT_EQ(machine->State(), S::BaitThrowingMiniGame);
  Shoot();
  EXPECT_TRUE(StepTo(S::Waiting));
  EXPECT_EQ(states, (Log{"BaitThrowingMiniGame", "Shop", "BaitThrowingMiniGame", "StartCast", "Casting", "Waiting"}));
  EXPECT_EQ(radar->games, 1);
}

INSTANTIATE_TEST_SUITE_P(Routes, ShopFromCountdown, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "PlusButton" : "ShopMenu"); });

TEST_F(CastRoad, TheNextFishButtonTwiceRestartsTheWaitAndCompletesItOnce) {
  settings.Waiting->MinWaitTime = settings.Waiting->MaxWaitTime = 0.5f;
  StartMinigame();
  engine.Step(10);
  Shoot();
  ASSERT_TRUE(StepTo(S::Waiting));
  engine.Step(20);
  panel->OnNextFishButtonClick();
  engine.Step(20);
  panel->OnNextFishButtonClick();
  // Each press starts a fresh half second.
  engine.Step(25);
  EXPECT_EQ(machine->State(), S::Waiting);
  ASSERT_TRUE(StepTo(S::Biting, 10));
  engine.Step(60);
  EXPECT_EQ(std::count(states.begin(), states.end(), "Biting"), 1);
}

TEST_F(CastRoad, ASonarCastRefusedForAnInactiveSonarHidesTheButtonAndBites) {
  boosters->sonar = true;
  StartMinigame();
  engine.Step(10);
  model->failures["CastRodAsync"] = std::make_exception_ptr(OperationException("not active", Code::SonarIsNotActivated));
  Shoot();
  ASSERT_TRUE(StepTo(S::Biting));
  EXPECT_EQ(Count("Panel.HideNextFishButton"), 1);
  auto errors = engineLog->Texts(platform::engine::LogType::Error);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "Rod cast failed with error SonarIsNotActivated, not active"), 1);
}

TEST_F(CastRoad, LeavingTheWaitOrTheBiteByAnotherRouteEndsItsRoutine) {
  int completed = 0;
  platform::Action complete([&] { ++completed; });
  waiting->Start(std::make_shared<sm::WaitingStateCallbacks>(complete, complete));
  waiting->Exit();
  biting->Start(std::make_shared<sm::BasicStateCallbacks>(complete));
  engine.Step(3);
  biting->Exit();
  engine.Step(120);
  EXPECT_EQ(completed, 0);
}

// The bite's line and pauses.
TEST_F(CastRoad, TheBitesLineEndsAtOneAndOnlyItsPausesFollowTheTimeScale) {
  struct Timing {
    int tightening;
    int total;
  };
  auto run = [&](float timeScale) {
    platform::engine::Time::SetTimeScale(timeScale);
    rod->line->SetStretch(0.3f);
    bool done = false;
    biting->Start(std::make_shared<sm::BasicStateCallbacks>(platform::Action([&] { done = true; })));
    Timing timing{0, 0};
    std::vector<float> stretches;
    while (!done && timing.total < 600) {
      engine.Step(1, 0.013f);
      ++timing.total;
      stretches.push_back(rod->line->Stretch());
      if (Count("Audio.FishBite") == 0) ++timing.tightening;
    }
    log.clear();
    EXPECT_TRUE(done);
    EXPECT_TRUE(std::is_sorted(stretches.begin(), stretches.end()));
    EXPECT_EQ(stretches.back(), 1.0f);
    platform::engine::Time::SetTimeScale(1);
    return timing;
  };
  const auto normal = run(1);
  const auto slowed = run(0.5f);
  EXPECT_EQ(slowed.tightening, normal.tightening);
  const int normalPauses = normal.total - normal.tightening;
  const int slowedPauses = slowed.total - slowed.tightening;
  EXPECT_NEAR(slowedPauses, 2 * normalPauses, 3);
}

}  // namespace
}  // namespace game::fishing::testing
