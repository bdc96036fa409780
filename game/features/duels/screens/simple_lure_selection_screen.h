/*
 * Joins the layout's parts with the injected wheel and localisation behind the interface that the
 * duel states use. Public fields come from the layout and are remapped on cloning; private ones
 * come from Construct and belong to one instance only.
 */
#pragma once
// The Simple duel's lure draw: the player swipes, the wheel spins and stops
// on the lure drawn for the duel.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/features/duels/screens/countdown_controller.h"
#include "game/features/duels/screens/lure_selection_cards_select.h"
#include "game/features/duels/screens/swipe_tracker.h"
#include "game/features/duels/states/lure_selection_screen_controllers.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"

namespace platform::ui {
class Text;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::duels {

class ParticipantsInfo;

class SimpleLureSelectionScreenController final : public ui::BaseViewController,
                                                  public ISimpleLureSelectionScreenController {
 public:
  using Localisation = services::localisation::LocalisationDataProvider;
  using Dependencies = platform::di::Deps<LureSelectionCardsSelectController, Localisation>;

  // Leaves every pointer null; the methods check for that, so a partly filled layout works with
  // the parts it has.
  SimpleLureSelectionScreenController() = default;
  SimpleLureSelectionScreenController(const SimpleLureSelectionScreenController& other);
  ~SimpleLureSelectionScreenController() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // May run more than once: the new services replace the old ones and the swipe subscription is
  // made afresh.
  void Construct(std::shared_ptr<LureSelectionCardsSelectController> cardsSelect, std::shared_ptr<Localisation> localisation);

  void Show() override;
  // Without an argument the animation is not skipped.
  void Hide() override { Hide(false); }
  void Hide(bool skipAnimation) override;
  void SetLocationName(int32_t locationId) override;
  // Switches the tracker's object on. Hide switches it off again, and a later Show does not bring
  // it back.
  void ShowSwipeEngageMessage() override;
  void HideSwipeEngageMessage() override;
  std::shared_ptr<ILureSelectionCountdown> Countdown() override { return _countdownController; }
  // Null until Construct has run, unlike the countdown, which comes from the layout.
  std::shared_ptr<ILureSelectionCardsSelectController> CardsSelect() override { return _cardsSelect; }
  // Where the won card rests; the in-duel card flies from there.
  std::shared_ptr<platform::engine::RectTransform> GetSelectedCard() const { return _selectedCardSpot; }
  std::shared_ptr<SwipeTracker> Swipes() const { return _swipeTracker; }

  // Set in the layout. The location's name is a plain label.
  std::shared_ptr<ParticipantsInfo> _participantsInfo;
  std::shared_ptr<platform::ui::Text> _locationText;
  std::shared_ptr<CountdownController> _countdownController;
  std::shared_ptr<SwipeTracker> _swipeTracker;
  std::shared_ptr<platform::engine::RectTransform> _selectedCardSpot;

 private:
  void Subscribe();

  std::shared_ptr<LureSelectionCardsSelectController> _cardsSelect;
  std::shared_ptr<Localisation> _localisation;
  // Kept so that the callback, which captures this, can be removed on destruction and before a new
  // subscription.
  platform::DisposablePtr _swipeSubscription;
};

}  // namespace game::features::duels
