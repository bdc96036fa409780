/*
 * Shows how far the player has come from the current area to the next, updates and moves a level
 * badge, and binds that badge for injection. The progress bar needs both its services from
 * Construct and a call of OnEnable; whichever comes second leads to EnableStep, which subscribes
 * to star changes and draws the current count at once. Each later change goes through
 * UpdateAreaProgress, where the progress service turns stars into a slider value, a text and two
 * sprites, until OnDisable drops the subscription.
 */
#include "game/features/reward_screens/rewards_popup/new_area_progress_bar.h"

#include "game/player_state/user_inventory.h"
#include "game/services/area_progression/area_unlock_progress_service_face.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "game/ui/cards/object_mover.h"
#include "platform/di/di_container.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/slider.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

namespace engine = platform::engine;

// Copies the widget pointers and the text mode only. The services, the star subscription and
// _updateRequested start at their defaults, so a copy has to be injected itself before it can show
// progress.
NewAreaProgressBar::NewAreaProgressBar(const NewAreaProgressBar& other)
    : BaseAsyncView(other),
      _locationProgressSlider(other._locationProgressSlider),
      _locationProgressText(other._locationProgressText),
      _currentLocationImage(other._currentLocationImage),
      _nextLocationImage(other._nextLocationImage),
      _progressInPercent(other._progressInPercent) {}

NewAreaProgressBar::~NewAreaProgressBar() = default;

void NewAreaProgressBar::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseAsyncView::Inject(container, arguments);
  engine::InjectMethod(*this, &NewAreaProgressBar::Construct, container, arguments);
}

void NewAreaProgressBar::Construct(std::shared_ptr<player_state::UserInventory> userInventory,
                                   std::shared_ptr<services::area_progression::IAreaUnlockProgressService> areaUnlockProgressService,
                                   std::shared_ptr<services::dynamic_assets::LocationsSpriteLoadDataFactory> newAreaSpriteKeys,
                                   std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory) {
  _userInventory = std::move(userInventory);
  _areaUnlockProgressService = std::move(areaUnlockProgressService);
  _newAreaSpriteKeys = std::move(newAreaSpriteKeys);
  _spriteFactory = std::move(spriteFactory);
  // Makes up for an OnEnable that came first. The flag is cleared before the step, so a second
  // Construct would replace the services without subscribing again.
  if (_updateRequested) {
    _updateRequested = false;
    EnableStep();
  }
}

void NewAreaProgressBar::OnEnable() {
  BaseAsyncView::OnEnable();
  // Enabled before its dependencies came: the step waits for Construct.
  if (!_userInventory) {
    _updateRequested = true;
    return;
  }
  EnableStep();
}

// Precondition: _userInventory is set. Any former subscription is dropped first, otherwise
// repeated enabling would redraw the bar several times for one star change.
void NewAreaProgressBar::EnableStep() {
  // The headless slider takes no input, so there is nothing to lock on it.
  if (_starsSubscription) _starsSubscription->Dispose();
  // The lambda holds a bare this, which does not keep the view alive, so the subscription must not
  // outlive it.
  _starsSubscription = _userInventory->OnStarsChanged.Add([this](int32_t stars) { UpdateAreaProgress(stars); });
  // The event reports only later changes, so the present count is drawn by hand.
  UpdateAreaProgress(_userInventory->GetStars());
}

// Runs the steps of OnEnable in reverse: the subscription goes before the base view is disabled.
void NewAreaProgressBar::OnDisable() {
  if (_starsSubscription) _starsSubscription->Dispose();
  _starsSubscription = nullptr;
  BaseAsyncView::OnDisable();
}

// Gives null when either sprite dependency is absent, and the caller passes that null on to
// SetSprite.
std::shared_ptr<engine::Sprite> NewAreaProgressBar::NewAreaPicture(int32_t areaId) const {
  if (!_spriteFactory || !_newAreaSpriteKeys) return nullptr;
  return _spriteFactory->Create(_newAreaSpriteKeys->GetData(areaId));
}

// Needs Construct to have run, since the progress service is used unchecked. The widgets are
// optional, and one that is not set is skipped.
void NewAreaProgressBar::UpdateAreaProgress(int32_t currentStars) {
  const auto progress = _areaUnlockProgressService->GetAreaUnlockProgress(currentStars);
  // There is no next area to show, so the view hides and returns with the slider, text and images
  // left at their former values.
  if (progress.IsLastArea) {
    Hide(false);
    return;
  }
  if (_locationProgressSlider) _locationProgressSlider->SetValue(progress.Progress);
  // With ProgressPercents() at 40 the percent mode writes "40%"; in the other mode ProgressFrom 12
  // and ProgressTo 30 give "12/30".
  if (_locationProgressText)
    _locationProgressText->SetText(_progressInPercent ? platform::FormatText("{0}%", progress.ProgressPercents())
                                                      : platform::FormatText("{0}/{1}", progress.ProgressFrom, progress.ProgressTo));
  if (_currentLocationImage) _currentLocationImage->SetSprite(NewAreaPicture(progress.CurrentAreaInfol.AreaId));
  if (_nextLocationImage) _nextLocationImage->SetSprite(NewAreaPicture(progress.NextAreaInfol.AreaId));
}

// After copying, the four pointers still name the source's widgets; the map turns them to the
// clone's own. Without this, a clone would draw on the original's bar.
void NewAreaProgressBar::OnCloned(const engine::CloneMap& map) {
  BaseAsyncView::OnCloned(map);
  map.Remap(_locationProgressSlider);
  map.Remap(_locationProgressText);
  map.Remap(_currentLocationImage);
  map.Remap(_nextLocationImage);
}

void LevelIconMovementController::UpdateModel(int32_t level) {
  if (_valueText) _valueText->SetText(std::to_string(level));
}

void LevelIconMovementController::MoveLevelIcon() {
  // Needs both the target and the mover, else the call does nothing. The position is read at the
  // moment of the call, so a later move of _moverTarget does not change the value passed here.
  if (_moverTarget && _mover) _mover->MoveToTargetFromPosition(_moverTarget->position());
}

void LevelIconMovementController::OnCloned(const engine::CloneMap& map) {
  SimpleModelViewController::OnCloned(map);
  map.Remap(_moverTarget);
  map.Remap(_mover);
  map.Remap(_valueText);
}

void RewardPopupsInstaller::InstallBindings() {
  // The badge is bound in the child, not in Container() itself, so code that wants it goes through
  // SubContainer(). A second call would replace the child held here with a new one.
  _subContainer = Container().CreateSubContainer("RewardPopups");
  _subContainer->Bind<LevelIconMovementController>().FromInstance(_levelIconMovementController);
}

}  // namespace game::features::reward_screens
