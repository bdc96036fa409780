#pragma once
// The Simple duel's lure draw: the player swipes, the wheel spins and stops
// on the lure drawn for the duel. Also the lure selection screens' countdown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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

// The time left, shown through the mechanic's format while active.
class LureSelectionCountdown final : public platform::engine::Component, public ILureSelectionCountdown {
 public:
  LureSelectionCountdown() = default;
  LureSelectionCountdown(const LureSelectionCountdown& other) : Component(other), _text(other._text) {}
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_text); }

  void SetFormatFunction(std::function<std::string(int32_t)> format) override { _format = std::move(format); }
  void SetTime(double seconds) override;
  void Activate() override { gameObject().SetActive(true); }
  void Deactivate() override { gameObject().SetActive(false); }
  void StopCounting() override { _counting = false; }

  std::shared_ptr<platform::ui::Text> _text;

 private:
  std::function<std::string(int32_t)> _format;
  bool _counting = true;
};

class SimpleLureSelectionScreenController final : public ui::BaseViewController,
                                                  public ISimpleLureSelectionScreenController {
 public:
  using Localisation = services::localisation::LocalisationDataProvider;
  using Dependencies = platform::di::Deps<LureSelectionCardsSelectController, Localisation>;

  SimpleLureSelectionScreenController() = default;
  SimpleLureSelectionScreenController(const SimpleLureSelectionScreenController& other);
  ~SimpleLureSelectionScreenController() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<LureSelectionCardsSelectController> cardsSelect, std::shared_ptr<Localisation> localisation);

  void Show() override;
  void Hide() override { Hide(false); }
  void Hide(bool skipAnimation) override;
  void SetLocationName(int32_t locationId) override;
  void ShowSwipeEngageMessage() override;
  void HideSwipeEngageMessage() override;
  std::shared_ptr<ILureSelectionCountdown> Countdown() override { return _countdownController; }
  std::shared_ptr<ILureSelectionCardsSelectController> CardsSelect() override { return _cardsSelect; }
  // Where the won card rests; the in-duel card flies from there.
  std::shared_ptr<platform::engine::RectTransform> GetSelectedCard() const { return _selectedCardSpot; }
  std::shared_ptr<SwipeTracker> Swipes() const { return _swipeTracker; }

  // Set in the layout. The location's name is a plain label.
  std::shared_ptr<ParticipantsInfo> _participantsInfo;
  std::shared_ptr<platform::ui::Text> _locationText;
  std::shared_ptr<LureSelectionCountdown> _countdownController;
  std::shared_ptr<SwipeTracker> _swipeTracker;
  std::shared_ptr<platform::engine::RectTransform> _selectedCardSpot;

 private:
  void Subscribe();

  std::shared_ptr<LureSelectionCardsSelectController> _cardsSelect;
  std::shared_ptr<Localisation> _localisation;
  platform::DisposablePtr _swipeSubscription;
};

}  // namespace game::features::duels
