// The end of a round: the pull-up's geometry and settings, the ceremonies'
// queue, the duel unlock ceremony and the failure state, on hand-driven
// frames with stand-in neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/hud/hud_layouts.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/duels_unlock_ceremony.h"
#include "game/fishing/fishing_handlers.h"
#include "game/fishing/fishing_model.h"
#include "game/fishing/pre_fishing_ceremonies_state_strategy.h"
#include "game/fishing/ready_to_fishing_mechanics.h"
#include "game/fishing/pull_up_state_strategy.h"
#include "game/fishing/result_screens.h"
#include "game/fishing/round_end_settings.h"
#include "game/fishing/successful_fishing_state_strategy.h"
#include "game/fishing/tests/small_balance_store.h"
#include "game/fishing/unsuccessful_fishing_strategy.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_configs.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/player_state/tests/player_state_test_support.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/balancing/balancing_families.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/services/render_passes/render_features.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_quality.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/stand_ins/duel_participants.h"
#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/duels_services.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/testing/rod_cards.h"
#include "platform/engine/game_object.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/fishing/tests/radar_doubles.h"
#include "game/stand_ins/round_end_services.h"
#include "game/stand_ins/ui_toolkit_services.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_item_runner.h"
#include "game/ui/resources_bar.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/state_machine/fishing_model.h"
#include "game/ui/popup_stack.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"
#include "platform/engine/screen.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/ui/widgets.h"
#include "platform/system/exceptions.h"
#include "libs/protocol_client/operation_exception.h"
#include "shared_model/protocol/custom_error_code.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/rod_doubles.h"

namespace game::fishing {
namespace {

namespace ps = game::player_state;
namespace si = game::stand_ins;
namespace sm = game::state_machine;
using platform::engine::Quaternion;
using platform::engine::Vector3;
using ps::DuelStateEnum;

std::shared_ptr<ReelAudioController> ReelAudio() {
  return std::make_shared<ReelAudioController>(
      std::make_shared<FishingGameAudioSystem>(std::make_shared<testing::RecordingAudioPlayer>()), nullptr,
      std::make_shared<ReelAudioSettings>());
}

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

// The screen's input lock, off, on an object of its own.
std::shared_ptr<ui::InputLockController> MakeInputLock() {
  auto object = platform::engine::GameObject::Create("InputLock");
  object->AddComponent<platform::engine::RectTransform>();
  auto lock = object->AddComponent<ui::InputLockController>();
  object->SetActive(false);
  return lock;
}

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
  auto lock = MakeInputLock();
  {
    SCOPED_TRACE("skipped while the base condition is not met");
    MainDuelsUnlockCeremony ceremony(ButtonType::MainButton, true, std::make_shared<DuelButtonAnimator>());
    ceremony.Construct(states, nullptr, lock, host);
    bool done = false;
    ceremony.ShowUnlock([&] { done = true; });
    engine.Step(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tracker->need);
    EXPECT_FALSE(lock->IsActive());
  }
  {
    SCOPED_TRACE("an animation that never ends");
    tracker->need = true;
    tracker->unlocked = true;
    MainDuelsUnlockCeremony ceremony(ButtonType::MainButton, false, std::make_shared<DuelButtonAnimator>());
    ceremony.Construct(states, nullptr, lock, host);
    bool done = false;
    ceremony.ShowUnlock([&] { done = true; });
    engine.Step(205);  // 3.42 s
    EXPECT_FALSE(done);
    EXPECT_TRUE(lock->IsActive()) << "the input is locked while the animation plays";
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << "not before the time-out";
    int frames = 205;
    while (!done && frames < 230) {
      engine.Step(1);
      ++frames;
    }
    EXPECT_TRUE(done);
    EXPECT_GE(frames, 210) << "3.5 s at 60 frames a second";
    EXPECT_LE(frames, 212);
    EXPECT_FALSE(lock->IsActive());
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

TEST_F(RoundEndTest, AnUnlockPlaysUnlessSkippedWhileLockedAndEndsTheFrameAfterItsAnimationDoes) {
  using ::Common::Base::Types::Enums::ButtonType;
  struct Case {
    bool skipByBaseCondition;
    bool unlocked;
    bool plays;
  };
  for (const auto& c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}, Case{false, true, true}}) {
    SCOPED_TRACE(::testing::Message() << "skip " << c.skipByBaseCondition << ", unlocked " << c.unlocked);
    log->Clear();
    auto tracker = std::make_shared<TrackerWithConditions>();
    tracker->unlocked = c.unlocked;
    auto states = std::make_shared<OneTracker>();
    states->tracker = tracker;
    auto lock = MakeInputLock();
    auto animator = std::make_shared<DuelButtonAnimator>();
    MainDuelsUnlockCeremony ceremony(ButtonType::MainButton, c.skipByBaseCondition, animator);
    ceremony.Construct(states, nullptr, lock, host);
    ASSERT_TRUE(ceremony.Condition());
    bool done = false;
    ceremony.ShowUnlock([&] { done = true; });
    if (!c.plays) {
      EXPECT_TRUE(done) << "skipped: done at once";
      EXPECT_FALSE(lock->IsActive()) << "and the input never locked";
      EXPECT_FALSE(ceremony.Condition()) << "the need is reset";
      continue;
    }
    engine.Step(30);
    EXPECT_FALSE(done);
    EXPECT_TRUE(animator->Enabled);
    EXPECT_EQ(animator->Locked, !c.unlocked);
    ceremony.OnAnimationEndedAnimationEvent();
    engine.Step(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(animator->Enabled);
    EXPECT_FALSE(lock->IsActive());
    EXPECT_FALSE(ceremony.Condition()) << "the need is reset";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  }
}

TEST_F(RoundEndTest, AnUnlockAskedInTheFrameOfALookChangeStartsAfterThatFrame) {
  using ::Common::Base::Types::Enums::ButtonType;
  auto tracker = std::make_shared<TrackerWithConditions>();
  tracker->unlocked = true;
  auto states = std::make_shared<OneTracker>();
  states->tracker = tracker;
  auto animator = std::make_shared<DuelButtonAnimator>();
  MainDuelsUnlockCeremony ceremony(ButtonType::MainButton, false, animator);
  ceremony.Construct(states, nullptr, MakeInputLock(), host);
  ceremony.Initialize();  // the locked look, for the unlock to animate from
  EXPECT_TRUE(animator->Locked);
  bool done = false;
  ceremony.ShowUnlock([&] { done = true; });
  ceremony.OnAnimationEndedAnimationEvent();  // an end before the unlock has started counts for nothing
  engine.Step(3);
  EXPECT_FALSE(done);
  EXPECT_TRUE(animator->Enabled) << "the look change's frame does not switch the playing unlock off";
  EXPECT_FALSE(animator->Locked);
  ceremony.OnAnimationEndedAnimationEvent();
  engine.Step(1);
  EXPECT_TRUE(done);
}

class DuelUnlockHintTest : public RoundEndTest {
 protected:
  DuelUnlockHintTest() {
    // A row per member of the texts, empty but the two hints'.
    using ::Common::Base::Types::Enums::LocalizationEnum;
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& member : Orvendal::EnumInfo<LocalizationEnum>().Members) {
      const char* text = member.Value == LocalizationEnum::BaseDuelUnlockHint   ? "Reach level [COUNT] more"
                         : member.Value == LocalizationEnum::MainDuelUnlockHint ? "Win [COUNT] duels"
                                                                                : "";
      rows.push_back(testing::Row(std::string(member.Name), {{"Title", {{"EN", text}}}}));
    }
    store.Load({{"LocalizationGSI", {{"rows", rows}}}});
  }
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  testing::SmallBalanceStore store{"duel_unlock_hint"};
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
};

TEST_F(DuelUnlockHintTest, TheLockedHintNamesTheFirstUnmetConditionAndWithAllMetSaysTheDuelsAreLocked) {
  using ::Common::Base::Types::Enums::ButtonType;
  using ::Common::Base::Types::Enums::LocalizationEnum;
  const si::DuelUnlockCondition base{LocalizationEnum::BaseDuelUnlockHint, 1, 3};
  const si::DuelUnlockCondition main{LocalizationEnum::MainDuelUnlockHint, 2, 5};
  const si::DuelUnlockCondition baseMet{LocalizationEnum::BaseDuelUnlockHint, 3, 3};
  const si::DuelUnlockCondition mainMet{LocalizationEnum::MainDuelUnlockHint, 6, 5};
  struct Case {
    const char* name;
    std::vector<si::DuelUnlockCondition> conditions;
    std::string hint;
  };
  const Case cases[] = {
      {"neither met: the base condition first", {base, main}, "Reach level 2 more"},
      {"the base met", {baseMet, main}, "Win 3 duels"},
      {"all met", {baseMet, mainMet}, "Duels are locked"},
      {"no condition", {}, "Duels are locked"},
  };
  auto tracker = std::make_shared<TrackerWithConditions>();
  auto states = std::make_shared<OneTracker>();
  states->tracker = tracker;
  SecondaryDuelsUnlockCeremony ceremony(ButtonType::SecondaryButton, false, std::make_shared<DuelButtonAnimator>());
  ceremony.Construct(states, localisation, MakeInputLock(), host);
  std::vector<std::string> shown;
  auto subscription = ceremony.OnLockedHintRequested.Add([&](const std::string& text) { shown.push_back(text); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tracker->conditions = c.conditions;
    EXPECT_EQ(ceremony.GetLockedHintText(), c.hint);
    ceremony.ShowDuelLockedPopup();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), c.hint) << "a tap on the locked button shows the same text";
  }
  subscription->Dispose();
}

class FailureScreen final : public UnsuccessfulFishingController {
 public:
  void ShowAndUpdate(const ps::FishingStateModel&) override { ++shows; }
  void Hide() override { ++hides; }
  void SetButtonsInteractable(bool interactable) override { buttons = interactable; }
  void SetRetryInteractable(bool interactable) override { retry = interactable; }
  void ShowRetryLoader(bool) override {}
  void ToggleGiveUpButton(bool) override {}
  std::shared_ptr<platform::engine::RectTransform> RetryButtonRect() const override { return nullptr; }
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
  float SwitchToNextStateTime() const override { return switchTime; }
  float BasePoints() const override { return 0; }
  int32_t price = 0;
  float switchTime = -1;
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
  std::shared_ptr<sm::IFishingModel> GetFishingModel() override { return current ? current : model; }
  std::shared_ptr<sm::IFishingModel> GetFishingModel(sm::ModelType) override { return GetFishingModel(); }
  std::shared_ptr<RetryModel> model = std::make_shared<RetryModel>();
  std::shared_ptr<sm::IFishingModel> current;  // in place of `model` when set
};
// A server that takes every count and refuses the retry with a coded error
// once told to answer.
class RefusingHandler final : public IFishingHandler {
 public:
  platform::async::Task<bool> CanHandleFish(int32_t) override { return platform::async::Task<bool>::FromResult(true); }
  platform::async::Task<ps::FishStats> GetFish(int32_t, float, bool) override { co_return ps::FishStats{}; }
  platform::async::Task<> RodThrowRetry() override {
    co_await gate.Task();
    throw Orvendal::Protocol::CustomOperations::OperationException<Common::Protocol::CustomErrorCode>(
        "not enough hard currency", Common::Protocol::CustomErrorCode::UserRodThrowRetryFailed);
  }
  platform::async::Task<ps::FishRewards> RodPull(int32_t, bool, double, int32_t, float) override {
    co_return ps::FishRewards{};
  }
  platform::async::Task<> ReportRodPull(int32_t, bool, int32_t, double, float) override { co_return; }
  platform::async::Task<ps::FishRadarStats> GetFishSonar(int32_t, bool, float) override { co_return ps::FishRadarStats{}; }
  platform::async::TaskCompletionSource<> gate;
};

class NoBestFish final : public ps::IBestFishIds {
 public:
  int16_t RecordFishId(int16_t fishId) const override { return fishId; }
};

// A component on an object of its own.
template <class T>
std::shared_ptr<T> On(const char* name) {
  return platform::engine::GameObject::Create(name)->AddComponent<T>();
}

class FailureStateTest : public RoundEndTest {
 protected:
  FailureStateTest() {
    inventory = MakeInventory();
    state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(), rules, weights,
                                                    std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
    strategy = std::make_shared<UnsuccessfulFishingStrategy>(UnsuccessfulFishingStrategy::Collaborators{
        screen, state, std::make_shared<CameraAnimatorController>(), std::make_shared<PullingStateSettings>(),
        balancing, inventory, host, std::make_shared<WaterCirclesController>(), provider,
        std::make_shared<fishing::FishingGameAudioSystem>(std::make_shared<fishing::testing::RecordingAudioPlayer>()), On<HealthBar>("HealthBar"), duel,
        ReelAudio(), std::make_shared<testing::IdleTargetsCollection>(),
        std::make_shared<game::fishing::testing::TestRodProvider>()});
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
  screen->RetryClicked();
  EXPECT_EQ(exits, 0) << "before the screen, a press does nothing";
  EXPECT_EQ(provider->model->retries, 0) << "nor does it ask for a retry";
  EXPECT_TRUE(state->RetryIsActive);
  EXPECT_TRUE(engine.StepUntil([this] { return screen->shows > 0; }, 120));
  EXPECT_EQ(provider->model->retries, 0) << "an early press is not kept for the screen";
  EXPECT_EQ(exits, 0);
  engine.Step(60);
  ASSERT_EQ(screen->shows, 1);
  EXPECT_TRUE(screen->retry) << "no hard currency and a price of 0: the retry is usable";
  screen->GiveUpClicked();
  screen->GiveUpClicked();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(state->RetryIsActive);
}

TEST_F(FailureStateTest, TheRetryIsUsableFromAHardCurrencyEqualToItsPrice) {
  struct Case {
    int32_t currency;
    int32_t price;
    bool usable;
  };
  for (const auto& c : {Case{5, 5, true}, Case{4, 5, false}, Case{6, 5, true}}) {
    SCOPED_TRACE(::testing::Message() << c.currency << " for " << c.price);
    inventory->Items[{::Common::Base::Types::Enums::ItemType::Currency,
                      static_cast<int16_t>(::Common::Base::Types::Enums::CurrencyItemType::Hard)}] = c.currency;
    balancing->config->price = c.price;
    screen->retry = !c.usable;
    Enter();
    engine.Step(60);
    ASSERT_GT(screen->shows, 0);
    EXPECT_EQ(screen->retry, c.usable);
    screen->GiveUpClicked();
  }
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

TEST_F(FailureStateTest, ARetryTheServerRefusesStillEndsTheStateOnceWithRetryModeSet) {
  auto handler = std::make_shared<RefusingHandler>();
  provider->current = std::make_shared<FishingModel>(inventory, handler, handler, state,
                                                     std::make_shared<radar::RadarResultData>());
  int escaped = 0;
  state->FishEscaped += [&escaped] { ++escaped; };
  Enter();
  engine.Step(60);
  ASSERT_EQ(screen->shows, 1);
  screen->RetryClicked();
  engine.Step(5);
  EXPECT_EQ(exits, 0) << "the state waits for the retry's answer";
  handler->gate.TrySetResult();
  engine.Step(1);
  EXPECT_EQ(escaped, 1) << "the model records the refusal as an escaped fish";
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(state->RetryIsActive) << "retry mode stays set after a refusal too";
  EXPECT_TRUE(screen->buttons) << "the buttons are usable again";
}

TEST_F(FailureStateTest, EachVisitEndsOnceWhateverEndsItAndInWhatOrder) {
  struct Case {
    const char* name;
    std::function<void()> act;  // with the screen shown, in a running duel
    bool retryMode;             // after the visit
  };
  const auto duelEnds = [this] {
    duel->CurrentDuelState.SetValue(DuelStateEnum::Finished);
    engine.Step(2);
  };
  const Case cases[] = {
      {"a give up, then the duel's end",
       [&] {
         screen->GiveUpClicked();
         EXPECT_EQ(exits, 1);
         duelEnds();
       },
       false},
      {"the duel's end, then a give up",
       [&] {
         duelEnds();
         EXPECT_EQ(exits, 1);
         screen->GiveUpClicked();
       },
       false},
      {"the duel's end while a retry is asked",
       [&] {
         screen->RetryClicked();
         duelEnds();
         EXPECT_EQ(exits, 0) << "the exit waits for the retry's answer";
         provider->model->gate.TrySetResult();
       },
       false},
      {"a retry answered, then the duel's end",
       [&] {
         screen->RetryClicked();
         provider->model->gate.TrySetResult();
         EXPECT_EQ(exits, 1);
         duelEnds();
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    exits = 0;
    provider->model = std::make_shared<RetryModel>();
    duel->IsDuelUiActive.SetValue(true);
    duel->CurrentDuelState.SetValue(DuelStateEnum::Started);
    engine.Step(1);
    Enter();
    engine.Step(60);
    ASSERT_EQ(exits, 0) << "the duel still runs";
    c.act();
    engine.Step(5);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(state->RetryIsActive, c.retryMode);
  }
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
  void MoveCoins(platform::engine::RectTransform*, int32_t) override {}
  int shows = 0;
};

// The preloaded fish, or a failure to get it.
class OneFish final : public testing::FishPrefabManagerDouble {
 public:
  platform::async::Task<std::shared_ptr<FishController>> GetPreloadedFishInstance() override {
    if (!fish && !answersNull) throw platform::InvalidOperationException("no fish here");
    co_return fish;
  }
  std::shared_ptr<FishController> fish;
  bool answersNull = false;  // with no fish: an empty answer instead of a failure
};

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
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    fishes->fish = testing::MakeFish("Fish");
    strategy = std::make_shared<PullUpStateStrategy>(PullUpStateStrategy::Collaborators{
        settings, fishes, On<PullUpPoint>("PullUpPoint"), presentation,
        On<LocationController>("Location"), circles, On<SplashController>("Splash"),
        On<CameraAnimatorController>("Camera"), On<BlurAnimatorController>("Blur"),
        On<TintAnimatorController>("Tint"), game::fishing::testing::MakeHub(), host,
        ReelAudio(), std::make_shared<fishing::FishingGameAudioSystem>(std::make_shared<fishing::testing::RecordingAudioPlayer>()),
        On<HealthBar>("HealthBar"), std::make_shared<FishResultMechanics>(BuildFishingResult(nullptr), host), screen,
        std::make_shared<si::UpperComboCounterController>(), On<CoreMechanicsBarsViewController>("Bars"),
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
  std::shared_ptr<::game::player_state::SettableEquippedRodCardsData> rodCards = std::make_shared<::game::player_state::SettableEquippedRodCardsData>();
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<PullUpStateSettings> settings = std::make_shared<PullUpStateSettings>();
  std::shared_ptr<OneFish> fishes = std::make_shared<OneFish>();
  std::shared_ptr<WaterCirclesController> circles = [] {
    auto circles = On<WaterCirclesController>("Circles");
    circles->_pointRipple = On<platform::ui::ParticleSystem>("PointRipple");
    circles->_longRipple = On<platform::ui::ParticleSystem>("LongRipple");
    return circles;
  }();
  std::shared_ptr<SuccessScreen> screen = std::make_shared<SuccessScreen>();
  std::shared_ptr<ProcessBalancing> balancing = std::make_shared<ProcessBalancing>();
  std::shared_ptr<game::fishing::testing::TestRodProvider> rods = std::make_shared<game::fishing::testing::TestRodProvider>();
  std::shared_ptr<FishPresentationPosition> presentation = On<FishPresentationPosition>("Presentation");
  std::shared_ptr<PullUpStateStrategy> strategy;
  int exits = 0;
};

TEST_F(PullUpTest, TheStateEndsWithItsSlowestRoutineOrAfterTheBalancingsTime) {
  struct Case {
    float switchTime;
    float presentationTime;
    int minFrames;
    int maxFrames;
  };
  // With a presentation of 0.2 s the fishing result's 1 s is the slowest; with
  // one of 2 s the landing is: 0.1 s preparing, 0.1 s reeling in, 0.1 s to
  // the jump and the 2 s shown (2.3 s, and a frame at a hand-over between steps).
  const Case cases[] = {{-1, 0.2f, 60, 63}, {-1, 2, 138, 144}, {0, 2, 1, 1}, {0.5f, 2, 30, 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.switchTime << " with " << c.presentationTime << " s shown");
    exits = 0;
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    settings->FishPresentationTime = c.presentationTime;
    balancing->config->switchTime = c.switchTime;
    const int frames = FramesToExit();
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    engine.Step(120);
    EXPECT_EQ(exits, 1) << "one exit per visit";
  }
}

// What the landing moved, frame by frame from the entry.
struct LandingTrace {
  std::vector<Vector3> rise;   // the rod's local position
  std::vector<Quaternion> riseRotation;
  std::vector<float> bend;     // the rod's cached pitch
  std::vector<Vector3> fish;   // the landed fish's position
};
// The frame of the first and of the last change of a trace; -1 when it never changed.
template <class T, class Same>
std::pair<int, int> ChangeSpan(const std::vector<T>& values, Same same) {
  int first = -1, last = -1;
  for (size_t i = 1; i < values.size(); ++i)
    if (!same(values[i - 1], values[i])) {
      if (first < 0) first = static_cast<int>(i);
      last = static_cast<int>(i);
    }
  return {first, last};
}
bool SamePoint(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-6f; }
bool SameAngle(float a, float b) { return std::abs(a - b) < 1e-5f; }

class LandingTest : public PullUpTest {
 protected:
  LandingTest() {
    settings->RodRiseDelay = 0;
    settings->RodBendDelay = 0;
    settings->MoveToPullUpPointRodAngleNormalized = 0.2f;
    settings->RodBendRodAngleNormalized = 0.6f;
  }
  void EquipReel(float pullSpeed) {
    ps::RodReelUpgrade reel;
    reel.PullSpeedCoefficient = pullSpeed;
    rodCards->Rod.SetValue(ps::testing::MakeRodCard(1, {.Reel = {reel}}));
  }
  LandingTrace Land(int frames = 90) {
    auto rotator = rods->Rod.Value()->RodRotator();
    LandingTrace trace;
    auto sample = [&] {
      trace.rise.push_back(rotator->LocalPosition());
      trace.riseRotation.push_back(rotator->LocalRotationQuaternion());
      trace.bend.push_back(rotator->CachedLocalRotation().x);
      trace.fish.push_back(fishes->fish->transform().position());
    };
    sample();
    strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
    for (int frame = 0; frame < frames; ++frame) {
      engine.Step(1);
      sample();
    }
    return trace;
  }
};

TEST_F(LandingTest, TheReelsPullSpeedDividesTheBendTheRiseAndTheFlight) {
  const Vector3 presented{0, 0, 6};
  presentation->transform().SetPosition(presented);
  struct Case {
    float pullSpeed;
    float divides;  // the durations' divisor
    bool error;
  };
  const Case cases[] = {{1, 1, false}, {2, 2, false}, {0, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pullSpeed);
    log->Clear();
    exits = 0;
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    fishes->fish = testing::MakeFish("Fish");
    EquipReel(c.pullSpeed);
    const auto trace = Land();
    const auto rise = ChangeSpan(trace.rise, SamePoint);
    const auto bend = ChangeSpan(trace.bend, SameAngle);
    ASSERT_GT(rise.first, 0);
    // 0.3 s each at the reel's own pace: 18 frames.
    const float frames = 18 / c.divides;
    EXPECT_NEAR(rise.second - rise.first + 1, frames, 1.5f) << "the rise";
    EXPECT_NEAR(bend.second - rise.first + 1, frames, 1.5f) << "the bend, which starts with the rise";
    const auto flight = ChangeSpan(trace.fish, SamePoint);
    ASSERT_GT(flight.first, rise.first) << "the fish jumps out after the rise has begun";
    EXPECT_NEAR(flight.second - flight.first + 1, frames, 1.5f) << "the flight";
    EXPECT_LT(Vector3::Distance(trace.fish.back(), presented), 1e-4f) << "the fish reaches the presentation point";
    EXPECT_EQ(trace.rise.back(), settings->RodRisePoses.back().Position);
    EXPECT_NEAR(trace.bend.back(), 54, 1e-3) << "the bend reaches its pitch";
    const auto errors = Errors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("PullSpeedCoefficient") != std::string::npos; }) > 0,
              c.error);
    EXPECT_EQ(exits, 1);
  }
}

// The distance from `p` to the nearest segment of the chain.
float DistanceToChain(Vector3 p, const std::vector<Vector3>& chain) {
  float best = chain.size() == 1 ? Vector3::Distance(p, chain[0]) : INFINITY;
  for (size_t i = 1; i < chain.size(); ++i) {
    const Vector3 a = chain[i - 1], ab = chain[i] - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    const float t = length2 > 0 ? std::clamp(((p - a).x * ab.x + (p - a).y * ab.y + (p - a).z * ab.z) / length2, 0.0f, 1.0f) : 0;
    best = std::min(best, Vector3::Distance(p, a + ab * t));
  }
  return best;
}

TEST_F(LandingTest, TheRodRisesAlongItsChainOfPosesToTheLastOne) {
  struct Case {
    const char* name;
    std::vector<RodPose> poses;
    const char* error;  // the start of an error line, or none
  };
  const Quaternion last = Quaternion::Euler(-40, 10, 0);
  const Case cases[] = {
      {"one pose", {{{0, 3, 4}, last}}, nullptr},
      {"three poses", {{{0, 1, 0}, Quaternion::Euler(-10, 0, 0)}, {{0, 1, 3}, Quaternion::Euler(-20, 0, 0)}, {{0, 5, 3}, last}},
       nullptr},
      {"all on the start", {{{0, 0, 0}, Quaternion::Euler(-10, 0, 0)}, {{0, 0, 0}, last}},
       "PullUpStateStrategy: the rod rise poses all lie on the rod's start position"},
      {"no pose", {}, "PullUpStateStrategy: no rod rise poses are set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->Clear();
    exits = 0;
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    fishes->fish = testing::MakeFish("Fish");
    settings->RodRisePoses = c.poses;
    settings->RodBendDurationTime = 0.1f;  // the bend's pitch writes the rotation too; let the rise write it last
    const auto trace = Land();
    std::vector<Vector3> chain{trace.rise.front()};
    for (const auto& pose : c.poses) chain.push_back(pose.Position);
    const auto errors = Errors();
    if (c.error) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    } else {
      EXPECT_EQ(errors, std::vector<std::string>{});
    }
    if (c.poses.empty()) {
      EXPECT_EQ(trace.rise.back(), trace.rise.front()) << "the rod stays where it is";
    } else {
      EXPECT_EQ(trace.rise.back(), c.poses.back().Position);
    }
    if (!c.error) {
      // (A chain of no length is placed at once, before the bend's last turn.)
      const Quaternion end = trace.riseRotation.back();
      EXPECT_NEAR(std::abs(end.x * last.x + end.y * last.y + end.z * last.z + end.w * last.w), 1, 1e-5)
          << "the rod ends turned as the last pose";
    }
    for (size_t i = 0; i < trace.rise.size(); ++i) EXPECT_LT(DistanceToChain(trace.rise[i], chain), 1e-4f) << "frame " << i;
    // Each pose is passed through on the way: no frame moves more than 8 / 18 of the chain.
    for (size_t k = 1; k + 1 < chain.size(); ++k) {
      float nearest = INFINITY;
      for (const auto& p : trace.rise) nearest = std::min(nearest, Vector3::Distance(p, chain[k]));
      EXPECT_LT(nearest, 0.25f) << "pose " << k;
    }
    EXPECT_EQ(exits, 1);
  }
}

TEST_F(PullUpTest, NoFishInstanceWritesItsErrorReportsItAndLeavesOnce) {
  struct Case {
    const char* name;
    bool answersNull;
    float switchTime;
    const char* reported;  // a part of the reported exception's text
  };
  const Case cases[] = {
      {"the fish fails to come", false, -1, "no fish here"},
      {"an empty answer", true, -1, "No fish instance"},
      {"a failure with the balancing's timer", false, 0.5f, "no fish here"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::sdk::ScopedCrashReporter crashes;
    log->Clear();
    exits = 0;
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    fishes->fish = nullptr;
    fishes->answersNull = c.answersNull;
    balancing->config->switchTime = c.switchTime;
    const int frames = FramesToExit();
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 60) << "the failure does not wait for the other routines";
    engine.Step(120);
    EXPECT_EQ(exits, 1);
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors()[0].rfind("PullUpStateStrategy RodPullUp GetPreloadedFishInstance exception: ", 0), 0u) << Errors()[0];
    const auto reported = crashes->Exceptions();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].text.find(c.reported), std::string::npos) << reported[0].text;
  }
}

TEST_F(PullUpTest, AClaimDuringTheRiseStopsTheRodAndTheRipples) {
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  engine.Step(20);  // past the preparation and the reeling in, into the rise
  auto rotator = rods->Rod.Value()->RodRotator();
  screen->ClaimClicked();
  engine.Step(2);
  const Vector3 stopped = rotator->LocalPosition();
  const float pitch = rotator->CachedLocalRotation().x;
  EXPECT_FALSE(circles->_pointRipple->isPlaying());
  EXPECT_GE(circles->_pointRipple->stopCount, 1);
  engine.Step(10);
  EXPECT_EQ(rotator->LocalPosition(), stopped);
  EXPECT_LT(stopped.y, 1.0f) << "the rise did not reach its pose";
  EXPECT_EQ(rotator->CachedLocalRotation().x, pitch) << "the bend stopped too";
}

// Claimed, the round moves on while the presentation's wait still runs: its
// end must leave the rod's animator alone, or the next cast's clip stops.
TEST_F(PullUpTest, AClaimedPresentationLeavesTheRodAnimatorToTheNextCast) {
  auto animator = std::dynamic_pointer_cast<testing::NullRodAnimator>(rods->Rod.Value()->RodAnimator());
  ASSERT_NE(animator, nullptr);
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  engine.Step(20);
  screen->ClaimClicked();
  const auto before = animator->activeness;
  engine.Step(60 * 30);
  EXPECT_EQ(std::count(animator->activeness.begin() + before.size(), animator->activeness.end(), false), 0);
}

TEST_F(PullUpTest, AnUnclaimedPresentationSwitchesTheRodAnimatorOffAtItsEnd) {
  auto animator = std::dynamic_pointer_cast<testing::NullRodAnimator>(rods->Rod.Value()->RodAnimator());
  ASSERT_NE(animator, nullptr);
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  engine.Step(60 * 30);
  ASSERT_FALSE(animator->activeness.empty());
  EXPECT_FALSE(animator->activeness.back());
}

// The success state's neighbours, writing what is done to them into one log.
using CallLog = std::vector<std::string>;
class LoggedScreen final : public SuccessfulFishingController {
 public:
  explicit LoggedScreen(CallLog& log) : log(log) {}
  void ShowAndUpdate(const ps::FishingStateModel&) override { log.push_back("screen shown"); }
  void Hide() override { log.push_back("screen hidden"); }
  void BlockClaimButton() override { usable = false; }
  void UnblockClaimButton() override { usable = true; }
  bool StarsAnimationPlayed() const override { return false; }
  void MoveCoins(platform::engine::RectTransform* target, int32_t amount) override {
    log.push_back("coins " + std::to_string(amount) + " to " + (target ? target->gameObject().name() : "nothing"));
  }
  CallLog& log;
  bool usable = true;
};
class LoggedFish final : public FishController {
 public:
  void StopWobbling() override {
    FishController::StopWobbling();
    log->push_back("wobble stopped");
  }
  CallLog* log = nullptr;
};
class LoggedFishes final : public testing::FishPrefabManagerDouble {
 public:
  explicit LoggedFishes(CallLog& log) : log(log) {}
  platform::async::Task<std::shared_ptr<FishController>> GetPreloadedFishInstance() override { co_return fish; }
  void UnloadCurrentFish() override { log.push_back("fish unloaded"); }
  CallLog& log;
  std::shared_ptr<FishController> fish;
};
// Writes its text when its object is switched off: the blur's end.
class LogOnDisable final : public platform::engine::Component {
 public:
  CallLog* log = nullptr;
  std::string text;

 protected:
  void OnDisable() override {
    if (log) log->push_back(text);
  }
};
class LoggedAudio final : public fishing::FishingGameAudioSystem {
 public:
  explicit LoggedAudio(CallLog& log) : FishingGameAudioSystem(std::make_shared<testing::RecordingAudioPlayer>()), log(log) {}
  void StopFishWobbling() override { log.push_back("wobble sound stopped"); }
  CallLog& log;
};
// The resources bar with its two currency icons.
std::shared_ptr<ui::ResourcesModelViewController> MakeResourcesBar() {
  auto bar = platform::engine::GameObject::Create("ResourcesBar")->AddComponent<ui::ResourcesModelViewController>();
  const auto icon = [&](const char* name) {
    return platform::engine::GameObject::Create(name, &bar->transform())->AddComponent<platform::engine::RectTransform>();
  };
  bar->SoftCurrencyIcon = icon("SoftIcon");
  bar->HardCurrencyIcon = icon("HardIcon");
  return bar;
}
// A fish result animation that completes when told.
class HeldResult final : public IFishResultMechanics {
 public:
  void Start() override {}
  void Finish() {
    IsComplete = true;
    OnComplete();
  }
};

class SuccessStateTest : public RoundEndTest {
 protected:
  SuccessStateTest() {
    inventory = MakeInventory();
    state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(), rules, weights,
                                                    std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
    auto fish = testing::MakeFish<LoggedFish>("Fish");
    fish->log = &calls;
    pivot = &fish->transform().GetChild(0);  // the body: the drag turns the root's first child
    fishes->fish = fish;
    // Both shown, as the pull-up leaves them; the tint's hide animation and
    // the blur's object going off mark their ends.
    tint->_animator = tint->gameObject().AddComponent<platform::ui::Animator>();
    tint->_animator->AddState("Hidden");
    tint->_animator->AddState("Shown");
    tint->_animator->AddTransition("Hidden", "Shown", TintAnimatorController::TintAnim);
    tint->_animator->AddTransition("Shown", "Hidden", TintAnimatorController::HideAnim);
    tint->StartTintAnim();
    tintHidden = tint->_animator->OnStateEnter.Add([this](int32_t state) {
      if (state == platform::ui::Animator::StringToHash("Hidden")) calls.push_back("tint hidden");
    });
    blur->StartBlur();
    blurEnd = blur->gameObject().AddComponent<LogOnDisable>();
    blurEnd->log = &calls;
    blurEnd->text = "blur stopped";
    strategy = std::make_shared<SuccessfulFishingStateStrategy>(SuccessfulFishingStateStrategy::Collaborators{
        game::fishing::testing::MakeHub(), screen, On<CameraAnimatorController>("Camera"), fishes,
        blur, tint, state, rotator, std::make_shared<PullUpStateSettings>(), std::make_shared<LoggedAudio>(calls),
        MakeResourcesBar(), host, result, std::make_shared<testing::IdleTargetsCollection>()});
  }
  ~SuccessStateTest() override {
    services::render_passes::DualBlurFeature::Enabled = false;
    tintHidden->Dispose();
    // The world outlives the log: the blur's object goes off at its reset.
    blurEnd->log = nullptr;
    strategy.reset();
    state.reset();
  }
  void Enter() {
    strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { calls.push_back("exit"); }));
  }
  // One visit: the fish placed, then the data, then the claim.
  void ClaimAfterTheData(int32_t gold) {
    state->RetryIsActive = true;
    Enter();
    EXPECT_FALSE(screen->usable) << "blocked until the fish is placed";
    engine.Step(3);
    EXPECT_TRUE(screen->usable) << "the fish is placed: the claim is usable while the data is still missing";
    EXPECT_EQ(calls, CallLog{});
    EXPECT_EQ(rotator->Fish(), fishes->fish);
    DataArrives(gold);
    engine.Step(2);
    ASSERT_EQ(calls, CallLog{"screen shown"});
    calls.clear();
    screen->ClaimClicked();
    EXPECT_FALSE(state->RetryIsActive);
    EXPECT_EQ(rotator->Fish(), nullptr);
    engine.Step(2);
    EXPECT_EQ(calls, (CallLog{"screen hidden", "tint hidden", "wobble stopped", "fish unloaded", "blur stopped",
                              "wobble sound stopped", "coins " + std::to_string(gold) + " to SoftIcon", "exit"}))
        << "no gold still flies its zero coins";
    screen->ClaimClicked();
    engine.Step(2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "exit"), 1) << "one claim, one exit";
  }
  void DataArrives(int32_t gold) {
    state->FishData.GoldReward = gold;
    state->FishDataGot = true;
    result->Finish();
  }

  CallLog calls;
  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<LoggedScreen> screen = std::make_shared<LoggedScreen>(calls);
  std::shared_ptr<LoggedFishes> fishes = std::make_shared<LoggedFishes>(calls);
  std::shared_ptr<TintAnimatorController> tint = On<TintAnimatorController>("Tint");
  std::shared_ptr<BlurAnimatorController> blur = On<BlurAnimatorController>("Blur");
  platform::DisposablePtr tintHidden;
  std::shared_ptr<LogOnDisable> blurEnd;
  std::shared_ptr<HeldResult> result = std::make_shared<HeldResult>();
  std::shared_ptr<FishPresentationRotator> rotator = std::make_shared<FishPresentationRotator>(nullptr);
  platform::engine::Transform* pivot = nullptr;
  std::shared_ptr<SuccessfulFishingStateStrategy> strategy;
};

TEST_F(SuccessStateTest, TheClaimIsUsableBeforeTheDataAndTheClaimUndoesTheShowInOrder) { ClaimAfterTheData(25); }

TEST_F(SuccessStateTest, AClaimWithNoGoldStillFliesItsZeroCoins) { ClaimAfterTheData(0); }

TEST_F(SuccessStateTest, AClaimBeforeTheDataLeavesNoScreenToOpenLater) {
  Enter();
  engine.Step(3);
  screen->ClaimClicked();
  engine.Step(2);
  DataArrives(10);
  engine.Step(5);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "screen shown"), 0) << "the state was left before the data came";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "exit"), 1);
}

TEST_F(SuccessStateTest, DraggingATenthOfTheWidthInOneFrameTurnsTheFishAboutItsVerticalAxis) {
  const auto before = platform::engine::Screen::currentResolution();
  platform::engine::Screen::SetResolution(1000, 500);
  rotator->SetFish(fishes->fish);
  platform::ui::PointerEventData data;
  data.position = {400, 250};
  rotator->BeginDrag(data);
  engine.Step(1);  // the drag's frame: 1/60 s
  data.position = {500, 90};  // the vertical part is ignored
  rotator->Drag(data);
  const Quaternion turned = pivot->rotation();
  const float degrees = 2 * std::atan2(turned.y, turned.w) * 180 / static_cast<float>(M_PI);
  EXPECT_NEAR(degrees, -10000 * 0.1f * 5 / 60, 0.05f);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.z, 0, 1e-6);
  rotator->SetFish(nullptr);
  platform::engine::Screen::SetResolution(before.width, before.height);
}

// The hub's interface, hook and rod set-ups, counted.
class CountedSetUp final : public IReadyToFishingInterfaceShow,
                           public IReadyToFishingHookSetup,
                           public IReadyToFishingRodSetup {
 public:
  void Activate() override { ++shows; }
  void Deactivate() override {}
  void SetupHook() override { ++hooks; }
  void SetupRod() override { ++rods; }
  int shows = 0, hooks = 0, rods = 0;
};
// A popup stack that only counts.
class CountedPopups final : public ui::IPopupStackManager {
 public:
  platform::Event<std::shared_ptr<ui::IPopup>>& OnPopupInStackShown() override { return shown; }
  platform::Event<std::shared_ptr<ui::IPopup>>& OnPopupInStackClosed() override { return closed; }
  platform::Event<>& OnAllPopupsClosed() override { return allClosed; }
  int PopupsInStackThatAffectStateMachine() const override { return open; }
  int PopupsInStack() const override { return open; }
  std::vector<std::shared_ptr<ui::IPopup>> Popups() const override { return {}; }
  void PushPopup(std::shared_ptr<ui::IPopup>, bool) override { ++open; }
  platform::Event<std::shared_ptr<ui::IPopup>> shown, closed;
  platform::Event<> allClosed;
  int open = 0;
};
// One area's reward, pending until received.
class PendingAreaReward final : public ps::IAreaRewardsSystem {
 public:
  ps::AreaRewardPtr GetRewardForArea(int16_t) const override { return reward; }
  ps::AreaRewardPtr DequeueReward() override { return std::exchange(reward, nullptr); }
  platform::async::Task<void> ReportRewardPopupShownAsync(int16_t) override { co_return; }
  ps::AreaRewardPtr reward;
};
class AreaRewardReceipt final : public si::IChestRewardModel, public si::IChestRewardModelEvents {
 public:
  explicit AreaRewardReceipt(std::shared_ptr<PendingAreaReward> rewards) : rewards(std::move(rewards)) {}
  void ReceiveLocationReward(int32_t areaId, const std::string&) override {
    received.push_back(areaId);
    rewards->reward = nullptr;
    OnRewardClaimed();
  }
  std::shared_ptr<PendingAreaReward> rewards;
  std::vector<int32_t> received;
};
class PendingExtra final : public ps::IExtraCeremonies {
 public:
  void Execute() override { ++runs; }
  int runs = 0;
};

class CeremoniesTest : public RoundEndTest {
 public:
  CeremoniesTest() {
    PreFishingCeremoniesStateStrategy::ResetForNewRun();
    inventory = MakeInventory();
    state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(), rules, weights,
                                                    std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
    duelFlows->SetInstance(duelFlow);
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    auto receipt = std::make_shared<AreaRewardReceipt>(areaRewards);
    chests = receipt;
    strategy = std::make_shared<PreFishingCeremoniesStateStrategy>(PreFishingCeremoniesStateStrategy::Collaborators{
        game::fishing::testing::MakeHub(), nullptr, state, inventory, duelFlow, host,
        MakeInputLock(), std::make_shared<SuccessScreen>(),
        std::make_shared<services::localisation::LocalisationDataProvider>(
            nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr),
        std::make_shared<ui::UiItemsFlyMechanicsService>(std::make_shared<ui::FlyingItemRunner>(), nullptr, nullptr, nullptr, nullptr), setUp, setUp, setUp, popups, extras, areaRewards, receipt,
        receipt, daily, std::make_shared<ui::AreaSelectorViewEntrySystem>(selector), selector,
        std::make_shared<ui::RateUsViewEntrySystem>(std::make_shared<ui::RateUsViewEntryData>()),
        std::make_shared<ps::testing::FakeEquippedLureCardsData>(), rods, std::make_shared<ui::ScreenDataLayer>(),
        std::make_shared<GameCeremoniesData>(state, duel, duelFlows), std::make_shared<si::IChampionshipData>(),
        std::make_shared<si::IRateUsData>()});
  }
  ~CeremoniesTest() override {
    strategy.reset();
    state.reset();
    PreFishingCeremoniesStateStrategy::ResetForNewRun();
  }
  // Enters the state and runs `frames` frames; the steps this visit started.
  std::vector<std::string> Visit(int frames = 10) {
    const size_t before = strategy->Queue().Started.size();
    strategy->Start(std::make_shared<sm::PreFishingCeremoniesCallbacks>([this] { ++exits; }));
    engine.Step(frames);
    const auto& started = strategy->Queue().Started;
    return {started.begin() + static_cast<std::ptrdiff_t>(before), started.end()};
  }
  void Leave() {
    strategy->Exit();
    exits = 0;
  }
  void UseTheSelector() { ASSERT_TRUE(strategy->NeedToShowAreaSelector()); }
  void PendAll() {
    auto reward = std::make_shared<ps::AreaReward>();
    reward->AreaId = 4;
    areaRewards->reward = reward;
    inventory->Items[ps::UserInventory::PersonalId(ps::PersonalItemType::DailyChallengeRewardAvailable)] = 2;
    extras->ExtraPreFishingCeremonies().Add(extra);
  }

  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<ps::DuelStateModel> duel = std::make_shared<ps::DuelStateModel>(
      std::make_shared<si::FakeDuelParticipantModel>(1), std::make_shared<si::FakeDuelParticipantModel>(2),
      std::make_shared<ps::testing::FakeGameRulesBalancing>());
  std::shared_ptr<si::DuelFlowManager> duelFlow = std::make_shared<si::DuelFlowManager>();
  std::shared_ptr<Quellbay::Utils::CrossSceneProvider<si::DuelFlowManager>> duelFlows =
      std::make_shared<Quellbay::Utils::CrossSceneProvider<si::DuelFlowManager>>();
  std::shared_ptr<game::fishing::testing::TestRodProvider> rods = std::make_shared<game::fishing::testing::TestRodProvider>();
  std::shared_ptr<CountedSetUp> setUp = std::make_shared<CountedSetUp>();
  std::shared_ptr<CountedPopups> popups = std::make_shared<CountedPopups>();
  std::shared_ptr<ps::CeremoniesModel> extras = std::make_shared<ps::CeremoniesModel>();
  std::shared_ptr<PendingExtra> extra = std::make_shared<PendingExtra>();
  std::shared_ptr<PendingAreaReward> areaRewards = std::make_shared<PendingAreaReward>();
  std::shared_ptr<AreaRewardReceipt> chests;
  std::shared_ptr<si::DailyChallengeRewardModel> daily = std::make_shared<si::DailyChallengeRewardModel>();
  std::shared_ptr<ui::AreaSelectorViewEntryData> selector = std::make_shared<ui::AreaSelectorViewEntryData>();
  std::shared_ptr<PreFishingCeremoniesStateStrategy> strategy;
  int exits = 0;
};

using Steps = std::vector<std::string>;

TEST_F(CeremoniesTest, RetryModeAndDuelsPassOverTheSkippableStepsAndLeave) {
  struct Case {
    const char* name;
    std::function<void(CeremoniesTest&)> given;
  };
  const Case cases[] = {
      {"retry mode", [](CeremoniesTest& t) { t.state->RetryIsActive = true; }},
      {"a duel", [](CeremoniesTest& t) { t.duelFlow->IsInDuelStates.SetValue(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreFishingCeremoniesStateStrategy::ResetForNewRun();
    if (std::string(c.name) == "retry mode") UseTheSelector();
    PendAll();
    c.given(*this);
    EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"}) << "no selector, extras, area or daily reward";
    EXPECT_EQ(exits, 1) << "the pending needs of skipped steps do not hold the exit";
    EXPECT_EQ(extra->runs, 0);
    EXPECT_EQ(chests->received, std::vector<int32_t>{});
    EXPECT_EQ(daily->Shown, std::vector<int32_t>{});
    Leave();
    state->RetryIsActive = false;
    duelFlow->IsInDuelStates.SetValue(false);
    extras->ExtraPreFishingCeremonies().Remove(extra);
  }
  // The duel left the run's selector to the first visit outside a duel.
  EXPECT_TRUE(strategy->NeedToShowAreaSelector());
}

TEST_F(CeremoniesTest, TheSelectorShowsAtTheFirstVisitOfTheRunOnly) {
  EXPECT_EQ(Visit(), Steps{"ShowAreaSelector"});
  EXPECT_TRUE(selector->State().Value().Enabled);
  EXPECT_EQ(exits, 0) << "the selector's flow leaves through a screen";
  Leave();
  selector->WriteState().SetValue({false, false, false});
  EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 1);
}

TEST_F(CeremoniesTest, WithNothingDueTheStateLeavesTheFrameAfterTheExitStep) {
  UseTheSelector();
  strategy->Start(std::make_shared<sm::PreFishingCeremoniesCallbacks>([this] { ++exits; }));
  ASSERT_TRUE(engine.StepUntil([this] { return !strategy->Queue().Started.empty(); }, 10));
  EXPECT_EQ(strategy->Queue().Started, Steps{"ExitStateIfPossible"});
  EXPECT_EQ(setUp->hooks, 1);
  EXPECT_EQ(setUp->rods, 1);
  EXPECT_EQ(exits, 0) << "not in the frame of the exit step";
  engine.Step(1);
  EXPECT_EQ(exits, 1);
  engine.Step(10);
  EXPECT_EQ(exits, 1);
}

TEST_F(CeremoniesTest, AnOpenPopupHoldsTheExitUntilItCloses) {
  UseTheSelector();
  popups->open = 1;
  EXPECT_EQ(Visit(60), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 0);
  popups->open = 0;
  engine.Step(2);
  EXPECT_EQ(exits, 1);
}

TEST_F(CeremoniesTest, AnAreaRewardPendingInRetryModeWaitsForTheNextVisitThatDoesNotSkip) {
  UseTheSelector();
  auto reward = std::make_shared<ps::AreaReward>();
  reward->AreaId = 4;
  areaRewards->reward = reward;
  state->RetryIsActive = true;
  EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(chests->received, std::vector<int32_t>{});
  Leave();
  state->RetryIsActive = false;
  EXPECT_EQ(Visit(), Steps{"ShowAreaRewards"});
  EXPECT_EQ(chests->received, std::vector<int32_t>{4});
}

}  // namespace
}  // namespace game::fishing
