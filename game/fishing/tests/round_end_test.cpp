// The end of a round: the pull-up's geometry and settings, the ceremonies'
// queue, the duel unlock ceremony and the failure state, on hand-driven
// frames with stand-in neighbours.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/duels_unlock_ceremony.h"
#include "game/fishing/pre_fishing_ceremonies_state_strategy.h"
#include "game/fishing/pull_up_state_strategy.h"
#include "game/fishing/result_screens.h"
#include "game/fishing/round_end_settings.h"
#include "game/fishing/unsuccessful_fishing_strategy.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_configs.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/tests/player_state_test_support.h"
#include "game/services/balancing/balancing_families.h"
#include "game/stand_ins/audio_systems.h"
#include "game/stand_ins/duel_participants.h"
#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/duels_services.h"
#include "game/stand_ins/headless_round.h"
#include "game/stand_ins/radar_services.h"
#include "platform/engine/game_object.h"
#include "game/stand_ins/pulling_services.h"
#include "game/stand_ins/radar_scene_services.h"
#include "game/stand_ins/rod_rig_scene_services.h"
#include "game/stand_ins/round_end_services.h"
#include "game/stand_ins/ui_toolkit_services.h"
#include "game/state_machine/fishing_model.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace game::fishing {
namespace {

namespace ps = game::player_state;
namespace si = game::stand_ins;
namespace sm = game::state_machine;
using platform::engine::Quaternion;
using platform::engine::Vector3;

TEST(PullUpGeometry, WobbleRangesAreTheRangeWithTheExclusionsCutOut) {
  struct Case {
    Range range;
    std::vector<Range> exclusions;
    std::vector<Range> expected;
  };
  const Case cases[] = {
      {{1, 6}, {}, {{1, 6}}},
      {{1, 6}, {{2, 3}}, {{1, 2}, {3, 6}}},
      {{0, 10}, {{2, 3}, {5, 7}}, {{0, 2}, {3, 5}, {7, 10}}},
  };
  for (const auto& c : cases) {
    PullUpStateSettings settings;
    settings.WobbleTimeRange = c.range;
    settings.WobbleTimeExclusions = c.exclusions;
    EXPECT_EQ(settings.WobbleTimeRanges(), c.expected);
  }
}

TEST(PullUpGeometry, TheRiseTableSharesTheChainsLengthAndAZeroLengthChainHasNone) {
  struct Case {
    const char* name;
    std::vector<Vector3> poses;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {"one pose", {{0, 3, 4}}, {0, 1}},
      {"three poses", {{0, 1, 0}, {0, 1, 3}, {0, 5, 3}}, {0, 0.125f, 0.5f, 1}},
      {"all on the start", {{0, 0, 0}, {0, 0, 0}}, {}},
      {"no pose", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RodPose> poses;
    for (const auto& p : c.poses) poses.push_back({p, Quaternion::identity()});
    const auto table = RiseSegmentTable({0, 0, 0}, poses);
    ASSERT_EQ(table.size(), c.expected.size());
    for (size_t i = 0; i < table.size(); ++i) EXPECT_NEAR(table[i], c.expected[i], 1e-6) << i;
  }
  const std::vector<float> table{0, 0.125f, 0.5f, 1};
  EXPECT_EQ(FindRiseSegment(table, 0), 0u);
  EXPECT_EQ(FindRiseSegment(table, 0.3f), 1u);
  EXPECT_EQ(FindRiseSegment(table, 1), 2u);
  EXPECT_EQ(FindRiseSegment(table, 1.2f), 2u) << "past the end: the last segment";
}

TEST(PullUpGeometry, NlerpTurnsTheShortWayAndStaysUnit) {
  const Quaternion half = Nlerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
  const Quaternion expected = Quaternion::Euler(0, 45, 0);
  EXPECT_NEAR(half.y, expected.y, 1e-5);
  EXPECT_NEAR(half.w, expected.w, 1e-5);
  // The same end given as its negative turns the same short way.
  const Quaternion q = Quaternion::Euler(0, 90, 0);
  const Quaternion negated = Nlerp(Quaternion::identity(), {-q.x, -q.y, -q.z, -q.w}, 0.5f);
  EXPECT_NEAR(negated.y, expected.y, 1e-5);
  EXPECT_NEAR(negated.w, expected.w, 1e-5);
}

nlohmann::json FullPullUpSettings() {
  const nlohmann::json curve = nlohmann::json::array({{{"time", 0}, {"value", 0}, {"inTangent", 0}, {"outTangent", 1}}});
  nlohmann::json s = {{"_endlessPullUp", false}, {"_prepareRodPosition", {0, 0, 0}}, {"_useCustomPosition", false},
                      {"_rodRisePoses", nlohmann::json::array({{{"position", {0, 1, 0}}, {"rotation", {0, 0, 0}}}})},
                      {"_fishMoveToPresentationCurve", curve}, {"_fishMoveToPresentationHorizontalCurve", curve},
                      {"_wobbleTimeRange", {{"min", 1}, {"max", 2}}}, {"_wobbleTimeExclusions", nlohmann::json::array()}};
  for (const char* key : {"_prepareRodEasingFunction", "_rodMoveToPullUpPointEasingFunction", "_rodBendEasingFunction",
                          "_rodRiseEasingFunction", "_fishPreEasingFunction"})
    s[key] = "Linear";
  for (const char* key :
       {"_prepareRodTime", "_prepareRodRodRotationAngleNormalized", "_prepareRodRodDeformLevel",
        "_moveToPullUpPointRodAngleNormalized", "_moveToPullUpPointRodBendLevel", "_moveToPullUpPointMinTime",
        "_moveToPullUpPointSpeed", "_moveToPullUpPointReelRotationSpeed", "_moveToPullUpPointWobblingLevel", "_rodBendDelay",
        "_rodBendRodAngleNormalized", "_rodBendRodBendLevel", "_rodBendDurationTime", "_rodBendReelRotationSpeed",
        "_rodBendWobblingLevel", "_rodRiseDelay", "_rodRiseDuration", "_jumpUpDelay", "_fishMoveToPresentationPositionTime",
        "_fishMoveToPresentationMinY", "_fishMoveToPresentationMaxY", "_fishPresentationTime",
        "_rodEndWobbleAmplitudeMultiplier", "_rodHorizontalRotationWobbleAmplitudeMultiplier", "_wobbleSpeedMultiplier",
        "_pauseBeforeFIshingResultPopup"})
    s[key] = 0.5;
  return {{"_pullUpStateSettings", s}, {"_unsuccessfulFishingSettings", {{"_giveUpButtonAppearTime", 1.5}}}};
}

TEST(RoundEndSettings, EveryKeyIsRequiredAndAWrongTypeIsRefusedNamingTheAssetAndTheKey) {
  const auto full = FullPullUpSettings();
  const auto read = ReadPullUpStateSettings(full);
  EXPECT_FLOAT_EQ(read->RodRiseDuration, 0.5f);
  ASSERT_EQ(read->RodRisePoses.size(), 1u);
  EXPECT_FLOAT_EQ(ReadUnsuccessfulFishingSettings(full)->GiveUpButtonAppearTime, 1.5f);

  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    std::string message;
  };
  const Case cases[] = {
      {"missing key", [](nlohmann::json& j) { j["_pullUpStateSettings"].erase("_rodRiseDelay"); },
       "PullUpStateSettings: the asset._rodRiseDelay is missing"},
      {"wrong type", [](nlohmann::json& j) { j["_pullUpStateSettings"]["_jumpUpDelay"] = "soon"; },
       "PullUpStateSettings: the asset._jumpUpDelay is not a number"},
      {"unknown easing", [](nlohmann::json& j) { j["_pullUpStateSettings"]["_rodBendEasingFunction"] = "Wobbly"; },
       "PullUpStateSettings: the asset._rodBendEasingFunction is not the name of an easing"},
      {"a pose without rotation", [](nlohmann::json& j) { j["_pullUpStateSettings"]["_rodRisePoses"][0].erase("rotation"); },
       "PullUpStateSettings: the asset._rodRisePoses[0].rotation is missing"},
      {"no asset", [](nlohmann::json& j) { j.erase("_pullUpStateSettings"); },
       "PullUpStateSettings: the settings._pullUpStateSettings is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto spoiled = full;
    c.spoil(spoiled);
    try {
      ReadPullUpStateSettings(spoiled);
      ADD_FAILURE() << "accepted";
    } catch (const platform::FormatException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  auto noDelay = full;
  noDelay["_unsuccessfulFishingSettings"].erase("_giveUpButtonAppearTime");
  EXPECT_THROW(ReadUnsuccessfulFishingSettings(noDelay), platform::FormatException);
}

// A step that records its start and completes when told.
struct Step {
  std::string name;
  bool due = true;
  bool skippable = false;
  bool rerun = false;
  std::function<void()> complete;
  std::shared_ptr<ICeremony> Make() {
    return std::make_shared<MechanicsQueueElement>(
        name, [this] { return due; }, [this](std::function<void()> done) { complete = std::move(done); }, rerun, skippable);
  }
};

TEST(MechanicsQueueTest, AWalkStartsTheFirstDueStepAndARerunWalksAgain) {
  struct Case {
    const char* name;
    bool skip;
    bool firstDue;
    bool firstRerun;
    std::vector<std::string> started;  // after the first step completes
  };
  const Case cases[] = {
      {"the first due, with a rerun", false, true, true, {"A", "B"}},
      {"the first due, no rerun: nothing follows", false, true, false, {"A"}},
      {"the first not due", false, false, true, {"B"}},
      {"skipping passes over the skippable", true, true, true, {"C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step a{"A", c.firstDue, true, c.firstRerun, {}};
    Step b{"B", true, true, false, {}};
    Step last{"C", true, false, false, {}};
    const bool skip = c.skip;
    MechanicsQueue queue([skip] { return skip; }, {a.Make(), b.Make(), last.Make()});
    queue.Run();
    a.due = false;
    if (a.complete) a.complete();
    EXPECT_EQ(queue.Started, c.started);
  }
}

class RoundEndTest : public ps::testing::PlayerStateTest {
 protected:
  platform::engine::ScopedLogCapture log;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::vector<std::string> Errors() const { return log->Texts(platform::engine::LogType::Error); }
};

class TrackerWithConditions final : public si::IDuelUnlockStateTracker {
 public:
  bool IsUnlocked() const override { return unlocked; }
  bool NeedToShowUnlock() const override { return need; }
  void ResetNeedToShowUnlock() override { need = false; }
  std::vector<si::DuelUnlockCondition> Conditions() const override { return conditions; }
  bool unlocked = false;
  bool need = true;
  std::vector<si::DuelUnlockCondition> conditions;
};
class OneTracker final : public si::IDuelUnlockStates {
 public:
  std::shared_ptr<si::IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType) override {
    return tracker;
  }
  std::shared_ptr<si::IDuelUnlockStateTracker> tracker;
};

TEST_F(RoundEndTest, AnUnlockCeremonyIsDoneAtOnceWhenSkippedWaitsForItsAnimationAtMostTheTimeoutAndNeedsATracker) {
  using ::Common::Base::Types::Enums::ButtonType;
  auto tracker = std::make_shared<TrackerWithConditions>();
  auto states = std::make_shared<OneTracker>();
  states->tracker = tracker;
  auto lock = std::make_shared<si::InputLockController>();
  {
    SCOPED_TRACE("skipped while the base condition is not met");
    MainDuelsUnlockCeremony ceremony(ButtonType::MainButton, true, std::make_shared<DuelButtonAnimator>());
    ceremony.Construct(states, nullptr, lock, host);
    bool done = false;
    ceremony.ShowUnlock([&] { done = true; });
    engine.Step(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tracker->need);
    EXPECT_EQ(lock->Holders, 0);
  }
  {
    SCOPED_TRACE("an animation that never ends");
    tracker->need = true;
    tracker->unlocked = true;
    MainDuelsUnlockCeremony ceremony(ButtonType::MainButton, false, std::make_shared<DuelButtonAnimator>());
    ceremony.Construct(states, nullptr, lock, host);
    bool done = false;
    ceremony.ShowUnlock([&] { done = true; });
    engine.Step(200);  // 3.33 s
    EXPECT_FALSE(done);
    EXPECT_EQ(lock->Holders, 1) << "the input is locked while the animation plays";
    engine.Step(20);
    EXPECT_TRUE(done);
    EXPECT_EQ(lock->Holders, 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Ceremony proceeded due to timeout. Check your animations!"});
    EXPECT_EQ(ceremony.GetLockedHintText(), "Duels are locked") << "every condition is met";
  }
  log->Clear();
  {
    SCOPED_TRACE("no tracker");
    states->tracker = nullptr;
    SecondaryDuelsUnlockCeremony ceremony(ButtonType::SecondaryButton, false, std::make_shared<DuelButtonAnimator>());
    ceremony.Construct(states, nullptr, lock, host);
    EXPECT_FALSE(ceremony.Condition());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("SecondaryDuelsUnlockCeremony: no unlock tracker"), std::string::npos) << Errors()[0];
  }
}

class FailureScreen final : public UnsuccessfulFishingController {
 public:
  void ShowAndUpdate(const ps::FishingStateModel&) override { ++shows; }
  void Hide() override { ++hides; }
  void SetButtonsInteractable(bool interactable) override { buttons = interactable; }
  void SetRetryInteractable(bool interactable) override { retry = interactable; }
  void ShowRetryLoader(bool) override {}
  int shows = 0;
  int hides = 0;
  bool buttons = true;
  bool retry = false;
};

class ProcessConfig final : public ps::IFishingProcessConfig {
 public:
  int32_t ThrowRetryPrice() const override { return price; }
  float PassiveFishMoveSpeed() const override { return 0; }
  float AggressiveFishMoveSpeed() const override { return 0; }
  float FishVerticalSpeedMultiplier() const override { return 0; }
  int32_t MaxTaps() const override { return 0; }
  float TapWindow() const override { return 0; }
  float IdlePlayingTime() const override { return 0; }
  float SwitchToNextStateTime() const override { return -1; }
  float BasePoints() const override { return 0; }
  int32_t price = 0;
};
class ProcessBalancing final : public services::balancing::IFishingProcessBalancingProvider {
 public:
  std::shared_ptr<const ps::IFishingProcessConfig> FishingProcessConfig() const override { return config; }
  std::shared_ptr<const services::balancing::IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig() const override {
    return nullptr;
  }
  std::shared_ptr<ProcessConfig> config = std::make_shared<ProcessConfig>();
};

// The retry's request, refused or not when told.
class RetryModel final : public sm::IFishingModel {
 public:
  platform::async::Task<ps::FishRadarStats> CastSonarAsync(bool, float, bool) override { co_return ps::FishRadarStats{}; }
  platform::async::Task<ps::FishStats> CastRodAsync(bool, bool) override { co_return ps::FishStats{}; }
  platform::async::Task<> CastRodRetryAsync(bool) override {
    ++retries;
    co_await gate.Task();
  }
  platform::async::Task<ps::FishRewards> PullRodAsync(bool, bool) override { co_return ps::FishRewards{}; }
  platform::async::TaskCompletionSource<> gate;
  int retries = 0;
};
class RetryProvider final : public sm::IFishingModelProvider {
 public:
  std::shared_ptr<sm::IFishingModel> GetFishingModel() override { return model; }
  std::shared_ptr<sm::IFishingModel> GetFishingModel(sm::ModelType) override { return model; }
  std::shared_ptr<RetryModel> model = std::make_shared<RetryModel>();
};

class NoBestFish final : public ps::IBestFishIds {
 public:
  int16_t RecordFishId(int16_t fishId) const override { return fishId; }
};

class FailureStateTest : public RoundEndTest {
 protected:
  FailureStateTest() {
    inventory = MakeInventory();
    state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<si::EquippedRodCardsData>(), rules, weights,
                                                    std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
    strategy = std::make_shared<UnsuccessfulFishingStrategy>(UnsuccessfulFishingStrategy::Collaborators{
        screen, state, std::make_shared<si::CameraAnimatorController>(), std::make_shared<si::PullingStateSettings>(),
        balancing, inventory, host, std::make_shared<si::WaterCirclesController>(), provider,
        std::make_shared<si::FishingGameAudioSystem>(), std::make_shared<si::HealthBar>(), duel,
        std::make_shared<si::ReelAudioController>(), std::make_shared<si::ITargetsCollectionModel>(),
        std::make_shared<si::GameRodProvider>()});
  }
  ~FailureStateTest() override {
    strategy.reset();
    state.reset();
  }
  void Enter() {
    strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] {
      ++exits;
      strategy->Exit();
    }));
  }

  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  std::shared_ptr<ps::DuelStateModel> duel = std::make_shared<ps::DuelStateModel>(
      std::make_shared<si::FakeDuelParticipantModel>(1), std::make_shared<si::FakeDuelParticipantModel>(2),
      std::make_shared<ps::testing::FakeGameRulesBalancing>());
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<FailureScreen> screen = std::make_shared<FailureScreen>();
  std::shared_ptr<ProcessBalancing> balancing = std::make_shared<ProcessBalancing>();
  std::shared_ptr<RetryProvider> provider = std::make_shared<RetryProvider>();
  std::shared_ptr<UnsuccessfulFishingStrategy> strategy;
  int exits = 0;
};

TEST_F(FailureStateTest, TheButtonsAreInertUntilTheScreenShowsAndAGiveUpClearsRetryModeWithOneExit) {
  state->RetryIsActive = true;
  Enter();
  screen->GiveUpClicked();
  EXPECT_EQ(exits, 0) << "before the screen, a press does nothing";
  engine.Step(60);
  ASSERT_EQ(screen->shows, 1);
  EXPECT_TRUE(screen->retry) << "no hard currency and a price of 0: the retry is usable";
  screen->GiveUpClicked();
  screen->GiveUpClicked();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(state->RetryIsActive);
}

TEST_F(FailureStateTest, ARetryKeepsRetryModeAndEndsTheStateOnceItsRequestHasAnswered) {
  balancing->config->price = 1;
  Enter();
  engine.Step(60);
  EXPECT_FALSE(screen->retry) << "the price is above the player's hard currency";
  screen->RetryClicked();
  EXPECT_TRUE(state->RetryIsActive);
  EXPECT_FALSE(screen->buttons) << "no give up while the retry is asked";
  engine.Step(5);
  EXPECT_EQ(exits, 0) << "the state waits for the retry's answer";
  provider->model->gate.TrySetResult();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(state->RetryIsActive) << "retry mode stays set";
}

TEST_F(FailureStateTest, ADuelThatIsOverAtEntryLeavesAtOnceWithoutTheScreen) {
  duel->IsDuelUiActive.SetValue(true);
  state->RetryIsActive = true;
  Enter();
  EXPECT_EQ(exits, 1);
  engine.Step(60);
  EXPECT_EQ(screen->shows, 0);
  EXPECT_FALSE(state->RetryIsActive);
}


class SuccessScreen final : public SuccessfulFishingController {
 public:
  void ShowAndUpdate(const ps::FishingStateModel&) override { ++shows; }
  void Hide() override {}
  void BlockClaimButton() override {}
  void UnblockClaimButton() override {}
  bool StarsAnimationPlayed() const override { return false; }
  int shows = 0;
};

class TimedProcessConfig final : public ps::IFishingProcessConfig {
 public:
  int32_t ThrowRetryPrice() const override { return 0; }
  float PassiveFishMoveSpeed() const override { return 0; }
  float AggressiveFishMoveSpeed() const override { return 0; }
  float FishVerticalSpeedMultiplier() const override { return 0; }
  int32_t MaxTaps() const override { return 0; }
  float TapWindow() const override { return 0; }
  float IdlePlayingTime() const override { return 0; }
  float SwitchToNextStateTime() const override { return switchTime; }
  float BasePoints() const override { return 0; }
  float switchTime = -1;
};
class TimedBalancing final : public services::balancing::IFishingProcessBalancingProvider {
 public:
  std::shared_ptr<const ps::IFishingProcessConfig> FishingProcessConfig() const override { return config; }
  std::shared_ptr<const services::balancing::IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig() const override {
    return nullptr;
  }
  std::shared_ptr<TimedProcessConfig> config = std::make_shared<TimedProcessConfig>();
};

// The preloaded fish, or a failure to get it.
class OneFish final : public si::FishPrefabManager {
 public:
  platform::async::Task<std::shared_ptr<si::FishController>> GetPreloadedFishInstance() override {
    if (!fish) throw platform::InvalidOperationException("no fish here");
    co_return fish;
  }
  std::shared_ptr<si::FishController> fish;
};

template <class T>
std::shared_ptr<T> On(const char* name) {
  return platform::engine::GameObject::Create(name)->AddComponent<T>();
}

class PullUpTest : public RoundEndTest {
 protected:
  PullUpTest() {
    inventory = MakeInventory();
    state = std::make_shared<ps::FishingStateModel>(inventory, rodCards, rules, weights, std::make_shared<ps::TensionData>(),
                                                    std::make_shared<NoBestFish>());
    settings->PrepareRodTime = 0.1f;
    settings->MoveToPullUpPointMinTime = 0.1f;
    settings->RodBendDurationTime = 0.3f;
    settings->RodRiseDuration = 0.3f;
    settings->JumpUpDelay = 0.1f;
    settings->FishPresentationTime = 0.2f;
    settings->FishMoveToPresentationPositionTime = 0.3f;
    settings->RodRisePoses = {{{0, 1, 0}, Quaternion::Euler(-30, 0, 0)}};
    rods->Rod.SetValue(std::make_shared<si::HeadlessRod>());
    fishes->fish = On<si::FishController>("Fish");
    strategy = std::make_shared<PullUpStateStrategy>(PullUpStateStrategy::Collaborators{
        settings, fishes, On<si::PullUpPoint>("PullUpPoint"), On<si::FishPresentationPosition>("Presentation"),
        On<si::LocationController>("Location"), circles, On<si::SplashController>("Splash"),
        On<si::CameraAnimatorController>("Camera"), On<si::BlurAnimatorController>("Blur"),
        On<si::TintAnimatorController>("Tint"), std::make_shared<si::FishingGameInterfaceController>(), host,
        std::make_shared<si::ReelAudioController>(), std::make_shared<si::FishingGameAudioSystem>(),
        std::make_shared<si::HealthBar>(), std::make_shared<si::IFishResultMechanics>(), screen,
        std::make_shared<si::UpperComboCounterController>(), std::make_shared<si::ICoreMechanicsBarsController>(),
        balancing, std::make_shared<si::VibrationsSystem>(), rodCards, state, rods});
  }
  ~PullUpTest() override {
    strategy.reset();
    state.reset();
  }
  // Frames from the entry to the state's exit; -1 when none came within `limit`.
  int FramesToExit(int limit = 400) {
    strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
    if (exits > 0) return 0;
    for (int frame = 1; frame <= limit; ++frame) {
      engine.Step(1);
      if (exits > 0) return frame;
    }
    return -1;
  }

  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  std::shared_ptr<si::EquippedRodCardsData> rodCards = std::make_shared<si::EquippedRodCardsData>();
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<PullUpStateSettings> settings = std::make_shared<PullUpStateSettings>();
  std::shared_ptr<OneFish> fishes = std::make_shared<OneFish>();
  std::shared_ptr<si::WaterCirclesController> circles = On<si::WaterCirclesController>("Circles");
  std::shared_ptr<SuccessScreen> screen = std::make_shared<SuccessScreen>();
  std::shared_ptr<TimedBalancing> balancing = std::make_shared<TimedBalancing>();
  std::shared_ptr<si::GameRodProvider> rods = std::make_shared<si::GameRodProvider>();
  std::shared_ptr<PullUpStateStrategy> strategy;
  int exits = 0;
};

TEST_F(PullUpTest, TheStateEndsWithItsSlowestRoutineOrAfterTheBalancingsTime) {
  struct Case {
    float switchTime;
    int minFrames;
    int maxFrames;
  };
  // The fishing result takes 1 s, longer than the landing.
  const Case cases[] = {{-1, 60, 63}, {0, 1, 1}, {0.5f, 30, 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.switchTime);
    exits = 0;
    balancing->config->switchTime = c.switchTime;
    const int frames = FramesToExit();
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    engine.Step(120);
    EXPECT_EQ(exits, 1) << "one exit per visit";
  }
}

TEST_F(PullUpTest, NoFishInstanceWritesItsErrorAndLeavesOnce) {
  fishes->fish = nullptr;
  const int frames = FramesToExit();
  EXPECT_GT(frames, 0);
  EXPECT_LT(frames, 60) << "the failure does not wait for the other routines";
  engine.Step(120);
  EXPECT_EQ(exits, 1);
  ASSERT_FALSE(Errors().empty());
  EXPECT_EQ(Errors()[0].rfind("PullUpStateStrategy RodPullUp GetPreloadedFishInstance exception: ", 0), 0u) << Errors()[0];
}

TEST_F(PullUpTest, AClaimDuringTheRiseStopsTheRodAndTheRipples) {
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  engine.Step(20);  // past the preparation and the reeling in, into the rise
  auto rotator = rods->Rod.Value()->RodRotator();
  screen->ClaimClicked();
  engine.Step(2);
  const Vector3 stopped = rotator->LocalPosition();
  EXPECT_GE(circles->Stops, 1);
  engine.Step(10);
  EXPECT_EQ(rotator->LocalPosition(), stopped);
  EXPECT_LT(stopped.y, 1.0f) << "the rise did not reach its pose";
}

}  // namespace
}  // namespace game::fishing
