/*
 * Launches the reward chest's flight and tracks it until the flying item is disposed, which counts
 * as the landing. Each flight is a Flight record with its own result and time limit, kept in
 * _flights; Landed updates the chest, opens its popup if required, and completes the waiting
 * tasks. Two signals exist side by side: the flight's own result, which the time limit may cancel,
 * and the shared _flyingChestSynchronisation, which only a landing completes. WaitForFlyingChests
 * watches the second one.
 */
#include "game/features/duels/states/duel_chest_mechanics.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "game/features/chests/chests_service.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/balancing/ui_flying_item_effect_configs.h"
#include "game/ui/chest_slots_faces.h"
#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_item_interfaces.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/time.h"

namespace game::features::duels {

using platform::async::CancellationTokenSource;
using platform::async::Task;
using platform::async::TaskCompletionSource;

// One chest on its way. It owns the handler, and the handler's dispose callback refers back only
// weakly, so the two do not keep each other alive.
struct DuelChestMechanics::Flight {
  std::shared_ptr<player_state::ChestData> chest;
  TaskCompletionSource<bool> landed;
  CancellationTokenSource timeout;
  std::shared_ptr<ui::IFlyingItemHandler> handler;
  platform::DisposablePtr onDispose;
};

DuelChestMechanics::DuelChestMechanics(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                       std::shared_ptr<chests::ChestsService> chestsService,
                                       std::shared_ptr<ui::IChestPopupOpener> chestSceneMechanics,
                                       std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyMechanics,
                                       std::shared_ptr<IDuelResultScreenView> resultScreen)
    : _duelStateModel(std::move(duelStateModel)),
      _chestsService(std::move(chestsService)),
      _chestSceneMechanics(std::move(chestSceneMechanics)),
      _flyMechanics(std::move(flyMechanics)),
      _resultScreen(std::move(resultScreen)) {}

DuelChestMechanics::~DuelChestMechanics() = default;

Task<bool> DuelChestMechanics::TryShowFlyingChest() {
  auto chest = _duelStateModel->FinishData.Chest;
  // Returns before the shared signal is touched, so a duel without a chest holds up no waiter.
  if (!chest || chest->State == player_state::ChestState::Empty) return Task<bool>::FromResult(true);

  auto flight = std::make_shared<Flight>();
  flight->chest = chest;
  // A flight started while another is still in the air shares its signal; only a completed one is
  // replaced.
  if (!_flyingChestSynchronisation || _flyingChestSynchronisation->Task().IsCompleted())
    _flyingChestSynchronisation = std::make_shared<TaskCompletionSource<>>();
  // The registration keeps only a weak hold: a landed flight lets go of it.
  flight->timeout.Token().Register([weak = std::weak_ptr<Flight>(flight)] {
    if (auto alive = weak.lock()) alive->landed.TrySetCanceled();
  });
  // Running out cancels just this flight's result. The record stays in _flights, so a landing
  // after 10 seconds still updates the chest and releases the waiters.
  flight->timeout.CancelAfter(FlightTimeoutMs);
  Task<bool> result = flight->landed.Task();

  // Empty chests have already returned, so isNonlisted decides here.
  _duelStateModel->DuelChestShowRequired = chest->State != player_state::ChestState::Empty && chest->isNonlisted;
  auto* icon = _resultScreen->Chest()->IconObject();
  flight->handler = _flyMechanics->FlyChestToChestSlot(ui::ChestToChestSlotFlyMechanicsParams(
      icon, chest->Id, services::balancing::ChestFlyToChestSlotEffectVariant::ChestReward));
  if (!flight->handler) {
    // Nothing to watch fly: it has landed.
    Landed(flight);
    return result;
  }
  // The list holds the flight after this method returns; the callbacks have only weak pointers to
  // it.
  _flights.push_back(flight);
  // The weak hold on _alive guards the captured this: it expires with the mechanics, and as the
  // last declared member _alive is destroyed before _flights.
  flight->onDispose = flight->handler->AddOnDispose([this, alive = std::weak_ptr<void>(_alive), weak = std::weak_ptr<Flight>(flight)] {
    auto landed = weak.lock();
    if (!alive.expired() && landed) Landed(landed);
  });
  return result;
}

// Callers pass a pointer of their own, not the element in _flights, because the erase at the end
// drops the list's hold.
void DuelChestMechanics::Landed(const std::shared_ptr<Flight>& flight) {
  _chestsService->ChestUpdated(flight->chest);
  if (_duelStateModel->DuelChestShowRequired) ShowChestReward(flight->chest);
  if (_flyingChestSynchronisation) _flyingChestSynchronisation->TrySetResult();
  // Has no effect if the time limit has already cancelled the result.
  flight->landed.TrySetResult(true);
  flight->timeout.Dispose();
  std::erase(_flights, flight);
}

void DuelChestMechanics::ShowChestReward(const std::shared_ptr<player_state::ChestData>& chest) {
  // The shared box lets the handler remove its own subscription at the first close. Emptying it
  // before Dispose also breaks the cycle between box and handler.
  auto closed = std::make_shared<platform::DisposablePtr>();
  *closed = _chestSceneMechanics->OnPopupClosed.Add([closed] {
    if (*closed) std::exchange(*closed, nullptr)->Dispose();
  });
  if (chest->isNonlisted) {
    _chestSceneMechanics->OpenNonListedChest(chest);
  } else {
    _chestsService->ChestUpdated(chest);
    _chestSceneMechanics->OpenSlot(chest->Id);
  }
  // Cleared so that a later landing does not open the popup again.
  _duelStateModel->DuelChestShowRequired = false;
}

Task<bool> DuelChestMechanics::WaitForFlyingChests(std::optional<platform::TimeSpan> timeout,
                                                   platform::async::CancellationToken token) {
  if (!_flyingChestSynchronisation || _flyingChestSynchronisation->Task().IsCompleted()) co_return true;
  // Keeps the task of the present flight, as a later flight may replace the member while this
  // waits.
  const Task<> landed = _flyingChestSynchronisation->Task();
  if (!timeout && !token.CanBeCanceled()) {
    co_await landed;
    co_return true;
  }
  // A 2.5 second timeout asked for at 120.0 ends at 122.5; with only a token the deadline is
  // infinite and never reached.
  const double deadline = timeout ? platform::engine::Time::realtimeSinceStartup() + timeout->TotalSeconds()
                                  : std::numeric_limits<double>::infinity();
  // Built outside the co_await: g++ 12 copies an owning closure written there bitwise.
  std::function<bool()> over = [landed, deadline] {
    return landed.IsCompleted() || platform::engine::Time::realtimeSinceStartup() >= deadline;
  };
  co_await platform::async::WaitUntil(std::move(over), platform::async::FramePhase::Update, token);
  // Asks the task again instead of the clock, so a landing in the same frame as the deadline still
  // counts as true.
  co_return landed.IsCompleted();
}

}  // namespace game::features::duels
