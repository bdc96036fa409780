/*
 * Builds in code the object trees of the shop's details windows and of the item list and currency
 * presenters, and registers them as templates under their asset addresses.
 * RegisterShopDetailsTemplates ties each address to a function that receives the designer's values
 * and returns a root object. The window builders share LayOutBaseWindow for the common parts and
 * then add their own below the body it returns. Builders fill the public layout fields of the
 * views, which the views' own code later reads, so a new field there needs a part here.
 */
#include "game/features/shop/views/shop_details_layouts.h"

#include <nlohmann/json.hpp>

#include "game/features/chests/views/layout_parts.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/features/shop/views/purchased_item_presenters.h"
#include "game/features/shop/views/shop_details_windows.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/chest_contents/chest_contents_views.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::shop {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using chests::layout::PartOn;
using chests::layout::TunedValue;
using chests::layout::UiObject;
using engine::GameObject;
using engine::Transform;

// Clip lengths used when the designer's values do not give one.
constexpr float DefaultCloseClipLength = 0.3f;
constexpr float DefaultShowClipLength = 0.3f;
constexpr float DefaultHideClipLength = 0.3f;

// Makes a button with an image and a child text. The text is handed out through label when the
// caller passes one, as the buy button does to get at its price; otherwise it stays reachable only
// through the tree.
std::shared_ptr<widgets::Button> LabelledButton(const std::string& name, Transform* parent,
                                                std::shared_ptr<widgets::Text>* label = nullptr) {
  auto button = PartOn<widgets::Button>(name, parent);
  button->gameObject().AddComponent<widgets::Image>();
  auto text = PartOn<widgets::Text>("Label", &button->transform());
  if (label) *label = std::move(text);
  return button;
}

std::shared_ptr<GameObject> TemplateRoot(const std::string& name) {
  auto root = GameObject::CreateTemplate(name);
  root->AddComponent<engine::RectTransform>();
  return root;
}

// Gives the named object inside values, or an empty object when values is not an object, the key
// is absent or its value is of another kind, so callers can look up keys without checks. The empty
// object is static because a reference is returned; a section that is found points into values and
// must not outlive it.
const nlohmann::json& Section(const nlohmann::json& values, const char* key) {
  static const nlohmann::json none = nlohmann::json::object();
  if (!values.is_object()) return none;
  const auto found = values.find(key);
  return found != values.end() && found->is_object() ? *found : none;
}

// The base window's parts: a background, the window with its close button,
// and the buy button (its label shows the price) beside the plus button.
// Gives the window's own object, where the kind's parts go.
Transform* LayOutBaseWindow(ShopDetailsWindow& window, std::shared_ptr<widgets::Text>* priceText) {
  auto* at = &window.gameObject().transform();
  // Made before the window, so that it lies behind it.
  PartOn<widgets::Image>("Background", at);
  auto* body = &UiObject("Window", at)->transform();
  window._closeButton = LabelledButton("CloseButton", body);
  window._buyButton = LabelledButton("BuyButton", body, priceText);
  window._plusButton = LabelledButton("PlusButton", body);
  // Starts switched off, so a window that offers the plus button has to switch it on itself.
  window._plusButton->gameObject().SetActive(false);
  return body;
}

// Takes no designer values, as nothing in this window is tuned.
void LayOutBoosterWindow(GameObject& root) {
  auto window = root.AddComponent<BoosterDetailsWindow>();
  auto* body = LayOutBaseWindow(*window, &window->_priceText);
  window->_nameText = PartOn<widgets::Text>("Name", body);
  window->_thumbnail = PartOn<widgets::Image>("Thumbnail", body);
  window->_amountText = PartOn<widgets::Text>("Amount", body);
  window->_descriptionText = PartOn<widgets::Text>("Description", body);
}

void LayOutLureWindow(GameObject& root, const nlohmann::json& values) {
  auto window = root.AddComponent<LureDetailsWindow>();
  auto* body = LayOutBaseWindow(*window, &window->_priceText);
  auto card = UiObject("LureCard", body);
  // The card view stands in the place of the separate name and thumbnail that the other windows
  // have.
  window->_cardView = ui::BuildLureCardView(*card);
  window->_amountText = PartOn<widgets::Text>("Amount", body);
  window->_closeDelay = TunedValue(values, "_closeDelay", LureDetailsWindow::DefaultCloseDelay);
}

void LayOutPurchaseWindow(GameObject& root, const nlohmann::json& values) {
  auto window = root.AddComponent<PurchaseDetailsWindow>();
  auto* body = LayOutBaseWindow(*window, &window->_priceText);
  window->_nameText = PartOn<widgets::Text>("Name", body);
  window->_thumbnail = PartOn<widgets::Image>("Thumbnail", body);
  window->_amountText = PartOn<widgets::Text>("Amount", body);
  // Over the amount's currency icon, where the bought coins start.
  window->_iconPoint = engine::SharedOf(UiObject("IconPoint", &window->_amountText->transform())->transform());
  // An absent value falls back to the window's own default, so that default is kept in one place.
  window->_closeDelay = TunedValue(values, "_closeDelay", PurchaseDetailsWindow::DefaultCloseDelay);
}

void LayOutOfferPackWindow(GameObject& root, const nlohmann::json& values) {
  auto window = root.AddComponent<OfferPackDetailsWindow>();
  window->_animator = root.AddComponent<widgets::Animator>();
  window->_animator->AddState("Shown");
  const float closeClipLength = TunedValue(values, "_closeClipLength", DefaultCloseClipLength);
  // A length of zero or less leaves out both the clip and its transition, so the close trigger
  // then leads nowhere and no closing animation plays.
  if (closeClipLength > 0) {
    widgets::Animator::Clip close;
    close.length = closeClipLength;
    // The state name and the trigger come from the window's constants. The transition below must
    // name the same state as this clip, or the trigger would not reach it.
    window->_animator->SetClip(OfferPackDetailsWindow::ClosingAnimationName, close);
    window->_animator->AddTransition("Shown", OfferPackDetailsWindow::ClosingAnimationName,
                                     OfferPackDetailsWindow::AnimationTriggerClose);
  }
  auto* body = LayOutBaseWindow(*window, &window->_priceText);
  window->_nameText = PartOn<widgets::Text>("Name", body);
  window->_thumbnail = PartOn<widgets::Image>("Thumbnail", body);
  window->_discountRoot = UiObject("Discount", body, false);
  window->_discountText = PartOn<widgets::Text>("Text", &window->_discountRoot->transform());
  window->_timerRoot = UiObject("Timer", body, false);
  // The timer view sits below its root, so switching the root hides the countdown together with
  // anything else placed there.
  window->_offerTimer = PartOn<OfferTrackingTimer>("OfferTimer", &window->_timerRoot->transform());
  // The timer skips its update while this text is not set, so without this line it would count and
  // show nothing.
  window->_offerTimer->_timerText = PartOn<widgets::Text>("Text", &window->_offerTimer->transform());
  // Regular and chest contents are two separate roots in the same body, so the window can switch
  // between them as a whole.
  window->_regularContentRoot = UiObject("RegularContent", body);
  window->_descriptionText = PartOn<widgets::Text>("Description", &window->_regularContentRoot->transform());
  window->_chestContentRoot = UiObject("ChestContent", body, false);
  // Without a section for the chest contents the layout is read from an empty object.
  window->_chestContents = ui::BuildShopChestContents(&window->_chestContentRoot->transform(),
                                                      ui::ShopChestContentsLayout::FromJson(Section(values, "_chestContents")));
}

// A coin mover whose coins start at its own place and fly on the designer's timing.
std::shared_ptr<ui::VisualItemMover> CoinMover(const std::string& name, Transform* parent, const nlohmann::json& values) {
  auto mover = PartOn<ui::VisualItemMover>(name, parent);
  // The coins start at the mover's own transform unless a flight is given another origin, as the
  // currency presenter does with the details window's icon.
  mover->_origin = engine::SharedOf(mover->transform());
  // Outside the layout: copies share the one coin template.
  auto coin = GameObject::CreateTemplate(name + "Coin");
  coin->AddComponent<engine::RectTransform>();
  coin->AddComponent<widgets::Image>();
  mover->_animatedCoinTemplate = coin;
  // Read only when present, so that the mover's own default stays otherwise. The tuned values
  // below do the same by passing the current field as the fallback.
  if (values.contains("_maxAmount")) mover->_maxAmount = platform::assets::DesignerValue<int32_t>(values, "_maxAmount");
  // Has to follow the line above, or the amount would keep the default while the maximum came from
  // the designer.
  mover->_amount = mover->_maxAmount;
  mover->_minAnimDuration = TunedValue(values, "_minAnimDuration", mover->_minAnimDuration);
  mover->_maxAnimDuration = TunedValue(values, "_maxAnimDuration", mover->_maxAnimDuration);
  mover->_delayItemMove = TunedValue(values, "_delayItemMove", mover->_delayItemMove);
  mover->_spread = TunedValue(values, "_spread", mover->_spread);
  mover->_audioObjectId = "None";
  // The three curves give a plain flight: the size stays at 1, the pace is linear, so half the
  // time covers half the way, and there is no sideways offset.
  mover->_itemSizeCurve = engine::AnimationCurve::Constant(0, 1, 1);
  mover->_itemMovementPaceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  mover->_itemLeftRightMovementOffsetCurve = engine::AnimationCurve::Constant(0, 1, 0);
  return mover;
}

}  // namespace

// Offers and packs share one window and so one address. A section without a details window gives
// an empty string. The cases must match those of MakeShopDetailsWindowTemplate, which gives null
// for the same sections.
std::string ShopDetailsWindowAddress(ShopItemType section) {
  const std::string folder = "Assets/UI/Prefabs/Shop/DetailsWindows/";
  switch (section) {
    case ShopItemType::Boosters: return folder + "BoosterDetailsWindow/BoosterDetailsWindow.prefab";
    case ShopItemType::Lures: return folder + "LureDetailsWindow/LureDetailsWindow.prefab";
    case ShopItemType::Currencies: return folder + "PurchaseDetailsWindow/PurchaseDetailsWindow.prefab";
    case ShopItemType::Offers:
    case ShopItemType::Packs: return folder + "OfferPackDetailsWindow/ShopOfferPackDetailsWindow.prefab";
    default: return {};
  }
}

// Builds the window of a section, or gives null for a section that has none. Offers and packs get
// the same layout.
std::shared_ptr<GameObject> MakeShopDetailsWindowTemplate(ShopItemType section, const nlohmann::json& values) {
  std::shared_ptr<GameObject> root;
  switch (section) {
    case ShopItemType::Boosters:
      root = TemplateRoot("BoosterDetailsWindow");
      LayOutBoosterWindow(*root);
      break;
    case ShopItemType::Lures:
      root = TemplateRoot("LureDetailsWindow");
      LayOutLureWindow(*root, values);
      break;
    case ShopItemType::Currencies:
      root = TemplateRoot("PurchaseDetailsWindow");
      LayOutPurchaseWindow(*root, values);
      break;
    case ShopItemType::Offers:
    case ShopItemType::Packs:
      root = TemplateRoot("OfferPackDetailsWindow");
      LayOutOfferPackWindow(*root, values);
      break;
    default: return nullptr;
  }
  // Handed back inactive, so whoever uses the window has to activate it.
  root->SetActive(false);
  return root;
}

std::shared_ptr<GameObject> MakeOfferPackDetailsOverlayTemplate(const nlohmann::json& designerValues) {
  auto root = MakeShopDetailsWindowTemplate(ShopItemType::Offers, designerValues);
  // The installer sits on the window's own root and is pointed at the window there. The root needs
  // no null check, because the offers section always has a layout.
  root->AddComponent<OfferPackDetailsInstaller>()->_offerPackDetailsWindow = root->GetComponent<OfferPackDetailsWindow>();
  return root;
}

// Builds the item list with an animator of four states: Hidden, the Show clip, Shown and the Hide
// clip, which returns to Hidden. The presenter's triggers also serve as the names of the two
// clips, so changing either constant renames both.
std::shared_ptr<ItemsListPurchasedItemPresenter> BuildItemsListPurchasedItemPresenter(Transform* parent,
                                                                                      const nlohmann::json& values) {
  auto root = UiObject("ItemsListPurchasedItemPresenter", parent, false);
  auto* at = &root->transform();
  auto presenter = root->AddComponent<ItemsListPurchasedItemPresenter>();
  presenter->_animator = root->AddComponent<widgets::Animator>();
  auto& animator = *presenter->_animator;
  animator.AddState("Hidden");
  widgets::Animator::Clip show;
  show.length = TunedValue(values, "_showClipLength", DefaultShowClipLength);
  show.next = "Shown";
  animator.SetClip(ItemsListPurchasedItemPresenter::ShowTrigger, show);
  animator.AddState("Shown");
  widgets::Animator::Clip hide;
  hide.length = TunedValue(values, "_hideClipLength", DefaultHideClipLength);
  // Placed at the very end of the clip, at 0.3 for the default length. This event is what makes
  // the presenter hide itself; the claim button only sets the trigger.
  hide.events.push_back({hide.length, std::string(ItemsListPurchasedItemPresenter::HideAnimationFinishedEvent)});
  hide.next = "Hidden";
  animator.SetClip(ItemsListPurchasedItemPresenter::HideTrigger, hide);
  // The show trigger is accepted only from Hidden, so a purchase that arrives while the list is up
  // refreshes the cards without replaying the clip.
  animator.AddTransition("Hidden", ItemsListPurchasedItemPresenter::ShowTrigger, ItemsListPurchasedItemPresenter::ShowTrigger);
  // Hiding is also allowed during the show clip, so a quick tap on the claim button takes effect.
  // The literal has to stay equal to ShowTrigger, which names that clip.
  for (const char* from : {"Shown", "Show"})
    animator.AddTransition(from, ItemsListPurchasedItemPresenter::HideTrigger, ItemsListPurchasedItemPresenter::HideTrigger);
  PartOn<widgets::Image>("Background", at);
  presenter->_itemsParent = engine::SharedOf(UiObject("Items", at)->transform());
  presenter->_claimButton = LabelledButton("ClaimButton", at);
  return presenter;
}

std::shared_ptr<CurrencyPurchasedItemPresenter> BuildCurrencyPurchasedItemPresenter(Transform* parent,
                                                                                    const nlohmann::json& values) {
  auto root = UiObject("CurrencyPurchasedItemPresenter", parent, false);
  auto* at = &root->transform();
  auto presenter = root->AddComponent<CurrencyPurchasedItemPresenter>();
  presenter->_softCurrencyMover = CoinMover("SoftCurrencyMover", at, Section(values, "_softCurrencyMover"));
  presenter->_hardCurrencyMover = CoinMover("HardCurrencyMover", at, Section(values, "_hardCurrencyMover"));
  // One target serves both movers, and the presenter moves it to the right currency icon before a
  // flight.
  presenter->_moversTarget = engine::SharedOf(UiObject("MoversTarget", at)->transform());
  // Last, so that it covers everything else.
  presenter->_screenBlocker = UiObject("ScreenBlocker", at, false);
  presenter->_screenBlocker->AddComponent<widgets::Image>();
  return presenter;
}

void RegisterShopDetailsTemplates() {
  // Offers are left out because they share the address of packs, which is registered here. A new
  // section needs an entry in this list as well as a case in both switches above.
  for (const ShopItemType section : {ShopItemType::Boosters, ShopItemType::Lures, ShopItemType::Currencies, ShopItemType::Packs}) {
    platform::assets::Addressables::RegisterTemplate(
        ShopDetailsWindowAddress(section),
        [section](const nlohmann::json& values) { return MakeShopDetailsWindowTemplate(section, values); });
  }
  // The offer window gets a second address for the variant that carries its installer.
  platform::assets::Addressables::RegisterTemplate(OfferPackDetailsOverlayAddress, MakeOfferPackDetailsOverlayTemplate);
  platform::assets::Addressables::RegisterTemplate(ItemsListPurchasedItemPresenterAddress, [](const nlohmann::json& values) {
    // The builder needs a parent, so the presenter becomes a child of this root. Users have to
    // look for it below the root, not on it.
    auto root = TemplateRoot("ItemsListPurchasedItemPresenterLayout");
    BuildItemsListPurchasedItemPresenter(&root->transform(), values);
    return root;
  });
  // Wrapped in a root in the same way as the item list, with the presenter kept by the tree once
  // the returned pointer is dropped.
  platform::assets::Addressables::RegisterTemplate(CurrencyPurchasedItemPresenterAddress, [](const nlohmann::json& values) {
    auto root = TemplateRoot("CurrencyPurchasedItemPresenterLayout");
    BuildCurrencyPurchasedItemPresenter(&root->transform(), values);
    return root;
  });
}

}  // namespace game::features::shop
