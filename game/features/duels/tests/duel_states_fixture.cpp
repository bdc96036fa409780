/*
 * Assembles the duel flow over the session fixture and gives the state tests their helpers. SetUp
 * connects the hub to the shared call log and builds the flow last, over a round whose opening
 * ceremonies complete on entry. The callbacks write their trigger into that same log, so tests can
 * compare its order with the interface calls. The helpers bring the round or a whole duel to a
 * known state and step the engine.
 */
#include "game/features/duels/tests/duel_states_fixture.h"

#include <utility>

#include "platform/engine/game_object.h"

namespace game::features::duels::testing {

using state_machine::FishingGameTriggers;

void DuelStatesTest::SetUp() {
  DuelSessionTest::SetUp();
  hub = platform::engine::GameObject::Create("Hub")->AddComponent<RecordingHub>();
  hub->log = &calls;
  // The round's ceremonies have nothing to show: the main screen follows at once.
  round->Configure(FS::PreFishingCeremonies).OnEntry(platform::Action([raw = round.get()] {
    raw->Fire(FishingGameTriggers::PreFishingCeremoniesCompleted);
  }));
  flow = std::make_shared<DuelFlowManager>(duel, duelMachine, round, session, std::make_shared<DuelAnalyticsData>(), host, Facade());
}

void DuelStatesTest::TearDown() {
  // The flow is disposed and released while the session it was built on still exists.
  flow->Dispose();
  flow.reset();
  DuelSessionTest::TearDown();
}

std::shared_ptr<BasicStateCallbacks> DuelStatesTest::Basic() {
  return std::make_shared<BasicStateCallbacks>(platform::Action([this] { calls.push_back("fire ExitState"); }));
}

std::shared_ptr<DuelStateCallbacks> DuelStatesTest::DuelCallbacks() {
  return std::make_shared<DuelStateCallbacks>(platform::Action([this] { calls.push_back("fire DuelEnded"); }),
                                              platform::Action([this] { calls.push_back("fire ExitDuel"); }));
}

std::shared_ptr<DuelResultStateCallbacks> DuelStatesTest::ResultCallbacks() {
  return std::make_shared<DuelResultStateCallbacks>(platform::Action([this] { calls.push_back("fire DuelWon"); }),
                                                    platform::Action([this] { calls.push_back("fire DuelLost"); }));
}

void DuelStatesTest::InterruptRound() {
  // An idle round is started before it is interrupted. One already in Interrupt is left alone, so
  // the helper can be called again.
  if (round->State() == FS::Idle) round->StartGame();
  if (round->State() != FS::Interrupt) round->Interrupt();
  ASSERT_EQ(round->State(), FS::Interrupt);
}

void DuelStatesTest::PlayFinished(int64_t winnerId, std::shared_ptr<::Common::Protocol::Data::ChestSlotDTO> chest) {
  ReachLureSelected(DuelType::Simple);
  scripted.Push({Started(), Finished(winnerId, std::vector<player_state::ItemValue>{}, 40, std::move(chest))});
  ASSERT_TRUE(Drive(manager->StartDuelProcessAsync()));
  auto finish = manager->FinishDuelAsync();
  ASSERT_TRUE(Drive(finish));
  ASSERT_FALSE(finish.IsFaulted()) << FailureOf(finish);
  ASSERT_EQ(duel->CurrentDuelState.Value(), player_state::DuelStateEnum::Finished);
}

bool DuelStatesTest::StepUntil(const std::function<bool()>& done, int frames, float dt) {
  // The condition is tested before each frame, so one that already holds costs no step.
  for (int frame = 0; frame < frames && !done(); ++frame) engine.Step(1, dt);
  return done();
}

}  // namespace game::features::duels::testing
