#pragma once
// The lures tab's presenter: on each opening it initialises the model,
// shows the selected lure, fills the carousel and then keeps the view in
// step with the selection and the browsed area's cards; it runs the equip
// and upgrade flows with the buttons locked, routes the other buttons, and
// keeps a red dot on the rods toggle.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/lures_menu_view.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/ui/presenters.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class UserInventory;
class IRodCardsRedDotSystem;
}  // namespace game::player_state
namespace game::ui {
class AreaSelectorViewEntrySystem;
class RodsMenuViewEntrySystem;
class IScreensModel;
class IRedDotService;
class RodsRedDotController;
class CardMenuSharedData;
}  // namespace game::ui

namespace game::features::cards_menu {

class ILureMenuModel;

class LuresMenuPresenter final : public ui::BasePresenter<LuresMenuView> {
 public:
  using Dependencies =
      platform::di::Deps<ILureMenuModel, ILureMenuData, ui::AreaSelectorViewEntrySystem, ui::RodsMenuViewEntrySystem,
                         ui::IScreensModel, player_state::ICardsUpgradeSystem, player_state::IRodCardsRedDotSystem,
                         ui::IRedDotService, player_state::UserInventory, ui::CardMenuSharedData>;

  LuresMenuPresenter(std::shared_ptr<ILureMenuModel> model, std::shared_ptr<ILureMenuData> data,
                     std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelector,
                     std::shared_ptr<ui::RodsMenuViewEntrySystem> rodsMenu, std::shared_ptr<ui::IScreensModel> screensModel,
                     std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                     std::shared_ptr<player_state::IRodCardsRedDotSystem> rodCardsRedDotSystem,
                     std::shared_ptr<ui::IRedDotService> redDotService, std::shared_ptr<player_state::UserInventory> userInventory,
                     std::shared_ptr<ui::CardMenuSharedData> sharedData);
  ~LuresMenuPresenter() override;

  void Dispose() override;
  // Not locked, of an unlocked area, and not equipped already.
  bool IsLureEquipable(const player_state::LureCardData& lure) const;

 protected:
  void SetView(const std::shared_ptr<LuresMenuView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<LuresMenuView>& view) override;

 private:
  platform::async::Task<void> OpenAsync(std::shared_ptr<LuresMenuView> view);
  void SubscribeView();
  platform::async::Task<void> SubscribeDataAsync();
  void SelectLure(int16_t lureId);
  platform::async::Task<void> SelectedLureChangedAsync(player_state::LureCardPtr lure);
  platform::async::Task<void> EquipAsync();
  platform::async::Task<void> UpgradeAsync(platform::async::CancellationToken token);
  void ShowAreaSelector();
  void ShowRodsMenu();
  void BackToMainPage();

  const std::shared_ptr<ILureMenuModel> _model;
  const std::shared_ptr<ILureMenuData> _data;
  const std::shared_ptr<ui::AreaSelectorViewEntrySystem> _areaSelector;
  const std::shared_ptr<ui::RodsMenuViewEntrySystem> _rodsMenu;
  const std::shared_ptr<ui::IScreensModel> _screensModel;
  const std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
  const std::shared_ptr<player_state::IRodCardsRedDotSystem> _rodCardsRedDotSystem;
  const std::shared_ptr<ui::IRedDotService> _redDotService;
  const std::shared_ptr<player_state::UserInventory> _userInventory;
  const std::shared_ptr<ui::CardMenuSharedData> _sharedData;
  std::shared_ptr<ui::RodsRedDotController> _redDotController;
  std::shared_ptr<platform::async::CancellationTokenSource> _cts;
  platform::DisposablePtr _closeMenuSubscription;
  std::vector<platform::DisposablePtr> _viewSubscriptions;
};

}  // namespace game::features::cards_menu
