/*
 * Carries the shop's items onto the screen and the player's clicks back out. InitializeWithData
 * groups the items by section and hands them to ShopTabs, which keeps the sections that have a
 * page template, gets their pages from ShopTabContentFactory and dresses the buttons. Clicks go
 * the other way, from page to tabs to controller, which raise them again as events of their own.
 * The handlers hold a plain this, so their subscriptions are kept and disposed when the data is
 * reset. _hasData guards the cycle: ResetTabs must clear it before InitializeWithData accepts new
 * items.
 */
#include "game/features/shop/views/shop_screen.h"

#include <algorithm>
#include <map>

#include "game/features/shop/shop_catalogue.h"
#include "game/fishing/states/shop_state_settings.h"
#include "game/player_state/shop_items.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/resources_bar.h"
#include "game/ui/widgets/snapshot_capture_guard.h"
#include "libs/serializer/enum_decl.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"

namespace game::features::shop {

namespace engine = platform::engine;
using engine::EngineLog;
using ModelPtr = std::shared_ptr<player_state::ShopItemModel>;

namespace {
// The list is emptied before the first Dispose, so a handler that comes back here during disposal
// finds nothing left and no subscription is disposed twice.
void DisposeAll(std::vector<platform::DisposablePtr>& subscriptions) {
  for (const auto& subscription : std::exchange(subscriptions, {})) subscription->Dispose();
}
// Same order for a single subscription: the field is cleared first, and a null one is skipped.
void DisposeOne(platform::DisposablePtr& subscription) {
  if (auto taken = std::exchange(subscription, nullptr)) taken->Dispose();
}
}  // namespace

// ---- ShopTabContentFactory ----

bool ShopTabContentFactory::HasTemplate(ShopItemType section) {
  // Checks for the page component too, not just the object, because Create looks for that
  // component on the copy. ShopTabs::SetData relies on this to filter sections before any page is
  // made.
  auto found = _settings->GetContentPrefab(section);
  return found && found->GetComponent<ShopTabContent>() != nullptr;
}

std::shared_ptr<ShopTabContent> ShopTabContentFactory::Create(std::vector<ModelPtr> items, ShopItemType section) {
  auto found = _settings->GetContentPrefab(section);
  if (!found) return nullptr;
  // The items go in as an extra injection argument, next to what the container itself supplies.
  // The page gets no parent here.
  return engine::InstantiatePrefabForComponent<ShopTabContent>(*_container, *found, nullptr, std::move(items));
}

// ---- IconTabCategory ----

void IconTabCategory::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // Without the sprite services the button keeps the layout's pictures.
  using Deps = platform::di::Deps<platform::di::Optional<services::dynamic_assets::AddressableSpriteFactory>,
                                  platform::di::Optional<services::dynamic_assets::ShopSpriteLoadDataProvider>>;
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &IconTabCategory::Construct, container, arguments);
}

// Either service may be null. The copy constructor does not carry these two fields over, so a
// copied button has them only after its own injection.
void IconTabCategory::Construct(std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> sprites,
                                std::shared_ptr<services::dynamic_assets::ShopSpriteLoadDataProvider> spriteData) {
  _sprites = std::move(sprites);
  _spriteData = std::move(spriteData);
}

// A fresh copy still points at the template's icon. Remapping swaps it for the copy's own; without
// it, every button would paint the same picture.
void IconTabCategory::OnCloned(const engine::CloneMap& map) {
  TabCategory::OnCloned(map);
  map.Remap(_icon);
}

void IconTabCategory::SetIcon(ShopItemType section) {
  if (_icon && _sprites && _spriteData) _icon->SetSprite(_sprites->Create(_spriteData->GetCategoryIcon(section)));
}

// Sets both backgrounds at once, so a later Toggle only has to switch between them. An object that
// is missing or has no Image is passed over.
void IconTabCategory::SetBackgroundImage(ShopCategoryButtonOrder order) {
  if (!_sprites || !_spriteData) return;
  auto setOn = [&](const std::shared_ptr<engine::GameObject>& object, bool active) {
    if (!object) return;
    if (auto image = object->GetComponent<platform::ui::Image>())
      image->SetSprite(_sprites->Create(_spriteData->GetCategoryBackground(order, active)));
  };
  setOn(_inactiveImage, false);
  setOn(_activeImage, true);
}

void IconTabCategory::Toggle(bool on) {
  TabCategory::Toggle(on);
  if (_icon) _icon->SetColor(on ? _activeColor : _inactiveColor);
}

// ---- ShopTabs ----

void ShopTabs::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // Must be stored before the injection below, because Construct reads it while building the
  // button callback.
  _container = &container;
  // Without the localisation the buttons are labelled with the sections' names.
  using Deps = platform::di::Deps<ShopTabContentFactory,
                                  platform::di::Optional<services::localisation::LocalisationDataProvider>>;
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &ShopTabs::Construct, container, arguments);
}

void ShopTabs::Construct(std::shared_ptr<ShopTabContentFactory> contentFactory,
                         std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  _contentFactory = std::move(contentFactory);
  auto* containerPtr = _container;
  // Hands the base its three callbacks: the label of a section, a new button and a new page. They
  // capture the container by pointer, so it must outlive them. If Construct is called without
  // Inject, the container is null and buttons are plain copies without injection.
  ShopTabsBase::Construct(
      [localisation](ShopItemType section) {
        return localisation ? localisation->GetLocalisedCategoryName(section) : Orvendal::EnumToString(section);
      },
      [containerPtr](const ui::TabCategory& buttonTemplate) {
        if (!containerPtr) return engine::Instantiate(buttonTemplate);
        return engine::InstantiatePrefabForComponent<ui::TabCategory>(*containerPtr, buttonTemplate.gameObject(),
                                                                      nullptr);
      },
      [factory = _contentFactory](const std::vector<ModelPtr>& items, ShopItemType section)
          -> std::shared_ptr<Content> { return factory->Create(items, section); });
}

// Sections are filtered before the base sees them, since Create returns null without a template
// and SpawnTabContent uses the page at once. Without a content factory every section is left out.
void ShopTabs::SetData(const Data& data) {
  Data buildable;
  for (const auto& entry : data) {
    if (_contentFactory && _contentFactory->HasTemplate(entry.first))
      buildable.push_back(entry);
    else
      EngineLog::LogError("[Shop] No tab page template for the section " + Orvendal::EnumToString(entry.first) +
                          "; its tab is left out");
  }
  ShopTabsBase::SetData(buildable);
  // Icons and backgrounds come after the base call because the place in the row depends on the
  // final number of buttons. Left-out sections do not count.
  const auto& buttons = Buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto icon = std::dynamic_pointer_cast<IconTabCategory>(buttons[i].first);
    if (!icon) continue;
    icon->SetIcon(buttons[i].second);
    icon->SetBackgroundImage(GetOrderFromIndex(i));
  }
}

// With three buttons, indexes 0, 1 and 2 give First, Middle and Last. A single button is First, as
// that test comes before the one for Last.
ShopCategoryButtonOrder ShopTabs::GetOrderFromIndex(size_t index) const {
  if (index == 0) return ShopCategoryButtonOrder::First;
  if (index + 1 == Buttons().size()) return ShopCategoryButtonOrder::Last;
  return ShopCategoryButtonOrder::Middle;
}

void ShopTabs::SpawnTabContent(ShopItemType section, const std::vector<ModelPtr>& items) {
  ShopTabsBase::SpawnTabContent(section, items);
  // Takes the page just made from the end of the list, so it relies on the base appending there.
  const auto& content = TabsList().back().second;
  std::vector<platform::DisposablePtr> events;
  events.push_back(content->BuyButtonClicked.Add([this](ModelPtr item) { ItemBuyButtonClicked(std::move(item)); }));
  // The plus button of a details window names the price currency; every one leads to the currencies.
  events.push_back(content->PlusButtonClicked.Add(
      [this](CurrencyItemType) { OpenCategoryTab({ShopItemType::Currencies}); }));
  // The page's address serves only as a key for finding its subscriptions again. The entry has to
  // go when the page does.
  _contentEvents.emplace_back(content.get(), std::move(events));
}

void ShopTabs::DropContentEvents(const ShopTabContent* content) {
  for (auto it = _contentEvents.begin(); it != _contentEvents.end(); ++it) {
    if (it->first != content) continue;
    DisposeAll(it->second);
    // Erasing invalidates the iterator, so the function returns right away; there is one entry per
    // spawned page.
    _contentEvents.erase(it);
    return;
  }
}

// The subscriptions are dropped before the base resets the tab, while the page can still be found
// in the list.
void ShopTabs::ResetTabContent(ShopItemType section) {
  for (const auto& [tabSection, content] : TabsList())
    if (tabSection == section) DropContentEvents(content.get());
  ShopTabsBase::ResetTabContent(section);
}

// Also clears the listeners of ItemBuyButtonClicked, so whoever listens to the tabs must subscribe
// again after a reset, as InitializeWithData does.
void ShopTabs::ResetData() {
  for (auto& [content, events] : _contentEvents) DisposeAll(events);
  _contentEvents.clear();
  ItemBuyButtonClicked.Clear();
  ShopTabsBase::ResetData();
}

// ---- OfferShopTabContent ----

void OfferShopTabContent::OnCloned(const engine::CloneMap& map) {
  ShopTabContent::OnCloned(map);
  map.Remap(_emptyListObject);
}

void OfferShopTabContent::UpdateItems() {
  // Runs before the base lists the items, so disabled offers get no tile. Null entries go as well,
  // because the code below uses each item without a check.
  std::erase_if(_items, [](const ModelPtr& item) { return !item || !item->Enabled(); });
  ShopTabContent::UpdateItems();
  UpdateEmptyListState();
}

// Shows the object when no enabled, unpurchased offer is left. With three offers, two bought and
// one disabled, anyToBuy is false and the object appears; an empty list gives the same result.
void OfferShopTabContent::UpdateEmptyListState() {
  if (!_emptyListObject) return;
  const bool anyToBuy =
      std::any_of(_items.begin(), _items.end(), [](const ModelPtr& item) { return item->Enabled() && !item->IsPurchased(); });
  _emptyListObject->SetActive(!anyToBuy);
}

void OfferShopTabContent::OnEnable() {
  ShopTabContent::OnEnable();
  // Clears earlier subscriptions first, so enabling twice does not leave two handlers per item.
  // Items are followed only while the page is enabled; OnDisable lets them go.
  Unsubscribe();
  for (const auto& item : _items) {
    _itemSubscriptions.push_back(item->Purchased.Add([this](const player_state::ShopItemModel&) { UpdateEmptyListState(); }));
    _itemSubscriptions.push_back(item->EnabledChanged.Add([this] { UpdateEmptyListState(); }));
  }
}

void OfferShopTabContent::OnDisable() {
  Unsubscribe();
  ShopTabContent::OnDisable();
}

void OfferShopTabContent::Unsubscribe() { DisposeAll(_itemSubscriptions); }

// ---- ShopInterfaceController ----

void ShopInterfaceController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &ShopInterfaceController::Construct, container, arguments);
}

// The shop model must not be null, as its event is used at once. Settings and resources bar may be
// missing; the methods that use them check.
void ShopInterfaceController::Construct(std::shared_ptr<ShopModel> shopModel,
                                        std::shared_ptr<fishing::ShopStateSettings> settings,
                                        std::shared_ptr<ui::ResourcesModelViewController> resourcesBar) {
  _shopModel = std::move(shopModel);
  _settings = std::move(settings);
  _resourcesBar = std::move(resourcesBar);
  DisposeOne(_itemsUpdated);
  // When the model's items change, the tabs are emptied and blocked instead of patched, and the
  // screen waits for new data.
  _itemsUpdated = _shopModel->ItemsUpdated().Add([this] { ResetTabs(); });
}

void ShopInterfaceController::Start() {
  // Data may arrive before Start runs, and then the blocker must stay down.
  if (!_hasData) ToggleContentBlock(true);
  if (_closeButton) _close = _closeButton->onClick.Add([this] { CloseButtonClicked(); });
}

void ShopInterfaceController::Show() {
  ui::BaseViewController::Show();
  if (_resourcesBar) {
    _resourcesBar->Show();
    // Show can be called again without a Hide between; dropping the old subscription keeps one
    // plus click from being handled twice.
    DropBarSubscription();
    _barPlus = _resourcesBar->PlusButtonClicked.Add([this](ui::ShopCategory category) {
      if (_tabs) _tabs->OpenCategoryTab(category);
    });
  }
  // Without data, or during a purchase, the blocker and the requested tab are left alone.
  // Otherwise the initial category is used once and then cleared, so the next Show does not jump
  // back to it.
  if (_hasData && !_purchaseInProgress) {
    ToggleContentBlock(false);
    if (_tabs && _shopModel) _tabs->OpenCategoryTab(_shopModel->InitialCategory());
    if (_shopModel) _shopModel->SetInitialCategory({});
  }
}

// Forgets a requested category that was never opened. The bar is hidden with true whatever the
// screen itself was given.
void ShopInterfaceController::Hide(bool skipAnimation) {
  ui::BaseViewController::Hide(skipAnimation);
  if (_shopModel) _shopModel->SetInitialCategory({});
  if (_resourcesBar) _resourcesBar->Hide(true);
  DropBarSubscription();
}

void ShopInterfaceController::InitializeWithData(Items items) {
  // A second call while data is present is ignored: use UpdateTab for one section, or ResetTabs
  // before a full refill.
  if (_hasData || !_tabs) return;
  // Grouped by the section's place in the designer's list; every section not
  // listed sorts last, in one group shown in the tab of its first item.
  std::map<int32_t, Items> groups;
  for (auto& item : items) {
    if (!item) continue;
    // Without settings every item gets the same order, so all of them land in one group.
    const int32_t order = _settings ? _settings->OrderIndex(item->Category) : fishing::ShopStateSettings::NotShownOrder;
    groups[order].push_back(std::move(item));
  }
  ShopTabs::Data data;
  for (auto& [order, group] : groups) {
    // A group exists only once a non-null item is in it, so front() is valid. The section is
    // copied out before the group is moved away. The map walks its keys in ascending order, which
    // becomes the order of the tabs.
    const auto section = group.front()->Category;
    data.emplace_back(section, std::move(group));
  }
  _tabs->SetData(data);
  DropTabEvents();
  _tabEvents.push_back(_tabs->ItemBuyButtonClicked.Add([this](ModelPtr item) { ItemBuyButtonClicked(std::move(item)); }));
  // Details windows are moved out of their page to the screen's own parent, when there is one.
  // Each new window adds a subscription to _windowEvents, dropped together with the tab events.
  _tabEvents.push_back(_tabs->DetailsWindowCreated.Add([this](std::shared_ptr<ShopDetailsWindow> window) {
    if (_detailsWindowParent) window->transform().SetParent(_detailsWindowParent.get(), false);
    _windowEvents.push_back(window->ItemPreview.Add([this](ModelPtr item) { ItemPreview(std::move(item)); }));
  }));
  // The model learns the current category first, so listeners of TabOpened already find it up to
  // date.
  _tabEvents.push_back(_tabs->TabOpened.Add([this](ShopItemType section) {
    if (_shopModel) _shopModel->SetCurrentCategory({section});
    TabOpened(section);
  }));
  _tabEvents.push_back(_tabs->CurrencySubcategoryClicked.Add(
      [this](CurrencyItemType currency) { CurrencyCtegoryClicked(currency); }));
  ToggleContentBlock(false);
  _hasData = true;
}

// Refreshes an existing tab only. A section without one, such as a section left out for lack of a
// template, is ignored and gets no new tab.
void ShopInterfaceController::UpdateTab(ShopItemType section, Items items) {
  if (!_hasData || !_tabs || !GetTabContent(section)) return;
  _tabs->UpdateTabContent(section, std::move(items));
}

// Returns the screen to its state before any data. Handlers are dropped before the tabs are
// emptied, so nothing raised during the reset is reported. A second call does nothing.
void ShopInterfaceController::ResetTabs() {
  if (!_hasData) return;
  DropTabEvents();
  if (_tabs) _tabs->ResetData();
  ToggleContentBlock(true);
  _hasData = false;
}

void ShopInterfaceController::ToggleContentBlock(bool on) {
  if (_contentBlocker) _contentBlocker->SetActive(on);
}

void ShopInterfaceController::PurchaseStarted() {
  // The flag keeps Show from lifting the blocker if the screen is shown again while the purchase
  // runs.
  _purchaseInProgress = true;
  ToggleContentBlock(true);
}

void ShopInterfaceController::PurchaseEnded() {
  _purchaseInProgress = false;
  ToggleContentBlock(false);
}

// The callback runs at once if there is no capturer, otherwise when the capture reports back, so
// callers must be ready for both. It may be empty.
void ShopInterfaceController::CaptureBlurredBackground(std::function<void()> callback) {
  if (!_blurredBackgroundCapturer) {
    if (callback) callback();
    return;
  }
  _blurredBackgroundCapturer->Capture([callback = std::move(callback)](platform::ui::SnapshotCaptureRequest) {
    if (callback) callback();
  });
}

void ShopInterfaceController::ReleaseBlurredBackground() {
  if (_blurredBackgroundCapturer) _blurredBackgroundCapturer->Release(nullptr);
}

// Gives null when there are no tabs or the section has no button, so callers must check.
std::shared_ptr<ui::TabCategory> ShopInterfaceController::GetTabButton(ShopItemType section) {
  if (!_tabs) return nullptr;
  for (const auto& [button, buttonSection] : _tabs->Buttons())
    if (buttonSection == section) return button;
  return nullptr;
}

// Looks up the section's page in the same way; UpdateTab uses it to test whether the tab exists.
std::shared_ptr<ui::BaseViewController> ShopInterfaceController::GetTabContent(ShopItemType section) {
  if (!_tabs) return nullptr;
  for (const auto& [tabSection, content] : _tabs->TabsList())
    if (tabSection == section) return content;
  return nullptr;
}

void ShopInterfaceController::DropTabEvents() {
  DisposeAll(_tabEvents);
  DisposeAll(_windowEvents);
}

void ShopInterfaceController::DropBarSubscription() { DisposeOne(_barPlus); }

// The handlers hold a plain pointer to this controller, so all of its own subscriptions must be
// gone before it is. The listeners of the buy and close events are released too.
void ShopInterfaceController::OnDestroy() {
  DropTabEvents();
  DropBarSubscription();
  DisposeOne(_itemsUpdated);
  DisposeOne(_close);
  ItemBuyButtonClicked.Clear();
  CloseButtonClicked.Clear();
}

}  // namespace game::features::shop
