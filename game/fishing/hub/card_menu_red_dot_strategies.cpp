#include "game/fishing/hub/card_menu_red_dot_strategies.h"

#include "game/fishing/hub/hub_button_red_dot_strategies.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/rod_cards_red_dots.h"
#include "game/stand_ins/red_dot_targets.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::fishing {

namespace si = game::stand_ins;
namespace ps = game::player_state;
using platform::engine::EngineLog;

namespace {

std::string Describe(const si::CardData& card) {
  return platform::FormatText("{0} #{1}", card.Kind == si::CardKind::Lure ? "lure" : card.Kind == si::CardKind::Rod ? "rod" : "card",
                              static_cast<int>(card.ItemId));
}

}  // namespace

CardsRedDotCardMenuStateStrategy::CardsRedDotCardMenuStateStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                                                   platform::engine::Vector2 delta,
                                                                   std::shared_ptr<startup::AppEventsData> appEventsData,
                                                                   std::shared_ptr<si::ICardsMenuPopups> popupService)
    : _popupService(std::move(popupService)),
      _redDotService(std::move(redDotService)),
      _delta(delta),
      _appEventsData(std::move(appEventsData)) {}

CardsRedDotCardMenuStateStrategy::~CardsRedDotCardMenuStateStrategy() { ReleaseSubscriptions(); }

void CardsRedDotCardMenuStateStrategy::Dispose() { Unsubscribe(); }

void CardsRedDotCardMenuStateStrategy::Entry() { Subscribe(); }

void CardsRedDotCardMenuStateStrategy::Exit() {
  Unsubscribe();
  ClearDots();
}

void CardsRedDotCardMenuStateStrategy::Subscribe() {
  AddSubscription(_appEventsData->OnLocationSceneUnloadingStart.Add([this] { Unsubscribe(); }));
}

void CardsRedDotCardMenuStateStrategy::Unsubscribe() { ReleaseSubscriptions(); }

void CardsRedDotCardMenuStateStrategy::ReleaseSubscriptions() {
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
}

void CardsRedDotCardMenuStateStrategy::ClearDots() {
  for (const auto& [id, dot] : _dots) {
    if (!dot) {
      EngineLog::LogError("Lure Red Dot is null on exit");
      continue;
    }
    dot->Deactivate();
    _redDotService->DotDespawn(dot);
  }
  _dots.clear();
}

void CardsRedDotCardMenuStateStrategy::CreateDots(const si::CardViewBinding& binding) {
  for (const auto& [card, view] : binding) {
    try {
      view->RectTransform.SetLocalRotation(platform::engine::Quaternion::identity());
      auto& dot = _dots[card->ItemId];
      if (!dot) {
        auto* target = view->RedDotTarget ? view->RedDotTarget : &view->RectTransform;
        dot = ui::IRedDotServiceUtils::MarkRectTransform(*_redDotService, target, _delta, Origin, nullptr);
      }
      ShowOrDeactivate(*dot, ShowCondition(*card));
    } catch (...) {
      throw platform::AggregateException(
          {std::current_exception()},
          platform::FormatText("Exception occured while creating red dot data for card {0} {1} :", Describe(*card),
                               "card view"));
    }
  }
}

void CardsRedDotCardMenuStateStrategy::UpdateDot(const si::CardData& card, std::optional<bool> shown) {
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
                                                         static_cast<int>(card.ItemId), Describe(card)));
  }
}

void CardsRedDotCardMenuStateStrategy::RecreateDots(const si::CardViewBinding& binding) {
  try {
    ClearDots();
    CreateDots(binding);
  } catch (const std::exception& e) {
    EngineLog::LogError(platform::FormatText("Caught exception while creating lures red dots:\r\n{0}",
                                             platform::ExceptionToString(e)));
  }
}

void CardsRedDotCardMenuStateStrategy::RecreateDotsOnListUpdates(const std::shared_ptr<si::CardListView>& list) {
  AddSubscription(list->OnCardListViewsUpdated.Add([this](const si::CardViewBinding& binding) { RecreateDots(binding); }));
}

LureCardsRedDotCardMenuStateStrategy::LureCardsRedDotCardMenuStateStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, platform::engine::Vector2 delta,
    std::shared_ptr<startup::AppEventsData> appEventsData, std::shared_ptr<si::ICardsMenuPopups> popupService,
    std::shared_ptr<ps::ICardsUpgradeSystem> cardsUpgradeSystem, std::shared_ptr<ps::ICardsSystem> cardsSystem)
    : CardsRedDotCardMenuStateStrategy(std::move(redDotService), delta, std::move(appEventsData), std::move(popupService)),
      _cardsUpgradeSystem(std::move(cardsUpgradeSystem)),
      _cardsSystem(std::move(cardsSystem)) {}

bool LureCardsRedDotCardMenuStateStrategy::ShowCondition(const si::CardData& card) const {
  return card.Kind == si::CardKind::Lure && _cardsUpgradeSystem->CanPurchaseUpgrade(*_cardsSystem->GetLureCardById(card.ItemId));
}

void LureCardsRedDotCardMenuStateStrategy::Entry() {
  _menuList = _popupService->LuresMenuCardList();
  CardsRedDotCardMenuStateStrategy::Entry();
}

void LureCardsRedDotCardMenuStateStrategy::Subscribe() {
  CardsRedDotCardMenuStateStrategy::Subscribe();
  // The upgraded record decides, whatever the lookup holds at this moment.
  AddSubscription(_cardsUpgradeSystem->OnCardLureUpgraded.Add([this](const ps::LureCardPtr& card) {
    UpdateDot(si::CardData{card->ItemId, si::CardKind::Lure}, _cardsUpgradeSystem->CanPurchaseUpgrade(*card));
  }));
  if (_menuList) RecreateDotsOnListUpdates(_menuList);
}

RodCardsRedDotCardMenuStateStrategy::RodCardsRedDotCardMenuStateStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, platform::engine::Vector2 delta,
    std::shared_ptr<startup::AppEventsData> appEventsData, std::shared_ptr<si::ICardsMenuPopups> popupService,
    std::shared_ptr<ps::IRodCardsRedDotSystem> rodCardsRedDotSystem)
    : CardsRedDotCardMenuStateStrategy(std::move(redDotService), delta, std::move(appEventsData), std::move(popupService)),
      _rodCardsRedDotSystem(std::move(rodCardsRedDotSystem)) {}

bool RodCardsRedDotCardMenuStateStrategy::ShowCondition(const si::CardData& card) const {
  return card.Kind == si::CardKind::Rod && _rodCardsRedDotSystem->UpgradeableRods().Value().contains(card.ItemId);
}

void RodCardsRedDotCardMenuStateStrategy::Entry() {
  _menuList = _popupService->RodsMenuCardList();
  CardsRedDotCardMenuStateStrategy::Entry();
}

void RodCardsRedDotCardMenuStateStrategy::Subscribe() {
  CardsRedDotCardMenuStateStrategy::Subscribe();
  if (!_menuList) return;
  RecreateDots(_menuList->Binding);
  RecreateDotsOnListUpdates(_menuList);
}

}  // namespace game::fishing
