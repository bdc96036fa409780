/*
 * Sets up the pull-up state with short, known durations and drives it on hand-stepped frames. The
 * constructor fills the settings, the rod and the fish before it makes the strategy; a test then
 * either counts frames up to the exit callback or records a trace of the landing. Both ways add to
 * the same exit counter, which a test that repeats visits has to clear itself.
 */
#include "game/fishing/tests/pull_up_state_fixture.h"

namespace game::fishing::testing::pull_up {

platform::async::Task<std::shared_ptr<FishController>> OneFish::GetPreloadedFishInstance() {
  // The body is a coroutine, so this exception goes to the task's promise.
  if (!fish && !answersNull) throw platform::InvalidOperationException("no fish here");
  co_return fish;
}

PullUpTest::PullUpTest() {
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
  strategy = MakeStrategy();
}

PullUpTest::~PullUpTest() {
  strategy.reset();
  state.reset();
}

int PullUpTest::FramesToExit(int limit) {
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  // An exit raised inside Start counts as frame 0; a counter left over from an earlier visit would
  // also end here.
  if (exits > 0) return 0;
  for (int frame = 1; frame <= limit; ++frame) {
    engine.Step(1);
    if (exits > 0) return frame;
  }
  return -1;
}

LandingTest::LandingTest() {
  // Without delays the rise and the bend start together, so their spans can be measured from the
  // same frame.
  settings->RodRiseDelay = 0;
  settings->RodBendDelay = 0;
  settings->MoveToPullUpPointRodAngleNormalized = 0.2f;
  settings->RodBendRodAngleNormalized = 0.6f;
}

void LandingTest::EquipReel(float pullSpeed) {
  ps::RodReelUpgrade reel;
  reel.PullSpeedCoefficient = pullSpeed;
  rodCards->Rod.SetValue(ps::testing::MakeRodCard(1, {.Reel = {reel}}));
}

LandingTrace LandingTest::Land(int frames) {
  auto rotator = rods->Rod.Value()->RodRotator();
  LandingTrace trace;
  auto sample = [&] {
    trace.rise.push_back(rotator->LocalPosition());
    trace.riseRotation.push_back(rotator->LocalRotationQuaternion());
    trace.bend.push_back(rotator->CachedLocalRotation().x);
    trace.fish.push_back(fishes->fish->transform().position());
  };
  // Sampled before the entry, so index 0 is the resting pose and 90 frames give 91 samples. A rod
  // and a fish must be set by now.
  sample();
  strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { ++exits; }));
  for (int frame = 0; frame < frames; ++frame) {
    engine.Step(1);
    sample();
  }
  return trace;
}

}  // namespace game::fishing::testing::pull_up
