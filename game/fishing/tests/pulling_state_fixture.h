/*
 * Test doubles and fixtures for running a pulling round frame by frame without a scene. Several
 * doubles append short text entries to one shared `calls` log, so a test can check the order of
 * events across fight, rod, fish, hints, bars and report by comparing a single vector.
 * ScriptedFight decides when the round ends and how, while PullModel decides how the report is
 * answered. A test usually sets those knobs first, enters the state, steps the engine, then reads
 * the log. The stick fixture derives from the classic one and swaps in its own strategy.
 */
#pragma once
// The pulling state over the frame loop: the classic state with a scripted
// fight, recording rod and fish moves, the reel button, caption and health
// bar laid out as in the scene, and a pull that answers when told. The
// fixture is compiled once (pulling_state_fixture.cpp, its interface in
// pulling_state_fixture_interface.cpp, the stick fight's in
// pulling_stick_state_fixture.cpp); its tests are split by the state they run.
#include <gtest/gtest.h>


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
#include "game/ui/testing/recording_duel_interface.h"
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
#include "game/fishing/tests/cheat_hook_doubles.h"
#include "game/state_machine/fishing_model.h"
#include "game/ui/screen_alert_service.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/task.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::fishing::testing::pulling_state {

namespace sm = game::state_machine;
namespace ps = game::player_state;
using platform::async::Task;
using platform::engine::GameObject;
using Calls = std::vector<std::string>;

// The fight as the state sees it: complete after `framesToComplete` updates,
// with the two outcome flags the test sets.
class ScriptedFight final : public pulling::ICoreMechanicsModel {
 public:
  // The log is kept by reference, so the vector passed in has to outlive the fight.
  explicit ScriptedFight(Calls& log) : log_(log) {}
  bool LineIsBroken() const override { return broken; }
  bool FishIsCaught() const override { return caught; }
  // With the default of 3 this is false after two updates and true from the third on. A value of 0
  // would make the fight complete before any update.
  bool FishingComplete() const override { return updates >= framesToComplete; }
  bool IsPowerMoveActive() const override { return false; }
  // There is no clamp, and SetTensionClamp drops what it is given, so a value set there cannot be
  // read back.
  std::optional<pulling::TensionRange> TensionClamp() const override { return std::nullopt; }
  void SetTensionClamp(std::optional<pulling::TensionRange>) override {}
  void ResetAdditionalData() override {}
  void SetFishStateAndDuration(pulling::FishState) override {}
  void InitMechanics() override { log_.push_back("Core.Init"); }
  // Zeroing the count lets one fight serve several entries in the same test. The outcome flags and
  // framesToComplete survive the reset, so a test may set them before entering.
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
  // The two flags are independent and may both be true, which lets a test ask which of them wins.
  bool broken = false;
  bool caught = true;

 private:
  Calls& log_;
  pulling::ReactiveBool enabled_{true};
};

// Counts and logs rod updates. The count lets a test measure how many updates fell within a
// stretch, which the log alone would only give by subtraction.
class RecordingRodMove final : public IRodMoveStrategy {
 public:
  explicit RecordingRodMove(Calls& log) : log_(log) {}
  void Update() override {
    ++updates;
    log_.push_back("Rod.Update");
  }
  // The float is ignored: both overloads add one to the count and write the same entry, so a test
  // cannot tell which was called.
  void Update(float) override { Update(); }
  // The co_return makes this a coroutine that ends without yielding a frame, so waiting on the
  // interpolation costs no time and leaves no entry.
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
  // The step comes before the return: a fish started at x = 4 answers 5 on the first call and 6 on
  // the second. GetCurrentPosition reads the same field without moving it, so reading it does not
  // disturb the count of steps.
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

// Marks the moment the round's data would be set up and sets up nothing, so its entry shows
// whether the state got that far.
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
  // The flag is written as an outcome, true as "caught" and false as "lost", so a test can match
  // it against the fight's caught flag.
  void Stop(bool withDelay) override { log_.push_back(std::string("Hints.Stop ") + (withDelay ? "caught" : "lost")); }

 private:
  Calls& log_;
};

class RecordingBars final : public ICoreMechanicsBarsController {
 public:
  explicit RecordingBars(Calls& log) : log_(log) {}
  // Never animating, so a caller that polls this has nothing to wait for after Show or Hide.
  bool IsAnimating() const override { return false; }
  void Show() override { log_.push_back("Bars.Show"); }
  void Hide(bool skip) override { log_.push_back(std::string("Bars.Hide ") + (skip ? "skip" : "animated")); }
  void Activate() override {}
  void Deactivate() override {}

 private:
  Calls& log_;
};

// Does nothing and logs nothing, which keeps the exact lists the tests compare free of tension bar
// entries.
class NoTensionBar final : public ITensionBarUpdateMechanics {
 public:
  void Reset() override {}
  void Update() override {}
};

// Silent on purpose of the log as well: reel sounds reach neither `calls` nor the recording audio
// player.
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

// Counts instead of logging, so deactivating the alert does not show up in the exact call lists.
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
  // The call is logged before anything can suspend or throw, so a test can wait for the entry even
  // when the reply is held or fails. After that the order is hold, failure, onReply, rewards. A
  // failure therefore skips onReply and yields no rewards, and a pull can be both held and
  // failing, in which case it throws once released.
  Task<ps::FishRewards> PullRodAsync(bool successful, bool throwException) override {
    log_.push_back(std::string("PullRodAsync ") + (successful ? "caught" : "lost") + (throwException ? " throwing" : ""));
    // An empty optional means no wait here. A test that emplaces it must complete the source for
    // the pull to go on.
    if (held) co_await held->Task();
    if (failure) std::rethrow_exception(failure);
    if (onReply) onReply(successful);
    ps::FishRewards rewards;
    // Shows up as "OnFishPulled 70" in RecordingAccounting once the state hands the rewards on.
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
// Both overloads return the one model given, whatever the model type asked for, so every pull
// lands in the same log.
class PullModelProvider final : public sm::IFishingModelProvider {
 public:
  explicit PullModelProvider(std::shared_ptr<sm::IFishingModel> model) : model_(std::move(model)) {}
  std::shared_ptr<sm::IFishingModel> GetFishingModel() override { return model_; }
  std::shared_ptr<sm::IFishingModel> GetFishingModel(sm::ModelType) override { return model_; }

 private:
  std::shared_ptr<sm::IFishingModel> model_;
};

// Logs only the gold of a pulled fish; a finished duel leaves no trace.
class RecordingAccounting final : public ps::ICoreGameCurrencyAccountingModel {
 public:
  explicit RecordingAccounting(Calls& log) : log_(log) {}
  void OnDuelFinished(const std::vector<ps::ItemValue>&) override {}
  void OnFishPulled(const ps::FishRewards& rewards) override { log_.push_back("OnFishPulled " + std::to_string(rewards.Gold)); }

 private:
  Calls& log_;
};

// Owns the doubles, the wired interface and the classic strategy under test. Members are shared
// pointers so that the same object can be handed to the strategy and still be changed or read by
// the test afterwards.
class PullingState : public FightInterfaceTest {
 protected:
  PullingState();

  void BuildInterface();

  // The machine's side: the callbacks record the exit and call the state's Exit.
  void Enter();
  // Entries are compared whole: "PullRodAsync caught" does not match a logged "PullRodAsync caught
  // throwing".
  long Count(const std::string& entry) const { return std::count(calls.begin(), calls.end(), entry); }
  bool Logged(const std::string& entry) const { return Count(entry) > 0; }
  // Returns calls.size() when the entry is missing. A comparison such as IndexOf(a) < IndexOf(b)
  // would thus pass with b absent, so the tests first assert that the later entry was logged.
  size_t IndexOf(const std::string& entry) const { return std::find(calls.begin(), calls.end(), entry) - calls.begin(); }
  // The tests read a result above 0 as the number of frames it took. The defaults allow 600 frames
  // of 1/60 s, which is ten seconds.
  int StepUntilLogged(const std::string& entry, int maxFrames = 600, float dt = 1.0f / 60);

  // Declared before the doubles because they hold a reference to it: it is built before them and
  // destroyed after them. Moving it below them would hand out a reference to a vector not yet
  // constructed.
  Calls calls;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<ReelSettings> reelSettings = std::make_shared<ReelSettings>();
  // One controller is shared by the reel button and the interface, so a test can subscribe here
  // and see what the state switches.
  std::shared_ptr<pulling::ReelInputController> input = std::make_shared<pulling::ReelInputController>();
  std::shared_ptr<PullingStateSettings> settings = std::make_shared<PullingStateSettings>();
  std::shared_ptr<ScriptedFight> fight = std::make_shared<ScriptedFight>(calls);
  std::shared_ptr<RecordingRodMove> rodMove = std::make_shared<RecordingRodMove>(calls);
  std::shared_ptr<TestRod> rod = std::make_shared<TestRod>();
  std::shared_ptr<TestRodProvider> rods = std::make_shared<TestRodProvider>();
  std::shared_ptr<RecordingAudioPlayer> player = std::make_shared<RecordingAudioPlayer>();
  // Built on `player`, which therefore has to stay declared above it.
  std::shared_ptr<FishingGameAudioSystem> audio = std::make_shared<FishingGameAudioSystem>(player);
  std::shared_ptr<RecordingAlert> alert = std::make_shared<RecordingAlert>();
  std::shared_ptr<PullModel> model = std::make_shared<PullModel>(calls);
  std::shared_ptr<PullingInterface> ui;
  std::shared_ptr<FishMoveStrategyFactory> factory;
  std::shared_ptr<SteppingFish> fish;
  std::shared_ptr<ClassicPullingStateStrategy> strategy;
  std::shared_ptr<sm::PullingStateCallbacks> callbacks;
};


// Hands out the same values at every call, so the stick fight's outcome depends on the stick and
// the time alone.
class FixedStickBalancing final : public pulling::IStickPullingBalancing {
 public:
  pulling::StickPullingValues StickValues() const override;
};

// The stick fight on the same rod, fish, interface and pull as the classic one.
class PullingStickState : public PullingState {
 protected:
  PullingStickState();
  // Builds a fresh strategy from the members as they stand, so a test that changes one, such as
  // the rod, can build again.
  std::shared_ptr<PullingStickStateStrategy> Make();
  void EnterStick();

  std::shared_ptr<platform::ui::Canvas> canvas;
  std::shared_ptr<PullingStickUIController> stickUi;
  std::shared_ptr<platform::engine::Camera> camera;
  // Shared between the mechanics and the strategy, and kept here so a test can read the outcome
  // after the state has exited.
  std::shared_ptr<pulling::PullingStickMechanicsModel> stickModel = std::make_shared<pulling::PullingStickMechanicsModel>();
    std::shared_ptr<pulling::PullingStickMechanics> mechanics;
  std::shared_ptr<PullingStickStateStrategy> stick;
};

}  // namespace game::fishing::testing::pulling_state
