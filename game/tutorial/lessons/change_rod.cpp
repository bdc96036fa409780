/*
 * Walks the player through changing the rod in three awaited steps: open the selector, pick the
 * configured rod on the wheel and confirm it. Entry starts the lesson without waiting for it, and
 * each step opens a hole in the input lock, starts the dimming and waits for a click flag that is
 * polled every frame. The waits hang on a cancellation source linked to a shared one, so Exit,
 * Dispose, a new entry or the shared source can end them. The lesson is reported as passed only
 * after all three steps. The activation strategy offers it once enough rods are open and the first
 * fishing step is behind the player.
 */
#include "game/tutorial/lessons/change_rod.h"

#include <algorithm>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_data.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_system.h"
#include "game/features/rod_selector/button/rod_selector_button_view.h"
#include "game/features/rod_selector/views/carousel_view.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/tutorial/lessons/guide_overlays.h"
#include "game/tutorial/framework/subscription.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/tap_points.h"
#include "libs/game_utils/log_utils.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::tutorial {

namespace {
using S = state_machine::FishingGameStates;
using platform::async::CancellationToken;
using platform::async::Task;
using Log = platform::engine::EngineLog;

// Waits each frame until `clicked` is set; cancellable.
Task<void> WaitForClick(std::shared_ptr<bool> clicked, CancellationToken token) {
  // The flag is shared because the click handler and this predicate both hold it and either may be
  // dropped first. Cancelling the token surfaces as OperationCanceledException in the waiting step
  // and is caught in RunLesson.
  return platform::async::WaitUntil([clicked = std::move(clicked)] { return *clicked; }, platform::async::FramePhase::Update,
                                    std::move(token));
}
}  // namespace

ChangeRodTutorialReadyToFishingStateStrategy::ChangeRodTutorialReadyToFishingStateStrategy(
    Views views, Overlays overlays, std::shared_ptr<networking::ILocalisationDataProvider> localisation,
    std::shared_ptr<platform::async::CancellationTokenSource> sharedCancellation,
    std::shared_ptr<features::cards_menu::CardsMenuTutorialSystem> cardsMenuTutorialSystem,
    std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
    std::shared_ptr<features::cards_menu::IRodsMenuData> rodsMenuData)
    : _views(std::move(views)),
      _overlays(std::move(overlays)),
      _localisation(std::move(localisation)),
      _sharedCancellation(std::move(sharedCancellation)),
      _cardsMenuTutorialSystem(std::move(cardsMenuTutorialSystem)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _rodsMenuData(std::move(rodsMenuData)) {}

// Cancels a lesson still waiting, which then ends through its own copy of the source without using
// this object's overlays.
ChangeRodTutorialReadyToFishingStateStrategy::~ChangeRodTutorialReadyToFishingStateStrategy() { Dispose(); }

// Nobody awaits the task, so RunLesson has to deal with cancellation itself.
void ChangeRodTutorialReadyToFishingStateStrategy::Entry() { RunLesson().Forget(); }

// Refuses a rod that is not among the cards, is already equipped or is locked. The first two also
// go to the crash reporter, while a locked rod only logs a warning. A refusal does not mark the
// lesson as passed, so a later entry tries again.
bool ChangeRodTutorialReadyToFishingStateStrategy::TutorialRodReady(int32_t rodId) const {
  const auto& cards = _rodsMenuData->Cards().Value();
  const auto it = std::find_if(cards.begin(), cards.end(), [rodId](const auto& card) { return card && card->ItemId == rodId; });
  if (it == cards.end()) {
    Quellbay::Utils::LogUtils::LogConsoleAndCrashReporter(NotFoundRod);
    return false;
  }
  if ((*it)->Equipped) {
    Quellbay::Utils::LogUtils::LogConsoleAndCrashReporter(AlreadyEquippedMess);
    return false;
  }
  if ((*it)->ItemLocked) {
    Log::LogWarning(LockedRod);
    return false;
  }
  return true;
}

Task<void> ChangeRodTutorialReadyToFishingStateStrategy::RunLesson() {
  const int32_t rodId = _gameBalancingProvider->RodIdInSelectorRodTutor();
  if (!TutorialRodReady(rodId)) co_return;

  // A new entry ends the previous run, so two runs never wait on the same buttons.
  if (_lessonSource) _lessonSource->Cancel();
  _lessonSource = std::make_shared<platform::async::CancellationTokenSource>(
      platform::async::CancellationTokenSource::CreateLinkedTokenSource({_sharedCancellation->Token()}));
  // This lesson's own source: a later entry replaces the member.
  const auto source = _lessonSource;
  const auto token = source->Token();

  // One loop gives the three steps a common cancellation check and a common clean-up between them.
  // Their order matters: the wheel is available only after the selector was opened, and equipping
  // follows the choice.
  for (int step = 0; step < 3; ++step) {
    bool cancelled = false;
    try {
      if (step == 0)
        co_await PressSelectorButton(token);
      else if (step == 1)
        co_await PickRod(rodId, token);
      else
        co_await Equip(token);
    } catch (const platform::OperationCanceledException&) {
      cancelled = true;
    }
    if (cancelled) {
      Log::LogWarning(StepCancelled);
      co_return;
    }
    // A click and a cancellation can fall into the same frame, in which case the wait returns
    // normally. Stopping here keeps an ended run from hiding overlays that a newer one has put up,
    // and from moving on to the next step.
    if (source->IsCancellationRequested()) co_return;
    // Also hides the guide's hint, which the selector step shows but does not remove.
    HideOverlay();
  }
  // Reached only when no step was cancelled; an interrupted lesson stays open.
  co_await _cardsMenuTutorialSystem->PassRodChangeTutorialAsync();
}

Task<void> ChangeRodTutorialReadyToFishingStateStrategy::PressSelectorButton(CancellationToken token) {
  auto& button = _views.rodSelectorButton->transform();
  // Prefers the button's first child as the target and falls back to the view's highlight
  // rectangle when it has no children.
  const auto target = button.childCount() > 0 ? button.GetChild(0).gameObject().GetComponent<platform::engine::RectTransform>()
                                              : ui::HighlightRectHolderUtils::GetHighlightRect(*_views.rodSelectorButton);
  _overlays.inputLock->MakeHole(target);
  _overlays.dimming->Start(target, ui::ArrowPosition::Right, true, false, false);
  _overlays.dimming->Lock();
  ShowGuideHint(*_overlays.guide, *_localisation, ui::TutorialNpcPosition::Right, "ChoseRodText", {0, 0.2f});

  auto clicked = std::make_shared<bool>(false);
  // The handler refers to the local subscription and drops it on the first click. That reference
  // is valid only as long as this coroutine's frame exists.
  Subscription click = _views.rodSelectorButton->OnClickedEvent.Add([clicked, &click] {
    *clicked = true;
    click.Reset();
  });
  // On cancellation this throws and the line below is skipped; when the player leaves the screen,
  // Exit closes the hole instead.
  co_await WaitForClick(clicked, token);
  _overlays.inputLock->RemoveHolesAndDeactivate();
}

Task<void> ChangeRodTutorialReadyToFishingStateStrategy::PickRod(int32_t rodId, CancellationToken token) {
  std::shared_ptr<features::rod_selector::CarouselViewItem> item;
  // The selector looks rods up by a 16-bit id, so the configured id has to fit that range.
  if (!_views.rodSelector->TryGetSelectorItemByRodId(static_cast<int16_t>(rodId), item)) {
    const auto& carousel = _views.rodSelector->_carouselView;
    // Falls back to the second item on the wheel. With two or more items that one is used; with
    // one or none the item stays null. The warning is logged either way.
    if (carousel && carousel->Items.size() > 1) item = carousel->Items[1];
    Log::LogWarning(platform::FormatText("[Change rod tutorial] Can't find rod with id:{0}", rodId));
  }
  // A wheel without a second item leaves nothing to point at.
  const auto button = item ? item->PressButton() : nullptr;
  // Takes the cancellation path on purpose: RunLesson logs the cancelled step and returns before
  // the lesson can be reported as passed.
  if (!button) throw platform::OperationCanceledException();
  const auto target = ui::HighlightRectHolderUtils::GetHighlightRect(*button);
  _overlays.inputLock->MakeHole(target);
  _overlays.dimming->Start(target, ui::ArrowPosition::Right, true, true, false);

  auto clicked = std::make_shared<bool>(false);
  Subscription click = button->onClick.Add([clicked, &click] {
    *clicked = true;
    click.Reset();
  });
  co_await WaitForClick(clicked, token);
  _overlays.inputLock->RemoveHolesAndDeactivate();
}

// Points at the hub's fishing button but listens to the selector's two equip buttons; a click on
// either completes the step.
Task<void> ChangeRodTutorialReadyToFishingStateStrategy::Equip(CancellationToken token) {
  const auto target = _views.hub->_fishingButtonRectTransform;
  _overlays.inputLock->MakeHole(target);
  _overlays.dimming->Start(target, ui::ArrowPosition::Up, true, true, true);

  auto clicked = std::make_shared<bool>(false);
  // Both subscriptions are declared before the handler, which drops the pair on the first click so
  // that the other button does not fire it again.
  Subscription equip, equipAndFish;
  auto onClick = [clicked, &equip, &equipAndFish] {
    *clicked = true;
    equip.Reset();
    equipAndFish.Reset();
  };
  // Either button may be null and is then skipped, leaving the other to finish the step.
  if (const auto button = _views.rodSelector->EquipButton()) equip = button->onClick.Add(onClick);
  if (const auto button = _views.rodSelector->EquipFishingButton()) equipAndFish = button->onClick.Add(onClick);
  co_await WaitForClick(clicked, token);
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _overlays.dimming->Stop(false);
}

// Clears lock, dimming and guide together. It runs between steps and again from Exit, so it is
// also called when some of them are already gone.
void ChangeRodTutorialReadyToFishingStateStrategy::HideOverlay() {
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _overlays.dimming->Stop(false);
  _overlays.guide->Hide();
}

// The overlays are hidden here because a cancelled run returns without hiding anything itself.
void ChangeRodTutorialReadyToFishingStateStrategy::Exit() {
  HideOverlay();
  if (_lessonSource) _lessonSource->Cancel();
}

// Taking the source out of the member makes a second call do nothing, as when the destructor
// follows an explicit Dispose.
void ChangeRodTutorialReadyToFishingStateStrategy::Dispose() {
  if (auto source = std::exchange(_lessonSource, nullptr)) source->Cancel();
}

ChangeRodStatesConfigurator::ChangeRodStatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                                         std::shared_ptr<ChangeRodTutorialReadyToFishingStateStrategy> companion) {
  AddDirect(StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::ReadyToFishingStateCallbacks>(
                std::move(machine), S::ReadyToFishing, std::move(companion)),
            ExitOnRemoval::WhenInState);
}

ChangeRodStatesActivationStrategy::ChangeRodStatesActivationStrategy(
    std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<features::cards_menu::ICardsMenuTutorialData> cardsMenuTutorialData,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    const services::balancing::GameBalancingProvider& gameBalancingProvider)
    : AbstractPriorityConfigurationInitStrategy(std::move(priorityManager), std::move(configuratorFactory)),
      _cardsMenuTutorialData(std::move(cardsMenuTutorialData)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _completedAtConstruction(_cardsMenuTutorialData->ChangeRodTutorialCompleted().Value()) {
  // The threshold is looked up only for a lesson still to come; a completed one fails AddCondition
  // regardless of it.
  if (!_completedAtConstruction) _rodsNeeded = gameBalancingProvider.UnlockedRodsNumberRodTutorStarts();
}

// With a threshold of 3 the lesson waits at 2 open rods and applies at 3 or more. The step must be
// strictly past EndFishing1, compared by enum value.
bool ChangeRodStatesActivationStrategy::AddCondition() {
  return !_cardsMenuTutorialData->ChangeRodTutorialCompleted().Value() &&
         _cardsMenuTutorialData->OpenRodsCount().Value() >= _rodsNeeded &&
         static_cast<uint8_t>(_tutorialStateModel->CurrentStep().Value()) > static_cast<uint8_t>(player_state::TutorialStepsEnum::EndFishing1);
}

void ChangeRodStatesActivationStrategy::Subscribe() {
  // A lesson completed before this object was created can no longer apply, so there is nothing to
  // watch.
  if (_completedAtConstruction) return;
  TrackProperty(_cardsMenuTutorialData->OpenRodsCount());
  TrackProperty(_cardsMenuTutorialData->ChangeRodTutorialCompleted());
  TrackProperty(_tutorialStateModel->CurrentStep());
}

// Once the lesson is completed the strategy disposes itself after the base class has removed the
// override. A removal for another reason leaves the tracking in place, so the lesson can be
// offered again.
void ChangeRodStatesActivationStrategy::RemoveOverride() {
  AbstractPriorityConfigurationInitStrategy::RemoveOverride();
  if (_cardsMenuTutorialData->ChangeRodTutorialCompleted().Value()) Dispose();
}

}  // namespace game::tutorial
