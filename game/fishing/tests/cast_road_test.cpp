// The cast road's main way, from the radar to the pull, in each cast mode,
// and its refusals, over the frame loop (the fixture: cast_road_fixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "game/fishing/tests/cast_road_fixture.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/engine/log_console.h"
#include "platform/ui/render_quality.h"
#include "shared_model/protocol/custom_error_code.h"

namespace game::fishing::testing::cast_road {
namespace {

using Code = Common::Protocol::CustomErrorCode;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<Code>;

TEST_F(CastRoad, TheRoundRunsFromTheRadarToThePullWhileTheCastsReplyIsHeld) {
  // The hold has to be in place before the cast sends its request; the request is still logged at
  // once, which is why it is counted below while the reply is held.
  model->Hold("CastRodAsync");
  StartMinigame();
  engine.Step(10);
  ASSERT_EQ(machine->State(), S::BaitThrowingMiniGame);
  // The radar screen offers its way back only while the game runs.
  EXPECT_TRUE(BackButtonShown());
  Shoot();
  EXPECT_EQ(machine->State(), S::StartCast);
  // Index 2 is the last of the three targets, the one with a position of its own.
  EXPECT_EQ(radarResults.data->Result().Value().TargetIndex, 2);
  EXPECT_FALSE(BackButtonShown());

  ASSERT_TRUE(StepTo(S::Casting));
  EXPECT_EQ(Count("CastRodAsync 0 0"), 1);
  // The hook flies, the line runs out, and the cast waits for the reply.
  engine.Step(60);
  EXPECT_EQ(machine->State(), S::Casting);
  EXPECT_EQ(Count("Hook.Cast (25,0,80)"), 1);
  // The line is fully out and the state is still Casting, so the held reply is what keeps the
  // machine from moving on. The bulp sound waits for it too: none now, one by the end.
  EXPECT_EQ(rod->line->Stretch(), 1.0f);
  EXPECT_EQ(Count("Audio.Bulp"), 0);
  model->Release("CastRodAsync");
  ASSERT_TRUE(StepTo(S::Waiting));
  ASSERT_TRUE(StepTo(S::Biting));
  ASSERT_TRUE(StepTo(S::Pulling));

  // The whole list is compared, so a repeated or extra state fails as much as a missing one.
  EXPECT_EQ(states, (Log{"BaitThrowingMiniGame", "StartCast", "Casting", "Waiting", "Biting", "Pulling"}));
  // Counted again after the release: the reply must not have led to a second request.
  EXPECT_EQ(Count("CastRodAsync 0 0"), 1);
  // One means exactly once over the whole round, so a sound or hook step played twice fails too.
  for (const char* step : {"Audio.Precast", "Hook.Lure 0", "Audio.Bulp", "Haptic 3", "Rod.SetActiveness 0", "Audio.FishBite"})
    EXPECT_EQ(Count(step), 1) << step;
  EXPECT_EQ(vibration->Haptics, std::vector{services::app_services::HapticType::Heavy});
  EXPECT_EQ(splash->_particles[0]->playCount, 1);
  EXPECT_EQ(Text(splash->Position()), "(25,0,80)");
  EXPECT_TRUE(state->IsFishingInProgress.Value());
  EXPECT_EQ(Text(state->HookPosition), "(25,0,80)");
  // The size is asserted first because the next line reads the first entry.
  ASSERT_EQ(durations.size(), 1u);
  EXPECT_GT(durations[0], 0.0f);
}

// One row of the mode table; `retry` and `sonar` are copied into the state and the boosters before
// the minigame starts.
struct ModeCase {
  const char* name;
  bool retry;
  bool sonar;
  std::vector<std::string> sent;  // the fishing model's calls up to the bite
};
class CastModes : public CastRoad, public ::testing::WithParamInterface<ModeCase> {};

// Plays one round up to the bite and compares the requests sent, in order, with the row's list.
// The sonar mode has its reply held so that the time between request and reply can be looked at.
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
    // Forty frames with the reply held leave the machine in Casting; only the release lets it
    // reach Waiting.
    engine.Step(40);
    EXPECT_EQ(machine->State(), S::Casting);
    model->Release("CastSonarAsync");
    ASSERT_TRUE(StepTo(S::Waiting));
    EXPECT_EQ(Count("Panel.CheckForSonar"), 1);
    EXPECT_EQ(state->FishData.ItemId, 9);
  }
  ASSERT_TRUE(StepTo(S::Biting));
  Log sent;
  // `rfind` with position 0 tests for a prefix: "CastRodAsync 0 0" is kept, while "Hook.Cast
  // (25,0,80)" is dropped because its "Cast" is not at the start.
  for (const auto& call : log)
    if (call.rfind("Cast", 0) == 0) sent.push_back(call);
  EXPECT_EQ(sent, c.sent);
  // In the sonar mode this flag was up during the request, so here it shows that the flag has come
  // down by the bite.
  EXPECT_FALSE(state->SonarCastIsInProgress);
  EXPECT_EQ(Count("Audio.Bulp"), 1);
}

// A retry casts without any request. The sonar mode sends its own request first and then the rod
// cast, whose last number is 1 instead of 0. The row's name becomes the test's suffix, so it must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Modes, CastModes,
                         ::testing::Values(ModeCase{"RodCast", false, false, {"CastRodAsync 0 0"}},
                                           ModeCase{"Retry", true, false, {}},
                                           ModeCase{"Sonar", false, true, {"CastSonarAsync 0 75 1", "CastRodAsync 0 1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastRoad, ASonarRefusalEndsTheCastBackAtTheHub) {
  boosters->sonar = true;
  // The failure is stored by call name before the round starts, and the cast then meets it in
  // place of a reply.
  model->failures["CastSonarAsync"] = std::make_exception_ptr(OperationException("refused", Code::SonarIsNotActivated));
  StartMinigame();
  engine.Step(10);
  Shoot();
  ASSERT_TRUE(StepTo(S::ReadyToFishing));
  // The extra frames give a late step time to show itself; the list below must still end at
  // ReadyToFishing.
  engine.Step(120);
  EXPECT_EQ(states, (Log{"BaitThrowingMiniGame", "StartCast", "Casting", "ReadyToFishing"}));
  EXPECT_EQ(Count("Panel.Hide"), 1);
  EXPECT_EQ(Count("Audio.Bulp"), 0);
  // As set when the request started.
  EXPECT_TRUE(state->SonarIsActive);
  EXPECT_TRUE(state->SonarCastIsInProgress);
}

TEST_F(CastRoad, ATargetTheRadarDoesNotKnowCastsToTheMiddle) {
  // Only the indices 0 to 2 exist, so 7 finds no target. The cast is not refused: it reaches
  // Waiting with the hook at (50,0,50) and one warning in the log.
  radar->result.TargetIndex = 7;
  StartMinigame();
  engine.Step(10);
  Shoot();
  ASSERT_TRUE(StepTo(S::Waiting));
  EXPECT_EQ(Text(state->HookPosition), "(50,0,50)");
  auto warnings = engineLog->Texts(platform::engine::LogType::Warning);
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Could not get point from radar"), 1);
}

}  // namespace
}  // namespace game::fishing::testing::cast_road
