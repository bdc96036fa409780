// The developer aid's keys move the player's own points and publish them;
// the rivals' entries stay as they were.
#if ORV_DEVELOPER_TOOLS
#include <gtest/gtest.h>

#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_mock_data_tester.h"
#include "game/features/daily_challenge/tests/screens_fixture.h"
#include "platform/engine/input.h"

namespace game::features::daily_challenge {
namespace {

using testing::PlayerId;
using testing::Rival;

class MockDataTesterTest : public testing::ScreensFixture {};

TEST_F(MockDataTesterTest, TheIAndKKeysMoveThePlayersPointsByAHundred) {
  auto data = std::make_shared<DailyChallengeData>();
  data->SetDailyChallenge(Challenge(5, {{PlayerId, 300}, {Rival, 250}}));
  auto tester = root->AddComponent<DailyChallengeViewMockDataTester>();
  tester->Init(data, stats);
  // Looks the published challenge up again on each call, so an expectation sees the latest
  // publication and not the one from before the key press.
  const auto points = [&](int64_t id) { return data->DailyChallenge().Value().PlayerScoresMap().at(id).Score; };

  using platform::engine::Input;
  using platform::engine::KeyCode;
  Input::PressKey(KeyCode::I);
  // The key stays down for 2/60 of a second, yet the points rise by a single hundred, from 300 to
  // 400.
  Advance(2.0f / 60);
  Input::ReleaseKey(KeyCode::I);
  EXPECT_EQ(points(PlayerId), 400);
  EXPECT_TRUE(data->DailyChallenge().Value().LastUpdatedAt.has_value());
  Input::PressKey(KeyCode::K);
  Advance(2.0f / 60);
  Input::ReleaseKey(KeyCode::K);
  // The release just before makes this a second press, so K counts twice: 400 less 200 leaves 200,
  // which is below the rival's untouched 250.
  Input::PressKey(KeyCode::K);
  Advance(2.0f / 60);
  Input::ReleaseKey(KeyCode::K);
  EXPECT_EQ(points(PlayerId), 200);
  EXPECT_EQ(points(Rival), 250);
}

}  // namespace
}  // namespace game::features::daily_challenge
#endif
