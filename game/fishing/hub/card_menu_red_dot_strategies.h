#pragma once
// The red dots on the cards of the lures and rods menus: one dot per card,
// made when the menu's card list binds its views and shown while the card
// can be upgraded; all put away when the menu closes or the location unloads.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/ui/cards/card_list_faces.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"

namespace game::ui {
class IRedDotService;
class IRedDotController;
}  // namespace game::ui
namespace game::player_state {
class IRodCardsRedDotSystem;
class ICardsUpgradeSystem;
}  // namespace game::player_state
namespace game::startup {
class AppEventsData;
}

namespace game::fishing {

class CardsRedDotCardMenuStateStrategy : public state_machine::BaseGameState<state_machine::BasicStateCallbacks>,
                                         public platform::IDisposable {
 public:
  // The dot's anchor on a card: the middle of its top edge.
  static constexpr platform::engine::Vector2 Origin{0.5f, 1.0f};

  CardsRedDotCardMenuStateStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                   platform::engine::Vector2 delta, std::shared_ptr<startup::AppEventsData> appEventsData,
                                   std::shared_ptr<ui::ICardsMenuPopups> popupService);
  ~CardsRedDotCardMenuStateStrategy() override;

  void Dispose() override;
  virtual bool ShowCondition(const player_state::BaseCardData& card) const = 0;
  void Entry() override;
  void Exit() override;

  const std::map<int16_t, std::shared_ptr<ui::IRedDotController>>& Dots() const { return _dots; }

 protected:
  virtual void Subscribe();
  virtual void Unsubscribe();
  void ClearDots();
  void CreateDots(const ui::CardViewBinding& binding);
  // `shown` when the caller has decided it already; else the card's condition.
  void UpdateDot(const player_state::BaseCardData& card, std::optional<bool> shown = std::nullopt);
  // Recreates every dot; a failure is logged, not raised.
  void RecreateDots(const ui::CardViewBinding& binding);
  // Follows the card list's updates with new dots.
  void RecreateDotsOnListUpdates(const std::shared_ptr<ui::ICardListViews>& list);
  void AddSubscription(platform::DisposablePtr subscription) { _subscriptions.push_back(std::move(subscription)); }

  std::shared_ptr<ui::ICardsMenuPopups> _popupService;
  // The open menu's card list, found at entry; null while the menu is closed.
  std::shared_ptr<ui::ICardListViews> _menuList;

 private:
  void ReleaseSubscriptions();

  std::map<int16_t, std::shared_ptr<ui::IRedDotController>> _dots;
  std::shared_ptr<ui::IRedDotService> _redDotService;
  platform::engine::Vector2 _delta;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::vector<platform::DisposablePtr> _subscriptions;
};

// Dots on the lures menu's cards, made on the list's first update.
class LureCardsRedDotCardMenuStateStrategy final : public CardsRedDotCardMenuStateStrategy {
 public:
  LureCardsRedDotCardMenuStateStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                       platform::engine::Vector2 delta,
                                       std::shared_ptr<startup::AppEventsData> appEventsData,
                                       std::shared_ptr<ui::ICardsMenuPopups> popupService,
                                       std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem);
  bool ShowCondition(const player_state::BaseCardData& card) const override;
  void Entry() override;

 protected:
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
};

// Dots on the rods menu's cards, made at once from the list's binding.
class RodCardsRedDotCardMenuStateStrategy final : public CardsRedDotCardMenuStateStrategy {
 public:
  RodCardsRedDotCardMenuStateStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                      platform::engine::Vector2 delta,
                                      std::shared_ptr<startup::AppEventsData> appEventsData,
                                      std::shared_ptr<ui::ICardsMenuPopups> popupService,
                                      std::shared_ptr<player_state::IRodCardsRedDotSystem> rodCardsRedDotSystem);
  bool ShowCondition(const player_state::BaseCardData& card) const override;
  void Entry() override;

 protected:
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::IRodCardsRedDotSystem> _rodCardsRedDotSystem;
};

}  // namespace game::fishing
