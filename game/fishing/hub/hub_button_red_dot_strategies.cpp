/*
 * Puts red dots on the hub's buttons and chest slots while the ready-to-fishing state is active.
 * The constructors create the dots hidden and register them by category with the priority service;
 * Entry then decides whether to show them and Exit deactivates them. The lure and free chest dots
 * also follow changes through subscriptions, while the chest panel, collections, quest events and
 * duel dots are decided once per entry, so a later change shows at the next one.
 */
#include "game/fishing/hub/hub_button_red_dot_strategies.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hub/collections_button_face.h"
#include <algorithm>

#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/chest_records.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "game/ui/quest_events_button_face.h"
#include "game/ui/chest_slots_faces.h"
#include "game/ui/free_chest_presenter_face.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/red_dots/red_dot_deltas_settings.h"

namespace game::fishing {


// Deactivates the dot before registering it, so the priority service receives it hidden and it
// stays so until a strategy's Entry. A null model is passed by the strategies that set no amount
// on their dot.
std::shared_ptr<ui::IRedDotController> MarkHubRedDot(ui::IRedDotService& redDotService,
                                                      ui::IRedDotPriorityService& priorityService,
                                                      platform::engine::RectTransform* rect,
                                                      platform::engine::Vector2 delta, ui::RedDotCategory category,
                                                      std::shared_ptr<ui::RedDotModel> model) {
  auto dot = ui::IRedDotServiceUtils::MarkRectTransform(redDotService, rect, delta, std::nullopt, std::move(model));
  dot->Deactivate();
  priorityService.RegisterDot(category, dot);
  return dot;
}

void ShowOrDeactivate(ui::IRedDotController& dot, bool shown) {
  if (shown)
    dot.Show();
  else
    dot.Deactivate();
}

// The dot is built from _model, and members are initialised in the order the class declares them,
// so _model must stay declared before _dot. Both then share one model, through which Entry changes
// the amount.
AnyUpgradableLureRedDotReadyToFishingStateStrategy::AnyUpgradableLureRedDotReadyToFishingStateStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, std::shared_ptr<ui::IRedDotPriorityService> priorityService,
    std::shared_ptr<player_state::IUpgradeableLocationLureCardsData> upgradeableLures,
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterface, std::shared_ptr<ui::RedDotDeltasSettings> deltas)
    : _upgradeableLures(std::move(upgradeableLures)),
      _model(std::make_shared<ui::RedDotModel>(ui::RedDotAnimatingShakeType::Manual)),
      _dot(MarkHubRedDot(*redDotService, *priorityService, gameInterface->LuresButtonRect(), deltas->LureCardRedDotReadToFishingStateStrategy,
                         ui::RedDotCategory::LureCard, _model)) {}

AnyUpgradableLureRedDotReadyToFishingStateStrategy::~AnyUpgradableLureRedDotReadyToFishingStateStrategy() { Dispose(); }

void AnyUpgradableLureRedDotReadyToFishingStateStrategy::Entry() {
  // Drops any earlier subscription first, so entering twice without an Exit does not leave two
  // observers on the same dot.
  Dispose();
  _subscription = _upgradeableLures->UpgradeableLocationLures().ObserveCountChanged(true).Subscribe([this](size_t count) {
    // The amount is set before the dot is shown, so it appears with the new number: a count of 3
    // gives amount 3 and a visible dot, a count of 0 deactivates it.
    _model->Amount = static_cast<int32_t>(count);
    ShowOrDeactivate(*_dot, count >= 1);
  });
}

void AnyUpgradableLureRedDotReadyToFishingStateStrategy::Exit() {
  // The subscription ends before the dot is deactivated, so a later count change cannot bring it
  // back outside the state.
  Dispose();
  _dot->Deactivate();
}

void AnyUpgradableLureRedDotReadyToFishingStateStrategy::Dispose() {
  // The field is nulled before the handle is disposed, which makes repeated calls from Entry, Exit
  // and the destructor harmless.
  if (_subscription) std::exchange(_subscription, nullptr)->Dispose();
}

ChestPanelRedDotReadyToFishingStateStrategy::ChestPanelRedDotReadyToFishingStateStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, std::shared_ptr<ui::IRedDotPriorityService> priorityService,
    std::shared_ptr<player_state::IChestsService> chestsService,
    std::shared_ptr<ui::IChestsSlotsPanel> chestSlots, std::shared_ptr<ui::RedDotDeltasSettings> deltas)
    : _chestsService(std::move(chestsService)) {
  // Dots are stored in the panel's slot order, and ShowDot uses the chest id as the index, so the
  // order of the rects must match the ids.
  for (auto* rect : chestSlots->SlotRedDotRects()) {
    auto dot = ui::IRedDotServiceUtils::MarkRectTransform(*redDotService, rect, deltas->ChestPanelRedDotReadyToFishingStateStrategy, std::nullopt, nullptr);
    dot->Deactivate();
    _dots.push_back(std::move(dot));
  }
  // The first slot's dot stands for the whole panel in the priority service, which is why
  // MarkHubRedDot, registering each dot it makes, is not used here. A panel without slots
  // registers nothing.
  if (!_dots.empty()) priorityService->RegisterDot(ui::RedDotCategory::Chest, _dots.front());
}

void ChestPanelRedDotReadyToFishingStateStrategy::ShowDot(int32_t chestId) {
  // A chest whose id names no slot has no dot to show.
  if (chestId >= 0 && static_cast<size_t>(chestId) < _dots.size()) _dots[static_cast<size_t>(chestId)]->Show();
}

void ChestPanelRedDotReadyToFishingStateStrategy::Entry() {
  const auto& chests = _chestsService->Chests();
  const auto inState = [](player_state::ChestState state) {
    return [state](const std::shared_ptr<player_state::ChestData>& chest) { return chest && chest->State == state; };
  };
  const auto accumulative = _chestsService->GetChest(0);
  // Chest 0 is checked ahead of the early returns below, so its dot shows whatever state the other
  // chests are in.
  if (accumulative && accumulative->State == player_state::ChestState::AccumulativeReadyToOpen) ShowDot(0);
  // The order of these checks sets the priority: a waiting chest silences the rest, then the first
  // ready chest gets the dot, then the available ones. With chest 1 available, 2 ready and 3
  // available, only dot 2 shows; were 2 waiting, none of the three would; were 2 empty, dots 1 and
  // 3 would.
  if (std::any_of(chests.begin(), chests.end(), inState(player_state::ChestState::Waiting))) return;
  const auto ready = std::find_if(chests.begin(), chests.end(), inState(player_state::ChestState::ReadyToOpen));
  if (ready != chests.end()) {
    ShowDot((*ready)->Id);
    return;
  }
  // Several dots may show here, one per available chest. Id 0 is left out because it has its own
  // check above.
  for (const auto& chest : chests)
    if (chest && chest->Id >= 1 && chest->State == player_state::ChestState::Available) ShowDot(chest->Id);
}

void ChestPanelRedDotReadyToFishingStateStrategy::Exit() {
  // Deactivates every slot's dot without asking which were shown, so Entry starts from a hidden
  // panel next time.
  for (const auto& dot : _dots) dot->Deactivate();
}

// The rect is read through _button because the parameter has been moved from by then; _button must
// therefore stay declared before _dot.
CollectionsButtonRedDotReadyToFishingStateStrategy::CollectionsButtonRedDotReadyToFishingStateStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, std::shared_ptr<ui::IRedDotPriorityService> priorityService,
    std::shared_ptr<ICollectionsButtonView> button, std::shared_ptr<ui::RedDotDeltasSettings> deltas)
    : _button(std::move(button)),
      _dot(MarkHubRedDot(*redDotService, *priorityService, _button->Rect().get(), deltas->CollectionsButtonRedDotReadyToFishingStateStrategy,
                         ui::RedDotCategory::CollectionsButton, nullptr)) {}

// Reads the flag last set on the button by ToggleRedDot; a toggle made while the state is active
// is picked up at the next entry.
void CollectionsButtonRedDotReadyToFishingStateStrategy::Entry() { ShowOrDeactivate(*_dot, _button->RedDotActive()); }
void CollectionsButtonRedDotReadyToFishingStateStrategy::Exit() { _dot->Deactivate(); }

// Built like the collections dot, with the same need for _button to be declared before _dot.
QuestEventsButtonRedDotReadyToFishingStateStrategy::QuestEventsButtonRedDotReadyToFishingStateStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, std::shared_ptr<ui::IRedDotPriorityService> priorityService,
    std::shared_ptr<ui::IQuestEventsButtonView> button, std::shared_ptr<ui::RedDotDeltasSettings> deltas)
    : _button(std::move(button)),
      _dot(MarkHubRedDot(*redDotService, *priorityService, _button->Rect().get(), deltas->QuestEventsButtonRedDotReadyToFishingStateStrategy,
                         ui::RedDotCategory::QuestEvents, nullptr)) {}

void QuestEventsButtonRedDotReadyToFishingStateStrategy::Entry() { ShowOrDeactivate(*_dot, _button->RedDotActive()); }
void QuestEventsButtonRedDotReadyToFishingStateStrategy::Exit() { _dot->Deactivate(); }

DuelButtonRedDotReadyToFishingStateStrategy::DuelButtonRedDotReadyToFishingStateStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, std::shared_ptr<ui::IRedDotPriorityService> priorityService,
    std::shared_ptr<player_state::IChestsService> chestsService,
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterface,
    std::shared_ptr<ui::RedDotDeltasSettings> deltas)
    : _chestsService(std::move(chestsService)),
      _dot(MarkHubRedDot(*redDotService, *priorityService, gameInterface->DuelsButtonRect(), deltas->DuelButtonRedDotReadyToFishingStateStrategy,
                         ui::RedDotCategory::Duel, nullptr)) {}

void DuelButtonRedDotReadyToFishingStateStrategy::Entry() {
  // The chests service holds an empty slot as null.
  const auto& chests = _chestsService->Chests();
  // One free slot is enough to show the dot, whether it is held as null or as a chest in the Empty
  // state. The null test must come first, as the state is read through the pointer. An empty list
  // shows no dot.
  ShowOrDeactivate(*_dot, std::any_of(chests.begin(), chests.end(), [](const player_state::ChestDataPtr& chest) {
           return !chest || chest->State == player_state::ChestState::Empty;
         }));
}
void DuelButtonRedDotReadyToFishingStateStrategy::Exit() { _dot->Deactivate(); }

FreeChestRedDotReadyToFishingStateStrategy::FreeChestRedDotReadyToFishingStateStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, std::shared_ptr<ui::IRedDotPriorityService> priorityService,
    std::shared_ptr<ui::IFreeChestPresenter> freeChestPresenter,
    std::shared_ptr<ui::FreeChestTimerButtonView> freeChestButton, std::shared_ptr<ui::RedDotDeltasSettings> deltas)
    : _freeChestPresenter(std::move(freeChestPresenter)),
      _dot(MarkHubRedDot(*redDotService, *priorityService, freeChestButton->RectTransform().get(), deltas->FreeChestRedDotReadyToFishingStateStrategy,
                         ui::RedDotCategory::FreeChest, nullptr)) {
  // Subscribed once here and held until Dispose, so repeated entries add no further handlers. The
  // event carries no value, so the handler asks the presenter for the current one.
  _subscription =
      _freeChestPresenter->OnIsChestReadyToOpenChanged().Add([this] { Refresh(_freeChestPresenter->IsChestReadyToOpen()); });
}

// The handler captures this, so the subscription must end before the object does.
FreeChestRedDotReadyToFishingStateStrategy::~FreeChestRedDotReadyToFishingStateStrategy() { Dispose(); }

// Shared by Entry and the event handler, so both follow the same rule. A chest that is not ready
// takes Hide(false), while leaving the state uses Deactivate.
void FreeChestRedDotReadyToFishingStateStrategy::Refresh(bool ready) {
  if (ready)
    _dot->Show();
  else
    _dot->Hide(false);
}

void FreeChestRedDotReadyToFishingStateStrategy::Entry() { Refresh(_freeChestPresenter->IsChestReadyToOpen()); }
void FreeChestRedDotReadyToFishingStateStrategy::Exit() { _dot->Deactivate(); }

void FreeChestRedDotReadyToFishingStateStrategy::Dispose() {
  if (_subscription) std::exchange(_subscription, nullptr)->Dispose();
}

}  // namespace game::fishing
