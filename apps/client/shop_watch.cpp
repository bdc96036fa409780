/*
 * Prints the shop's tabs and tiles as they show and, when a visit is asked for, drives one pass
 * through the shop as a step machine. Each Update gathers a Screen from the active scene's
 * container and hands it to Print, then to Visit, which presses what the current step needs; later
 * frames show the effect. Steps run from Waiting through Opening into a loop of NextTab and InTab,
 * with InWindow, Buying and Refreshing as detours for a purchase, then Closing and Done. Step
 * limits are measured on seconds_, which advances only while Update is called.
 */
#include "apps/client/shop_watch.h"
#include "apps/client/screen_checks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/features/shop/views/lure_shop_ads_tab_item_view.h"
#include "game/features/shop/views/lure_shop_tab_content.h"
#include "game/features/shop/views/purchased_item_presenters.h"
#include "game/features/shop/views/shop_screen.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/shop_items.h"
#include "game/player_state/user_inventory.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/popup_stack.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/serializer/enum_decl.h"
#include "platform/async/outside_work.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace client {

namespace shop = game::features::shop;
namespace sm = game::state_machine;
using States = sm::FishingGameStates;
template <class T>
using Provider = Quellbay::Utils::ICrossSceneProvider<T>;

namespace {

// A prompt the game does not answer within this much prompt time ends the visit.
constexpr double kStepSeconds = 30;
// A gap between two updates adds at most this much to seconds_: ten seconds away count as 0.25, so
// a 30-second limit takes at least 120 updates to pass.
constexpr double kLongestFrame = 0.25;
// Longer than any window's closing clip.
constexpr double kWindowSeconds = 2;

// A destroyed object is not shown, whatever its flags still say (a new
// catalogue after a purchase rebuilds the tabs and their windows).

// The tiles of a page in the order they sit in its list.
std::vector<std::shared_ptr<shop::ShopItemView>> Tiles(const shop::ShopTabContent& page) {
  // Children without a ShopItemView give a null pointer, which Shown refuses, so they drop out
  // like hidden tiles. The order kept here decides which tile InTab tries first.
  std::vector<std::shared_ptr<shop::ShopItemView>> tiles;
  if (!page._itemsParent) return tiles;
  const auto& parent = *page._itemsParent;
  for (int i = 0; i < parent.childCount(); ++i)
    if (auto tile = parent.GetChild(i).gameObject().GetComponent<shop::ShopItemView>(); Shown(tile.get()))
      tiles.push_back(std::move(tile));
  return tiles;
}

// "Booster x5 / 20 coins: buy": the tile's shown texts and its buy button.
std::string TileText(const shop::ShopItemView& tile) {
  std::string text;
  for (const auto& label : tile.gameObject().GetComponentsInChildren<platform::ui::Text>(false)) {
    if (label->text().empty()) continue;
    if (!text.empty()) text += " / ";
    text += label->text();
  }
  if (!Shown(tile._buyButton.get())) return text + ": bought";
  return text + (tile._buyButton->IsInteractable() ? ": buy" : ": no buy");
}

std::string PageText(const shop::ShopTabContent& page) {
  std::string text;
  for (const auto& tile : Tiles(page)) text += (text.empty() ? "" : "; ") + TileText(*tile);
  return text.empty() ? "nothing" : text;
}

}  // namespace

// The objects of one frame; any may be missing.
struct ShopWatch::Screen {
  bool machine = false;
  // Stays Initial when the scene offers no state machine, so neither ShopShown nor the hub check
  // in Waiting can hold.
  States state = States::Initial;
  std::shared_ptr<game::fishing::FishingGameInterfaceController> hub;
  std::shared_ptr<shop::ShopInterfaceController> shop;
  std::shared_ptr<shop::ItemsListPurchasedItemPresenter> itemsList;
  std::shared_ptr<shop::CurrencyPurchasedItemPresenter> coins;
  std::shared_ptr<game::player_state::UserInventory> inventory;
  size_t popups = 0;
  bool busy = false;

  bool ShopShown() const { return state == States::Shop && Shown(shop.get()) && shop->HasData(); }
  // The first shown page in tab order, or null while none is up; InTab and InWindow take null as a
  // reason to wait.
  std::shared_ptr<shop::ShopTabContent> OpenPage() const {
    if (!shop || !shop->Tabs()) return nullptr;
    for (const auto& [section, page] : shop->Tabs()->TabsList())
      if (Shown(page.get())) return page;
    return nullptr;
  }
};

ShopWatch::ShopWatch(HeadlessPlayer& player, bool visit) : player_(player), visit_(visit) {}

bool ShopWatch::Update() {
  if (player_.Exit()) return false;
  // Only the frames this watch sees count toward a step's time: while
  // another flow acts (a chest opening after a purchase), it is not asked.
  const double now = clock_.Tick();
  if (lastSeen_) seconds_ += std::min(now - *lastSeen_, kLongestFrame);
  lastSeen_ = now;
  auto* scene = platform::engine::SceneContextComponent::Active();
  if (!scene || !scene->HasRun() || !scene->Container()) return false;
  auto& c = *scene->Container();
  Screen screen;
  if (const auto provider = c.TryResolve<Provider<sm::FishingGameStateMachine>>()) {
    if (const auto machine = provider->Instance()) {
      screen.machine = true;
      screen.state = machine->State();
    }
  }
  if (const auto provider = c.TryResolve<Provider<game::fishing::FishingGameInterfaceController>>())
    screen.hub = provider->Instance();
  screen.shop = c.TryResolve<shop::ShopInterfaceController>();
  screen.itemsList = c.TryResolve<shop::ItemsListPurchasedItemPresenter>();
  screen.coins = c.TryResolve<shop::CurrencyPurchasedItemPresenter>();
  screen.inventory = c.TryResolve<game::player_state::UserInventory>();
  if (const auto stack = c.TryResolve<game::ui::IPopupStackManager>()) screen.popups = stack->Popups().size();
  const auto lock = c.TryResolve<game::ui::InputLockController>();
  screen.busy = platform::async::OutsideWork::UnderWay() || (lock && lock->IsActive());
  Print(screen);
  return visit_ && Visit(screen);
}

void ShopWatch::Print(const Screen& screen) {
  if (!screen.ShopShown()) {
    // Only leaving the shop state forgets what was printed. A screen hidden for a while with the
    // state still Shop keeps the memory, so its return does not repeat the same lines.
    if (screen.state != States::Shop) {
      printed_.clear();
      tabsPrinted_ = false;
    }
    return;
  }
  const auto& tabs = *screen.shop->Tabs();
  if (!tabsPrinted_) {
    std::string names;
    for (const auto& [button, section] : tabs.Buttons()) names += (names.empty() ? "" : ", ") + Orvendal::EnumToString(section);
    player_.Line("shop: " + names);
    tabsPrinted_ = true;
  }
  for (const auto& [section, page] : tabs.TabsList()) {
    if (!Shown(page.get())) continue;
    std::string line = "shop tab " + Orvendal::EnumToString(section) + ": " + PageText(*page);
    // The set holds whole lines, so a page prints again once a tile's text changes, say from "buy"
    // to "bought", and stays quiet while nothing does.
    if (printed_.insert(line).second) player_.Line(line);
  }
}

void ShopWatch::Advance(Step next) {
  step_ = next;
  // Restarts the time limit, so each step gets its own kStepSeconds, also on a return to NextTab.
  stepSince_ = seconds_;
}

// Runs the current step once and tells whether the next cast must wait. A step whose condition is
// not met yet returns true and is tried again next frame; false comes while the hub is not ready,
// after a timeout and once the visit is done.
bool ShopWatch::Visit(const Screen& s) {
  if (step_ == Step::Done) return false;
  // Waiting is left out because it has its own limit, counted from the first ready hub.
  if (step_ != Step::Waiting && seconds_ - stepSince_ > kStepSeconds) {
    // Indexed by the value of Step, so the names must keep the enum's order.
    static constexpr const char* kSteps[] = {"Waiting", "Opening", "NextTab", "InTab", "InWindow",
                                             "Buying",  "Refreshing", "Closing", "Done"};
    player_.Line(std::string("shop visit stuck in ") + kSteps[static_cast<int>(step_)] + " (state " +
                 sm::ToString(s.state) + ", shown " + (s.ShopShown() ? "yes" : "no") + ", busy " +
                 (s.busy ? "yes" : "no") + ", blocked " + (s.shop && Shown(s.shop->_contentBlocker.get()) ? "yes" : "no") +
                 ", window " + (Shown(window_.lock().get()) ? "shown" : "hidden") + ", presenters " +
                 (Shown(s.itemsList.get()) || Shown(s.coins.get()) ? "shown" : "hidden") + ")");
    if (s.shop && s.shop->_closeButton) s.shop->_closeButton->Click();
    Advance(Step::Done);
    return false;
  }
  const auto page = s.OpenPage();
  switch (step_) {
    case Step::Waiting:
      // From the hub after the first round; the next round, or the run's
      // end, waits until the hub lets the shop open.
      // A hub whose shop button is not offered yet is left to the rounds.
      if (player_.Played() < 1 || s.state != States::ReadyToFishing || !s.hub || !Live(s.hub->_shopButton.get()))
        return false;
      // Set at the first frame the hub could open the shop and not cleared, so popups and busy
      // frames after it count toward the limit.
      if (!waitingSince_) waitingSince_ = seconds_;
      if (seconds_ - *waitingSince_ > kStepSeconds) {
        player_.Line("shop visit stuck: the hub never settled");
        Advance(Step::Done);
        return false;
      }
      if (s.popups > 0 || s.busy) return true;
      s.hub->_shopButton->Click();
      Advance(Step::Opening);
      return true;
    case Step::Opening:
      if (s.ShopShown() && !s.busy && !Shown(s.shop->_contentBlocker.get())) {
        tab_ = 0;
        Advance(Step::NextTab);
      }
      return true;
    case Step::NextTab: {
      if (!s.ShopShown() || s.busy || s.popups > 0) return true;
      const auto& buttons = s.shop->Tabs()->Buttons();
      // An index past the last button ends the tour: with three tabs, 0 to 2 are visited and 3
      // closes the shop.
      if (tab_ >= buttons.size()) {
        player_.Line("shop: close");
        s.shop->_closeButton->Click();
        Advance(Step::Closing);
        return true;
      }
      if (buttons[tab_].first->_button) buttons[tab_].first->_button->Click();
      Advance(Step::InTab);
      return true;
    }
    case Step::InTab: {
      if (!page || s.busy || s.popups > 0) return true;
      // At most one tile is bought per tab: the first that passes opens its details window, and
      // each way from there back to NextTab raises tab_ first. A tab without such a tile is passed
      // over.
      for (const auto& tile : Tiles(*page)) {
        if (!Live(tile->_buyButton.get()) || !tile->Model() || tile->Model()->IsPurchased()) continue;
        tile->_buyButton->Click();
        Advance(Step::InWindow);
        return true;
      }
      ++tab_;
      Advance(Step::NextTab);
      return true;
    }
    case Step::InWindow: {
      const auto window = page ? page->DetailsWindow() : nullptr;
      if (!window || !Shown(window.get())) return true;
      if (Live(window->_buyButton.get())) {
        const auto& section = s.shop->Tabs()->Buttons().at(tab_).second;
        player_.Line("shop: buy " + Orvendal::EnumToString(section) + " " + std::to_string(window->Model()->Id) + " " +
                     window->Model()->Name);
        // Kept before the click, as a purchase may rebuild the tabs. The pointer is weak, so a
        // window destroyed by the rebuild counts as closed in Buying.
        window_ = window;
        window->_buyButton->Click();
        Advance(Step::Buying);
      } else {
        window->Close();
        ++tab_;
        Advance(Step::NextTab);
      }
      return true;
    }
    case Step::Buying: {
      // The claim is pressed without leaving the step; the presenter must then go away before the
      // purchase counts as settled. The coins presenter gets no press here and is waited out.
      if (s.itemsList && Shown(s.itemsList.get()) && Live(s.itemsList->_claimButton.get())) {
        s.itemsList->_claimButton->Click();
        return true;
      }
      // The window bought from, not the page shown: a chest's opening may
      // come and go between the purchase and this frame.
      const auto window = window_.lock();
      const bool settled = s.ShopShown() && !s.busy && !Shown(s.shop->_contentBlocker.get()) &&
                           !Shown(s.itemsList.get()) && !Shown(s.coins.get());
      if (!settled) return true;
      if (window && Shown(window.get())) {
        // A window still open once everything else has settled is closed as
        // a player would close it, and said so.
        if (!windowOpenSince_) windowOpenSince_ = seconds_;
        // The timer starts on the first settled frame that still shows the window, so one that
        // closes within two seconds goes without a remark.
        if (seconds_ - *windowOpenSince_ < kWindowSeconds) return true;
        player_.Line("shop: the details window stayed open after the purchase; closed");
        window->Close();
      }
      windowOpenSince_.reset();
      if (s.inventory) {
        using ItemType = ::Common::Base::Types::Enums::ItemType;
        player_.Line("shop: wallet " + std::to_string(s.inventory->GetInventoryAmount(ItemType::Currency, 1)) + " soft, " +
                     std::to_string(s.inventory->GetInventoryAmount(ItemType::Currency, 2)) + " hard");
      }
      const auto lures = std::dynamic_pointer_cast<shop::LureShopTabContent>(page);
      // On a tab of another kind the cast gives null and this is skipped. refreshed_ keeps it to
      // one refresh per visit.
      if (lures && !refreshed_ && lures->_adsCard && Live(lures->_adsCard->_refreshButton.get())) {
        refreshed_ = true;
        player_.Line("shop: refresh the lure offers");
        lures->_adsCard->_refreshButton->Click();
        Advance(Step::Refreshing);
        return true;
      }
      ++tab_;
      Advance(Step::NextTab);
      return true;
    }
    case Step::Refreshing:
      // tab_ was left alone when the refresh was pressed and is raised only after it has ended;
      // the tour then goes on without buying from the new offers.
      if (s.busy || !s.ShopShown()) return true;
      ++tab_;
      Advance(Step::NextTab);
      return true;
    case Step::Closing:
      // The close button's click is only a request, so the next cast is held until the state has
      // left Shop.
      if (s.state == States::Shop) return true;
      Advance(Step::Done);
      return false;
    case Step::Done:
      return false;
  }
  return false;
}

}  // namespace client
