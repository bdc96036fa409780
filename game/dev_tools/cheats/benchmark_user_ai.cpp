/*
 * Plays fishing rounds without a user by answering state changes with coroutines. Entering a state
 * starts the matching routine, which waits and then drives the reel input, the hub button or the
 * claim controller; the state the round enters next starts the next routine. Each routine has one
 * handle, so a restart ends its predecessor. The constructor attaches everything, and
 * StopBenchmark, which the destructor also runs, takes it off again.
 */
#include "game/dev_tools/cheats/benchmark_user_ai.h"

#include <string>

#include "game/dev_tools/cheats/benchmark_ai_settings.h"
#include "game/dev_tools/cheats/fishing_cheats.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/states/result_screens.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"
#include "shared_model/storage/fish_tables_1.h"

namespace game::dev_tools {

namespace {

using States = state_machine::FishingGameStates;
namespace engine = platform::engine;

// Runs in the constructor's initializer list, before any action is attached, so its exception
// leaves the round machine as it was. A missing element, a missing object and an object without a
// button component all end in the same throw.
std::shared_ptr<platform::ui::Button> EngineButtonOf(const fishing::FishingGameInterfaceController& hub) {
  auto* object = hub.StartFishingButton ? hub.StartFishingButton->MonoObject() : nullptr;
  auto button = object ? object->GetComponent<platform::ui::Button>() : nullptr;
  if (!button) throw platform::InvalidCastException("The hub's start-fishing element is not an engine button.");
  return button;
}

// Null rows are skipped, and an area without fish gives an empty list, the case OverrideFish tests
// for.
std::vector<int16_t> FishOfArea(int32_t areaId) {
  std::vector<int16_t> ids;
  for (const auto& [key, row] : ::Common::Storage::GridStorageItems::FishGSI::Instance()->Values())
    if (row && row->LocationId() == areaId) ids.push_back(key.ItemId);
  return ids;
}

}  // namespace

BenchmarkUserAi::BenchmarkUserAi(std::shared_ptr<fishing::pulling::ReelInputController> reelInput,
                                 std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                 std::shared_ptr<fishing::FishingGameInterfaceController> interfaceController,
                                 std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine,
                                 std::shared_ptr<fishing::SuccessfulFishingController> successfulFishingController,
                                 std::shared_ptr<FishingCheats> fishingCheats, std::shared_ptr<BenchmarkAiSettings> settings,
                                 std::shared_ptr<player_state::PlayerStateModel> playerStateModel)
    : _reelInput(std::move(reelInput)),
      _fishingStateModel(std::move(fishingStateModel)),
      _coroutineManager(std::move(coroutineManager)),
      _interfaceController(std::move(interfaceController)),
      _startFishingButton(EngineButtonOf(*_interfaceController)),
      _stateMachine(std::move(stateMachine)),
      _successfulFishingController(std::move(successfulFishingController)),
      _fishingCheats(fishingCheats),
      _settings(std::move(settings)),
      _fishIds(FishOfArea(playerStateModel->CurrentLocation())) {
  // Each removal in StopBenchmark builds its action anew from the same object and method, so the
  // two lists must stay in step: an action added here alone would stay on the machine and point at
  // a destroyed player.
  auto& machine = *_stateMachine;
  machine.Configure(States::ReadyToFishing)
      .OnEntry(platform::Action(this, &BenchmarkUserAi::OverrideFish))
      .OnEntry(platform::Action(this, &BenchmarkUserAi::DelayedCastPress));
  machine.Configure(States::BaitThrowingMiniGame).OnEntry(platform::Action(this, &BenchmarkUserAi::DelayedCastPress));
  machine.Configure(States::Pulling)
      .OnEntry(platform::Action(this, &BenchmarkUserAi::StartPull))
      .OnExit(platform::Action(this, &BenchmarkUserAi::StopRoutines));
  machine.Configure(States::SuccessfulFishing).OnEntry(platform::Action(this, &BenchmarkUserAi::StartClaim));
  // A player standing in the hub starts casting.
  DelayedCastPress();
}

BenchmarkUserAi::~BenchmarkUserAi() { StopBenchmark(); }

void BenchmarkUserAi::StopBenchmark() {
  // An explicit stop is followed by the destructor's own call, which must find nothing left to do.
  if (_stopped) return;
  _stopped = true;
  StopRoutines();
  auto& machine = *_stateMachine;
  machine.Configure(States::ReadyToFishing)
      .RemoveOnEntry(platform::Action(this, &BenchmarkUserAi::OverrideFish))
      .RemoveOnEntry(platform::Action(this, &BenchmarkUserAi::DelayedCastPress));
  machine.Configure(States::BaitThrowingMiniGame).RemoveOnEntry(platform::Action(this, &BenchmarkUserAi::DelayedCastPress));
  machine.Configure(States::Pulling)
      .RemoveOnEntry(platform::Action(this, &BenchmarkUserAi::StartPull))
      .RemoveOnExit(platform::Action(this, &BenchmarkUserAi::StopRoutines));
  machine.Configure(States::SuccessfulFishing).RemoveOnEntry(platform::Action(this, &BenchmarkUserAi::StartClaim));
}

void BenchmarkUserAi::OverrideFish() {
  if (_fishIds.empty()) {
    // Nothing to cycle through: the rounds keep the fish the server picks.
    if (!_warnedNoFish)
      engine::EngineLog::LogWarning("[BenchmarkUserAi] The current area has no fish rows: the fish override is skipped");
    _warnedNoFish = true;
    return;
  }
  const auto cheats = _fishingCheats.lock();
  // With the cheats gone the round is left alone and the index does not advance.
  if (!cheats) return;
  cheats->SetFishId(_fishIds[_nextFishIndex]);
  // One setting feeds both overrides: with the default, weight and health are each 4000.
  cheats->SetFishWeight(_settings->FishHealth);
  cheats->SetFishHealth(_settings->FishHealth);
  // With three fish the index runs 0, 1, 2, 0. The empty list has returned above, so the remainder
  // is never taken by zero.
  _nextFishIndex = (_nextFishIndex + 1) % _fishIds.size();
}

void BenchmarkUserAi::DelayedCastPress() {
  // One press waits at a time: a later entry's press replaces one still waiting.
  if (_delayedCastRoutine.IsRunning()) _coroutineManager->TerminateCoroutine(_delayedCastRoutine);
  _delayedCastRoutine = _coroutineManager->RunCoroutine(DelayedCastPressRoutine());
}

void BenchmarkUserAi::StartPull() {
  if (_pullRoutine.IsRunning()) _coroutineManager->TerminateCoroutine(_pullRoutine);
  _pullRoutine = _coroutineManager->RunCoroutine(PullRoutine());
}

void BenchmarkUserAi::StartClaim() {
  if (_claimRoutine.IsRunning()) _coroutineManager->TerminateCoroutine(_claimRoutine);
  _claimRoutine = _coroutineManager->RunCoroutine(ClaimRoutine());
}

void BenchmarkUserAi::StopRoutines() {
  for (auto* handle : {&_pullRoutine, &_delayedCastRoutine, &_claimRoutine}) {
    // Leaving the pull also ends a cast press or a claim that still waits, not only the pull loop.
    if (handle->IsRunning()) _coroutineManager->TerminateCoroutine(*handle);
    *handle = {};
  }
}

engine::Routine BenchmarkUserAi::DelayedCastPressRoutine() {
  // Real time: slow motion does not hold the player back.
  co_yield engine::WaitForSecondsRealtime{1};
  // The same routine serves the hub and the throwing state and does not ask which one is current,
  // so it works both controls each time.
  _reelInput->SimulateClick();
  _startFishingButton->onClick.Invoke();
}

engine::Routine BenchmarkUserAi::PullRoutine() {
  // The loop has no end of its own; terminating its handle is what stops it. No yield stands
  // between the release and the next press, so each pass waits only on the tension: with the
  // default edge, 0.90 keeps holding and 0.96 lets go.
  for (;;) {
    _reelInput->OnPointerDown();
    co_yield engine::WaitUntil{[this] { return _fishingStateModel->TensionBar() >= _settings->TensionBarEdgeValue; }};
    _reelInput->OnPointerUp();
  }
}

engine::Routine BenchmarkUserAi::ClaimRoutine() {
  // This wait runs on game time, unlike the cast press: at half speed the default 3 seconds last 6
  // real ones.
  co_yield engine::WaitForSeconds{_settings->DelayBeforeButtonPress};
  _successfulFishingController->Claim();
}

}  // namespace game::dev_tools
