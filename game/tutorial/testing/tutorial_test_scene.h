#pragma once
// The "Game scene" as the tutorial sees it, for tests: the fishing round
// machine, the real tutorial state over an inventory fed by server deltas,
// a network handler that records what would be sent, the priority manager
// on the routine host, and a frame driver stepped by hand. Both logs are
// captured and unobserved failures collected.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/feature_network_handlers.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_machine.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/location_loading_strategy.h"
#include "platform/async/cancellation.h"
#include "platform/di/di_container.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/protocol/data/change_properties_dto_fwd.h"

// The scene holds these by pointer and builds them in its source; a test
// includes the headers of those it reaches into.
namespace Common::Protocol::CustomOperations {
class Operations;
}  // namespace Common::Protocol::CustomOperations
namespace game::fishing {
class ActivationStrategiesPriorityManager;
}  // namespace game::fishing
namespace game::networking {
class ApiOperationHandlerBinding;
}  // namespace game::networking
namespace game::player_state {
class CustomFishValidator;
class ItemConsts;
class UserInventory;
}  // namespace game::player_state
namespace game::player_state::testing {
class FakeGameBalancingProvider;
class FakeGameRulesBalancing;
class FakeChestsService;
class FakeShopModel;
}  // namespace game::player_state::testing
namespace game::startup {
class AppEventsData;
}  // namespace game::startup
namespace platform::engine {
class SceneContextComponent;
}  // namespace platform::engine

namespace game::tutorial::testing {

using Strings = std::vector<std::string>;
namespace Enums = ::Common::Base::Types::Enums;

// Every call is recorded as "<method> <argument>" and answers at once; a
// step listed in `refusedSteps` fails as the server refuses an unknown step.
class RecordingTutorialNetworkHandler final : public networking::ITutorialNetworkHandler {
 public:
  platform::async::Task<void> CompleteTutorialSteps(Enums::TutorialStepsEnum step) override;
  platform::async::Task<void> PassTutorial(Enums::TutorialPassingType type) override;
  platform::async::Task<void> ForceTutorialComplete() override;
  platform::async::Task<void> LureMenuVisit() override;
  platform::async::Task<void> StarsTutorialCompleted() override;
  platform::async::Task<void> DuelHintShown() override;
  platform::async::Task<void> QuestTutorialPassCompleted() override;
  platform::async::Task<void> LureUpgradeTutorialCompleted() override;
  platform::async::Task<void> DailyChallengeTutorialSteps(Enums::DailyChallengeTutorialSteps steps) override;

  Strings calls;
  std::vector<Enums::TutorialStepsEnum> refusedSteps;
  // When set, LureUpgradeTutorialCompleted answers with this source's task.
  std::optional<platform::async::TaskCompletionSource<void>> lureUpgradeReply;

 private:
  // Records the call and answers it at once.
  platform::async::Task<void> Record(std::string call);
};

// Announces the end of the location load when the test says so.
class TestLocationLoading final : public Quellbay::Utils::ILocationLoadingStrategy {
 public:
  platform::Event<>& OnSceneLoaded() override { return loaded; }
  platform::Event<> loaded;
};

class TutorialTestScene {
 public:
  using S = state_machine::FishingGameStates;
  using T = state_machine::FishingGameTriggers;

  TutorialTestScene();
  ~TutorialTestScene();
  TutorialTestScene(const TutorialTestScene&) = delete;
  TutorialTestScene& operator=(const TutorialTestScene&) = delete;

  // Builds the tutorial state over what the inventory holds now, as the
  // scene finds it after start-up; the inventory can be seeded before.
  player_state::TutorialStateModel& Tutorial();

  // One server reply carrying `delta`: both passes, as the response handler
  // binding runs them.
  void Respond(const ::Common::Protocol::Data::ChangePropertiesDTO& delta);
  // A reply that sets one counter: the last completed step, the catches.
  void RespondCounter(Enums::CounterItemType type, int32_t value);
  void RespondTutorialStep(int32_t step) { RespondCounter(Enums::CounterItemType::TutorialStep, step); }
  void RespondCatches(int32_t count) { RespondCounter(Enums::CounterItemType::FishingSuccess, count); }

  // Fires triggers along the round (Idle, Initial, PreFishingCeremonies,
  // ReadyToFishing, BaitThrowingMiniGame, StartCast, Casting, Waiting,
  // Biting, Pulling, PullUp, SuccessfulFishing and round again) until the
  // machine is in `target`.
  void Advance(S target);
  S State() const { return machine->State(); }

  // Takes the duel machine into `next`, one step along the duel: Idle,
  // Prepare, Matchmaking, LuresSelection, Duel, DuelResult, then DuelWon or
  // DuelLost, CleanUp and Idle again. The trigger is the state's number.
  void EnterDuelState(state_machine::DuelGameStates next);

  // The "Game scene" container on a scene context, with the objects above
  // bound in it; `install` adds what the test binds, as the tutorial's
  // installers do. AnnounceSceneLoaded ends the location load, which creates
  // the eager overrides; DestroyGameScene destroys the scene's object and
  // steps a frame, so its container disposes what it bound.
  platform::di::DiContainer& BuildGameScene(const std::function<void(platform::di::DiContainer&)>& install);
  void AnnounceSceneLoaded() { locationLoading->loaded(); }
  void DestroyGameScene();

  // Error lines of the game's log.
  Strings Errors() const;
  // Lines of the engine's log.
  Strings EngineLines() const;

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logWriter;
  std::vector<std::exception_ptr> unhandled;

  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<fishing::ActivationStrategiesPriorityManager> priorityManager;
  std::shared_ptr<state_machine::FishingGameStateMachine> machine;
  std::shared_ptr<state_machine::DuelStateMachine> duelMachine;

  std::unique_ptr<const ::Common::Protocol::CustomOperations::Operations> operations;
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding;
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing;
  std::shared_ptr<player_state::testing::FakeGameRulesBalancing> rules;
  std::shared_ptr<startup::AppEventsData> appEvents;
  std::shared_ptr<player_state::ItemConsts> itemConsts;
  std::shared_ptr<player_state::CustomFishValidator> validator;
  std::shared_ptr<platform::async::CancellationTokenSource> tokenSource;
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<player_state::testing::FakeShopModel> shop;
  std::shared_ptr<player_state::testing::FakeChestsService> chests;
  std::shared_ptr<RecordingTutorialNetworkHandler> network;

  std::shared_ptr<TestLocationLoading> locationLoading;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorial;
  std::shared_ptr<platform::engine::GameObject> _sceneObject;
  std::shared_ptr<platform::engine::SceneContextComponent> _sceneContext;
};

}  // namespace game::tutorial::testing
