/*
 * Reads the live game objects into a plain sight once per frame, lets the policy decide, and
 * carries the decision out on the same objects. Update gathers them into a Screen from the active
 * scene's container, Read turns that into a sight, and Carry presses the button or card the
 * decision names. The Screen holds shared pointers for the whole frame, so what was read is still
 * there when it is pressed. A subscription to the fishing machine counts casts, and that count
 * tells the policy when a new stay in the hub begins.
 */
#include "apps/client/cards_menu_watch.h"
#include "apps/client/screen_checks.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/features/cards/lure_card_sets.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/lures_menu_view.h"
#include "game/features/cards_menu/rods/rod_parameters_view.h"
#include "game/features/cards_menu/rods/rods_root_view.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/startup/project_template.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/popup_stack.h"
#include "game/ui/screens_model.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/serializer/enum_decl.h"
#include "platform/async/outside_work.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/ui/widgets.h"

namespace client {

namespace cm = game::features::cards_menu;
namespace fc = game::features::cards;
namespace ps = game::player_state;
namespace sm = game::state_machine;
using States = sm::FishingGameStates;
using ps::RodParameterType;
using ItemType = ::Common::Base::Types::Enums::ItemType;
template <class T>
using Provider = Quellbay::Utils::ICrossSceneProvider<T>;

namespace {

// The rows of the parts panel, top to bottom, with the part kind each sets.
struct PartRow {
  RodParameterType Parameter;
  ItemType Kind;
};
// The order is shared: Read adds one part per row in this order, and Carry uses the decision's
// index to look up the same row. Reordering is harmless only while both go through this table.
constexpr PartRow kPartRows[] = {{RodParameterType::Power, ItemType::PoleRodPart},
                                 {RodParameterType::Speed, ItemType::ReelRodPart},
                                 {RodParameterType::BoosterBonus, ItemType::HandleRodPart},
                                 {RodParameterType::Combo, ItemType::LineRodPart}};

// "reel" for ReelRodPart: the kind's name without its family, lower case.
std::string PartName(ItemType kind) {
  std::string name = Orvendal::EnumToString(kind);
  // Everything from "RodPart" on is cut, so PoleRodPart becomes "pole"; a name without it is kept
  // whole, in lower case.
  if (const auto at = name.find("RodPart"); at != std::string::npos) name.erase(at);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}


}  // namespace

// The objects of one frame; any may be missing.
struct CardsMenuWatch::Screen {
  // The defaults stand for things not found: without a machine or a screen layer, Read does not
  // report the hub as up.
  States state = States::Initial;
  bool machine = false;
  game::ui::ScreenPageType page = game::ui::ScreenPageType::None;
  std::shared_ptr<game::fishing::FishingGameInterfaceController> hub;
  std::shared_ptr<ps::TutorialStateModel> tutorial;
  std::shared_ptr<ps::ICardsUpgradeSystem> upgrades;
  std::shared_ptr<fc::LocationLureCardsData> areaLures;
  std::shared_ptr<ps::IEquippedRodCardsData> equippedRod;
  std::shared_ptr<fc::UpgradeableRodsData> upgradeableRods;
  std::shared_ptr<game::ui::InputLockController> lock;
  std::vector<std::shared_ptr<game::ui::IPopup>> popups;
  // The menu's popups, when one is the top of the stack.
  std::shared_ptr<cm::LuresMenuView> lures;
  std::shared_ptr<cm::RodsRootView> rods;
  std::shared_ptr<cm::RodParametersView> parts;
  std::shared_ptr<cm::ILureMenuData> lureData;
  std::shared_ptr<cm::RodsMenuVData> rodsData;
};

CardsMenuWatch::CardsMenuWatch(HeadlessPlayer& player, HubFlowCounts& counts) : player_(player), policy_(player, counts) {}

CardsMenuWatch::~CardsMenuWatch() {
  // The callback captures this, so the subscription has to end before the watch does.
  if (transitions_) transitions_->Dispose();
}

bool CardsMenuWatch::Update() {
  if (player_.Exit()) return false;
  const auto project = game::startup::BuiltProjectContainer();
  if (!project) return false;
  // Ticked before the scene checks, so the clock is also ticked in frames where no scene is ready.
  promptClock_.Tick();

  Screen screen;
  auto* scene = platform::engine::SceneContextComponent::Active();
  // A scene whose context has not run yet is treated like no scene: the flow does nothing and does
  // not hold the cast.
  if (!scene || !scene->HasRun() || !scene->Container()) return false;
  auto& c = *scene->Container();
  if (const auto provider = c.TryResolve<Provider<sm::FishingGameStateMachine>>()) {
    if (const auto machine = provider->Instance()) {
      screen.machine = true;
      screen.state = machine->State();
      // A different machine object means the old subscription no longer serves. It is disposed and
      // replaced, while casts_ runs on, so the visit number never falls back to an earlier value.
      if (watched_.lock() != machine) {
        if (transitions_) transitions_->Dispose();
        watched_ = machine;
        // Only entering StartCast counts, so moving between the hub's other states does not begin
        // a new visit.
        transitions_ = machine->OnTransitionHappen.Add([this](const auto& t) {
          if (t.Destination == States::StartCast) ++casts_;
        });
      }
    }
  }
  if (const auto provider = c.TryResolve<Provider<game::fishing::FishingGameInterfaceController>>())
    screen.hub = provider->Instance();
  if (const auto layer = c.TryResolve<game::ui::IScreenDataLayer>()) screen.page = layer->ActivePageType().Value();
  screen.tutorial = c.TryResolve<ps::TutorialStateModel>();
  screen.upgrades = c.TryResolve<ps::ICardsUpgradeSystem>();
  screen.areaLures = c.TryResolve<fc::LocationLureCardsData>();
  screen.equippedRod = c.TryResolve<ps::IEquippedRodCardsData>();
  screen.upgradeableRods = c.TryResolve<fc::UpgradeableRodsData>();
  screen.lock = c.TryResolve<game::ui::InputLockController>();
  if (const auto stack = c.TryResolve<game::ui::IPopupStackManager>()) screen.popups = stack->Popups();
  if (!screen.popups.empty()) {
    // The last popup is the top one. If something else lies over the menu, both casts give null
    // and Read reports the menu as busy.
    const auto& top = screen.popups.back();
    screen.lures = std::dynamic_pointer_cast<cm::LuresMenuView>(top);
    screen.rods = std::dynamic_pointer_cast<cm::RodsRootView>(top);
    if (screen.rods) screen.parts = game::ui::MvpdStaticExtensions::TryGetSubView<cm::RodParametersView>(top);
  }
  // Looked up only on the menu page; elsewhere both stay null, and the area's lures and the
  // equipped rod are read instead.
  if (screen.page == game::ui::ScreenPageType::CardsMenu) {
    screen.lureData = c.TryResolve<cm::ILureMenuData>();
    screen.rodsData = c.TryResolve<cm::RodsMenuVData>();
  }
  return Watch(screen);
}

CardsMenuSight CardsMenuWatch::Read(const Screen& s) {
  CardsMenuSight sight;
  sight.Visit = casts_;
  const bool menuPage = s.page == game::ui::ScreenPageType::CardsMenu;
  // Both states are accepted because the page check below decides what is really in front. A
  // CardsMenu page in any other state is not the hub.
  const bool hubState = s.machine && (s.state == States::ReadyToFishing || s.state == States::Screen);
  // On the main page the menu's moment is the bare hub: a popup over it is
  // some other flow's.
  sight.InHub = hubState && (menuPage || (s.page == game::ui::ScreenPageType::MainGame && s.popups.empty()));
  if (s.hub && s.hub->_luresButton) {
    // The owner is checked first, since gameObject() is used only on a button that still has one.
    sight.HubButtonShown = s.hub->_luresButton->HasOwner() && s.hub->_luresButton->gameObject().activeInHierarchy();
    sight.HubButtonInteractable = s.hub->_luresButton->IsInteractable();
  }
  sight.LureUpgradeTutorialCompleted = s.tutorial && s.tutorial->LureUpgradeTutorialCompleted().Value();
  // The base value for each page; the open tabs add their own animations and locks to it and never
  // clear it.
  sight.Busy = platform::async::OutsideWork::UnderWay() || (s.lock && s.lock->IsActive());

  // Affordability is asked of the upgrade system for each record; without that system no lure can
  // be wanted.
  const auto lureOf = [&](const ps::LureCardData& lure) {
    return LureSight{lure.LocationId, lure.ItemId, lure.IntLevel, s.upgrades && s.upgrades->CanPurchaseUpgrade(lure)};
  };
  const auto partsOf = [&](const ps::RodCardData& rod, const cm::RodParametersView* rows) {
    // No row is skipped, even when a part has no next upgrade, so a part's position always equals
    // its row in the table.
    for (const auto& row : kPartRows) {
      RodPartSight part;
      part.RodId = rod.ItemId;
      part.Part = PartName(row.Kind);
      part.Level = rod.LevelOf(row.Parameter);
      // With no next upgrade there is nothing to pay for, and Affordable keeps its default of
      // false.
      if (const auto next = rod.GetNextUpgrade(row.Parameter); next && s.upgradeableRods)
        part.Affordable = s.upgradeableRods->CanPurchaseRodPartUpgrade(&ps::PartData(*next));
      // The hub and the lures tab pass no rows, which leaves ButtonLive false. The policy looks at
      // that flag only on the rods tab, after switching there.
      if (rows) {
        const auto view = rows->GetRodParameterView(row.Parameter);
        part.ButtonLive = view && Live(view->UpgradeButton().get());
      }
      sight.RodParts.push_back(std::move(part));
    }
  };

  // Outside the rods tab, the parts of the rod it opens on.
  const auto equippedParts = [&] {
    if (s.equippedRod)
      if (const auto rod = s.equippedRod->EquippedRod().Value()) partsOf(*rod, nullptr);
  };
  // Off the menu page the tab stays None, which the policy takes as the menu being closed.
  if (!menuPage) {
    if (s.areaLures)
      for (const auto& [id, lure] : s.areaLures->CurrentLocationLures().ToVector())
        if (lure) sight.Lures.push_back(lureOf(*lure));
    equippedParts();
    return sight;
  }

  // The page is up: until one of its tabs is the top popup and settled, the
  // menu is still on its way.
  if (s.lures && s.lures->HasOwner() && s.lures->gameObject().activeInHierarchy()) {
    sight.Tab = CardsMenuTab::Lures;
    const auto& view = *s.lures;
    const auto& cards = view.LureCards();
    for (const auto& card : cards) {
      if (!card) continue;
      // The data's record is the newest; the carousel's may lag behind it.
      ps::LureCardPtr record = card;
      // Levels and prices come from the newer record when the data has one for the same id, so a
      // finished upgrade is noticed even if the card still shows the old level.
      if (s.lureData)
        if (const auto* found = s.lureData->LureCards().Find(card->ItemId); found && *found) record = *found;
      sight.Lures.push_back(lureOf(*record));
    }
    // Without the data, or without a card for the selected id, SelectedLure stays at -1.
    if (s.lureData)
      for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] && cards[i]->ItemId == s.lureData->SelectedLureId().Value()) sight.SelectedLure = static_cast<int>(i);
    sight.LureUpgradeLive = Live(view.UpgradeButton.get());
    sight.RodsToggleLive = Live(view._rodsToggle.get());
    sight.CloseLive = Live(view._closeButton.get());
    const auto& list = view.LureCardListView;
    // A moving list or a locked button would make a press land on the wrong card or be lost, so
    // any of these holds the policy back. An empty carousel counts as still loading.
    sight.Busy = sight.Busy || view.IsAnimating() || view.ButtonsLocked() || cards.empty() ||
                 (list && (list->IsScrolling() || list->IsSnapping() || list->IsTapScrolling()));
    equippedParts();
  } else if (s.rods && s.rods->HasOwner() && s.rods->gameObject().activeInHierarchy()) {
    sight.Tab = CardsMenuTab::Rods;
    sight.CloseLive = Live(s.rods->_closeButton.get());
    // The rod shown in the tab, which need not be the equipped one.
    const auto rod = s.rodsData ? s.rodsData->SelectedItemData().Value() : nullptr;
    if (rod) partsOf(*rod, s.parts.get());
    // A missing rod or parts view counts as busy, so the policy waits instead of finding no parts
    // and closing the menu. The order also keeps parts from being used when null.
    sight.Busy = sight.Busy || s.rods->IsAnimating() || !rod || !s.parts || s.parts->HasActiveProgressAnimations();
  } else {
    // A tab is reported although none is ready: this sends the policy into its open-menu path,
    // where Busy turns into a timed wait. With None it would take the menu for closed.
    sight.Tab = CardsMenuTab::Lures;
    sight.Busy = true;
  }
  return sight;
}

bool CardsMenuWatch::Watch(const Screen& screen) {
  // Reading, deciding and pressing happen in one call on one Screen, so a decision's index refers
  // to the lists it was made from.
  const CardsMenuSight sight = Read(screen);
  const CardsMenuDecision decision = policy_.Frame(sight, promptClock_.Seconds());
  Carry(decision, screen);
  return decision.Acting();
}

// Results of clicks are not used here. The policy learns whether a press worked from what later
// sights show, and repeats the step if nothing changed.
void CardsMenuWatch::Carry(const CardsMenuDecision& decision, const Screen& s) {
  switch (decision.Action) {
    case CardsMenuAction::None:
    case CardsMenuAction::Wait:
      return;
    case CardsMenuAction::OpenLures:
      if (s.hub && s.hub->_luresButton) s.hub->_luresButton->Click();
      return;
    case CardsMenuAction::TapLure: {
      if (!s.lures || !s.lures->LureCardListView) return;
      const auto& views = s.lures->LureCardListView->Views();
      // The index comes from the sight, while the views are the carousel's own list, so it is
      // checked against that list's size before use.
      if (decision.Index < 0 || static_cast<size_t>(decision.Index) >= views.size()) return;
      // A card is tapped through the event system with a pointer click on its object, unlike the
      // buttons, which are clicked directly.
      platform::ui::EventSystem::SendPointerClick(views[static_cast<size_t>(decision.Index)]->gameObject());
      return;
    }
    case CardsMenuAction::UpgradeLure:
      if (s.lures && s.lures->UpgradeButton) s.lures->UpgradeButton->Click();
      return;
    case CardsMenuAction::SwitchToRods:
      if (s.lures && s.lures->_rodsToggle) s.lures->_rodsToggle->Click();
      return;
    case CardsMenuAction::UpgradePart: {
      // The index is a position in kPartRows, valid from 0 to 3.
      if (!s.parts || decision.Index < 0 || decision.Index >= static_cast<int>(std::size(kPartRows))) return;
      const auto row = s.parts->GetRodParameterView(kPartRows[decision.Index].Parameter);
      if (row && row->UpgradeButton()) row->UpgradeButton()->Click();
      return;
    }
    case CardsMenuAction::Close:
      // At most one of the two tabs is the top popup, so whichever is present gets the close.
      if (s.lures && s.lures->_closeButton) s.lures->_closeButton->Click();
      else if (s.rods && s.rods->_closeButton) s.rods->_closeButton->Click();
      return;
  }
}

}  // namespace client
