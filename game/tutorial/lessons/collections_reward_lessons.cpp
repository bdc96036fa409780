/*
 * Runs the hub hint as a coroutine and decides when each lesson may be active. LessonOf fixes at
 * construction which flag is read and which setter is called, so the hint code itself never
 * branches on the kind. Entry starts the coroutine, the button press sets _pressed and calls the
 * setter, and the coroutine then clears the screen through HideHint. Exit does that clearing
 * instead when the hub is left with the lesson unarmed. The activation strategies join one shared
 * duel and quest check with their own readiness flags, and track the reactive properties those
 * checks read.
 */
#include "game/tutorial/lessons/collections_reward_lessons.h"

#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/tutorial/lessons/guide_overlays.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

namespace {
using features::collections::FishCollectionsTutorialData;
using features::collections::FishCollectionsTutorialModel;

using Lesson = CollectionsRewardReadyToFishingStrategy::Lesson;

// Pairs each kind with the flag, setter and guide key that belong together. Any value other than
// FirstReward gets the location set, so a third kind would need its own branch here.
Lesson LessonOf(CollectionsReward kind) {
  if (kind == CollectionsReward::FirstReward)
    return {&FishCollectionsTutorialData::FirstRewardTutorialArmed,
            &FishCollectionsTutorialModel::SetFirstClaimTutorialInProgress, "CollectionFirstRewardInit"};
  return {&FishCollectionsTutorialData::LocationRewardTutorialArmed,
          &FishCollectionsTutorialModel::SetLocationClaimTutorialInProgress, "CollectionLocationRewardInit"};
}
}  // namespace

CollectionsRewardReadyToFishingStrategy::CollectionsRewardReadyToFishingStrategy(
    CollectionsReward kind, std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
    std::shared_ptr<FishCollectionsTutorialModel> tutorialModel, std::shared_ptr<FishCollectionsTutorialData> tutorialData,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation, GuideOverlays overlays)
    : _lesson(LessonOf(kind)),
      _gameInterfaceController(std::move(gameInterfaceController)),
      _tutorialModel(std::move(tutorialModel)),
      _tutorialData(std::move(tutorialData)),
      _coroutineManager(std::move(coroutineManager)),
      _localisation(std::move(localisation)),
      _overlays(std::move(overlays)) {}

// The coroutine works on this object's members each time it resumes, so one still waiting for the
// press must be ended before they go.
CollectionsRewardReadyToFishingStrategy::~CollectionsRewardReadyToFishingStrategy() {
  if (_routine) _coroutineManager->TerminateCoroutine(_routine);
}

// Calls the getter chosen by LessonOf through its member pointer and reads the current value, so
// the answer can differ between Entry and Exit of the same hub visit.
bool CollectionsRewardReadyToFishingStrategy::Armed() const { return ((*_tutorialData).*_lesson.armed)().Value(); }

void CollectionsRewardReadyToFishingStrategy::Entry() {
  if (Armed()) return;
  // Two hints must not wait at once: both would share _pressed and the two subscriptions, so the
  // older one is ended first.
  if (_routine) _coroutineManager->TerminateCoroutine(_routine);
  _routine = _coroutineManager->RunCoroutine(ShowHint());
}

// Stays suspended until the collections button is pressed. Leaving the hub unarmed ends it from
// outside, at whichever yield it has reached, and then the code after the loop does not run; Exit
// does that part.
platform::engine::Routine CollectionsRewardReadyToFishingStrategy::ShowHint() {
  _overlays.shadows->Show();
  co_yield nullptr;

  // The shadows, the arrow and the input hole all take this one rectangle, so the lit area and the
  // area that accepts the press stay the same.
  auto button = ui::HighlightRectHolderUtils::GetHighlightRect(*_gameInterfaceController->_collectionsButton);
  _overlays.shadows->RenderOverShadow(button);
  _overlays.arrows->HighlightUiElement(button, ui::ArrowPosition::Left, true);
  _overlays.inputLock->MakeHole(button);

  ShowGuideHint(*_overlays.guide, *_localisation, ui::TutorialNpcPosition::Left, _lesson.guideKey);
  // A click outside the hole dismisses just the guide. The shadows, arrow and hole stay, and the
  // coroutine goes on waiting for the button.
  _outerAreaClick = _overlays.inputLock->OnOuterAreaClick.Add([this] { _overlays.guide->Hide(); });

  // Cleared before subscribing, since an earlier run that ended in a press left it true and the
  // loop below would then finish at once.
  _pressed = false;
  _collectionsPressed = _gameInterfaceController->OnCollectionsButtonPressed.Add([this, arm = _lesson.arm] {
    _collectionsPressed.Reset();
    _pressed = true;
    ((*_tutorialModel).*arm)();
  });
  while (!_pressed) co_yield nullptr;
  // Forgets the handle as the routine reaches its end, so that a later Entry, Exit or destructor
  // does not try to terminate a finished routine.
  _routine = {};
  HideHint();
}

// Undoes everything ShowHint may have set up. It also runs when Exit stopped the routine at its
// first yield, with only the shadows shown, and after a press has already reset
// _collectionsPressed, so each step here has to cope with having nothing to undo.
void CollectionsRewardReadyToFishingStrategy::HideHint() {
  _overlays.shadows->Hide(false);
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _overlays.guide->Hide();
  _overlays.arrows->Hide(false);
  _outerAreaClick.Reset();
  _collectionsPressed.Reset();
}

void CollectionsRewardReadyToFishingStrategy::Exit() {
  // Once armed, the press has been taken and the routine clears the screen on its next resume;
  // ending it here would leave the overlays up. With no routine there is no hint of this object to
  // hide, and the overlays are left alone.
  if (Armed() || !_routine) return;
  _coroutineManager->TerminateCoroutine(_routine);
  _routine = {};
  HideHint();
}

bool CollectionsRewardConditions::OutsideDuelsAndQuests() const {
  // Each of the three flags blocks on its own: with IsInDuel true and the other two false the
  // result is still false.
  return !duelStateModel->IsDuelUiActive.Value() && !duelStateModel->IsInDuel().Value() &&
         !questEvents->ForcePlayerEnterScreenRequired().Value();
}

CollectionsTutorialFirstRewardStatesActivationStrategy::CollectionsTutorialFirstRewardStatesActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<FishCollectionsTutorialData> tutorialData,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel, std::shared_ptr<features::quest_events::IQuestEventsSystemData> questEvents,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsData> rewardsData)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      _conditions{std::move(tutorialData), std::move(duelStateModel), std::move(questEvents)},
      _rewardsData(std::move(rewardsData)) {}

// Needs the lesson ready, not yet completed, and a star-step reward actually pending. The reward
// query comes last, so it is made only when the flags already allow the lesson.
bool CollectionsTutorialFirstRewardStatesActivationStrategy::AddCondition() {
  return _conditions.OutsideDuelsAndQuests() && _conditions.tutorialData->FirstRewardTutorialReady().Value() &&
         !_conditions.tutorialData->FirstRewardTutorialCompleted().Value() && _rewardsData->HasPendingStarStepReward();
}

// Lists the five reactive properties that AddCondition reads, including the three inside
// OutsideDuelsAndQuests. A property added to the condition belongs here too, or its changes go
// unnoticed.
void CollectionsTutorialFirstRewardStatesActivationStrategy::Subscribe() {
  TrackProperty(_conditions.duelStateModel->IsDuelUiActive);
  TrackProperty(_conditions.duelStateModel->IsInDuel());
  TrackProperty(_conditions.tutorialData->FirstRewardTutorialReady());
  TrackProperty(_conditions.tutorialData->FirstRewardTutorialCompleted());
  TrackProperty(_conditions.questEvents->ForcePlayerEnterScreenRequired());
}

void CollectionsTutorialFirstRewardStatesActivationStrategy::AddOverride() {
  // The base call does the actual override work; the log line follows it and so is written only
  // once that call has returned.
  AbstractConfiguratorInitStrategy::AddOverride();
  platform::engine::EngineLog::Log(AddOverrideLog);
}

CollectionsTutorialLocationRewardStatesActivationStrategy::CollectionsTutorialLocationRewardStatesActivationStrategy(
    std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<FishCollectionsTutorialData> tutorialData,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel, std::shared_ptr<features::quest_events::IQuestEventsSystemData> questEvents)
    : AbstractPriorityConfigurationInitStrategy(std::move(priorityManager), std::move(configuratorFactory)),
      _conditions{std::move(tutorialData), std::move(duelStateModel), std::move(questEvents)} {}

// Unlike the first-reward lesson, this one checks neither a completed flag nor the pending
// rewards; readiness alone stands for both.
bool CollectionsTutorialLocationRewardStatesActivationStrategy::AddCondition() {
  return _conditions.OutsideDuelsAndQuests() && _conditions.tutorialData->LocationRewardTutorialReady().Value();
}

// Four properties rather than five, because this condition reads no completed flag.
void CollectionsTutorialLocationRewardStatesActivationStrategy::Subscribe() {
  TrackProperty(_conditions.duelStateModel->IsDuelUiActive);
  TrackProperty(_conditions.duelStateModel->IsInDuel());
  TrackProperty(_conditions.tutorialData->LocationRewardTutorialReady());
  TrackProperty(_conditions.questEvents->ForcePlayerEnterScreenRequired());
}

void CollectionsTutorialLocationRewardStatesActivationStrategy::AddOverride() {
  AbstractPriorityConfigurationInitStrategy::AddOverride();
  platform::engine::EngineLog::Log(AddOverrideLog);
}

}  // namespace game::tutorial
