/*
 * Wires the benchmark player to the objects it works on and records the presses it makes. The
 * cheats service needs the player's factory and the player needs the cheats service, so the
 * factory exists first and gets its provider once the service is made. The subscriptions made here
 * only log; `PlayTheRound` adds others that move the machine, and the destructor ends both kinds.
 */
#include "game/dev_tools/tests/cheats_benchmark_rig.h"

#include "game/ui/view_controllers.h"
#include "platform/engine/time.h"
#include "game/networking/api_protocol.h"
#include "shared_model/enums/item_type.h"

namespace game::dev_tools::testing {

namespace {
using States = state_machine::FishingGameStates;
using Triggers = state_machine::FishingGameTriggers;
}  // namespace

BenchmarkRig::BenchmarkRig() {
  routines = platform::engine::GameObject::Create("routines")->AddComponent<Quellbay::Utils::CoroutineManager>();
  // The null collaborators limit the tests to calls that don't reach them.
  round = std::make_shared<player_state::FishingStateModel>(nullptr, nullptr, nullptr, nullptr,
                                                            std::make_shared<player_state::TensionData>(), nullptr);
  auto buttonObject = platform::engine::GameObject::Create("start fishing");
  startButton = buttonObject->AddComponent<platform::ui::Button>();
  hub = platform::engine::GameObject::Create("hub")->AddComponent<fishing::FishingGameInterfaceController>();
  hub->_startFishingButton = startButton;
  hub->StartFishingButton = std::make_shared<ui::ActivatableGameObjectDecorator>(buttonObject);
  inventory = std::make_shared<player_state::UserInventory>(std::make_shared<networking::ApiOperationHandlerBinding>(), nullptr,
                                                            nullptr, nullptr, nullptr, nullptr);
  auto playerState = std::make_shared<player_state::PlayerStateModel>(inventory, nullptr, nullptr);
  FishingCheats::Collaborators collaborators;
  collaborators.fishingStateModel = round;
  collaborators.benchmarkFactory = factory;
  cheats = std::make_shared<FishingCheats>(collaborators);
  // Runs for `MakePlayer` and for `StartBenchmark` alike, so `created` counts both. It reads the
  // rig's members when called, so what a test replaces beforehand takes effect. `playerState` is
  // no member; the capture keeps it alive.
  factory->SetProvider([this, playerState] {
    ++created;
    return std::make_shared<BenchmarkUserAi>(reel, round, routines, hub, machine, screen, cheats, settings, playerState);
  });
  _subscriptions.push_back(reel->OnClick.Add([this] { presses.push_back("reel click"); }));
  _subscriptions.push_back(reel->PointerDown.Add([this] { presses.push_back("reel down"); }));
  _subscriptions.push_back(reel->PointerUp.Add([this] { presses.push_back("reel up"); }));
  _subscriptions.push_back(startButton->onClick.Add([this] { presses.push_back("start click"); }));
  _subscriptions.push_back(screen->ClaimClicked.Add([this] { presses.push_back("claim"); }));
}

// The handlers capture `this`, so they are detached before the members go. The time scale is
// global and would otherwise carry over from a slow-motion test into the next one.
BenchmarkRig::~BenchmarkRig() {
  for (auto& subscription : _subscriptions) platform::DisposeOf(subscription);
  platform::engine::Time::SetTimeScale(1);
}

// The area is stored as the count of a personal item: for area 5 the count passed is 5.
void BenchmarkRig::SetArea(int16_t areaId) {
  inventory->UpdateItemCount({::Common::Base::Types::Enums::ItemType::Personal, 3}, areaId);
}

// Expects the machine in `Idle`, so a test calls it once; later hub entries come from a cancel or
// a claim.
void BenchmarkRig::EnterReadyToFishing() {
  machine->Fire(Triggers::StartGame);
  machine->Fire(Triggers::StartGame);
  machine->Fire(Triggers::PreFishingCeremoniesCompleted);
}

// Call it once per rig, since each call adds another set of handlers. The state checks keep one
// press from doing two steps: in the hub the reel click comes first and is ignored, then the start
// click opens the radar game.
void BenchmarkRig::PlayTheRound() {
  _subscriptions.push_back(startButton->onClick.Add([this] {
    if (machine->State() == States::ReadyToFishing) machine->Fire(Triggers::StartBaitThrowingGame);
  }));
  _subscriptions.push_back(reel->OnClick.Add([this] {
    if (machine->State() != States::BaitThrowingMiniGame) return;
    // Runs through casting, waiting and biting in one go, ending in `Pulling`.
    for (const Triggers t : {Triggers::CompleteBaitThrowingGame, Triggers::StartFishing, Triggers::CompleteCasting,
                             Triggers::CompleteWaiting, Triggers::CompleteBiting})
      machine->Fire(t);
  }));
  // Two triggers, because the claim alone doesn't end in the hub: the ceremonies before fishing
  // have to be completed too.
  _subscriptions.push_back(screen->ClaimClicked.Add([this] {
    machine->Fire(Triggers::Claim);
    machine->Fire(Triggers::PreFishingCeremoniesCompleted);
  }));
}

}  // namespace game::dev_tools::testing
