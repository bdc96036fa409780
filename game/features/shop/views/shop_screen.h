#pragma once
// The shop's screen over the fishing scene, made in the scene itself: a row of tab buttons, one per
// shop section, each tab listing its items as tiles with one details window;
// a close button, the resources bar, a blocker over the tabs while there is
// no data or a purchase runs, and a blurred snapshot of the game behind. The
// screen only shows and reports: the shop state fills it, shows and hides it
// and performs the purchases it reports.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/features/shop/views/shop_tab_content.h"
#include "game/fishing/shop_faces.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/view_controllers.h"
#include "game/ui/widgets/tabs.h"
#include "platform/system/disposable.h"
#include "platform/ui/widgets.h"

namespace game::fishing {
class ShopStateSettings;
}
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class ResourcesModelViewController;
class UIEffectSnapshotSafeCaptureFix;
}  // namespace game::ui

namespace game::features::shop {

class ShopModel;
using ShopCategoryButtonOrder = services::dynamic_assets::ShopCategoryButtonOrder;

// Makes a section's tab page from the section's page template in the shop
// state's settings, injected with the section's items.
class ShopTabContentFactory {
 public:
  using Dependencies = platform::di::Deps<platform::di::DiContainer, fishing::ShopStateSettings>;
  ShopTabContentFactory(platform::di::DiContainer& container, std::shared_ptr<fishing::ShopStateSettings> settings)
      : _container(&container), _settings(std::move(settings)) {}
  virtual ~ShopTabContentFactory() = default;

  // Whether the section has a page template carrying a page.
  virtual bool HasTemplate(ShopItemType section);
  virtual std::shared_ptr<ShopTabContent> Create(std::vector<std::shared_ptr<player_state::ShopItemModel>> items,
                                                 ShopItemType section);

 private:
  platform::di::DiContainer* _container;
  std::shared_ptr<fishing::ShopStateSettings> _settings;
};

// A tab button that shows its section's icon on a background chosen by its
// place in the row.
class IconTabCategory final : public ui::TabCategory {
 public:
  // Set in the layout.
  std::shared_ptr<platform::ui::Image> _icon;

  IconTabCategory() = default;
  IconTabCategory(const IconTabCategory& other) : TabCategory(other), _icon(other._icon) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> sprites,
                 std::shared_ptr<services::dynamic_assets::ShopSpriteLoadDataProvider> spriteData);

  void SetIcon(ShopItemType section);
  void SetBackgroundImage(ShopCategoryButtonOrder order);
  void Toggle(bool on) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _sprites;
  std::shared_ptr<services::dynamic_assets::ShopSpriteLoadDataProvider> _spriteData;
};

using ShopTabsBase = ui::Tabs<ShopItemType, std::shared_ptr<player_state::ShopItemModel>, ShopItemView,
                              ShopDetailsWindow, ShopTabContent>;

class ShopTabs final : public ShopTabsBase {
 public:
  using ModelPtr = std::shared_ptr<player_state::ShopItemModel>;
  using CurrencyItemType = ShopTabContent::CurrencyItemType;
  using Data = std::vector<std::pair<ShopItemType, std::vector<ModelPtr>>>;

  platform::Event<ModelPtr> ItemBuyButtonClicked;
  // No control of the screen raises it; the analytics listen all the same.
  platform::Event<CurrencyItemType> CurrencySubcategoryClicked;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Buttons are copies of the button template injected by the container that injects the tabs.
  void Construct(std::shared_ptr<ShopTabContentFactory> contentFactory,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

  // A section without a page template is left out, with an error line naming it.
  void SetData(const Data& data) override;
  void ResetData() override;
  void ResetTabContent(ShopItemType section) override;
  void OpenCategoryTab(ui::ShopCategory shopCategory) { OpenTab(shopCategory.Type); }
  ShopCategoryButtonOrder GetOrderFromIndex(size_t index) const;

 protected:
  void SpawnTabContent(ShopItemType section, const std::vector<ModelPtr>& items) override;

 private:
  void DropContentEvents(const ShopTabContent* content);

  std::shared_ptr<ShopTabContentFactory> _contentFactory;
  platform::di::DiContainer* _container = nullptr;
  std::vector<std::pair<const ShopTabContent*, std::vector<platform::DisposablePtr>>> _contentEvents;
};

// The Offers tab: disabled offers are hidden and an object says when nothing
// is left to buy.
class OfferShopTabContent final : public ShopTabContent {
 public:
  // Set in the layout.
  std::shared_ptr<platform::engine::GameObject> _emptyListObject;

  OfferShopTabContent() = default;
  OfferShopTabContent(const OfferShopTabContent& other)
      : ShopTabContent(other), _emptyListObject(other._emptyListObject) {}

  void UpdateItems() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateEmptyListState();
  void Unsubscribe();

  std::vector<platform::DisposablePtr> _itemSubscriptions;
};

class ShopInterfaceController final : public ui::BaseViewController, public fishing::IShopInterfaceController {
 public:
  using ModelPtr = std::shared_ptr<player_state::ShopItemModel>;
  using CurrencyItemType = ShopTabContent::CurrencyItemType;

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<ShopTabs> _tabs;
  std::shared_ptr<platform::engine::GameObject> _contentBlocker;
  std::shared_ptr<ui::UIEffectSnapshotSafeCaptureFix> _blurredBackgroundCapturer;
  std::shared_ptr<platform::engine::RectTransform> _detailsWindowParent;

  platform::Event<ModelPtr> ItemPreview;
  platform::Event<CurrencyItemType> CurrencyCtegoryClicked;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ShopModel> shopModel, std::shared_ptr<fishing::ShopStateSettings> settings,
                 std::shared_ptr<ui::ResourcesModelViewController> resourcesBar);

  const std::shared_ptr<ShopTabs>& Tabs() const { return _tabs; }
  bool HasData() const { return _hasData; }

  using ui::BaseViewController::Hide;
  void Show() override;
  void Hide(bool skipAnimation) override;
  void InitializeWithData(Items items) override;
  void UpdateTab(ShopItemType section, Items items) override;
  void ResetTabs() override;
  void ToggleContentBlock(bool on);
  void PurchaseStarted() override;
  void PurchaseEnded() override;
  void CaptureBlurredBackground(std::function<void()> callback) override;
  void ReleaseBlurredBackground() override;
  std::shared_ptr<ui::TabCategory> GetTabButton(ShopItemType section) override;
  std::shared_ptr<ui::BaseViewController> GetTabContent(ShopItemType section) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void DropTabEvents();
  void DropBarSubscription();

  std::shared_ptr<ShopModel> _shopModel;
  std::shared_ptr<fishing::ShopStateSettings> _settings;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesBar;
  bool _hasData = false;
  bool _purchaseInProgress = false;
  platform::DisposablePtr _itemsUpdated;
  platform::DisposablePtr _barPlus;
  platform::DisposablePtr _close;
  std::vector<platform::DisposablePtr> _tabEvents;
  std::vector<platform::DisposablePtr> _windowEvents;
};

}  // namespace game::features::shop
