/*
 * Shows the player's star count and runs the reveal of a star reward, for as long as the global
 * configuration allows the bar. Construct stores the services and hides a bar that is not allowed;
 * Awake wires the buttons and writes the first count. A reward passes through three steps:
 * PlayRewardEffect keeps the caller's action, the tap sets the reveal trigger, and the clip's
 * event runs the action. The count is read on request, not on a change event, so
 * UpdateStarsProgress has to be called after the stars change.
 */
#include "game/ui/main_screen/stars_bar.h"

#include <string>
#include <utility>

#include "game/networking/global_config.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/view_controllers.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"
#include "shared_model/storage/item_tables_4.h"

namespace game::ui {

StarsBar::StarsBar(const StarsBar& other)
    : Component(other),
      IActivatable(other),
      IAnimationEventReceiver(other),
      _collisionEffect(other._collisionEffect),
      _progressLabel(other._progressLabel),
      _rewardStarsAnimator(other._rewardStarsAnimator),
      _revealRewardButton(other._revealRewardButton),
      _infoButton(other._infoButton),
      StartIconRect(other.StartIconRect) {}

StarsBar::~StarsBar() = default;

// The types in Dependencies follow the parameter order of Construct and must change together with
// it.
void StarsBar::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Dependencies =
      platform::di::Deps<player_state::UserInventory, platform::di::Id<BaseViewController, StarTutorialScreenId>,
                         networking::IGlobalConfigBalancingProvider>;
  platform::engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &StarsBar::Construct, container, arguments);
}

void StarsBar::Construct(std::shared_ptr<player_state::UserInventory> userInventory,
                         std::shared_ptr<BaseViewController> starTutorialScreenController,
                         std::shared_ptr<networking::IGlobalConfigBalancingProvider> gameBalancingProvider) {
  // Has to be set before DisableIfNotAllowed, which reads it. Without a provider there is no
  // configuration, Allowed is false and the bar is hidden.
  _globalConfig = gameBalancingProvider ? gameBalancingProvider->GlobalConfig() : nullptr;
  _userInventory = std::move(userInventory);
  _starTutorialScreenController = std::move(starTutorialScreenController);
  DisableIfNotAllowed();
}

bool StarsBar::Allowed() const { return _globalConfig && _globalConfig->ShowStarsOnMainScreen(); }

// An index below 1 never reaches the table, and a missing row counts as 0 as well.
int32_t StarsBar::GetStarsForStep(int32_t stepIndex) {
  if (stepIndex < 1) return 0;
  using ::Common::Storage::GridStorageItems::UserStarProgressionGSI;
  const auto& row = UserStarProgressionGSI::Instance()->Get(static_cast<int16_t>(stepIndex));
  return row ? row->StarsForNextStep() : 0;
}

// PresentingStep is 0, so the index is -1, the lookup gives 0 and the maximum is 0, which
// UpdateStarsVisual takes as having no maximum.
int32_t StarsBar::MaxStars() const { return -GetStarsForStep(PresentingStep() - 1); }

void StarsBar::DisableIfNotAllowed() {
  if (!Allowed()) Deactivate();
}

// A request to show a bar that is not allowed is dropped silently; Deactivate has no such
// condition.
void StarsBar::Activate() {
  if (Allowed() && HasOwner()) gameObject().SetActive(true);
}

void StarsBar::Deactivate() {
  if (HasOwner()) gameObject().SetActive(false);
}

void StarsBar::Awake() {
  if (_revealRewardButton) _revealRewardButton->onClick += platform::Action(this, &StarsBar::RevealReward);
  if (_infoButton) _infoButton->onClick += platform::Action(this, &StarsBar::ShowInfoScreen);
  UpdateStarsProgress();
}

void StarsBar::UpdateStarsProgress() {
  const int32_t stars = _userInventory ? _userInventory->GetStars() : 0;
  // With step 0 nothing is subtracted: 12 stars give a progress of 12 and the label "12". Without
  // an inventory the count is 0.
  _currentProgress = stars - GetStarsForStep(PresentingStep() - 1);
  UpdateStarsVisual();
}

void StarsBar::UpdateStarsVisual() {
  if (!_progressLabel) return;
  const int32_t maximum = MaxStars();
  _progressLabel->SetText(maximum == 0 ? std::to_string(_currentProgress)
                                       : platform::FormatText("{0}/{1}", _currentProgress, maximum));
}

void StarsBar::PlayCollisionEffect() {
  // Comes before the active check, so a hidden bar still takes over the new count and only misses
  // the glow.
  UpdateStarsProgress();
  if (!HasOwner() || !gameObject().activeInHierarchy()) return;
  CollisionEffectInProgress = true;
  if (_collisionEffect) _collisionEffect->SetActive(true);
  // The earlier timer must not end the newer glow. With hits at 0 and 1.5 seconds the glow lasts
  // until 3.5; the first timer would have cut it off at 2.
  if (_lastCollisionEffect) StopRoutine(_lastCollisionEffect);
  _lastCollisionEffect = StartRoutine(HideCollisionEffectLater());
}

platform::engine::Routine StarsBar::HideCollisionEffectLater() {
  co_yield platform::engine::WaitForSeconds{CollisionEffectSeconds};
  if (_collisionEffect) _collisionEffect->SetActive(false);
  // The handle is cleared because this routine is ending, so the next hit has no finished routine
  // to stop.
  _lastCollisionEffect = {};
  CollisionEffectInProgress = false;
}

void StarsBar::PlayRewardEffect(std::function<void()> onRevealReward) {
  // The caller's action must run even when no star is shown, or whatever waits for the reveal
  // would never go on.
  if (!Allowed()) {
    if (onRevealReward) onRevealReward();
    return;
  }
  if (HasOwner() && gameObject().activeInHierarchy()) SetTrigger(ShowStarTrigger);
  // Replaces an action kept earlier. It is stored on an inactive bar too, where no trigger is set.
  _onRevealAction = std::move(onRevealReward);
}

void StarsBar::RevealReward() {
  // Listeners hear of the tap before the reveal trigger is set. The kept action does not run here
  // but in RevealExploded.
  OnTapStar();
  SetTrigger(RevealRewardTrigger);
}

void StarsBar::RevealExploded() {
  // A copy: the action may store a new one while it runs.
  if (auto action = _onRevealAction) action();
}

void StarsBar::OnAnimationEvent(std::string_view functionName) {
  if (functionName == "RevealExploded") RevealExploded();
}

void StarsBar::StartEndlessShaking() { SetTrigger(EndlessShaking); }

// There is no separate stop trigger; the show trigger is set again instead.
void StarsBar::StopEndlessShaking() { SetTrigger(ShowStarTrigger); }

void StarsBar::ShowInfoScreen() {
  if (_starTutorialScreenController) _starTutorialScreenController->Show();
}

platform::async::Task<> StarsBar::CacheShowStarsIconPosition() {
  // The task holds the bar only weakly while it waits. After the wait `this` may be gone, so
  // everything below goes through the locked pointer, and a bar without its icon leaves the cached
  // position unchanged.
  std::weak_ptr<StarsBar> weak = platform::engine::SharedOf(*this);
  co_await platform::async::NextFrame();
  const auto self = weak.lock();
  if (!self || self->IsDestroyed() || !self->StartIconRect) co_return;
  self->ShownStarsIconPosition = self->StartIconRect->position();
}

void StarsBar::SetTrigger(const char* trigger) {
  if (_rewardStarsAnimator) _rewardStarsAnimator->SetTrigger(trigger);
}

// Each scene reference copied by the constructor is pointed at the clone's own part; a new one
// belongs in both places.
void StarsBar::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_collisionEffect);
  map.Remap(_progressLabel);
  map.Remap(_rewardStarsAnimator);
  map.Remap(_revealRewardButton);
  map.Remap(_infoButton);
  map.Remap(StartIconRect);
}

}  // namespace game::ui
