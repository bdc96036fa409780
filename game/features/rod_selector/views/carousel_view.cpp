/*
 * Turns a ring of sectors until a chosen one is at the front, and passes sector presses on by
 * index. Awake derives the angle between sectors from the item count and subscribes to their
 * clicks, so the items must be set before it runs. A move runs one tween sequence for the wheel
 * and one for each upright part, all of the same duration. Its task is settled either by the
 * wheel's last callback or by the token, whichever comes first.
 */
#include "game/features/rod_selector/views/carousel_view.h"

#include <algorithm>
#include <cmath>

#include "libs/foundation/log.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector {

namespace {
using Orvendal::Logger::Log;
namespace async = platform::async;
}  // namespace

void CarouselViewItem::Awake() {
  if (_button) _click = _button->onClick.Add([this] { OnClickEvent(Index); });
}

void CarouselViewItem::OnDestroy() { platform::DisposeOf(_click); }

// Copied pointers still lead to the template's parts; remapping turns them to the clone's own.
void CarouselViewItem::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(RodIcon);
  map.Remap(FavoriteButton);
  map.Remap(_button);
}

void CarouselView::Awake() {
  // Eight items give 45 degrees each; the lower bound of 1 avoids dividing by zero on an empty
  // wheel.
  _deltaAngle = 360.0f / static_cast<float>(std::max<size_t>(1, Items.size()));
  for (const auto& item : Items)
    if (item) _itemClicks.push_back(item->OnClickEvent.Add([this](int32_t index) { OnItemClicked(index); }));
}

void CarouselView::OnDestroy() {
  for (auto& click : _itemClicks) platform::DisposeOf(click);
  _itemClicks.clear();
}

void CarouselView::OnCloned(const platform::engine::CloneMap& map) {
  for (auto& item : Items) map.Remap(item);
}

float CarouselView::AngleDistance(float from, float to) {
  float d = to - from;
  // Brings the difference into 0 to 360, also when it is negative: from 350 to 10 is -340, which
  // becomes 20. From 10 to 350 gives 340, then -20 below, and so 20 again.
  d = std::clamp(d - std::floor(d / 360.0f) * 360.0f, 0.0f, 360.0f);
  if (d > 180) d -= 360;
  return std::abs(d);
}

async::Task<> CarouselView::MoveToItemAsync(int32_t itemIdx, async::CancellationToken token) {
  const auto count = static_cast<int32_t>(Items.size());
  // A bad index comes back as a failed task, not as a throw from the call itself.
  if (itemIdx < 0 || itemIdx >= count)
    return async::Task<>::FromException(std::make_exception_ptr(platform::ArgumentOutOfRangeException(
        "", platform::FormatText("Carousel has {0} items, can not move to itemIdx {1}", count, itemIdx))));
  if (token.IsCancellationRequested()) return async::Task<>::FromCanceled();

  // With eight items and StartsFrom 0, item 2 gives -90, so the wheel turns to z = 90; from 0 at
  // 360 degrees per second that takes 0.25 s.
  const float targetAngle = _deltaAngle * static_cast<float>(StartsFrom) - _deltaAngle * static_cast<float>(itemIdx);
  float duration = 0;
  if (_speed > 0) {
    duration = AngleDistance(transform().eulerAngles().z, -targetAngle) / _speed;
  } else {
    // The editor allows a still wheel; it jumps instead of never arriving.
    Log::Warn("CarouselView MoveToItemAsync speed is {0}, turning at once", _speed);
  }

  namespace ui = platform::ui;
  const async::TaskCompletionSource<void> completion;
  // The registration outlives the turn only as long as the sequences do.
  auto registration = std::make_shared<async::CancellationTokenRegistration>();
  auto wheel = ui::Tweens::MakeSequence();
  wheel->SetTarget(platform::engine::SharedOf(transform()));
  wheel->AppendCallback([itemIdx, targetAngle] {
    Log::Debug("CarouselView MoveToItemAsync idx:{0} angle:{1} Started", itemIdx, targetAngle);
  });
  wheel->Append(ui::Tweens::Rotate(transform(), {0, 0, -targetAngle}, duration, _rotateMode));
  wheel->AppendCallback([itemIdx, targetAngle, token, completion, registration] {
    // The turn has ended, so the token must no longer reach this move.
    registration->Dispose();
    if (token.IsCancellationRequested()) {
      Log::Debug("CarouselView MoveToItemAsync idx:{0} angle:{1} Was Cancelled", itemIdx, targetAngle);
      return;
    }
    Log::Debug("CarouselView MoveToItemAsync idx:{0} angle:{1} Completed", itemIdx, targetAngle);
    completion.TrySetResult();
  });

  std::vector<ui::TweenPtr> upright;
  const auto keepUpright = [&](const std::shared_ptr<platform::engine::Transform>& part) {
    if (!part) return;
    auto sequence = ui::Tweens::MakeSequence();
    sequence->SetTarget(part);
    // Same duration and mode as the wheel, so each part is back at zero rotation just as the wheel
    // stops.
    sequence->Append(ui::Tweens::Rotate(*part, {0, 0, 0}, duration, _rotateMode));
    upright.push_back(std::move(sequence));
  };
  for (const auto& item : Items)
    if (item) keepUpright(item->RodIcon);
  for (const auto& item : Items)
    if (item) keepUpright(item->FavoriteButton);

  // Weak, so a registration on a long-lived token does not keep finished tweens alive.
  std::weak_ptr<ui::Tween> weakWheel = wheel;
  std::vector<std::weak_ptr<ui::Tween>> weakUpright(upright.begin(), upright.end());
  *registration = token.Register([completion, weakWheel, weakUpright] {
    // The task is settled first; the tweens are then killed and stay at the angle they had
    // reached.
    completion.TrySetCanceled();
    if (auto held = weakWheel.lock()) held->Kill();
    for (const auto& part : weakUpright)
      if (auto held = part.lock()) held->Kill();
  });
  return completion.Task();
}

}  // namespace game::features::rod_selector
