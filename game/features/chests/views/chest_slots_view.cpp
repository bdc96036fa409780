/*
 * Runs the chest slots screen: it sorts the slot items, gives them their services, relays their
 * taps as its own events and routes chest data to them by id. Construct has to come before any
 * data, since its sort is what lets GetController use an id as an index. While the screen is
 * enabled, ShakeLoop prompts the items to jump and Update ends the duel hint when its time is up.
 * IconReturn flies an icon back into its slot with tweens that OnDisable kills.
 */
#include "game/features/chests/views/chest_slots_view.h"

#include <algorithm>

#include "game/networking/global_config.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/duel_faces.h"
#include "libs/game_utils/scene_components.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::features::chests {

namespace engine = platform::engine;
using platform::ui::Tweens;

ChestSlotsView::ChestSlotsView(const ChestSlotsView& other)
    : ui::BaseViewController(other),
      ui::IChestSlotsFlyTargets(),
      _closeButton(other._closeButton),
      _duelButton(other._duelButton),
      _controllers(other._controllers),
      _accumulativeText(other._accumulativeText),
      _accumulativeProgressBar(other._accumulativeProgressBar),
      _holder(other._holder),
      _screenBlocker(other._screenBlocker),
      _showAnimationEvents(other._showAnimationEvents),
      _duelHintAnimator(other._duelHintAnimator),
      _hintDuration(other._hintDuration),
      _divider(other._divider),
      _hintObject(other._hintObject),
      _hintBackground(other._hintBackground),
      _hintMessage(other._hintMessage),
      _returnAnimDuration(other._returnAnimDuration),
      _returnAnimEase(other._returnAnimEase),
      _shakeAnimDelay(other._shakeAnimDelay) {}

void ChestSlotsView::OnCloned(const engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(_closeButton);
  map.Remap(_duelButton);
  // The copied vector still points at the source's items, so each element is remapped.
  for (auto& controller : _controllers) map.Remap(controller);
  map.Remap(_accumulativeText);
  map.Remap(_accumulativeProgressBar);
  map.Remap(_holder);
  map.Remap(_screenBlocker);
  map.Remap(_showAnimationEvents);
  map.Remap(_duelHintAnimator);
  map.Remap(_divider);
  map.Remap(_hintObject);
  map.Remap(_hintBackground);
  map.Remap(_hintMessage);
}

void ChestSlotsView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &ChestSlotsView::Construct, container, arguments);
}

void ChestSlotsView::Construct(std::shared_ptr<networking::IGlobalConfigBalancingProvider> /*gameBalancing*/,
                               std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                               std::shared_ptr<ui::IDuelUnlockStates> duelUnlockStates,
                               std::shared_ptr<services::dynamic_assets::AddressableColorPaletteFactory> colorPaletteFactory) {
  // Ids must run from 0 without gaps for index and id to agree: 2, 0, 1 becomes 0, 1, 2, and
  // GetController(2) then gives the item with id 2. Entries must not be null, as the comparison
  // reads them.
  std::stable_sort(_controllers.begin(), _controllers.end(),
                   [](const auto& a, const auto& b) { return a->SlotId() < b->SlotId(); });
  if (_duelButton) _duelButton->onClick += [this] { OnDuelStartPressed(); };
  auto tracker = duelUnlockStates ? duelUnlockStates->GetUnlockState(::Common::Base::Types::Enums::ButtonType::MainButton) : nullptr;
  for (const auto& controller : _controllers) {
    controller->OnPressed += [this](int32_t slotId) { OnSlotPressed(slotId); };
    controller->OnDuelStartPressed += [this] { OnDuelStartPressed(); };
    // Passed by copy, as the items share the same services; moving them would leave null for the
    // items after the first. The tracker is null when no unlock states were given.
    controller->Construct(localisation, tracker, colorPaletteFactory);
  }
}

void ChestSlotsView::Start() {
  ui::BaseViewController::Start();
  if (_closeButton) _closeButton->onClick += [this] { OnHideRequested(); };
  if (_showAnimationEvents) _showAnimationEvents->Complete += [this] { OnShowAnimated(); };
}

void ChestSlotsView::OnEnable() {
  ui::BaseViewController::OnEnable();
  // The loop has no end of its own, so the handle is kept for OnDisable to stop; otherwise each
  // enabling could add another loop.
  _chestShakeRoutine = StartRoutine(ShakeLoop());
  _hintActive = false;
}

void ChestSlotsView::OnDisable() {
  for (auto& tween : _tweens)
    if (tween) tween->Kill(false);
  StopRoutine(_chestShakeRoutine);
  ui::BaseViewController::OnDisable();
}

void ChestSlotsView::Update() {
  ui::BaseViewController::Update();
  if (!_hintActive) return;
  // A hint started at 10 with a duration of 2 still shows at 12 and ends on the first frame after
  // it.
  if (engine::Time::time() - _hintStartTime <= _hintDuration) return;
  if (_duelHintAnimator) _duelHintAnimator->SetTrigger(AnimStopDuelHint);
  _hintActive = false;
}

engine::Routine ChestSlotsView::ShakeLoop() {
  co_yield nullptr;
  for (;;) {
    for (const auto& controller : _controllers) controller->PlayChestShakeAnim();
    // Without this yield the loop would never hand control back. With a delay of 3 here and 0.5 in
    // the item, a flagged item jumps about 0.5, 3.5 and 6.5 seconds after the first round.
    co_yield engine::WaitForSeconds{_shakeAnimDelay};
  }
}

// With four items, 0 to 3 are valid, and -1 or 4 throws. The methods below pass their id on
// unchecked, so they throw too.
std::shared_ptr<ChestSlotView> ChestSlotsView::GetController(int32_t slotId) const {
  if (slotId < 0 || static_cast<size_t>(slotId) >= _controllers.size()) throw platform::ArgumentOutOfRangeException("slotId");
  return _controllers[static_cast<size_t>(slotId)];
}

void ChestSlotsView::UpdateSlotData(const player_state::ChestData& chest) { GetController(chest.Id)->UpdateData(chest); }

// Refreshes the two texts alone. Buttons, glows and animations stay as the last UpdateSlotData
// left them, so a change of state needs that call.
void ChestSlotsView::UpdateSlotTimer(const player_state::ChestData& chest) {
  const auto controller = GetController(chest.Id);
  controller->SetTimerText(chest.SecondsLeft());
  controller->SetPriceText(chest);
}

// The text is capped but the bar gets the raw count: 12 of 10 writes 10 and hands 12 and 10 to the
// bar.
void ChestSlotsView::SetAccumulativeProgress(int32_t current, int32_t total) {
  if (_accumulativeText) _accumulativeText->SetText(platform::FormatText("{0}", std::min(current, total)));
  if (_accumulativeProgressBar) _accumulativeProgressBar->UpdateVisuals(current, total);
}

// Calls during a running hint are ignored and do not extend it.
void ChestSlotsView::ShowDuelHint() {
  if (_hintActive) return;
  _hintActive = true;
  if (_duelHintAnimator) _duelHintAnimator->SetTrigger(AnimPlayDuelHint);
  _hintStartTime = engine::Time::time();
}

void ChestSlotsView::ShowAccumulativeChestHint(const std::string& message) {
  if (_hintMessage) _hintMessage->SetText(message);
  if (_hintObject) _hintObject->SetActive(true);
  if (_hintBackground && _divider) {
    auto position = _hintBackground->position();
    position.x = _divider->position().x;
    _hintBackground->SetPosition(position);
  }
}

// Locks are not counted: one UnlockInput ends any number of LockInput calls.
void ChestSlotsView::LockInput() {
  if (_screenBlocker) _screenBlocker->SetActive(true);
}

void ChestSlotsView::UnlockInput() {
  if (_screenBlocker) _screenBlocker->SetActive(false);
}

engine::RectTransform* ChestSlotsView::GetSlotChestIcon(int slot) const { return GetController(slot)->IconTransform.get(); }

void ChestSlotsView::SetSlotChestIconVisible(int slot, bool visible) { GetController(slot)->SetVisible(visible); }

void ChestSlotsView::AnimateChestIconReturn(std::shared_ptr<engine::GameObject> icon, std::shared_ptr<engine::GameObject> glow,
                                            int32_t slotId) {
  // The routine outlives this call, so the objects are moved into its parameters, which its frame
  // owns.
  StartRoutine(IconReturn(std::move(icon), std::move(glow), slotId));
}

engine::Routine ChestSlotsView::IconReturn(std::shared_ptr<engine::GameObject> icon, std::shared_ptr<engine::GameObject> glow,
                                           int32_t slotId) {
  const auto slot = GetController(slotId);
  const auto image = slot->GetChestImage();
  auto target = image ? image->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!target) co_return;
  glow->transform().SetParent(transform().parent());
  // As a child of the glow, the icon is carried along, so the tweens that fit the pair to the
  // target work on the glow.
  icon->transform().SetParent(&glow->transform());

  const auto targetScale = target->lossyScale();
  const auto iconRect = icon->GetComponent<engine::RectTransform>();
  const auto iconScale = icon->transform().lossyScale();
  const float tw = target->rect().width * targetScale.x, th = target->rect().height * targetScale.y;
  const float iw = iconRect ? iconRect->rect().width * iconScale.x : 1, ih = iconRect ? iconRect->rect().height * iconScale.y : 1;
  const auto targetPosition = target->position();
  const auto iconPivot = iconRect ? iconRect->pivot() : engine::Vector2{0.5f, 0.5f};
  const auto targetPivot = target->pivot();
  const auto glowScale = glow->transform().localScale();

  // World sizes are compared and the ratio is applied to the glow's own scale: a target 100 wide
  // and an icon 200 wide give 0.5, so a glow at scale 2 ends at 1. A zero icon size keeps the
  // present scale, which avoids dividing by zero.
  _tweens[0] = Tweens::Scale(glow->transform(),
                             {iw != 0 ? tw / iw * glowScale.x : glowScale.x, ih != 0 ? th / ih * glowScale.y : glowScale.y, 0},
                             _returnAnimDuration);
  // Corrects for differing pivots: a target 100 wide at x 300 with pivot 0, and an icon pivot of
  // 0.5, give 300 + 100 * 0.5 = 350, the target's middle.
  _tweens[1] = Tweens::Move(glow->transform(),
                            {targetPosition.x + tw * (iconPivot.x - targetPivot.x),
                             targetPosition.y + th * (iconPivot.y - targetPivot.y), targetPosition.z},
                            _returnAnimDuration);
  _tweens[2] = Tweens::LocalMove(icon->transform(), {0, 0, 0}, _returnAnimDuration);
  for (auto& tween : _tweens) tween->SetEase(_returnAnimEase);
  // The lambda holds its own pointers, because the routine waits only half the duration and can
  // end before this tween completes.
  _tweens[1]->OnComplete([icon, glow] {
    engine::Object::Destroy(icon);
    engine::Object::Destroy(glow);
  });

  co_yield engine::WaitForSeconds{_returnAnimDuration / 2};
  auto iconImage = icon->GetComponent<platform::ui::Image>();
  // Halfway through the flight the icon takes the slot's current sprite. It may have been
  // destroyed during the wait, hence the check.
  if (iconImage && image && !icon->IsDestroyed()) iconImage->SetSprite(image->sprite());
}

}  // namespace game::features::chests
