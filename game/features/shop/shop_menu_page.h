#pragma once
// The shop menu page has no screen of its own: its system goes back to the
// main page and opens the fishing machine's shop state on a category.
#include <memory>

#include "game/ui/page_systems.h"
#include "game/ui/screens_neighbours.h"

namespace game::state_machine {
class FishingGameStateMachine;
}

namespace game::features::shop {

class ShopMenuPageData final : public ui::FixedScreenPageData<ui::ScreenPageType::ShopMenu> {
 public:
  ShopMenuPageData() = default;
};

class ShopMenuPageSystem final : public ui::ScreenPageSystemBase<ShopMenuPageData> {
 public:
  using Dependencies = platform::di::Deps<ui::IScreenDataLayer, ui::IQbPopupService, ui::IScreensModel,
                                          state_machine::FishingGameStateMachine, ui::IShopModel>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  ShopMenuPageSystem(std::shared_ptr<ui::IScreenDataLayer> screenDataLayer, std::shared_ptr<ui::IQbPopupService> popupService,
                     std::shared_ptr<ui::IScreensModel> screensModel,
                     std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine,
                     std::shared_ptr<ui::IShopModel> shopModel)
      : ScreenPageSystemBase(std::move(screenDataLayer), std::move(popupService)),
        _screensModel(std::move(screensModel)),
        _stateMachine(std::move(stateMachine)),
        _shopModel(std::move(shopModel)) {}

  ui::ScreenPageType PageType() const override { return ui::ScreenPageType::ShopMenu; }
  // Nothing when the machine is in the shop already.
  void ShowShopMenu(ui::ShopCategory category);
  void Dispose() override;

 protected:
  void ActivatePage(const std::shared_ptr<ShopMenuPageData>&) override {}
  void DeactivatePage(const std::shared_ptr<ShopMenuPageData>&) override {}

 private:
  std::shared_ptr<ui::IScreensModel> _screensModel;
  std::shared_ptr<state_machine::FishingGameStateMachine> _stateMachine;
  std::shared_ptr<ui::IShopModel> _shopModel;
};

}  // namespace game::features::shop
