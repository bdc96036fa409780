/*
 * Builds the object tree of the shop screen and the templates of its tab pages in code, wiring the
 * views' fields to the parts just made. BuildShopScreen returns a screen that still has no tabs,
 * only a button template and the parents for what is added later. RegisterShopTabPageTemplates
 * puts MakeShopTabPageTemplate behind one address per section, to be called with that page's
 * designer values. Making a page loads its tile and details window templates by address, so those
 * addresses must resolve by then.
 */
#include "game/features/shop/views/shop_layouts.h"

#include <nlohmann/json.hpp>

#include "game/features/chests/views/layout_parts.h"
#include "game/features/shop/views/lure_shop_layouts.h"
#include "game/features/shop/views/shop_details_layouts.h"
#include "game/features/shop/views/lure_shop_ads_tab_item_view.h"
#include "game/features/shop/views/lure_shop_tab_content.h"
#include "game/features/shop/views/shop_screen.h"
#include "game/ui/widgets/snapshot_capture_guard.h"
#include "libs/serializer/enum_decl.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/ui/screen_snapshot.h"
#include "platform/ui/widgets.h"

namespace game::features::shop {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using chests::layout::PartOn;
using chests::layout::UiObject;
using engine::GameObject;
using engine::Transform;

// A tab button: label, the two backgrounds and the section icon.
std::shared_ptr<IconTabCategory> TabButtonTemplate(Transform* parent) {
  auto button = PartOn<IconTabCategory>("TabButton", parent);
  auto* at = &button->transform();
  button->_button = button->gameObject().AddComponent<widgets::Button>();
  button->_inactiveImage = UiObject("Inactive", at);
  button->_inactiveImage->AddComponent<widgets::Image>();
  // The active background starts hidden, so a fresh button looks unselected until it is toggled.
  button->_activeImage = UiObject("Active", at, false);
  button->_activeImage->AddComponent<widgets::Image>();
  button->_icon = PartOn<widgets::Image>("Icon", at);
  button->_text = PartOn<widgets::Text>("Label", at);
  button->RedDotHolder = UiObject("RedDotHolder", at)->GetComponent<engine::RectTransform>();
  return button;
}

// Waits for the load to finish, so the caller can store the result in a template field at once. An
// empty address gives null without a request to the catalogue.
std::shared_ptr<GameObject> LoadTemplate(const std::string& address) {
  if (address.empty()) return nullptr;
  return platform::assets::Addressables::LoadAssetAsync<GameObject>(address).WaitForCompletion();
}

// Adds a page of the given type and the parts common to all sections. The object must already have
// its RectTransform, since the page's own rect is read from it as the details window parent.
template <class TPage>
std::shared_ptr<TPage> PageOn(GameObject& object) {
  auto page = object.AddComponent<TPage>();
  page->_itemsParent = UiObject("Items", &object.transform())->GetComponent<engine::RectTransform>();
  page->_detailsWindowParent = object.GetComponent<engine::RectTransform>();
  return page;
}

}  // namespace

std::shared_ptr<ShopInterfaceController> BuildShopScreen(Transform* parent) {
  // The screen object is made inactive, so nothing shows until the shop state asks for it.
  auto screenObject = UiObject("ShopScreen", parent, false);
  auto* at = &screenObject->transform();
  auto screen = screenObject->AddComponent<ShopInterfaceController>();

  // Beside the screen, not in it: the shop asks for the snapshot before it shows the screen.
  auto background = UiObject("ShopBlurredBackground", parent);
  // Both components sit on the same object, and the capturer is given the snapshot it works with.
  auto capturer = background->AddComponent<ui::UIEffectSnapshotSafeCaptureFix>();
  capturer->_snapshot = background->AddComponent<widgets::ScreenSnapshot>();
  screen->_blurredBackgroundCapturer = capturer;

  auto tabsObject = UiObject("Tabs", at);
  auto tabs = tabsObject->AddComponent<ShopTabs>();
  tabs->_tabCategoriesParent = UiObject("TabButtons", &tabsObject->transform())->GetComponent<engine::RectTransform>();
  tabs->_tabContentParent = UiObject("TabPages", &tabsObject->transform())->GetComponent<engine::RectTransform>();
  // The template is a child of the button row itself, so the row must be made and stored before
  // this call.
  tabs->_tabButtonTemplate = TabButtonTemplate(tabs->_tabCategoriesParent.get());
  screen->_tabs = tabs;

  screen->_contentBlocker = UiObject("ContentBlocker", at);
  screen->_detailsWindowParent = UiObject("DetailsWindows", at)->GetComponent<engine::RectTransform>();
  screen->_closeButton = PartOn<widgets::Button>("CloseButton", at);
  return screen;
}

// The object gets the same name as the address it is registered under. Offers and Lures have page
// types of their own with extra parts; other sections share the plain ShopTabContent.
std::shared_ptr<GameObject> MakeShopTabPageTemplate(ShopItemType section, const nlohmann::json& designerValues) {
  auto object = GameObject::CreateTemplate("ShopTab" + Orvendal::EnumToString(section));
  object->AddComponent<engine::RectTransform>();
  std::shared_ptr<ShopTabContent> page;
  if (section == ShopItemType::Offers) {
    auto offers = PageOn<OfferShopTabContent>(*object);
    // Hidden at first; OfferShopTabContent decides when to show it, once it has its items.
    auto empty = UiObject("EmptyList", &object->transform(), false);
    auto text = empty->AddComponent<widgets::Text>();
    if (designerValues.contains("_emptyListText"))
      text->SetText(platform::assets::DesignerValue<std::string>(designerValues, "_emptyListText"));
    offers->_emptyListObject = empty;
    page = offers;
  } else if (section == ShopItemType::Lures) {
    auto lures = PageOn<LureShopTabContent>(*object);
    // Without an "_adsCard" value the card is built from an empty json object instead of failing
    // on a missing key. The designer values must themselves be a json object, or value() throws.
    lures->_adsCard = BuildLureShopAdsCard(&object->transform(), designerValues.value("_adsCard", nlohmann::json::object()));
    page = lures;
  } else {
    page = PageOn<ShopTabContent>(*object);
  }
  // Set through the base pointer after the branches, because these two fields exist on every kind
  // of page. Without a tile address the field keeps its default.
  if (designerValues.contains("_itemViewTemplate"))
    page->_itemViewTemplate = LoadTemplate(platform::assets::DesignerValue<std::string>(designerValues, "_itemViewTemplate"));
  page->_detailsWindowTemplate = LoadTemplate(ShopDetailsWindowAddress(section));
  return object;
}

void RegisterShopTabPageTemplates() {
  // Boosters, for example, becomes "ShopTabBoosters". The maker runs later, when the loop variable
  // is gone, so it captures the section by value.
  for (const auto section : {ShopItemType::Boosters, ShopItemType::Packs, ShopItemType::Currencies, ShopItemType::Offers,
                             ShopItemType::Lures})
    platform::assets::Addressables::RegisterTemplate(
        "ShopTab" + Orvendal::EnumToString(section),
        [section](const nlohmann::json& values) { return MakeShopTabPageTemplate(section, values); });
}

}  // namespace game::features::shop
