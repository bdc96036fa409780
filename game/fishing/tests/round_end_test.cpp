// The end of a round: the pull-up's geometry, the round end's settings and
// the ceremonies' queue, without a scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/states/pre_fishing_ceremonies_state_strategy.h"
#include "game/fishing/states/pull_up_state_strategy.h"
#include "game/fishing/states/round_end_settings.h"
#include "platform/engine/value_types.h"
#include "platform/system/exceptions.h"

namespace game::fishing {
namespace {

using platform::engine::Quaternion;
using platform::engine::Vector3;


TEST(PullUpGeometry, WobbleRangesAreTheRangeWithTheExclusionsCutOut) {
  struct Case {
    Range range;
    std::vector<Range> exclusions;
    std::vector<Range> expected;
  };
  // The pieces keep the exclusions' ends as their own: cutting 2 to 3 and 5 to 7 out of 0 to 10
  // leaves 0 to 2, 3 to 5 and 7 to 10. The exclusions are listed in rising order and do not
  // overlap.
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
  // Each entry is the share of the path covered so far, with a leading 0 for the start point. The
  // three poses are 1, 3 and 4 units apart, 8 in all, which gives 1/8, 4/8 and 1. With no length
  // to divide by, the table is empty.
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
    // An assertion, because the loop below indexes the expected values by the table's size.
    ASSERT_EQ(table.size(), c.expected.size());
    for (size_t i = 0; i < table.size(); ++i) EXPECT_NEAR(table[i], c.expected[i], 1e-6) << i;
  }
  const std::vector<float> table{0, 0.125f, 0.5f, 1};
  EXPECT_EQ(FindRiseSegment(table, 0), 0u);
  // 0.3 lies between the entries 0.125 and 0.5, so the segment is the one that starts at index 1.
  EXPECT_EQ(FindRiseSegment(table, 0.3f), 1u);
  // The last entry starts no segment. Staying at 2 keeps the entry after the found index inside
  // the table.
  EXPECT_EQ(FindRiseSegment(table, 1), 2u);
  EXPECT_EQ(FindRiseSegment(table, 1.2f), 2u) << "past the end: the last segment";
}

TEST(PullUpGeometry, NlerpTurnsTheShortWayAndStaysUnit) {
  // Half way is the one inner point where a normalized linear blend matches the even turn exactly,
  // so 45 degrees can be expected.
  const Quaternion half = Nlerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
  const Quaternion expected = Quaternion::Euler(0, 45, 0);
  EXPECT_NEAR(half.y, expected.y, 1e-5);
  EXPECT_NEAR(half.w, expected.w, 1e-5);
  // The same end given as its negative turns the same short way.
  const Quaternion q = Quaternion::Euler(0, 90, 0);
  // A quaternion and its negative are the same rotation, but a plain blend towards the negative
  // would pass through -135 degrees instead of 45. The sign has to be aligned first.
  const Quaternion negated = Nlerp(Quaternion::identity(), {-q.x, -q.y, -q.z, -q.w}, 0.5f);
  EXPECT_NEAR(negated.y, expected.y, 1e-5);
  EXPECT_NEAR(negated.w, expected.w, 1e-5);
}

// Builds settings in which every required key is present and valid. A case can then spoil a single
// key and know that the refusal comes from it.
nlohmann::json FullPullUpSettings() {
  const nlohmann::json curve = nlohmann::json::array({{{"time", 0}, {"value", 0}, {"inTangent", 0}, {"outTangent", 1}}});
  nlohmann::json s = {{"_endlessPullUp", false}, {"_prepareRodPosition", {0, 0, 0}}, {"_useCustomPosition", false},
                      {"_rodRisePoses", nlohmann::json::array({{{"position", {0, 1, 0}}, {"rotation", {0, 0, 0}}}})},
                      {"_fishMoveToPresentationCurve", curve}, {"_fishMoveToPresentationHorizontalCurve", curve},
                      {"_wobbleTimeRange", {{"min", 1}, {"max", 2}}}, {"_wobbleTimeExclusions", nlohmann::json::array()}};
  for (const char* key : {"_prepareRodEasingFunction", "_rodMoveToPullUpPointEasingFunction", "_rodBendEasingFunction",
                          "_rodRiseEasingFunction", "_fishPreEasingFunction"})
    s[key] = "Linear";
  // The keys are matched letter by letter, so the odd capital in the last one has to stay. They
  // share the value 0.5, which the test reads back from one of them.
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
  // The unspoiled settings have to pass first, otherwise a refusal below would prove nothing about
  // the spoiled key.
  const auto read = ReadPullUpStateSettings(full);
  EXPECT_FLOAT_EQ(read->RodRiseDuration, 0.5f);
  ASSERT_EQ(read->RodRisePoses.size(), 1u);
  EXPECT_FLOAT_EQ(ReadUnsuccessfulFishingSettings(full)->GiveUpButtonAppearTime, 1.5f);

  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    std::string message;
  };
  // The message gives the path to the fault, down to the index in a list, as in
  // _rodRisePoses[0].rotation. When the whole asset is absent, the path starts at the settings
  // instead.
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
    // A copy for each case, so that the damage of one does not reach the next.
    auto spoiled = full;
    c.spoil(spoiled);
    try {
      ReadPullUpStateSettings(spoiled);
      // Records the failure without leaving the test, so the remaining cases still run.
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
  // Empty until the queue starts the step; then it holds the queue's callback, and calling it ends
  // the step.
  std::function<void()> complete;
  std::shared_ptr<ICeremony> Make() {
    // The lambdas keep a pointer to this Step, so it must outlive the queue and stay where it is.
    // In return, a change of due after Make is seen at the queue's next check.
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
  // In the first case the end of A makes the queue walk again, and B starts. Without the rerun the
  // queue stops after A. When skipping, A and B are passed over although they are due, and C
  // starts because it cannot be skipped.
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
    // Done before completing, or the second walk would find A due again and start it instead of B.
    a.due = false;
    // A has no callback in the cases where it was never started. B and C are left uncompleted, so
    // the walk goes no further than the step it started last.
    if (a.complete) a.complete();
    EXPECT_EQ(queue.Started, c.started);
  }
}

}  // namespace
}  // namespace game::fishing
