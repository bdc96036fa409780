#pragma once
// Stand-ins for the shop, offers and rewarded ads subsystem, which replaces them with
// its shop models, offers and advertisement services. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/reactive/reactive_property.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::player_state {
class ShopItemModel;
}  // namespace game::player_state

namespace game::stand_ins {

using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// The currency-for-an-ad offer.
class BuyAdsCurrenciesData final {
 public:
  platform::reactive::ReactiveProperty<bool> AdsEnabled{false};
};

// The offer details window of the game scene; its buy button raises
// BuyButtonClicked with the item shown.
class OfferPackDetailsWindow {
 public:
  virtual ~OfferPackDetailsWindow() = default;
  platform::Event<std::shared_ptr<player_state::ShopItemModel>> BuyButtonClicked;
  virtual void Open(std::shared_ptr<player_state::ShopItemModel> item) { Item = std::move(item); }
  std::shared_ptr<player_state::ShopItemModel> Item;
};

// An item's card in the shop and a tab's content page; the shop subsystem draws them.
class ShopItemView : public platform::engine::Component {};
class ShopTabContent : public platform::engine::Component {};
// A tab's button in the shop's tab strip.
class ShopTabButton final {
 public:
  explicit ShopTabButton(ShopItemType category) : Category(category) {}
  const ShopItemType Category;
};
// The ad-currency tab's presenters; headless they only hold what they were bound to.
class BuyAdsCurrenciesTabPresenter {
 public:
  virtual ~BuyAdsCurrenciesTabPresenter() = default;
  bool HasView() const { return View != nullptr; }
  virtual void Bind(std::shared_ptr<ShopTabContent> view) { View = std::move(view); }
  std::shared_ptr<ShopTabContent> View;
};
class BuyAdsCurrenciesTabRedDotPresenter {
 public:
  virtual ~BuyAdsCurrenciesTabRedDotPresenter() = default;
  virtual void Bind(std::shared_ptr<ShopTabButton> button) { Button = std::move(button); }
  std::shared_ptr<ShopTabButton> Button;
};

// The shop's screen over the fishing scene. Headless it only keeps what it
// was given; the background capture completes at once.
class ShopInterfaceController {
 public:
  virtual ~ShopInterfaceController() = default;
  platform::Event<std::shared_ptr<player_state::ShopItemModel>> ItemBuyButtonClicked;
  platform::Event<> CloseButtonClicked;
  platform::Event<ShopItemType> TabOpened;
  virtual void InitializeWithData(std::vector<std::shared_ptr<player_state::ShopItemModel>> items) { Items = std::move(items); }
  virtual void UpdateTab(ShopItemType /*category*/, std::vector<std::shared_ptr<player_state::ShopItemModel>> /*items*/) {}
  virtual void ResetTabs() {}
  virtual void PurchaseStarted() {}
  virtual void PurchaseEnded() {}
  virtual void CaptureBlurredBackground(std::function<void()> callback) { callback(); }
  virtual void ReleaseBlurredBackground() {}
  virtual void Show() {}
  virtual void Hide() {}
  // One button and one content page per category, made when first asked for.
  virtual std::shared_ptr<ShopTabButton> GetTabButton(ShopItemType category) {
    auto& button = _tabButtons[category];
    if (!button) button = std::make_shared<ShopTabButton>(category);
    return button;
  }
  virtual std::shared_ptr<ShopTabContent> GetTabContent(ShopItemType category) {
    auto& page = _tabPages[category];
    if (!page) {
      page = platform::engine::GameObject::Create("ShopTab");
      page->AddComponent<ShopTabContent>();
    }
    return page->GetComponent<ShopTabContent>();
  }
  std::vector<std::shared_ptr<player_state::ShopItemModel>> Items;

 private:
  std::map<ShopItemType, std::shared_ptr<ShopTabButton>> _tabButtons;
  std::map<ShopItemType, std::shared_ptr<platform::engine::GameObject>> _tabPages;
};
class ShopProjectInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
}  // namespace game::stand_ins
