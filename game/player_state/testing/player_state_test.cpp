/*
 * Builds and tears down the environment of the player-state tests and replays server deltas
 * through the handler binding. The constructor installs a process-wide log writer and error sink,
 * and the destructor removes both, so one test does not leak into the next.
 */
#include "game/player_state/testing/player_state_test.h"

#include "game/player_state/game_balancing_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/testing/test_paths.h"

// The fixture folder is the test binary's own, registered by its generated
// source; this library reads it the way that binary's units do.
#ifndef ORV_TEST_DATA_DIR
#define ORV_TEST_DATA_DIR platform::test_data::TestPath("ORV_TEST_DATA_DIR")
#endif
#include "platform/testing/fixture.h"

namespace game::player_state::testing {

PlayerStateTest::PlayerStateTest()
    : logWriter(CapturingLogWriter::InstallGlobal()),
      binding(std::make_shared<networking::ApiOperationHandlerBinding>()),
      balancing(testing::FakeGameBalancingProvider::FromJsonFile(platform::test_data::Fixture("balance.json").string())),
      appEvents(std::make_shared<startup::AppEventsData>()),
      itemConsts(std::make_shared<ItemConsts>(appEvents, balancing)),
      validator(std::make_shared<CustomFishValidator>(itemConsts)),
      tokenSource(std::make_shared<platform::async::CancellationTokenSource>()) {
  // The sink captures this, so it must be replaced before the fixture's members go away.
  platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
}

PlayerStateTest::~PlayerStateTest() {
  // Released first, while the engine it points to and the log and error sinks are still in place.
  inventory.reset();
  platform::async::SetErrorSink({});
  Orvendal::Logger::Log::SetLogger(nullptr);
}

std::shared_ptr<UserInventory> PlayerStateTest::MakeInventory() {
  // The runner pointer aliases an empty shared_ptr: it points into engine but owns nothing, so an
  // inventory must not be used after the fixture is gone.
  return std::make_shared<UserInventory>(binding, balancing, validator, appEvents, tokenSource,
                                         std::shared_ptr<platform::engine::IMainThreadRunner>(
                                             std::shared_ptr<void>(), &engine.MainThread()));
}

void PlayerStateTest::Respond(const ChangePropertiesDTO& delta) {
  // Any delta is replayed as if a rod throw had returned it.
  const auto& action = *operations.RodThrowOp;
  binding->PreProcessHandler()(action, delta);
  binding->PostProcessHandler()(action, delta);
}

Strings PlayerStateTest::Lines() const {
  Strings out;
  for (const auto& e : logWriter->Entries()) {
    // Other kinds, such as Debug, are dropped, so tests read those from logWriter.
    if (e.op == CapturingLogWriter::Op::Info) out.push_back("I: " + e.text);
    if (e.op == CapturingLogWriter::Op::Error) out.push_back("E: " + e.text);
  }
  return out;
}

std::vector<std::pair<std::string, int32_t>> PlayerStateTest::ItemsOf(const UserInventory& inv) const {
  std::vector<std::pair<std::string, int32_t>> out;
  for (const auto& [id, count] : inv.Items) out.emplace_back(Key(id), count);
  return out;
}

}  // namespace game::player_state::testing
