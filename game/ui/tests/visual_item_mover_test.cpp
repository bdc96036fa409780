// The coin flight: icons launched one after another from the origin, flying
// on unscaled time to a target that may move, and the landing reports.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/services/audio/audio_system.h"
#include "game/ui/testing/played_sounds.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "platform/engine/time.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using ::testing::ElementsAre;
using Mover = VisualItemMover;

using testing::PlayedSounds;
using services::app_services::HapticType;
using services::app_services::testing::RecordingVibrationSystem;

// Defaults give a one-second flight with no launch delay, a linear pace and a constant size, so
// each test overrides just the timing it studies. The initialised members below are built before
// the constructor body uses them.
class CoinMover : public testing::UiTest {
 protected:
  CoinMover() {
    auto coin = engine::GameObject::CreateTemplate("Coin");
    mover = engine::GameObject::Create("Mover")->AddComponent<Mover>();
    mover->Construct(coroutines, sounds, haptics);
    mover->_animatedCoinTemplate = coin;
    mover->_origin = engine::SharedOf(origin->transform());
    mover->_target = engine::SharedOf(target->transform());
    target->transform().SetPosition({100, 0, 0});
    mover->_maxAmount = 3;
    // Equal limits pin the flight to one second, which is 60 of the stepped frames.
    mover->_minAnimDuration = mover->_maxAnimDuration = 1;
    mover->_delayItemMove = 0;
    mover->_itemMovementPaceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    mover->_itemSizeCurve = engine::AnimationCurve::Constant(0, 1, 1);
    mover->_audioObjectId = "coin";
  }
  Mover::Callback Note(const char* what) {
    return [this, what] { log.push_back(what); };
  }

  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<PlayedSounds> sounds = std::make_shared<PlayedSounds>();
  std::shared_ptr<RecordingVibrationSystem> haptics = std::make_shared<RecordingVibrationSystem>();
  std::shared_ptr<engine::GameObject> origin = engine::GameObject::Create("Origin");
  std::shared_ptr<engine::GameObject> target = engine::GameObject::Create("Target");
  std::shared_ptr<Mover> mover;
};

TEST_F(CoinMover, TheAmountIsClampedAndANegativeOneFliesNothing) {
  // Move takes the callback for all icons before the one for the first, while MoveAsync takes them
  // as first, each, all. The five requested icons are cut to _maxAmount, 3.
  mover->Move(5, nullptr, Note("all"), Note("first"));
  engine.Step(3);
  EXPECT_EQ(mover->GetMovingIcons().size(), 3u);
  // With the 3 frames above this makes 73, enough for a 60-frame flight and its launches.
  engine.Step(70);
  EXPECT_TRUE(mover->GetMovingIcons().empty());
  EXPECT_THAT(log, ElementsAre("first", "all"));
  EXPECT_EQ(haptics->Haptics.size(), 0u);

  log.clear();
  // A negative amount launches nothing and calls neither callback. The three idle icons and the
  // single sound counted below are left from the first flight.
  mover->Move(-2, nullptr, Note("all"), Note("first"));
  engine.Step(90);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(mover->IdleCount(), 3u);
  EXPECT_TRUE(sounds->played.size() == 1u);
}

// The only landing is the first and the last at once. The callback for all then comes before the
// one for each, an order callers can observe.
TEST_F(CoinMover, ASingleIconReportsFirstAllAndEachOnItsLanding) {
  mover->_canHaptic = true;
  auto task = mover->MoveAsync(1, {}, nullptr, nullptr, Note("first"), Note("each"), Note("all"));
  engine.Step(61);
  EXPECT_THAT(log, ElementsAre("first", "all", "each"));
  EXPECT_THAT(haptics->Haptics, ElementsAre(HapticType::Medium));
  EXPECT_TRUE(task.IsCompleted());
}

TEST_F(CoinMover, TheSoundPlaysAtItsMomentOnly) {
  struct Case {
    Mover::AudioPlayTime moment;
    size_t plays;
  };
  // Three icons land per row, so the sound plays 0, 1, 3 or 1 times depending on the chosen
  // moment.
  for (const Case& c : {Case{Mover::AudioPlayTime::None, 0}, Case{Mover::AudioPlayTime::FirstFinished, 1},
                        Case{Mover::AudioPlayTime::EachFinished, 3}, Case{Mover::AudioPlayTime::AllFinished, 1}}) {
    // The mover and the sound recorder are shared by the rows, so the count restarts here, and the
    // 70 frames below let a row's icons land before the next row launches.
    sounds->played.clear();
    mover->_audioPlayTime = c.moment;
    mover->Move(3, nullptr);
    engine.Step(70);
    EXPECT_EQ(sounds->played.size(), c.plays) << static_cast<int>(c.moment);
  }
  // No sound for an inactive target.
  sounds->played.clear();
  target->SetActive(false);
  mover->Move(3, nullptr);
  engine.Step(70);
  EXPECT_TRUE(sounds->played.empty());
}

// The task covers the launches and their delays: 3 x 0.1 s at 60 frames per second is 18 frames.
// The icons are still flying when it completes, so a caller that needs the landing must use the
// callback.
TEST_F(CoinMover, MoveAsyncEndsAtTheLastLaunchNotTheLanding) {
  mover->_delayItemMove = 0.1f;
  auto task = mover->MoveAsync(3, {}, nullptr, nullptr, nullptr, nullptr, Note("all"));
  // Three launches 0.1 s apart: done after 0.3 s, a second before the first landing.
  EXPECT_EQ(FramesUntilDone(task), 18);
  EXPECT_EQ(mover->GetMovingIcons().size(), 3u);
  EXPECT_TRUE(log.empty());
  engine.Step(60);
  EXPECT_THAT(log, ElementsAre("all"));
}

// A 0.1 s flight ends well within the 0.5 s gap between launches, so no two icons are ever in the
// air together. The callback for all therefore runs three times, and the one for the first never
// runs, not even for the third icon.
TEST_F(CoinMover, ALandingBeforeTheLastLaunchSkipsFirstFinished) {
  mover->_delayItemMove = 0.5f;
  mover->_minAnimDuration = mover->_maxAnimDuration = 0.1f;
  auto task = mover->MoveAsync(3, {}, nullptr, nullptr, Note("first"), Note("each"), Note("all"));
  engine.Step(120);
  EXPECT_TRUE(task.IsCompleted());
  // Each icon lands alone, so each landing also empties the flight.
  EXPECT_THAT(log, ElementsAre("all", "each", "all", "each", "all", "each"));
}

TEST_F(CoinMover, IconsUnderTheTargetMoveWithItAndUnscaledTimeDrivesThem) {
  // On scaled time a one-second flight would take 240 frames at this scale; the 30 + 31 frames
  // stepped below suffice because the scale is ignored.
  engine::Time::SetTimeScale(0.25f);
  mover->Move(1, nullptr);
  engine.Step(30);
  auto icons = mover->GetMovingIcons();
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0]->transform().parent(), &target->transform());
  const float before = icons[0]->transform().position().x;
  // No frame runs between this move and the next check, so only the parenting can carry the icon
  // up by 40.
  target->transform().SetPosition({100, 40, 0});
  EXPECT_NEAR(icons[0]->transform().position().y - before * 0, 40, 1e-3);
  engine.Step(31);
  // Landed in one second of real frames, back under the mover, inactive.
  EXPECT_TRUE(mover->GetMovingIcons().empty());
  // Changing the parent keeps the world position: the height of 40 gained under the target is
  // still there below.
  EXPECT_EQ(icons[0]->transform().parent(), &mover->transform());
  EXPECT_FALSE(icons[0]->activeSelf());
  EXPECT_NEAR(icons[0]->transform().position().y, 40, 1e-3);
  // The time scale is global to the engine and would leak into later tests.
  engine::Time::SetTimeScale(1);
}

TEST_F(CoinMover, APaceThatJumpsToOneReachesTheTargetThenAndFollowsIt) {
  mover->_iconsParent = Mover::IconsParent::Mover;
  // The pace stays 0 until just before half time and is 1 from there on. Frame 29 is at 29/60 =
  // 0.483, still at the origin, and frame 30 is at 0.5, on the target.
  mover->_itemMovementPaceCurve = engine::AnimationCurve({{0, 0}, {0.499f, 0}, {0.5f, 1}, {1, 1}});
  mover->Move(1, nullptr);
  auto icon = mover->GetMovingIcons().at(0);
  engine.Step(29);
  EXPECT_NEAR(icon->transform().position().x, 0, 1e-3);
  engine.Step(1);
  EXPECT_NEAR(icon->transform().position().x, 100, 1e-3);
  // The icon is parented to the mover here, so it can reach 150 only because the flight reads the
  // target's position again in the next frame.
  target->transform().SetPosition({150, 0, 0});
  engine.Step(1);
  EXPECT_NEAR(icon->transform().position().x, 150, 1e-3);
  EXPECT_EQ(icon->transform().parent(), &mover->transform());
}

}  // namespace
}  // namespace game::ui
