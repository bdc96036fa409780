/*
 * Runs two tutorial lessons that hang on the ReadyToFishing state. For each, an activation
 * strategy weighs the player's progress against configured counts, a configurator attaches a
 * companion to the state machine, and the companion's Entry and Exit do the visible work. The way
 * back runs through the shared TutorialStateModel: a companion changes it, and the strategy's
 * RemoveCondition reads the result from properties it tracks. The offers companion leaves selling
 * to the shop module, while the quests companion sets up highlights and an input lock that its
 * Exit must undo.
 */
#include "game/tutorial/lessons/offers_and_quests_lessons.h"

#include <exception>

#include "game/features/shop/views/shop_details_windows.h"
#include "game/fishing/hub/buy_shop_module.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/quest_events_button_face.h"
#include "game/player_state/shop_items.h"
#include "game/tutorial/lessons/guide_overlays.h"
#include "game/ui/duel_faces.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

namespace {

using S = state_machine::FishingGameStates;
using Callbacks = state_machine::ReadyToFishingStateCallbacks;

// The shop tells the player what went wrong; the lesson only notes it.
platform::async::Task<void> Buy(std::shared_ptr<fishing::IBuyShopModule> buyShopModule,
                                std::shared_ptr<player_state::ShopItemModel> offer) {
  // The module and the offer are by-value parameters, so the coroutine frame keeps them alive
  // while the purchase is awaited, whatever becomes of the lesson.
  try {
    co_await buyShopModule->BuyItem(std::move(offer));
  } catch (const std::exception& error) {
    platform::engine::EngineLog::LogError(error.what());
  }
}

}  // namespace

ReadyToFishingStateTutorialOffersStrategy::ReadyToFishingStateTutorialOffersStrategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<services::balancing::GameBalancingProvider> balancing, std::shared_ptr<player_state::IShopModel> shopModel,
    std::shared_ptr<fishing::IBuyShopModule> buyShopModule, std::shared_ptr<features::shop::OfferPackDetailsWindow> detailsWindow,
    std::shared_ptr<ui::IDuelFlowManager> duelFlowManager)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _balancing(std::move(balancing)),
      _shopModel(std::move(shopModel)),
      _buyShopModule(std::move(buyShopModule)),
      _detailsWindow(std::move(detailsWindow)),
      _duelFlowManager(std::move(duelFlowManager)) {}

// The listener is added before the window opens, so no press can come ahead of it. A missing offer
// skips the window but still refreshes the availability.
void ReadyToFishingStateTutorialOffersStrategy::Entry() {
  // Leaving here skips the availability update as well, so an entry during a duel neither shows
  // the offer nor uses it up.
  if (_duelFlowManager->IsInDuelStates().Value()) return;
  if (auto offer = _shopModel->GetItem(_balancing->TutorialOfferId(), player_state::ShopItemType::Offers)) {
    _buyPress = _detailsWindow->BuyButtonClicked.Add(
        [this, offer](std::shared_ptr<player_state::ShopItemModel> pressed) { OnBuyPressed(offer, pressed); });
    _detailsWindow->Open(offer);
    // Only an item that really is an OfferShopItemModel can record its popup; another type is
    // shown without that mark.
    if (const auto asOffer = std::dynamic_pointer_cast<player_state::OfferShopItemModel>(offer)) asOffer->OnPopupShown();
  }
  _tutorialStateModel->UpdateOfferAvailability();
}

// Both Id and Category must match: a press on an item with the same Id in another category is
// ignored and the listener stays for the next press.
void ReadyToFishingStateTutorialOffersStrategy::OnBuyPressed(const std::shared_ptr<player_state::ShopItemModel>& offer,
                                                             const std::shared_ptr<player_state::ShopItemModel>& pressed) {
  // The same window shows other offers later: those are the shop's to sell.
  if (!pressed || pressed->Id != offer->Id || pressed->Category != offer->Category) return;
  _buyPress.Reset();
  // Nobody awaits the purchase; Buy itself catches and logs a failure that derives from
  // std::exception.
  Buy(_buyShopModule, offer).Forget();
}

// Ends a listener that no matching press has ended.
void ReadyToFishingStateTutorialOffersStrategy::Exit() { _buyPress.Reset(); }

TutorialOffersStatesConfigurator::TutorialOffersStatesConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> machine,
    std::shared_ptr<ReadyToFishingStateTutorialOffersStrategy> companion) {
  AddDirect(StateActions::Of<state_machine::FishingGameStateMachine, S, Callbacks>(machine, S::ReadyToFishing, companion));
}

// The win count is read from balancing once, here, so a later change of the configuration does not
// reach this strategy.
TutorialOffersStatesActivationStrategy::TutorialOffersStatesActivationStrategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<ConfiguratorFactory> configuratorFactory,
    const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _duelsNeeded(balancing->DuelsCountForOffersTutorial()) {}

// With 3 wins needed, a player on 2 gets nothing; the third win lets the lesson in, provided the
// offer is available at that moment.
bool TutorialOffersStatesActivationStrategy::AddCondition() {
  return _tutorialStateModel->DuelsWon().Value() >= _duelsNeeded && _tutorialStateModel->OfferAvailable.Value();
}

bool TutorialOffersStatesActivationStrategy::RemoveCondition() { return !_tutorialStateModel->OfferAvailable.Value(); }

// These are the two values the conditions read. A new input to either condition needs tracking
// here too, or its changes would go unnoticed.
void TutorialOffersStatesActivationStrategy::Subscribe() {
  TrackProperty(_tutorialStateModel->OfferAvailable);
  TrackProperty(_tutorialStateModel->DuelsWon());
}

ReadyToFishingStateTutorialQuestsStrategy::ReadyToFishingStateTutorialQuestsStrategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation, std::shared_ptr<ui::ArrowsUiHighlightController> arrows,
    std::shared_ptr<ui::TutorialNpcController> guide, std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
    std::shared_ptr<ui::InputLockController> inputLock, std::shared_ptr<ui::IQuestEventsButtonView> button)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _localisation(std::move(localisation)),
      _arrows(std::move(arrows)),
      _guide(std::move(guide)),
      _shadows(std::move(shadows)),
      _inputLock(std::move(inputLock)),
      _button(std::move(button)) {}

// Asked of the button on each entry rather than stored, so the highlights use the rect the button
// has at that time.
std::shared_ptr<platform::engine::RectTransform> ReadyToFishingStateTutorialQuestsStrategy::ButtonRect() const {
  return _button->Rect();
}

// Arrow, shadow and input hole all take the same rect, so what is pointed at is also what can be
// pressed. Whatever is switched on here has its counterpart in Exit; a new effect needs one as
// well.
void ReadyToFishingStateTutorialQuestsStrategy::Entry() {
  _clicked = _button->Clicked().Add(platform::Action(this, &ReadyToFishingStateTutorialQuestsStrategy::OnClicked));
  const auto rect = ButtonRect();
  _arrows->HighlightUiElement(rect, ui::ArrowPosition::Down, true);
  _shadows->HighlightUiElement(rect);
  _guide->Show(GuideSaying(ui::TutorialNpcPosition::Left, _localisation->GetTutorialText("TutorialQuests")));
  // Shown is not completed: this flag does not end the lesson, since RemoveCondition looks only at
  // QuestsTutorialCompleted.
  _tutorialStateModel->QuestsTutorialShown.SetValue(true);
  _inputLock->MakeHole(rect);
}

void ReadyToFishingStateTutorialQuestsStrategy::OnClicked() { _tutorialStateModel->CompleteQuestsTutor(); }

// Must bear running without a matching Entry, or twice in a row, because RemoveOverride calls it
// directly whatever state the machine is in.
void ReadyToFishingStateTutorialQuestsStrategy::Exit() {
  _clicked.Reset();
  _guide->Hide();
  _shadows->UnhighlightAll();
  _shadows->Hide();
  _arrows->Hide(false);
  // Without this the lock would outlast the lesson and keep the rest of the hub from taking input.
  _inputLock->RemoveHolesAndDeactivate();
}

// The companion is copied, not moved, into the field: the group's state actions and RemoveOverride
// must work on the same object.
TutorialQuestsStatesConfigurator::TutorialQuestsStatesConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> machine,
    std::shared_ptr<ReadyToFishingStateTutorialQuestsStrategy> companion)
    : _companion(companion),
      _group(machine, S::ReadyToFishing,
             {StateActions::Of<state_machine::FishingGameStateMachine, S, Callbacks>(machine, S::ReadyToFishing, companion)}) {}

// The group is detached first, then Exit is called by hand, so the highlights and the lock go even
// when the removal itself causes no state exit.
void TutorialQuestsStatesConfigurator::RemoveOverride() {
  _group.Remove();
  _companion->Exit();
}

TutorialQuestsStatesActivationStrategy::TutorialQuestsStatesActivationStrategy(
    std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel,
    std::shared_ptr<services::balancing::GameBalancingProvider> balancing)
    : AbstractPriorityConfigurationInitStrategy(std::move(priorityManager), std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _duelStateModel(std::move(duelStateModel)),
      _balancing(std::move(balancing)) {}

bool TutorialQuestsStatesActivationStrategy::AddCondition() {
  const int32_t fishingNeeded = _balancing->FishingCountsForQuestsTutorial();
  const int32_t duelsNeeded = _balancing->DuelsCountForQuestsTutorial();
  // Either count is enough, and the checks above zero switch a path off. With 5 catches and 0
  // duels configured, the fifth catch qualifies; without the check, 0 duels played would already
  // satisfy 0 needed and start the lesson at once.
  const bool countReached = (fishingNeeded > 0 && _tutorialStateModel->FishingSuccess().Value() >= fishingNeeded) ||
                            (duelsNeeded > 0 && _tutorialStateModel->DuelsPlayed().Value() >= duelsNeeded);
  return _balancing->QuestsEnabled() && !_duelStateModel->IsInDuel().Value() &&
         !_tutorialStateModel->QuestsTutorialCompleted().Value() && countReached;
}

bool TutorialQuestsStatesActivationStrategy::RemoveCondition() {
  return _tutorialStateModel->QuestsTutorialCompleted().Value();
}

// Covers each model value the two conditions use. The balancing values, QuestsEnabled among them,
// are not tracked, only read when a check runs.
void TutorialQuestsStatesActivationStrategy::Subscribe() {
  TrackProperty(_tutorialStateModel->QuestsTutorialCompleted());
  TrackProperty(_tutorialStateModel->FishingSuccess());
  TrackProperty(_tutorialStateModel->DuelsPlayed());
  TrackProperty(_duelStateModel->IsInDuel());
}

}  // namespace game::tutorial
