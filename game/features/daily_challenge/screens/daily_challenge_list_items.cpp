/*
 * Fills the slots and participant rows of a leaderboard and flies rows between slots. A row is
 * first put into a slot's container with SetParent; MoveTo later hands it to another container and
 * tweens the remaining offset down to zero. The end of that tween leads to OnMoveArrived, which
 * plays the arrival animation and raises OnMovementEnded, unless CompleteMovement has silenced it.
 * Slots are raised above their neighbours while a row approaches and lowered again by
 * RiseAnimation.
 */
#include "game/features/daily_challenge/screens/daily_challenge_list_items.h"

#include <fmt/format.h>

#include "game/services/app_services/vibration_system.h"
#include "game/ui/cards/simple_rod_card_view.h"
#include "game/ui/widgets/layout_sprite_controller.h"
#include "platform/async/cancellation.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {

namespace engine = platform::engine;
namespace pui = platform::ui;

void DailyChallengeListViewPlaceItem::Inject(platform::di::DiContainer& container,
                                             platform::di::detail::Arguments& arguments) {
  engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &DailyChallengeListViewPlaceItem::Construct,
                           container, arguments);
}

void DailyChallengeListViewPlaceItem::Construct(
    std::shared_ptr<ui::LayoutSpriteController::ILayoutSpriteProvider> rewardSprites) {
  // Noted before the pointer is moved away below; SetReward reads the flag so that it asks for a
  // picture only when a provider was set up.
  _hasRewardSprites = rewardSprites != nullptr;
  if (rewardSprites && _rewarView._layoutSprite) _rewarView._layoutSprite->Setup(std::move(rewardSprites));
}

void DailyChallengeListViewPlaceItem::Awake() {
  if (_placeCanvas) _placeCanvas->SetSortingOrder(_placeCanvasOverrideSortingValue);
}

// The copied pointers still lead to the source's components. Each is swapped for the clone's own
// counterpart, otherwise a clone would write into the slot it was copied from.
void DailyChallengeListViewPlaceItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(_place);
  map.Remap(_animator);
  map.Remap(_containerForPlayerItem);
  map.Remap(_placeCanvas);
  map.Remap(_rewarView._layoutSprite);
  map.Remap(_rewarView._rewardsCountText);
}

void DailyChallengeListViewPlaceItem::SetPlace(std::string place) {
  if (_place) _place->SetText(std::move(place));
}

void DailyChallengeListViewPlaceItem::RiseAnimation() {
  if (_animator) _animator->SetTrigger(_riseTrigger);
  EnableSortingOverride(false);
}

void DailyChallengeListViewPlaceItem::EnableSortingOverride(bool enable) {
  if (_placeCanvas) _placeCanvas->SetOverrideSorting(enable);
}

void DailyChallengeListViewPlaceItem::SetReward(const ::Common::Base::Types::Structs::ItemValue& reward) {
  if (auto& sprite = _rewarView._layoutSprite) {
    sprite->gameObject().SetActive(true);
    if (_hasRewardSprites) sprite->SetSpriteWithLayout({reward.Type, reward.Id});
  }
  // An amount of 1 is left out: with the default format, 5 gives "x5" and 1 gives an empty text.
  // The format is a run-time string, so fmt parses it on each call and throws if it is malformed.
  if (auto& text = _rewarView._rewardsCountText)
    text->SetText(reward.Value == 1 ? std::string() : fmt::format(fmt::runtime(_rewardTextFormat), reward.Value));
}

void DailyChallengeListViewPlaceItem::ResetReward() {
  if (_rewarView._layoutSprite) _rewarView._layoutSprite->gameObject().SetActive(false);
}

void DailyChallengeListViewPodiumPlaceItem::OnCloned(const engine::CloneMap& map) {
  // Remaps the references shared with ordinary slots; without this call a podium clone would have
  // only its shine corrected.
  DailyChallengeListViewPlaceItem::OnCloned(map);
  map.Remap(_effect);
}

void DailyChallengeListViewPodiumPlaceItem::ToggleEffect(bool enable) {
  if (_effect) _effect->SetActive(enable);
}

bool DailyChallengeListViewPodiumPlaceItem::EffectShown() const { return _effect && _effect->activeSelf(); }

// Takes over references and settings but no live state: listeners, tweens, the player flag and the
// injected services start out empty in the copy. A new setting must be added to this list, and to
// OnCloned as well if it points at a component.
DailyChallengeListViewPlayerItem::DailyChallengeListViewPlayerItem(const DailyChallengeListViewPlayerItem& other)
    : Component(other),
      _playerName(other._playerName),
      _score(other._score),
      _avatar(other._avatar),
      _country(other._country),
      _rodCardView(other._rodCardView),
      _containerAnimator(other._containerAnimator),
      _contentAnimator(other._contentAnimator),
      _baseRect(other._baseRect),
      _canvas(other._canvas),
      _canvasOverrideSortingValue(other._canvasOverrideSortingValue),
      _shakeTrigger(other._shakeTrigger),
      _riseAnimationParams(other._riseAnimationParams),
      _fallAnimationParams(other._fallAnimationParams) {}

void DailyChallengeListViewPlayerItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(_playerName);
  map.Remap(_score);
  map.Remap(_avatar);
  map.Remap(_country);
  map.Remap(_rodCardView);
  map.Remap(_containerAnimator);
  map.Remap(_contentAnimator);
  map.Remap(_baseRect);
  map.Remap(_canvas);
}

void DailyChallengeListViewPlayerItem::Inject(platform::di::DiContainer& container,
                                              platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &DailyChallengeListViewPlayerItem::Construct, container, arguments);
}

void DailyChallengeListViewPlayerItem::Construct(
    std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem,
    std::shared_ptr<platform::async::CancellationTokenSource> globalCancellationTokenSource) {
  _vibrationSystem = std::move(vibrationSystem);
  _globalCancellationTokenSource = std::move(globalCancellationTokenSource);
}

void DailyChallengeListViewPlayerItem::Awake() {
  if (_canvas) _canvas->SetSortingOrder(_canvasOverrideSortingValue);
}

platform::async::Task<> DailyChallengeListViewPlayerItem::UpdateData(DailyChallengeLeaderboardItem data,
                                                                     bool isPlayer) {
  if (_playerName) _playerName->SetText(data.Name);
  if (_avatar) _avatar->SetSprite(data.Avatar);
  if (_score) _score->SetText(std::to_string(data.Score));
  if (_country) _country->SetSprite(data.Country);
  // Known at once: a move that starts before the rod card has its picture
  // must already treat the row as the player's.
  _isPlayer = isPlayer;
  // With no card to fill or no rod to show there is nothing to wait for, so the caller gets a
  // finished task.
  if (!_rodCardView || !data.RodInformation) return platform::async::Task<>::CompletedTask();
  const auto token =
      _globalCancellationTokenSource ? _globalCancellationTokenSource->Token() : platform::async::CancellationToken{};
  return _rodCardView->SetData(*data.RodInformation, token);
}

// Prefers the assigned rectangle and falls back to the object's own transform. A plain transform
// without a rectangle throws, so callers can use the result unchecked.
engine::RectTransform& DailyChallengeListViewPlayerItem::BaseRect() const {
  if (_baseRect) return *_baseRect;
  auto* own = dynamic_cast<engine::RectTransform*>(&transform());
  if (!own) throw platform::InvalidOperationException("The leaderboard row has no rectangle to move");
  return *own;
}

void DailyChallengeListViewPlayerItem::SetParent(engine::RectTransform& parent) {
  auto& rect = BaseRect();
  rect.SetParent(&parent, true);
  rect.SetLocalScale({1, 1, 1});
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  // With the anchors on the parent's corners the size is the parent's size plus this delta, so
  // zero fills it exactly: a 600 by 120 container gives a 600 by 120 row.
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  rect.SetLocalPosition({0, 0, 0});
  rect.SetAsFirstSibling();
}

void DailyChallengeListViewPlayerItem::SetParentWithoutPostion(engine::RectTransform& parent) {
  BaseRect().SetParent(&parent, false);
}

void DailyChallengeListViewPlayerItem::MoveTo(engine::RectTransform& parent, bool isUp) {
  // Drops an earlier move where it stands instead of finishing it, so the new flight starts from
  // the row's present position.
  KillTweens(false);
  auto& rect = BaseRect();
  // Keeping the world position leaves the row where it is on screen and turns its local position
  // into the offset still to travel, which the distance and the tween to zero below rely on.
  rect.SetParent(&parent, true);
  rect.SetLocalScale({1, 1, 1});
  const auto& params = isUp ? _riseAnimationParams : _fallAnimationParams;
  float time = params.Duration;
  // At a speed of 400 a row 120 units away takes 120 / 400 = 0.3 seconds. A speed of zero or less
  // gives a time of 0 instead of a division by zero.
  if (params.IsSpeedBased) {
    const float distance = rect.localPosition().magnitude();
    time = params.Duration > 0 ? distance / params.Duration : 0;
  }
  const auto target = SharedOf(gameObject());
  // The scale follows the move's own time so that its curve spans the move.
  _scaleTween = pui::Tweens::Scale(rect, params.MaxScale, time);
  // The default curve runs 0, 1, 0, so with a MaxScale of 1.1 the row is 1.1 times its size
  // halfway and back at 1 on arrival.
  _scaleTween->SetEase(params.ScaleCurve).SetTarget(target);
  _moveTween = pui::Tweens::LocalMove(rect, {0, 0, 0}, time);
  // The row owns the tween and the tween owns this callback; a strong pointer here would close the
  // circle and keep the row alive.
  std::weak_ptr<DailyChallengeListViewPlayerItem> weak = SharedOf(*this);
  _moveTween->SetEase(params.MoveCurve).SetTarget(target).OnComplete([weak, isUp] {
    if (auto self = weak.lock()) self->OnMoveArrived(isUp);
  });
  if (_isPlayer && _canvas) _canvas->SetOverrideSorting(true);
}

void DailyChallengeListViewPlayerItem::OnMoveArrived(bool isUp) {
  _moveTween = nullptr;
  // Stands before the silenced check so that a move cut short also gives up its raised drawing.
  if (_isPlayer && _canvas) _canvas->SetOverrideSorting(false);
  if (_arrivalSilenced) return;
  // The player's row plays the trigger for its direction on the container, while the other rows
  // shake their content whichever way they went.
  if (_isPlayer) {
    const auto& params = isUp ? _riseAnimationParams : _fallAnimationParams;
    if (_containerAnimator) _containerAnimator->SetTrigger(params.AnimationTrigger);
  } else if (_contentAnimator) {
    _contentAnimator->SetTrigger(_shakeTrigger);
  }
  OnMovementEnded();
}

void DailyChallengeListViewPlayerItem::CompleteMovement() {
  // The flag has to be up around KillTweens, because completing the move runs OnMoveArrived from
  // inside that call.
  _arrivalSilenced = true;
  KillTweens(true);
  _arrivalSilenced = false;
}

bool DailyChallengeListViewPlayerItem::IsMoving() const { return _moveTween && _moveTween->IsActive(); }

// Each member is emptied before its tween is killed, so a completion that runs during Kill already
// finds the row without a move, and a repeated call does nothing.
void DailyChallengeListViewPlayerItem::KillTweens(bool complete) {
  // The scale first: the move's completion is the arrival.
  if (auto scale = std::exchange(_scaleTween, nullptr)) scale->Kill(complete);
  if (auto move = std::exchange(_moveTween, nullptr)) move->Kill(complete);
}

void DailyChallengeListViewPlayerItem::Haptic(int32_t hapticType) {
  if (_vibrationSystem) _vibrationSystem->Haptic(static_cast<services::app_services::HapticType>(hapticType));
}

}  // namespace game::features::daily_challenge
