/*
 * Builds the classic pulling strategy over doubles that share one call log, and drives it by hand.
 * Entering passes in callbacks that log their name and then exit the strategy, so a test can read
 * from the log how the pull ended.
 */
#include "game/fishing/tests/pulling_state_fixture.h"

namespace game::fishing::testing::pulling_state {

PullingState::PullingState() {
  auto rodUpgrade = std::make_shared<ps::RodUpgradeConfigData>();
  rodUpgrade->SetRodPowerLevelToGainEnergyTAP(0.3f);
  state->RodUpgradeConfig = rodUpgrade;
  state->FishData.TotalHealth = 200;
  state->FishData.Health = 150;
  host = GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  reelSettings->HighTensionThreshold = 0.9f;
  BuildInterface();
  rods->Rod.SetValue(rod);
  // The fish is made on the factory's demand, and `fish` holds the newest one, so a test should
  // fetch it again after another is made.
  factory = std::make_shared<FishMoveStrategyFactory>([this] {
    fish = std::make_shared<SteppingFish>(calls);
    return fish;
  });
  strategy = std::make_shared<ClassicPullingStateStrategy>(
      settings, state, fight, rodMove, factory, std::make_shared<RecordingSetup>(calls), host,
      std::make_shared<PullModelProvider>(model), std::make_shared<RecordingAccounting>(calls), rods, ui);
  engine.Step();
}

void PullingState::Enter() {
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

// A frame is stepped before the first look, so an entry already in the log returns 1, not 0.
int PullingState::StepUntilLogged(const std::string& entry, int maxFrames, float dt) {
  for (int frame = 1; frame <= maxFrames; ++frame) {
    engine.Step(1, dt);
    if (Logged(entry)) return frame;
  }
  return -1;
}

}  // namespace game::fishing::testing::pulling_state
