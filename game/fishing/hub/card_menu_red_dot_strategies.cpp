/*
 * Keeps one red dot per card id while a card menu is open and shows it when the card can be
 * upgraded. Entry subscribes to events, list updates rebuild the dots from the new card and view
 * pairs, and Exit unsubscribes and despawns them. The base class owns the dots and subscriptions;
 * the lure and rod strategies supply the condition and the list to follow.
 */
#include "game/fishing/hub/card_menu_red_dot_strategies.h"

#include "game/fishing/hub/hub_button_red_dot_strategies.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/rod_cards_red_dots.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/ui/cards/base_card_view.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::fishing {

namespace ps = game::player_state;
using platform::engine::EngineLog;

namespace {

// A view's text form: its object's name and its kind.
std::string Describe(const ui::BaseCardView* view) {
  // Used while composing an error message, so a null view must yield text instead of a second
  // failure.
  return view ? platform::FormatText("{0} ({1})", view->name(), view->TypeName()) : std::string("null");
}

}  // namespace

CardsRedDotCardMenuStateStrategy::CardsRedDotCardMenuStateStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                                                   platform::engine::Vector2 delta,
                                                                   std::shared_ptr<startup::AppEventsData> appEventsData,
                                                                   std::shared_ptr<ui::ICardsMenuPopups> popupService)
    : _popupService(std::move(popupService)),
      _redDotService(std::move(redDotService)),
      _delta(delta),
      _appEventsData(std::move(appEventsData)) {}

// The callbacks capture this, so they must be released before the object goes away.
CardsRedDotCardMenuStateStrategy::~CardsRedDotCardMenuStateStrategy() { ReleaseSubscriptions(); }

void CardsRedDotCardMenuStateStrategy::Dispose() { Unsubscribe(); }

void CardsRedDotCardMenuStateStrategy::Entry() { Subscribe(); }

// Unsubscribes first, so that no list update can create new dots after the old ones are cleared.
void CardsRedDotCardMenuStateStrategy::Exit() {
  Unsubscribe();
  ClearDots();
}

void CardsRedDotCardMenuStateStrategy::Subscribe() {
  // When the location scene starts unloading, only the subscriptions go; the dots stay in the map
  // until ClearDots runs.
  AddSubscription(_appEventsData->OnLocationSceneUnloadingStart.Add([this] { Unsubscribe(); }));
}

void CardsRedDotCardMenuStateStrategy::Unsubscribe() { ReleaseSubscriptions(); }

void CardsRedDotCardMenuStateStrategy::ReleaseSubscriptions() {
  // The member is emptied before anything is disposed, so a nested or repeated call finds nothing
  // left to dispose twice.
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
}

void CardsRedDotCardMenuStateStrategy::ClearDots() {
  for (const auto& [id, dot] : _dots) {
    if (!dot) {
      EngineLog::LogError("Lure Red Dot is null on exit");
      // A null entry has nothing to despawn; it is logged and then dropped with the rest by the
      // clear below.
      continue;
    }
    dot->Deactivate();
    _redDotService->DotDespawn(dot);
  }
  _dots.clear();
}

void CardsRedDotCardMenuStateStrategy::CreateDots(const ui::CardViewBinding& binding) {
  for (const auto& [card, view] : binding) {
    try {
      view->RectTransform()->SetLocalRotation(platform::engine::Quaternion::identity());
      // The lookup inserts an empty entry for a new id, which stays null if marking the view
      // fails. If two views carry the same id, say 7, the second reuses the first one's dot and
      // only evaluates the condition again.
      auto& dot = _dots[card->ItemId];
      if (!dot) dot = ui::IRedDotServiceUtils::MarkRectTransform(*_redDotService, view->RedDotTarget(), _delta, Origin, nullptr);
      ShowOrDeactivate(*dot, ShowCondition(*card));
    } catch (...) {
      throw platform::AggregateException(
          {std::current_exception()},
          platform::FormatText("Exception occured while creating red dot data for card {0} {1} :", card->ToString(),
                               Describe(view.get())));
    }
  }
}

// An empty shown asks ShowCondition, while an explicit false hides the dot without asking. The
// card must already have a dot from CreateDots; otherwise this throws ArgumentException, which is
// passed on unwrapped while other failures are wrapped with the card's details.
void CardsRedDotCardMenuStateStrategy::UpdateDot(const ps::BaseCardData& card, std::optional<bool> shown) {
  const auto found = _dots.find(card.ItemId);
  try {
    if (found == _dots.end() || !found->second)
      throw platform::ArgumentException("Red Dots should not be null", "_dots");
    ShowOrDeactivate(*found->second, shown ? *shown : ShowCondition(card));
  } catch (const platform::ArgumentException&) {
    throw;
  } catch (...) {
    throw platform::AggregateException(
        {std::current_exception()}, platform::FormatText("Exception occured while updating red dot data for card {0} {1} :",
                                                         static_cast<int>(card.ItemId), card.ToString()));
  }
}

// Clearing first returns the old dots to the service, so the new views get fresh ones. CreateDots
// stops at the first failing card: if the second of three fails, the first keeps its dot and the
// third gets none until the next rebuild.
void CardsRedDotCardMenuStateStrategy::RecreateDots(const ui::CardViewBinding& binding) {
  try {
    ClearDots();
    CreateDots(binding);
  } catch (const std::exception& e) {
    EngineLog::LogError(platform::FormatText("Caught exception while creating lures red dots:\r\n{0}",
                                             platform::ExceptionToString(e)));
  }
}

void CardsRedDotCardMenuStateStrategy::RecreateDotsOnListUpdates(const std::shared_ptr<ui::ICardListViews>& list) {
  AddSubscription(list->OnCardListViewsUpdated.Add([this](const ui::CardViewBinding& binding) { RecreateDots(binding); }));
}

LureCardsRedDotCardMenuStateStrategy::LureCardsRedDotCardMenuStateStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, platform::engine::Vector2 delta,
    std::shared_ptr<startup::AppEventsData> appEventsData, std::shared_ptr<ui::ICardsMenuPopups> popupService,
    std::shared_ptr<ps::ICardsUpgradeSystem> cardsUpgradeSystem)
    : CardsRedDotCardMenuStateStrategy(std::move(redDotService), delta, std::move(appEventsData), std::move(popupService)),
      _cardsUpgradeSystem(std::move(cardsUpgradeSystem)) {}

// A card that is not a lure never shows a dot here.
bool LureCardsRedDotCardMenuStateStrategy::ShowCondition(const ps::BaseCardData& card) const {
  const auto* lure = dynamic_cast<const ps::LureCardData*>(&card);
  return lure && _cardsUpgradeSystem->CanPurchaseUpgrade(*lure);
}

void LureCardsRedDotCardMenuStateStrategy::Entry() {
  // Fetched before the base Entry, because the Subscribe it runs needs the list.
  _menuList = _popupService->LuresMenuCardList();
  CardsRedDotCardMenuStateStrategy::Entry();
}

void LureCardsRedDotCardMenuStateStrategy::Subscribe() {
  CardsRedDotCardMenuStateStrategy::Subscribe();
  // The upgraded record decides, whatever the lookup holds at this moment.
  AddSubscription(_cardsUpgradeSystem->OnCardLureUpgraded.Add([this](const ps::LureCardPtr& card) {
    UpdateDot(*card, _cardsUpgradeSystem->CanPurchaseUpgrade(*card));
  }));
  if (_menuList) RecreateDotsOnListUpdates(_menuList);
}

RodCardsRedDotCardMenuStateStrategy::RodCardsRedDotCardMenuStateStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, platform::engine::Vector2 delta,
    std::shared_ptr<startup::AppEventsData> appEventsData, std::shared_ptr<ui::ICardsMenuPopups> popupService,
    std::shared_ptr<ps::IRodCardsRedDotSystem> rodCardsRedDotSystem)
    : CardsRedDotCardMenuStateStrategy(std::move(redDotService), delta, std::move(appEventsData), std::move(popupService)),
      _rodCardsRedDotSystem(std::move(rodCardsRedDotSystem)) {}

bool RodCardsRedDotCardMenuStateStrategy::ShowCondition(const ps::BaseCardData& card) const {
  return dynamic_cast<const ps::RodCardData*>(&card) && _rodCardsRedDotSystem->UpgradeableRods().Value().contains(card.ItemId);
}

void RodCardsRedDotCardMenuStateStrategy::Entry() {
  _menuList = _popupService->RodsMenuCardList();
  CardsRedDotCardMenuStateStrategy::Entry();
}

// The dots are drawn at once from the list's present binding, and later updates rebuild them.
// Without a list only the base subscription remains and no dots are made.
void RodCardsRedDotCardMenuStateStrategy::Subscribe() {
  CardsRedDotCardMenuStateStrategy::Subscribe();
  if (!_menuList) return;
  RecreateDots(_menuList->Binding());
  RecreateDotsOnListUpdates(_menuList);
}

}  // namespace game::fishing
