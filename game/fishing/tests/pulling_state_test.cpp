#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/hud/tension_hints.h"
#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/rod/reel_rotation_model.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/water_effects.h"
#include "platform/engine/camera.h"
#include "game/fishing/states/pulling/classic_pulling_state_strategy.h"
#include "game/fishing/states/pulling/fish_move_strategy.h"
#include "game/fishing/states/pulling/fishing_data_setup_strategy.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/fishing/states/pulling/pulling_stick_state_strategy.h"
#include "game/fishing/states/pulling/pulling_stick_ui.h"
#include "game/fishing/pulling/pulling_stick_mechanics.h"
#include "game/fishing/hud/progress_bars.h"
#include "game/fishing/strategy_ids.h"
#include "game/fishing/tests/fight_interface_support.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/fishing/tests/rod_doubles.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/stand_ins/developer_tools_services.h"
#include "game/stand_ins/hub_scene_services.h"
#include "game/state_machine/fishing_model.h"
#include "game/ui/screen_alert_service.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/task.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::fishing::testing {
namespace {

namespace sm = game::state_machine;
namespace ps = game::player_state;
using platform::async::Task;
using platform::engine::GameObject;
using Calls = std::vector<std::string>;

// The fight as the state sees it: complete after `framesToComplete` updates,
// with the two outcome flags the test sets.
class ScriptedFight final : public pulling::ICoreMechanicsModel {
 public:
  explicit ScriptedFight(Calls& log) : log_(log) {}
  bool LineIsBroken() const override { return broken; }
  bool FishIsCaught() const override { return caught; }
  bool FishingComplete() const override { return updates >= framesToComplete; }
  bool IsPowerMoveActive() const override { return false; }
  std::optional<pulling::TensionRange> TensionClamp() const override { return std::nullopt; }
  void SetTensionClamp(std::optional<pulling::TensionRange>) override {}
  void ResetAdditionalData() override {}
  void SetFishStateAndDuration(pulling::FishState) override {}
  void InitMechanics() override { log_.push_back("Core.Init"); }
  void ResetMechanics() override {
    updates = 0;
    log_.push_back("Core.Reset");
  }
  const pulling::ReactiveBool& UpdateEnabled() const override { return enabled_; }
  void Update() override {
    ++updates;
    log_.push_back("Core.Update");
  }
  int updates = 0;
  int framesToComplete = 3;
  bool broken = false;
  bool caught = true;

 private:
  Calls& log_;
  pulling::ReactiveBool enabled_{true};
};

class RecordingRodMove final : public IRodMoveStrategy {
 public:
  explicit RecordingRodMove(Calls& log) : log_(log) {}
  void Update() override {
    ++updates;
    log_.push_back("Rod.Update");
  }
  void Update(float) override { Update(); }
  platform::engine::Routine InterpolateToNextStrategyValue(float, float) override { co_return; }
  void Reset() override { log_.push_back("Rod.Reset"); }
  void EnableReelRotation() override { log_.push_back("Rod.EnableReelRotation"); }
  void DisableReelRotation() override { log_.push_back("Rod.DisableReelRotation"); }
  int updates = 0;

 private:
  Calls& log_;
};

// Steps one unit along x per call from where it started.
class SteppingFish final : public IFishMoveStrategy {
 public:
  explicit SteppingFish(Calls& log) : log_(log) {}
  Vector3 Direction() const override { return {1, 0, 0}; }
  Vector3 GetNextPosition() override {
    log_.push_back("Fish.Next");
    position.x += 1;
    return position;
  }
  Vector3 GetCurrentPosition() const override { return position; }
  void SetStartPosition(Vector3 p) override {
    log_.push_back("Fish.Start");
    position = p;
  }
  Vector3 position{};

 private:
  Calls& log_;
};

class RecordingSetup final : public IFishingDataSetupStrategy {
 public:
  explicit RecordingSetup(Calls& log) : log_(log) {}
  void SetupData() override { log_.push_back("SetupData"); }

 private:
  Calls& log_;
};

class RecordingHints final : public ITensionHintsMechanics {
 public:
  explicit RecordingHints(Calls& log) : log_(log) {}
  void Start() override { log_.push_back("Hints.Start"); }
  void Update() override { log_.push_back("Hints.Update"); }
  void Stop(bool withDelay) override { log_.push_back(std::string("Hints.Stop ") + (withDelay ? "caught" : "lost")); }

 private:
  Calls& log_;
};

class RecordingBars final : public ICoreMechanicsBarsController {
 public:
  explicit RecordingBars(Calls& log) : log_(log) {}
  bool IsAnimating() const override { return false; }
  void Show() override { log_.push_back("Bars.Show"); }
  void Hide(bool skip) override { log_.push_back(std::string("Bars.Hide ") + (skip ? "skip" : "animated")); }
  void Activate() override {}
  void Deactivate() override {}

 private:
  Calls& log_;
};

class NoTensionBar final : public ITensionBarUpdateMechanics {
 public:
  void Reset() override {}
  void Update() override {}
};

class QuietReelAudio final : public IReelAudioController {
 public:
  void PlaySlowSpeed() override {}
  void PlayFastSpeed() override {}
  void PlayMaxSpeed() override {}
  void Stop() override {}
};
class QuietReelAudioMechanics final : public IReelAudioMechanics {
 public:
  void Update() override {}
  void Reset() override {}
};

class RecordingAlert final : public ui::IScreenAlertService {
 public:
  void Activate() override {}
  void Deactivate() override { ++deactivations; }
  int deactivations = 0;
};

// The pull's reply: immediate, held until released, or failing.
class PullModel final : public sm::IFishingModel {
 public:
  explicit PullModel(Calls& log) : log_(log) {}
  Task<ps::FishRadarStats> CastSonarAsync(bool, float, bool) override { co_return ps::FishRadarStats{}; }
  Task<ps::FishStats> CastRodAsync(bool, bool) override { co_return ps::FishStats{}; }
  Task<> CastRodRetryAsync(bool) override { co_return; }
  Task<ps::FishRewards> PullRodAsync(bool successful, bool throwException) override {
    log_.push_back(std::string("PullRodAsync ") + (successful ? "caught" : "lost") + (throwException ? " throwing" : ""));
    if (held) co_await held->Task();
    if (failure) std::rethrow_exception(failure);
    if (onReply) onReply(successful);
    ps::FishRewards rewards;
    rewards.Gold = 70;
    co_return rewards;
  }
  std::optional<platform::async::TaskCompletionSource<>> held;
  std::exception_ptr failure;
  // What the round state does with the reply.
  std::function<void(bool successful)> onReply;

 private:
  Calls& log_;
};
class PullModelProvider final : public sm::IFishingModelProvider {
 public:
  explicit PullModelProvider(std::shared_ptr<sm::IFishingModel> model) : model_(std::move(model)) {}
  std::shared_ptr<sm::IFishingModel> GetFishingModel() override { return model_; }
  std::shared_ptr<sm::IFishingModel> GetFishingModel(sm::ModelType) override { return model_; }

 private:
  std::shared_ptr<sm::IFishingModel> model_;
};

class RecordingAccounting final : public ps::ICoreGameCurrencyAccountingModel {
 public:
  explicit RecordingAccounting(Calls& log) : log_(log) {}
  void OnDuelFinished(const std::vector<ps::ItemValue>&) override {}
  void OnFishPulled(const ps::FishRewards& rewards) override { log_.push_back("OnFishPulled " + std::to_string(rewards.Gold)); }

 private:
  Calls& log_;
};

class RecordingDuelInterface final : public stand_ins::IDuelInterfaceController {
 public:
  void DuelParticipantsMoveOut() override { ++movedOut; }
  int movedOut = 0;
};

class PullingState : public FightInterfaceTest {
 protected:
  PullingState() {
    auto rodUpgrade = std::make_shared<ps::RodUpgradeConfigData>();
    rodUpgrade->SetRodPowerLevelToGainEnergyTAP(0.3f);
    state->RodUpgradeConfig = rodUpgrade;
    state->FishData.TotalHealth = 200;
    state->FishData.Health = 150;
    host = GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
    reelSettings->HighTensionThreshold = 0.9f;
    BuildInterface();
    rods->Rod.SetValue(rod);
    factory = std::make_shared<FishMoveStrategyFactory>([this] {
      fish = std::make_shared<SteppingFish>(calls);
      return fish;
    });
    strategy = std::make_shared<ClassicPullingStateStrategy>(
        settings, state, fight, rodMove, factory, std::make_shared<RecordingSetup>(calls), host,
        std::make_shared<PullModelProvider>(model), std::make_shared<RecordingAccounting>(calls), rods, ui);
    engine.Step();
  }

  void BuildInterface() {
    auto buttonObject = GameObject::Create("ReelButton");
    buttonObject->SetActive(false);
    auto button = buttonObject->AddComponent<ReelButtonController>();
    button->_rect = buttonObject->AddComponent<platform::engine::RectTransform>();
    button->_animator = buttonObject->AddComponent<platform::ui::Animator>();
    button->_reelHandle = Rect("Handle", {10, 10}, &buttonObject->transform());
    button->_handle = button->_reelHandle->gameObject().AddComponent<platform::ui::Image>();
    button->_innerIcon = GameObject::Create("Inner", &buttonObject->transform())->AddComponent<platform::ui::Image>();
    button->_outerIcon = GameObject::Create("Outer", &buttonObject->transform())->AddComponent<platform::ui::Image>();
    button->_powerUp = GameObject::Create("PowerUp", &buttonObject->transform())->AddComponent<platform::ui::Image>();
    button->_powerMoveUiEffects = GameObject::Create("Fx", &buttonObject->transform())->AddComponent<platform::ui::ParticleSystem>();
    button->Construct(host, input, reelSettings, rods);
    buttonObject->SetActive(true);

    auto captionObject = GameObject::Create("ReelButtonText");
    auto caption = captionObject->AddComponent<ReelButtonTextController>();
    for (auto* text : {&caption->_throwText, &caption->_holdText, &caption->_tapText, &caption->_pullText, &caption->_letGoText})
      *text = GameObject::Create("Caption", &captionObject->transform());
    caption->Construct(reelSettings);

    auto barObject = GameObject::Create("FishHealthBar");
    barObject->AddComponent<platform::engine::RectTransform>()->SetSizeDelta({200, 40});
    barObject->SetActive(false);
    auto bar = barObject->AddComponent<HealthBar>();
    bar->_fill = GameObject::Create("Fill", &barObject->transform())->AddComponent<platform::ui::Image>();
    const auto text = [&](const char* name) {
      auto object = GameObject::Create(name, &barObject->transform());
      object->AddComponent<platform::engine::RectTransform>();
      return object->AddComponent<platform::ui::Text>();
    };
    bar->_healthText = text("Health");
    bar->_damageText = text("Damage");
    bar->Construct(host, std::make_shared<HealthBarSettings>());
    auto mover = barObject->AddComponent<HealthBarMover>();
    mover->_canvasRect = Rect("Canvas", {1000, 2000});
    mover->_camera = GameObject::Create("Camera")->AddComponent<platform::engine::Camera>();
    mover->_camera->transform().SetPosition({0, 0, -20});
    mover->_fishingArea = GameObject::Create("FishArea")->AddComponent<Area>();
    mover->_settings = std::make_shared<HealthBarSettings>();
    barObject->SetActive(true);

    auto circles = GameObject::Create("WaterCircles")->AddComponent<WaterCirclesController>();
    circles->_pointRipple = GameObject::Create("Point", &circles->transform())->AddComponent<platform::ui::ParticleSystem>();
    circles->_longRipple = GameObject::Create("Long", &circles->transform())->AddComponent<platform::ui::ParticleSystem>();

    ui = std::make_shared<PullingInterface>();
    ui->reelInput = input;
    ui->reelButton = button;
    ui->reelButtonText = caption;
    ui->fishBait = GameObject::Create("Bait")->AddComponent<FishBaitController>();
    ui->bars = std::make_shared<RecordingBars>(calls);
    ui->tensionBar = std::make_shared<NoTensionBar>();
    ui->energyBar = std::make_shared<DummyEnergyBarUpdateMechanics>();
    ui->healthBar = bar;
    ui->healthBarMover = mover;
    ui->tensionHints = std::make_shared<RecordingHints>(calls);
    ui->waterCircles = circles;
    ui->audio = audio;
    ui->reelAudio = std::make_shared<QuietReelAudio>();
    ui->reelAudioMechanics = std::make_shared<QuietReelAudioMechanics>();
    ui->screenAlert = alert;
    ui->cheats = std::make_shared<stand_ins::FishingCheats>();
  }

  // The machine's side: the callbacks record the exit and call the state's Exit.
  void Enter() {
    callbacks = std::make_shared<sm::PullingStateCallbacks>(
        platform::Action([this] {
          calls.push_back("LineBroke");
          strategy->Exit();
        }),
        platform::Action([this] {
          calls.push_back("ExitState");
          strategy->Exit();
        }));
    strategy->Start(callbacks);
  }
  long Count(const std::string& entry) const { return std::count(calls.begin(), calls.end(), entry); }
  bool Logged(const std::string& entry) const { return Count(entry) > 0; }
  size_t IndexOf(const std::string& entry) const { return std::find(calls.begin(), calls.end(), entry) - calls.begin(); }
  int StepUntilLogged(const std::string& entry, int maxFrames = 600, float dt = 1.0f / 60) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
      engine.Step(1, dt);
      if (Logged(entry)) return frame;
    }
    return -1;
  }

  Calls calls;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<ReelSettings> reelSettings = std::make_shared<ReelSettings>();
  std::shared_ptr<pulling::ReelInputController> input = std::make_shared<pulling::ReelInputController>();
  std::shared_ptr<PullingStateSettings> settings = std::make_shared<PullingStateSettings>();
  std::shared_ptr<ScriptedFight> fight = std::make_shared<ScriptedFight>(calls);
  std::shared_ptr<RecordingRodMove> rodMove = std::make_shared<RecordingRodMove>(calls);
  std::shared_ptr<TestRod> rod = std::make_shared<TestRod>();
  std::shared_ptr<TestRodProvider> rods = std::make_shared<TestRodProvider>();
  std::shared_ptr<RecordingAudioPlayer> player = std::make_shared<RecordingAudioPlayer>();
  std::shared_ptr<FishingGameAudioSystem> audio = std::make_shared<FishingGameAudioSystem>(player);
  std::shared_ptr<RecordingAlert> alert = std::make_shared<RecordingAlert>();
  std::shared_ptr<PullModel> model = std::make_shared<PullModel>(calls);
  std::shared_ptr<PullingInterface> ui;
  std::shared_ptr<FishMoveStrategyFactory> factory;
  std::shared_ptr<SteppingFish> fish;
  std::shared_ptr<ClassicPullingStateStrategy> strategy;
  std::shared_ptr<sm::PullingStateCallbacks> callbacks;
};

TEST_F(PullingState, StartLoadsTheRoundThenResetsThenStartsTheFishAtTheHook) {
  rod->hook->SetPosition({4, 0, 9});
  Enter();
  const Calls expected = {"Core.Init", "SetupData", "Core.Reset", "Fish.Start", "Rod.Reset", "Hints.Start"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(fish->position, (Vector3{4, 0, 9}));
  EXPECT_EQ(ui->healthBar->Health(), 150);
  EXPECT_TRUE(input->IsButtonMode() == false) << "the reel input is in reel mode";
}

TEST_F(PullingState, EachFightFrameUpdatesTheFightBeforeMovingTheFishTheRodAndTheHints) {
  fight->framesToComplete = 2;
  Enter();  // the first step runs at once: the hook goes where the fish starts
  EXPECT_FALSE(Logged("Bars.Show"));
  calls.clear();
  engine.Step();  // the second step shows the interface and runs a fight frame in the same frame
  const Calls expected = {"Bars.Show", "Rod.EnableReelRotation", "Core.Update", "Fish.Next", "Rod.Update", "Hints.Update"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(state->HookPosition, (Vector3{1, 0, 0}));
  EXPECT_EQ(rod->hook->Position(), state->HookPosition);
  EXPECT_EQ(ui->fishBait->Position(), state->HookPosition);
}

TEST_F(PullingState, SkipStateLeavesAsACatchWithoutAFightOrAReport) {
  settings->SkipState = true;
  Enter();
  engine.Step(5);
  EXPECT_TRUE(Logged("ExitState"));
  EXPECT_FALSE(Logged("Core.Update"));
  EXPECT_FALSE(Logged("LineBroke"));
  EXPECT_EQ(Count("PullRodAsync caught throwing") + Count("PullRodAsync lost throwing"), 0);
}

TEST_F(PullingState, TheOutcomeFlagsChooseTheExitAndTheReport) {
  struct Case {
    bool broken, caught;
    const char* exit;
    const char* report;
  };
  for (const Case c : {Case{false, true, "ExitState", "PullRodAsync caught throwing"},
                       Case{true, false, "LineBroke", "PullRodAsync lost throwing"},
                       Case{true, true, "LineBroke", "PullRodAsync lost throwing"}}) {
    calls.clear();
    fight->broken = c.broken;
    fight->caught = c.caught;
    Enter();
    ASSERT_GT(StepUntilLogged(c.report), 0) << c.exit;
    EXPECT_LT(IndexOf(c.exit), IndexOf(c.report)) << "the exit fires before the report";
    EXPECT_EQ(Count("ExitState") + Count("LineBroke"), 1);
    EXPECT_TRUE(Logged(std::string("Hints.Stop ") + (c.caught ? "caught" : "lost")));
    engine.Step(2);
  }
}

TEST_F(PullingState, TheRodWobblesForTheFadeOffTimeOfRealTimeUnderSlowMotion) {
  settings->RodWobbleFadeOffTime = 1;
  fight->framesToComplete = 1;
  platform::engine::Time::SetTimeScale(0.25f);
  Enter();
  engine.Step(2, 0.1f);  // first step, then the one fight frame
  ASSERT_TRUE(fight->FishingComplete());
  const int updatesAtTheEnd = rodMove->updates;
  const int frames = StepUntilLogged("ExitState", 100, 0.1f);
  platform::engine::Time::SetTimeScale(1);
  // Ten frames of 0.1 s of real time, whatever the scale.
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 11);
  EXPECT_GE(rodMove->updates - updatesAtTheEnd, 10);
  EXPECT_EQ(alert->deactivations, 1);
}

TEST_F(PullingState, TheReportOutlivesTheStatesExitAndHandsTheRewardsOn) {
  model->held.emplace();
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync caught throwing"), 0);
  EXPECT_TRUE(Logged("Bars.Hide animated")) << "the machine left the state";
  engine.Step(10);
  EXPECT_FALSE(Logged("OnFishPulled 70"));
  model->held->TrySetResult();
  engine.Step(2);
  EXPECT_EQ(Count("OnFishPulled 70"), 1);
}

TEST_F(PullingState, AFailedReportBecomesAnEscapedFishAndGoesNoFurther) {
  model->failure = std::make_exception_ptr(platform::InvalidOperationException("refused"));
  int escaped = 0;
  auto subscription = state->FishEscaped.Add([&] { ++escaped; });
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync caught throwing"), 0);
  engine.Step(2);
  EXPECT_EQ(escaped, 1);
  EXPECT_TRUE(state->PullReported);
  EXPECT_FALSE(Logged("OnFishPulled 70"));
  subscription->Dispose();
}

TEST_F(PullingState, APowerMovePlaysItsSoundOnlyWhenItStarts) {
  fight->framesToComplete = 1000;
  Enter();
  engine.Step(3);
  player->Take();
  state->OnPowerMoveStateChanged(true);
  state->OnPowerMoveStateChanged(false);
  const std::vector<std::string> expected = {std::string("Play ") + AudioObjectsId::PowerMoveActivation};
  EXPECT_EQ(player->Take(), expected);
  strategy->Exit();
  state->OnPowerMoveStateChanged(true);
  EXPECT_TRUE(player->Take().empty()) << "no sound once the state is left";
}

TEST_F(PullingState, TheCaptionSaysPullAndPowerMoveModeTogglesOnlyOnAChange) {
  rules->powerMoveEnabled = true;
  fight->framesToComplete = 1000;
  Enter();
  engine.Step(3);
  // Counted once the interface is up: entering reel mode turns the mode off by itself.
  std::vector<bool> toggles;
  auto subscription = input->PowerMoveToggled.Add([&](bool on) { toggles.push_back(on); });
  state->SetTensionBar(0.5f);
  engine.Step(2);
  EXPECT_EQ(ui->reelButtonText->CurrentMode(), ReelButtonTextType::Tap);
  state->SetEnergyBar(1);
  engine.Step(3);
  EXPECT_EQ(ui->reelButtonText->CurrentMode(), ReelButtonTextType::Pull);
  EXPECT_TRUE(input->PowerMoveModeActive());
  state->SetEnergyBar(0);
  engine.Step(3);
  EXPECT_EQ(ui->reelButtonText->CurrentMode(), ReelButtonTextType::Tap);
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
  subscription->Dispose();
}

TEST_F(PullingState, ARodSwapIsTakenBeforeTheNextFight) {
  fight->framesToComplete = 1;
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync caught throwing"), 0);
  engine.Step(2);
  auto swapped = std::make_shared<TestRod>();
  swapped->hook->SetPosition({-7, 0, 3});
  rods->Rod.SetValue(swapped);
  Enter();
  EXPECT_EQ(fish->position, (Vector3{-7, 0, 3}));
  engine.Step(2);
  EXPECT_EQ(swapped->hook->Position(), state->HookPosition);
  EXPECT_NE(rod->hook->Position(), state->HookPosition);
}

TEST_F(PullingState, WithoutARodTheStateWritesOneErrorLeavesAsBrokenAndReportsALoss) {
  rods->Rod.SetValue(nullptr);
  auto rodless = std::make_shared<ClassicPullingStateStrategy>(
      settings, state, fight, rodMove, factory, std::make_shared<RecordingSetup>(calls), host,
      std::make_shared<PullModelProvider>(model), std::make_shared<RecordingAccounting>(calls), rods, ui);
  strategy = rodless;
  calls.clear();
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync lost throwing"), 0);
  EXPECT_LT(IndexOf("LineBroke"), IndexOf("PullRodAsync lost throwing"));
  EXPECT_FALSE(Logged("Core.Update"));
  EXPECT_FALSE(Logged("SetupData"));
  const auto errors = log->Texts(platform::engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ClassicPullingStateStrategy"), std::string::npos);
}

TEST_F(PullingState, AFishLostBeforeTheFightLeavesAsBrokenUntilACastBringsOne) {
  state->FishEscaped();  // the cast was refused
  Enter();
  // Not from inside the entry: the state's other entry actions run first,
  // and one that throws must not take the exit's trigger with it.
  EXPECT_FALSE(Logged("LineBroke"));
  ASSERT_GT(StepUntilLogged("PullRodAsync lost throwing"), 0);
  EXPECT_FALSE(Logged("Core.Update"));
  EXPECT_TRUE(Logged("LineBroke"));
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Error).empty());
  engine.Step(2);

  state->FishReceived();
  calls.clear();
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync caught throwing"), 0);
  EXPECT_TRUE(Logged("Core.Update"));
  engine.Step(2);
  // A fish lost in its fight escapes with the report's reply, and a retry
  // fights it again.
  model->onReply = [this](bool successful) {
    if (!successful) state->FishEscaped();
  };
  fight->broken = true;
  calls.clear();
  Enter();
  ASSERT_GT(StepUntilLogged("PullRodAsync lost throwing"), 0);
  engine.Step(2);
  fight->broken = false;
  calls.clear();
  Enter();
  EXPECT_EQ(StepUntilLogged("Core.Update"), 1);
}

class FixedStickBalancing final : public pulling::IStickPullingBalancing {
 public:
  pulling::StickPullingValues StickValues() const override {
    pulling::StickPullingValues values;
    values.ComboIncreaseRate = 1;
    values.ComboDecreaseRate = 1;
    values.TimeToShowHint = 10;
    values.TimeToBreakLine = 0.5f;
    values.DamageMultiplier = 1;
    values.TargetZoneSize = 90;
    values.DirectionWeight = 1;
    values.MaxCombo = 10;
    return values;
  }
};

// The stick fight on the same rod, fish, interface and pull as the classic one.
class PullingStickState : public PullingState {
 protected:
  PullingStickState() {
    auto canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<platform::engine::RectTransform>()->SetSizeDelta({1000, 500});
    canvas = canvasObject->AddComponent<platform::ui::Canvas>();
    const auto layout = MakePullingStickLayout(
        nlohmann::json::parse(R"({"_radius": 50, "_followRate": 1, "_maxAllowedCombo": 10, "_arrowFollowRate": 1})"));
    stickUi = platform::engine::Instantiate(*layout, &canvas->transform())->GetComponent<PullingStickUIController>();
    stickUi->Construct(canvas);
    stickUi->_hint->Construct(host, nullptr);
    camera = GameObject::Create("Camera")->AddComponent<platform::engine::Camera>();
    camera->transform().SetPosition({0, 5, -20});
    mechanics = std::make_shared<pulling::PullingStickMechanics>(stickModel, state, camera, std::make_shared<FixedStickBalancing>());
    stick = Make();
  }
  std::shared_ptr<PullingStickStateStrategy> Make() {
    return std::make_shared<PullingStickStateStrategy>(stickModel, mechanics, settings, state, factory, ui->fishBait, rodMove, stickUi,
                                                       ui->healthBar, ui->healthBarMover, ui->waterCircles, ui->reelAudio,
                                                       ui->reelAudioMechanics, host, std::make_shared<RecordingSetup>(calls),
                                                       std::make_shared<PullModelProvider>(PullingState::model), rods);
  }
  void EnterStick() {
    callbacks = std::make_shared<sm::PullingStateCallbacks>(
        platform::Action([this] {
          calls.push_back("LineBroke");
          stick->Exit();
        }),
        platform::Action([this] {
          calls.push_back("ExitState");
          stick->Exit();
        }));
    stick->Start(callbacks);
  }

  std::shared_ptr<platform::ui::Canvas> canvas;
  std::shared_ptr<PullingStickUIController> stickUi;
  std::shared_ptr<platform::engine::Camera> camera;
  std::shared_ptr<pulling::PullingStickMechanicsModel> stickModel = std::make_shared<pulling::PullingStickMechanicsModel>();
    std::shared_ptr<pulling::PullingStickMechanics> mechanics;
  std::shared_ptr<PullingStickStateStrategy> stick;
};

TEST_F(PullingStickState, AStickLeftAtRestBreaksTheLineAndReportsALossAfterTheExit) {
  settings->RodWobbleFadeOffTime = 0.2f;
  rod->hook->SetPosition({2, 0, 6});
  EnterStick();
  EXPECT_EQ(fish->position, (Vector3{2, 0, 6})) << "the fish starts at the hook";
  ASSERT_GT(StepUntilLogged("PullRodAsync lost throwing", 120, 0.1f), 0);
  EXPECT_TRUE(stickModel->LineIsBroken);
  EXPECT_LT(IndexOf("LineBroke"), IndexOf("PullRodAsync lost throwing"));
  EXPECT_FALSE(Logged("ExitState"));
  EXPECT_EQ(stickModel->FishPosition(), state->HookPosition);
  EXPECT_EQ(rod->hook->Position(), state->HookPosition);
  EXPECT_FALSE(stickUi->gameObject().activeSelf()) << "the exit hid the joystick";
}

TEST_F(PullingStickState, SkipStateLeavesAsACatchWithoutAReport) {
  settings->SkipState = true;
  EnterStick();
  engine.Step(5);
  EXPECT_TRUE(Logged("ExitState"));
  EXPECT_FALSE(Logged("PullRodAsync lost throwing"));
  EXPECT_FALSE(Logged("PullRodAsync caught throwing"));
}

TEST_F(PullingStickState, WithoutARodTheStickStateWritesOneErrorAndReportsALoss) {
  rods->Rod.SetValue(nullptr);
  stick = Make();
  calls.clear();
  EnterStick();
  ASSERT_GT(StepUntilLogged("PullRodAsync lost throwing"), 0);
  EXPECT_TRUE(Logged("LineBroke"));
  EXPECT_FALSE(Logged("SetupData"));
  const auto errors = log->Texts(platform::engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("PullingStickStateStrategy"), std::string::npos);
}

TEST_F(PullingStickState, TheInstallerPutsTheStickStateInPlaceOfTheClassicOne) {
  using Base = sm::BaseGameState<sm::PullingStateCallbacks>;
  const std::string id = strategy_ids::Pulling.value;
  auto container = std::make_shared<platform::di::DiContainer>();
  auto& c = *container;
  c.Bind<Base>().WithId(id).FromInstance(strategy);
  c.Bind<PullingStateSettings>().FromInstance(settings);
  c.Bind<ps::FishingStateModel>().FromInstance(state);
  c.Bind<FishMoveStrategyFactory>().FromInstance(factory);
  c.Bind<FishBaitController>().FromInstance(ui->fishBait);
  c.Bind<IRodMoveStrategy>().FromInstance(rodMove);
  c.Bind<HealthBar>().FromInstance(ui->healthBar);
  c.Bind<HealthBarMover>().FromInstance(ui->healthBarMover);
  c.Bind<WaterCirclesController>().FromInstance(ui->waterCircles);
  c.Bind<IReelAudioController>().FromInstance(ui->reelAudio);
  c.Bind<IReelAudioMechanics>().FromInstance(ui->reelAudioMechanics);
  c.Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
  c.Bind<IFishingDataSetupStrategy>().FromInstance(std::make_shared<RecordingSetup>(calls));
  c.Bind<sm::IFishingModelProvider>().FromInstance(std::make_shared<PullModelProvider>(PullingState::model));
  c.Bind<IGameRodProvider>().FromInstance(rods);
  c.Bind<platform::engine::Camera>().FromInstance(camera);
  c.Bind<pulling::IStickPullingBalancing>().FromInstance(std::make_shared<FixedStickBalancing>());
  auto installer = GameObject::Create("PullingStickInstaller")->AddComponent<PullingStickInstaller>();
  installer->_pullingStickUIController = stickUi;
  installer->InstallInto(c);
  const auto resolved = c.Resolve<Base>(id);
  EXPECT_NE(std::dynamic_pointer_cast<PullingStickStateStrategy>(resolved), nullptr);
  EXPECT_EQ(c.Resolve<Base>(id), resolved) << "one stick state for the scene";
  c.Disposables().Dispose();
  c.Disposables().LateDispose();
}

TEST(PullingDuelState, TheDuelsParticipantsMoveOutOnlyWhenTheLineBroke) {
  Calls log;
  auto fight = std::make_shared<ScriptedFight>(log);
  auto duel = std::make_shared<RecordingDuelInterface>();
  PullingDuelStateStrategy strategy(fight, duel);
  fight->broken = false;
  strategy.Exit();
  EXPECT_EQ(duel->movedOut, 0);
  fight->broken = true;
  strategy.Exit();
  EXPECT_EQ(duel->movedOut, 1);
}

TEST(PullingStateSettingsJson, ReadsTheFieldsAndRefusesAValueOfTheWrongKind) {
  const auto settings = PullingStateSettings::FromJson(
      nlohmann::json::parse(R"({"RodWobbleFadeOffTime": 0.4, "SkipState": true, "UseTrajectory": true})"), "loc.json");
  EXPECT_FLOAT_EQ(settings->RodWobbleFadeOffTime, 0.4f);
  EXPECT_TRUE(settings->SkipState);
  EXPECT_TRUE(settings->UseTrajectory);
  EXPECT_FLOAT_EQ(settings->DelayBeforeLoosePopup, 0.5f) << "an absent value keeps its default";
  try {
    PullingStateSettings::FromJson(nlohmann::json::parse(R"({"SkipState": 1})"), "loc.json");
    FAIL() << "a number for a flag is refused";
  } catch (const platform::FormatException& e) {
    EXPECT_NE(std::string(e.what()).find("loc.json"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("SkipState"), std::string::npos);
  }
}

}  // namespace
}  // namespace game::fishing::testing
