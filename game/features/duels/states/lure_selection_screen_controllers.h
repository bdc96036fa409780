#pragma once
// The two lure selection screens as the lure selection mechanics drive them:
// the Simple slot machine with its card scroller, and the Master card table
// with its timer bar.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player_state/cards/lure_card_data.h"
#include "game/ui/duel_faces.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"

namespace game::features::duels {

enum class SpinDirection : int16_t { Right = 1, Left = -1 };

// The countdown of a lure selection screen.
class ILureSelectionCountdown : public ui::IDuelCountdownController {
 public:
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  virtual void StopCounting() = 0;
};

// The Simple screen's card scroller.
class ILureSelectionCardsSelectController {
 public:
  virtual ~ILureSelectionCardsSelectController() = default;
  virtual void Show() = 0;
  virtual void Deactivate() = 0;
  virtual void SetCards(const std::vector<player_state::LureCardPtr>& cards) = 0;
  virtual void ShowCards() = 0;
  virtual void Spin(SpinDirection direction) = 0;
  // Ends once the scroller has come to rest on the lure.
  virtual platform::engine::Routine StopAtLure(int16_t lureId) = 0;
  virtual void PresentSelected(int16_t lureId) = 0;
};

class ISimpleLureSelectionScreenController {
 public:
  virtual ~ISimpleLureSelectionScreenController() = default;
  // The player's swipe.
  platform::Event<platform::engine::Vector2> SpinTriggered;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetLocationName(int32_t locationId) = 0;
  virtual void ShowSwipeEngageMessage() = 0;
  virtual void HideSwipeEngageMessage() = 0;
  virtual std::shared_ptr<ILureSelectionCountdown> Countdown() = 0;
  virtual std::shared_ptr<ILureSelectionCardsSelectController> CardsSelect() = 0;
};

// The Master screen's timer bar, in whole seconds.
class ILureSelectionTimerProgressBar {
 public:
  virtual ~ILureSelectionTimerProgressBar() = default;
  virtual void SetMaxProgress(int32_t value) = 0;
  virtual void SetProgress(int32_t value) = 0;
};

class ILureSelectionScreenController {
 public:
  virtual ~ILureSelectionScreenController() = default;
  // The player's pick.
  platform::Event<player_state::LureCardPtr> CardSelected;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetLocationName(int32_t locationId) = 0;
  virtual void ToggleCards(bool on) = 0;
  virtual void SetUpCards(const std::vector<player_state::LureCardPtr>& cards) = 0;
  virtual void SetUpMiscData(const std::vector<player_state::LureCardPtr>& cards) = 0;
  virtual void DeselectAllCards() = 0;
  virtual void ToggleSelectionLock(bool locked) = 0;
  virtual void StartPresentation() = 0;
  virtual void ShowCountdown() = 0;
  virtual void HideCountdown() = 0;
  virtual void HideCountdownFinishedMessage() = 0;
  virtual void InitHints() = 0;
  virtual void HideAllHints() = 0;
  virtual void SelectCardInUI(player_state::LureCardPtr card) = 0;
  virtual int32_t OpponentCardsCount() const = 0;
  // Presentation only: the opponent's real lure is the server's.
  virtual void SelectOpponentCard(int32_t index) = 0;
  // Ends once both chosen cards have been presented.
  virtual platform::engine::Routine PresentSelectedCards(player_state::LureCardPtr opponentCard) = 0;
  virtual std::shared_ptr<ILureSelectionCountdown> Countdown() = 0;
  virtual std::shared_ptr<ILureSelectionTimerProgressBar> TimerProgressBar() = 0;
};

}  // namespace game::features::duels
