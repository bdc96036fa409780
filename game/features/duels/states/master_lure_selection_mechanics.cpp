/*
 * Plays the Master selection as one long routine, Loop, that waits for the cards, runs the
 * countdown and has the chosen lure confirmed. Two end times steer it: the real one decides when
 * the choice closes and is moved by Selected, while the displayed one is fixed when the countdown
 * appears and feeds the timer. Two side routines for the hints and the opponent's pick start with
 * the countdown and share the screen with Loop.
 */
#include "game/features/duels/states/master_lure_selection_mechanics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/features/duels/states/lure_selection_state_settings.h"
#include "game/features/duels/states/matchmaking_screen_controller.h"
#include "game/ui/scene_mono_controller.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/collections_extensions.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/engine_random.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/storage/table_lookups.h"

namespace game::features::duels {

using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;
using platform::engine::Routine;
namespace Grids = ::Common::Storage::GridStorageItems;
using ::Common::Base::Types::Enums::DuelConfigs;

MasterLureSelectionMechanics::MasterLureSelectionMechanics(LureSelectionMechanicsServices services, int32_t currentLocation,
                                                           int32_t duration,
                                                           std::shared_ptr<ILureSelectionScreenController> screen)
    : BaseLureSelectionMechanics(std::move(services), currentLocation, duration), _screen(std::move(screen)) {}

MasterLureSelectionMechanics::~MasterLureSelectionMechanics() {
  // The handler points at this object, and Exit may not have run.
  if (_cardSubscription) _cardSubscription->Dispose();
}

// Clears an earlier pick, so Loop can tell by null that the player has not chosen.
void MasterLureSelectionMechanics::Start() { _selectedLure = nullptr; }

// Serves the player's click through CardSelected and also Loop's own closing choice. The lock
// keeps the first pick in place while the countdown runs out.
void MasterLureSelectionMechanics::Selected(player_state::LureCardPtr card) {
  _selectedLure = card;
  _screen->SelectCardInUI(std::move(card));
  _screen->ToggleSelectionLock(true);
  _countdownEndTime = GetReducedCountdownEndTime(_countdownEndTime);
}

// Draws a shorter remaining time between the minimum and the divided rest. With 20 seconds left, a
// fraction of 2 and a minimum of 3, the new rest lies between 3 and 10. With 4 seconds left the
// divided rest is 2, below the minimum, so the end stays as it was and a pick does not lengthen
// the wait.
double MasterLureSelectionMechanics::GetReducedCountdownEndTime(double end) const {
  const double now = CustomDate::RealNow();
  double rest = end - now;
  const float upper = static_cast<float>(rest) / _settings->CountdownReductionFraction;
  const float minimum = _settings->CountdownReductionRandomMinimum;
  if (upper > minimum) rest = std::max(0.0f, platform::engine::Random::Range(minimum, upper));
  return now + rest;
}

void MasterLureSelectionMechanics::UpdateTime(double end) {
  const double rest = end - CustomDate::RealNow();
  _screen->Countdown()->SetTime(rest);
  // The bar takes whole seconds: 4.9 left is shown as 4.
  _screen->TimerProgressBar()->SetProgress(static_cast<int32_t>(std::trunc(rest)));
}

Routine MasterLureSelectionMechanics::Loop() {
  _matchmakingScreen->Hide();
  _screen->Show();
  _screen->SetLocationName(_currentLocation);
  _screen->ToggleCards(false);
  LureCards cards;
  // AwaitLures fills the list by reference; it lives in this routine's frame and so survives the
  // wait. An empty list ends the selection.
  co_yield AwaitLures(cards);
  if (cards.empty()) co_return;

  if (_cardSubscription) _cardSubscription->Dispose();
  // Subscribed after the lures have arrived, with any subscription of an earlier loop dropped
  // first.
  _cardSubscription = _screen->CardSelected.Add({this, &MasterLureSelectionMechanics::Selected});
  _screen->ToggleCards(true);
  _screen->SetUpCards(cards);
  _screen->SetUpMiscData(cards);
  _screen->DeselectAllCards();
  _screen->ToggleSelectionLock(false);
  _screen->Countdown()->StopCounting();
  _screen->HideCountdown();
  _screen->HideCountdownFinishedMessage();
  _screen->StartPresentation();
  _countdownEndTime = CustomDate::RealNow() + _duration;
  // Whole seconds, capped by the duration: a setting of 10.7 gives 10 in a selection of 15 seconds
  // and 8 in one of 8.
  const int32_t introduction =
      _settings->ShowTimerImmediately
          ? _duration
          : static_cast<int32_t>(std::trunc(std::min(_settings->CountdownTimerIntroductionTime, static_cast<float>(_duration))));
  // A pick meanwhile moves the real end, and with it the countdown's appearance.
  const auto countdownDue = [this, introduction] { return CustomDate::RealNow() >= _countdownEndTime - introduction - 1; };
  // With a duration of 15 and an introduction of 5, the countdown is due 9 seconds in, when 6 are
  // left. If a pick cuts the rest to 4 before that, it is due at once.
  if (!countdownDue()) co_yield platform::engine::WaitUntil{countdownDue};

  // Counted from the moment of appearance and not from the real end, so a later pick leaves the
  // shown time untouched.
  _countdownDisplayedEndTime = CustomDate::RealNow() + introduction;
  _screen->ShowCountdown();
  _screen->TimerProgressBar()->SetMaxProgress(introduction);
  UpdateTime(_countdownDisplayedEndTime);
  // The side routines get a shared pointer, since they are started apart from Loop and are not
  // stopped with it.
  const auto self = std::static_pointer_cast<MasterLureSelectionMechanics>(shared_from_this());
  _coroutineManager->RunCoroutine(HintsRoutine(self));
  _coroutineManager->RunCoroutine(OpponentPickRoutine(self));
  while (true) {
    UpdateTime(_countdownDisplayedEndTime);
    // Reads the real end anew on every pass, as Selected may have moved it between frames.
    if (CustomDate::RealNow() >= _countdownEndTime) break;
    co_yield nullptr;
  }

  // The list is known not to be empty here, so the random choice has something to take.
  const player_state::LureCardPtr card = _selectedLure ? _selectedLure : Quellbay::Utils::CollectionsExtensions::Random(cards);
  // For a player's pick this repeats the call with the same card; for a random one it is the first
  // time the screen shows and locks it.
  Selected(card);
  _screen->HideAllHints();
  Log::Debug("{0} Chosen lure id is {1}", LogPrefix, card->ItemId);
  // Set through the reference by AwaitSelection; while it stays false, the cards are not
  // presented.
  bool selected = false;
  co_yield AwaitSelection(card, selected);
  if (!selected) co_return;

  co_yield _screen->PresentSelectedCards(GetSelectedLure(SelectedLureOrigin::OpponentSelected));
}

Routine MasterLureSelectionMechanics::HintsRoutine(std::shared_ptr<MasterLureSelectionMechanics> self) {
  co_yield platform::engine::WaitForSecondsRealtime{2};
  self->_screen->InitHints();
}

Routine MasterLureSelectionMechanics::OpponentPickRoutine(std::shared_ptr<MasterLureSelectionMechanics> self) {
  const int32_t index = platform::engine::Random::Range(0, self->_screen->OpponentCardsCount());
  const float delay = platform::engine::Random::Range(Grids::DuelConfigsExt::Value(DuelConfigs::BotLureDelayMinTime),
                                                      Grids::DuelConfigsExt::Value(DuelConfigs::BotLureDelayMaxTime));
  // Caps the delay by the real time left: a delay of 7 with 4 seconds left waits 4. The end is
  // read once, so a pick made during the wait does not change it.
  const float left = static_cast<float>(self->_countdownEndTime - CustomDate::RealNow());
  co_yield platform::engine::WaitForSecondsRealtime{std::min(delay, left)};
  self->_screen->SelectOpponentCard(index);
}

void MasterLureSelectionMechanics::Exit() {
  _screen->Hide();
  // Undoes the hiding of the game scene that matchmaking did when it started.
  _sceneMonoController->SetGameSceneVisibility(true);
  if (_cardSubscription) _cardSubscription->Dispose();
  _cardSubscription = nullptr;
}

}  // namespace game::features::duels
