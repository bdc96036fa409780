/*
 * Wires real state machines, inventory and tutorial state to fakes, so a test can play the server
 * and the player by hand. Server replies enter through Respond and reach the inventory by way of
 * the operation binding; the tutorial state, built on first use over that inventory, sends its
 * calls to the recording handler. Advance and EnterDuelState move the two machines, and
 * BuildGameScene exposes the same objects through a container. The error sink and the logger are
 * global, so only one scene should exist at a time.
 */
#include "game/tutorial/testing/tutorial_test_scene.h"

#include <algorithm>
#include <map>
#include <utility>

#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/networking/api_protocol.h"
#include "game/networking/game_response_container.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/player_state/testing/fake_shop.h"
#include "platform/async/error_sink.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/main_thread_queue.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/operations/operations.h"

namespace game::tutorial::testing {

namespace {

using platform::async::Task;
using platform::async::TaskCompletionSource;

// The result is set before the task is handed out, so the caller receives one that has already
// finished and no frame has to be stepped for it.
Task<void> Answered() {
  TaskCompletionSource<void> source;
  source.SetResult();
  return source.Task();
}

}  // namespace

Task<void> RecordingTutorialNetworkHandler::Record(std::string call) {
  calls.push_back(std::move(call));
  return Answered();
}

// The call is recorded before the refusal is looked up, so a refused step still appears in
// `calls`. The refusal arrives through the returned task and is not thrown from here, which
// exercises the caller's asynchronous error path.
Task<void> RecordingTutorialNetworkHandler::CompleteTutorialSteps(Enums::TutorialStepsEnum step) {
  auto answer = Record("CompleteTutorialSteps " + Orvendal::EnumToString(step));
  if (std::find(refusedSteps.begin(), refusedSteps.end(), step) == refusedSteps.end()) return answer;
  TaskCompletionSource<void> source;
  using CustomErrorCode = ::Common::Protocol::CustomErrorCode;
  source.SetException(std::make_exception_ptr(Orvendal::Protocol::CustomOperations::OperationException<CustomErrorCode>(
      "No such tutorial step", CustomErrorCode::TutorialStepDoneFailed)));
  return source.Task();
}
// The argument is written as the enum's number, whereas CompleteTutorialSteps writes the name.
// Expected strings in tests have to follow the same split.
Task<void> RecordingTutorialNetworkHandler::PassTutorial(Enums::TutorialPassingType type) {
  return Record("PassTutorial " + std::to_string(static_cast<int>(type)));
}
Task<void> RecordingTutorialNetworkHandler::ForceTutorialComplete() { return Record("ForceTutorialComplete"); }
Task<void> RecordingTutorialNetworkHandler::LureMenuVisit() { return Record("LureMenuVisit"); }
Task<void> RecordingTutorialNetworkHandler::StarsTutorialCompleted() { return Record("StarsTutorialCompleted"); }
Task<void> RecordingTutorialNetworkHandler::DuelHintShown() { return Record("DuelHintShown"); }
Task<void> RecordingTutorialNetworkHandler::QuestTutorialPassCompleted() { return Record("QuestTutorialPassCompleted"); }
// Recording comes first, so a test can see that the call was made while its reply is still
// pending, and then finish or fail it through lureUpgradeReply.
Task<void> RecordingTutorialNetworkHandler::LureUpgradeTutorialCompleted() {
  auto answer = Record("LureUpgradeTutorialCompleted");
  return lureUpgradeReply ? lureUpgradeReply->Task() : answer;
}
Task<void> RecordingTutorialNetworkHandler::DailyChallengeTutorialSteps(Enums::DailyChallengeTutorialSteps steps) {
  return Record("DailyChallengeTutorialSteps " + std::to_string(static_cast<int>(steps)));
}

// Members are initialised in the order the header declares them, and several need earlier ones:
// priorityManager takes host, itemConsts takes appEvents and balancing, and validator takes
// itemConsts. Moving a declaration in the header can hand a null pointer to a later member.
TutorialTestScene::TutorialTestScene()
    : logWriter(Orvendal::Logger::CapturingLogWriter::InstallGlobal()),
      host(std::make_shared<Quellbay::Utils::CoroutineManager>()),
      priorityManager(std::make_shared<fishing::ActivationStrategiesPriorityManager>(host)),
      machine(std::make_shared<state_machine::FishingGameStateMachine>()),
      duelMachine(std::make_shared<state_machine::DuelStateMachine>(state_machine::DuelGameStates::Idle)),
      operations(std::make_unique<const ::Common::Protocol::CustomOperations::Operations>()),
      binding(std::make_shared<networking::ApiOperationHandlerBinding>()),
      balancing(std::make_shared<player_state::testing::FakeGameBalancingProvider>()),
      rules(std::make_shared<player_state::testing::FakeGameRulesBalancing>()),
      appEvents(std::make_shared<startup::AppEventsData>()),
      itemConsts(std::make_shared<player_state::ItemConsts>(appEvents, balancing)),
      validator(std::make_shared<player_state::CustomFishValidator>(itemConsts)),
      tokenSource(std::make_shared<platform::async::CancellationTokenSource>()),
      shop(std::make_shared<player_state::testing::FakeShopModel>()),
      chests(std::make_shared<player_state::testing::FakeChestsService>()),
      network(std::make_shared<RecordingTutorialNetworkHandler>()),
      locationLoading(std::make_shared<TestLocationLoading>()) {
  // The sink captures this scene, so the destructor has to replace it before the members go.
  platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  // The runner pointer aliases an empty shared_ptr: it points at the engine's main thread but owns
  // nothing and will not delete it. The engine must therefore outlive the inventory, which holds
  // because the destructor resets the inventory first.
  inventory = std::make_shared<player_state::UserInventory>(
      binding, balancing, validator, appEvents, tokenSource,
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  using D = state_machine::DuelGameStates;
  // Each pair is one allowed step. DuelResult is listed twice as a source, once for a win and once
  // for a loss, and both branches meet again in CleanUp.
  const std::pair<D, D> route[] = {{D::Idle, D::Prepare},        {D::Prepare, D::Matchmaking}, {D::Matchmaking, D::LuresSelection},
                                   {D::LuresSelection, D::Duel}, {D::Duel, D::DuelResult},     {D::DuelResult, D::DuelWon},
                                   {D::DuelResult, D::DuelLost}, {D::DuelWon, D::CleanUp},     {D::DuelLost, D::CleanUp},
                                   {D::CleanUp, D::Idle}};
  // The trigger is the target state cast to DuelTriggers, so Idle to Prepare is permitted on the
  // trigger with Prepare's number. EnterDuelState fires the same cast; the two have to stay in
  // step.
  for (const auto& [from, to] : route)
    duelMachine->Configure(from).Permit(static_cast<state_machine::DuelTriggers>(to), to);
  // The scene exists only after start-up has synced the storage.
  appEvents->OnStorageSynced.Trigger();
}

// Tears down from the outside in: the scene container, then the tutorial state, then the inventory
// it was built over. The sink and the logger go last, so errors raised during the teardown are
// still captured.
TutorialTestScene::~TutorialTestScene() {
  // A test may already have called DestroyGameScene, which leaves this pointer null.
  if (_sceneObject) DestroyGameScene();
  _tutorial.reset();
  inventory.reset();
  platform::async::SetErrorSink({});
  Orvendal::Logger::Log::SetLogger(nullptr);
}

// Only the first call builds the state; later calls return the same object. BuildGameScene also
// calls this, so seeding meant to precede construction must come before either.
player_state::TutorialStateModel& TutorialTestScene::Tutorial() {
  if (!_tutorial)
    _tutorial = std::make_shared<player_state::TutorialStateModel>(inventory, shop, rules, appEvents, chests, network);
  return *_tutorial;
}

// The rod throw operation serves as the carrier for every reply and only the delta varies. The
// pre-process pass must run before the post-process pass.
void TutorialTestScene::Respond(const ::Common::Protocol::Data::ChangePropertiesDTO& delta) {
  const auto& action = *operations->RodThrowOp;
  binding->PreProcessHandler()(action, delta);
  binding->PostProcessHandler()(action, delta);
}

void TutorialTestScene::RespondCounter(Enums::CounterItemType type, int32_t value) {
  ::Common::Protocol::Data::ChangePropertiesDTO delta;
  // Counters travel as ordinary resource items, so the enum is first turned into the item type and
  // id the inventory files it under. RespondCatches(3) thus sends a single item with the value 3.
  const auto counter = player_state::UserInventory::Counter(type);
  delta.ResourcesItemsChanged = std::vector<::Common::Protocol::Data::ResourcesItemDTO>{
      {counter.ItemType, counter.ItemId, value}};
  Respond(delta);
}

void TutorialTestScene::Advance(S target) {
  // The trigger that takes the round on from each state.
  static const std::map<S, T> next = {
      {S::Idle, T::StartGame},
      {S::Initial, T::StartGame},
      {S::PreFishingCeremonies, T::PreFishingCeremoniesCompleted},
      {S::ReadyToFishing, T::StartBaitThrowingGame},
      {S::BaitThrowingMiniGame, T::CompleteBaitThrowingGame},
      {S::StartCast, T::StartFishing},
      {S::Casting, T::CompleteCasting},
      {S::Waiting, T::CompleteWaiting},
      {S::Biting, T::CompleteBiting},
      {S::Pulling, T::GotOut},
      {S::PullUp, T::SuccessfulFishingComplete},
      {S::SuccessfulFishing, T::Claim},
  };
  // Going from ReadyToFishing to Waiting fires four triggers; if the machine is already in
  // `target`, none is fired. The limit of 32 allows more than two trips through the twelve table
  // entries and stops a walk that never meets the target. A state without an entry makes at()
  // throw std::out_of_range.
  for (int guard = 0; State() != target && guard < 32; ++guard) machine->Fire(next.at(State()));
}

platform::di::DiContainer& TutorialTestScene::BuildGameScene(
    const std::function<void(platform::di::DiContainer&)>& install) {
  namespace di = platform::di;
  // Called for its side effect: the installer below binds _tutorial, which would still be null if
  // no test had asked for it.
  Tutorial();
  _sceneObject = platform::engine::GameObject::Create("Game scene");
  // The object stays inactive until the installer has been added, and is switched on only after
  // that. The container is then built with every binding in place and can be returned at the end.
  _sceneObject->SetActive(false);
  _sceneContext = _sceneObject->AddComponent<platform::engine::SceneContextComponent>();
  _sceneContext->contextName = "Game scene";
  _sceneContext->AddInstaller([this, install](di::DiContainer& c) {
    c.Bind<Quellbay::Utils::ILocationLoadingStrategy>().To<TestLocationLoading>().FromInstance(locationLoading);
    c.Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
    c.Bind<fishing::IActivationStrategiesPriorityManager>().To<fishing::ActivationStrategiesPriorityManager>().FromInstance(
        priorityManager);
    c.Bind<state_machine::FishingGameStateMachine>().FromInstance(machine);
    c.Bind<state_machine::DuelStateMachine>().FromInstance(duelMachine);
    c.Bind<player_state::TutorialStateModel>().FromInstance(_tutorial);
    // Runs after the scene's own bindings, so the test's installer can rely on them.
    if (install) install(c);
  });
  _sceneObject->SetActive(true);
  return *_sceneContext->Container();
}

void TutorialTestScene::DestroyGameScene() {
  // Destroy needs the raw pointer, so it comes before the reset. The engine step that follows lets
  // the destruction take effect; the container reference from BuildGameScene must not be used
  // after this.
  platform::engine::Object::Destroy(_sceneObject.get());
  _sceneObject.reset();
  _sceneContext = nullptr;
  engine.Step();
}

void TutorialTestScene::EnterDuelState(state_machine::DuelGameStates next) {
  duelMachine->Fire(static_cast<state_machine::DuelTriggers>(next));
}

Strings TutorialTestScene::Errors() const {
  return logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error);
}

// Takes plain log lines only; warnings and errors of the engine have other log types and do not
// show up here.
Strings TutorialTestScene::EngineLines() const { return engineLog->Texts(platform::engine::LogType::Log); }

}  // namespace game::tutorial::testing
