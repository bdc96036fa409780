/*
 * Runs the lure pick as a coroutine that polls a flag and a clock. Start has to run before Loop,
 * since it subscribes the swipe handler and clears the flag; the handler records the swipe and its
 * direction and leaves the screen work to Loop. Loop waits for the offered lures, then for a swipe
 * or the deadline, spins, and asks for the selection while the cards turn. Exit drops the
 * subscription and hides the screen.
 */
#include "game/features/duels/states/simple_lure_selection_mechanics.h"

#include <cmath>
#include <string>
#include <utility>

#include "game/features/duels/states/lure_selection_state_settings.h"
#include "game/features/duels/states/matchmaking_screen_controller.h"
#include "game/ui/scene_mono_controller.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/collections_extensions.h"
#include "platform/engine/engine_random.h"
#include "platform/system/format.h"

namespace game::features::duels {

using Orvendal::Common::CustomDate;
using platform::engine::Routine;

namespace {

// 4:05: whole minutes without a leading zero, two-digit seconds.
std::string MinutesAndSeconds(int32_t seconds) {
  // Loop sets the countdown before it tests for the end, so the last value can lie below zero; -1
  // would otherwise give -1 in the seconds part, because % keeps the sign.
  if (seconds < 0) seconds = 0;
  return platform::FormatText("{0}:{1:00}", seconds / 60, seconds % 60);
}

}  // namespace

SimpleLureSelectionMechanics::SimpleLureSelectionMechanics(LureSelectionMechanicsServices services, int32_t currentLocation,
                                                           int32_t duration,
                                                           std::shared_ptr<ISimpleLureSelectionScreenController> screen,
                                                           float spinMinTime, float spinMaxTime)
    : BaseLureSelectionMechanics(std::move(services), currentLocation, duration),
      _screen(std::move(screen)),
      _spinMinTime(spinMinTime),
      _spinMaxTime(spinMaxTime) {}

// The subscription holds this object's address, so it must also go when no Exit came before.
SimpleLureSelectionMechanics::~SimpleLureSelectionMechanics() {
  if (_spinSubscription) _spinSubscription->Dispose();
}

void SimpleLureSelectionMechanics::Start() {
  _matchmakingScreen->Hide();
  _screen->Show();
  _screen->CardsSelect()->Deactivate();
  if (_spinSubscription) _spinSubscription->Dispose();
  _spinSubscription = _screen->SpinTriggered.Add({this, &SimpleLureSelectionMechanics::OnSpinTriggered});
  _spinTriggered = false;
}

void SimpleLureSelectionMechanics::OnSpinTriggered(platform::engine::Vector2 swipe) {
  _spinTriggered = true;
  // A swipe with x of exactly 0 counts as one to the left.
  _spinDirection = swipe.x > 0 ? SpinDirection::Left : SpinDirection::Right;
}

Routine SimpleLureSelectionMechanics::Loop() {
  const auto scroller = _screen->CardsSelect();
  const auto countdown = _screen->Countdown();
  _screen->SetLocationName(_currentLocation);
  scroller->Show();
  LureCards offered;
  co_yield AwaitLures(offered);
  if (offered.empty()) co_return;
  LureCards cards;
  for (auto&& card : Quellbay::Utils::CollectionsExtensions::Shuffle(std::move(offered))) cards.push_back(card);

  scroller->SetCards(cards);
  scroller->ShowCards();
  _countdownEndTime = CustomDate::RealNow() + _duration;
  countdown->Activate();
  countdown->SetFormatFunction(&MinutesAndSeconds);
  countdown->SetTime(_countdownEndTime - CustomDate::RealNow());
  _screen->ShowSwipeEngageMessage();
  // The direction the scroller takes when the time runs out without a swipe.
  _spinDirection = SpinDirection::Right;

  while (true) {
    const double now = CustomDate::RealNow();
    countdown->SetTime(_countdownEndTime - now);
    // Tested before the yield, so the spin starts in the frame that sees the swipe or the
    // deadline.
    if (now >= _countdownEndTime || _spinTriggered) break;
    co_yield nullptr;
  }

  countdown->StopCounting();
  countdown->Deactivate();
  _screen->HideSwipeEngageMessage();
  scroller->Spin(_spinDirection);
  // Whole seconds of the drawn time.
  co_yield platform::engine::WaitForSeconds{std::trunc(platform::engine::Random::Range(_spinMinTime, _spinMaxTime))};

  bool selected = false;
  co_yield AwaitSelection(nullptr, selected);
  // Without a selection there is no lure to stop at, and the next line would dereference a missing
  // one.
  if (!selected) co_return;

  const int16_t lureId = GetSelectedLure(SelectedLureOrigin::PlayerSelected)->ItemId;
  co_yield scroller->StopAtLure(lureId);
  scroller->PresentSelected(lureId);
  co_yield platform::engine::WaitForSeconds{_settings->SelectedLureOverviewTime};
}

void SimpleLureSelectionMechanics::Exit() {
  if (_spinSubscription) _spinSubscription->Dispose();
  _spinSubscription = nullptr;
  _screen->Hide();
  _sceneMonoController->SetGameSceneVisibility(true);
}

}  // namespace game::features::duels
