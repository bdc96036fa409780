/*
 * Turns a request for the shop into a state change of the fishing machine.
 */
#include "game/features/shop/shop_menu_page.h"

#include "game/state_machine/fishing_game_state_machine.h"

namespace game::features::shop {

namespace sm = game::state_machine;

void ShopMenuPageSystem::ShowShopMenu(ui::ShopCategory category) {
  if (_stateMachine->State() == sm::FishingGameStates::Shop) return;
  _screensModel->ActivatePage(ui::ScreenPageType::MainGame);
  // The category goes in before the trigger, so code run by the transition already finds it.
  _shopModel->SetInitialCategory(category);
  _stateMachine->Fire(sm::FishingGameTriggers::OpenShop);
}

void ShopMenuPageSystem::Dispose() {
  ScreenPageSystemBase::Dispose();
  _screensModel->RemovePage(ui::ScreenPageType::ShopMenu);
}

}  // namespace game::features::shop
