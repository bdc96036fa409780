#pragma once
// The larger window a shop tile opens: picture, texts, price, a buy button,
// a plus button that leads to buying the missing currency, and a close
// button. Buying only raises an event; the shop's screen sends the purchase.
// When the shown item reports its purchase, the window hands it to a
// purchased-item presenter that shows what the player got. One kind per shop
// section derives from it; a tab reuses its one window for every item.
#include <functional>
#include <memory>

#include "game/ui/model_view_controllers.h"
#include "game/ui/view_controllers.h"
#include "game/ui/widgets/tabs.h"
#include "platform/di/factory.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"
#include "shared_model/enums/item_type.h"

namespace game::player_state {
class ShopItemModel;
class UserInventory;
}  // namespace game::player_state

namespace game::features::shop {

// Shows what a purchase granted.
class IPurchasedItemPresenter : public ui::IModelUpdater<std::shared_ptr<player_state::ShopItemModel>>,
                                public ui::IShowHideAnimatable {};

class ShopDetailsWindow : public ui::BaseViewController,
                          public ui::IDetailsWindow<std::shared_ptr<player_state::ShopItemModel>> {
 public:
  using ModelPtr = std::shared_ptr<player_state::ShopItemModel>;
  using CurrencyItemType = ::Common::Base::Types::Enums::CurrencyItemType;
  // A window made from a template object (BindShopDetailsWindowFactory).
  class PlaceholderFactory
      : public platform::di::PlaceholderFactory<std::shared_ptr<platform::engine::GameObject>, ShopDetailsWindow> {};

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _buyButton;
  std::shared_ptr<platform::ui::Button> _plusButton;
  std::shared_ptr<platform::ui::Button> _closeButton;

  platform::Event<ModelPtr> BuyButtonClicked;
  // Raised at every Open.
  platform::Event<ModelPtr> ItemPreview;
  platform::Event<CurrencyItemType> PlusButtonClicked;

  ShopDetailsWindow() = default;
  // A copy (Instantiate) keeps the layout's parts, and no model or listeners.
  ShopDetailsWindow(const ShopDetailsWindow& other)
      : BaseViewController(other),
        _buyButton(other._buyButton),
        _plusButton(other._plusButton),
        _closeButton(other._closeButton) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::UserInventory> inventory);

  void Open(ModelPtr model) override;
  void Close() override;
  const ModelPtr& Model() const { return _model; }
  const std::shared_ptr<IPurchasedItemPresenter>& PurchasedItemPresenter() const { return _purchasedItemPresenter; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  // The kinds attach their purchased handler to the model here.
  virtual void SubscribeToModel() {}
  virtual void UnsubscribeFromModel() {}
  virtual void UpdateVisuals();
  virtual void OnBuyButtonClicked();
  void OnPlusButtonClicked();

  ModelPtr _model;
  std::shared_ptr<IPurchasedItemPresenter> _purchasedItemPresenter;
  std::shared_ptr<player_state::UserInventory> _inventory;
};

// Binds ShopDetailsWindow::PlaceholderFactory to copies of the template injected by `container`.
void BindShopDetailsWindowFactory(platform::di::DiContainer& container);

}  // namespace game::features::shop
