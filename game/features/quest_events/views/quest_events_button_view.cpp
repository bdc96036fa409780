/*
 * Forwards clicks of the layout button to the view's own event, loads the two event pictures and
 * drives two clocks. Tick redraws the countdown from the stored time, while Update fires the glow
 * trigger at a fixed interval. The setters mostly store state that these two read on their next
 * call.
 */
#include "game/features/quest_events/views/quest_events_button_view.h"

#include "game/features/quest_events/views/async_image.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/widgets/tween_widgets.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace da = services::dynamic_assets;

void QuestEventsButtonView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &QuestEventsButtonView::Construct, container, arguments);
}

void QuestEventsButtonView::Awake() {
  if (_button) _button->onClick += platform::Action([this] { _clicked(); });
}

void QuestEventsButtonView::OnDestroy() {
  // Removes every listener of the button, not just the one added in Awake, whose lambda holds a
  // raw pointer to this view.
  if (_button) _button->onClick.Clear();
}

// False as well when the view itself is on but one of its parents is hidden.
bool QuestEventsButtonView::ButtonActive() const { return gameObject().activeInHierarchy(); }

void QuestEventsButtonView::SetTitle(std::string eventTitle) {
  if (_eventName) _eventName->SetText(std::move(eventTitle));
}

// Unlike the texts and the timer, the image is not checked for null, so the layout must supply
// both pictures.
platform::async::Task<> QuestEventsButtonView::SetEventSprite(const std::shared_ptr<AsyncImage>& image, std::string id) {
  return image->SetSpriteAsync(_questEventsSpriteProvider->GetAssetAsync({da::QuestEventIconCategory::EventIcon, std::move(id)}));
}

platform::async::Task<> QuestEventsButtonView::SetImageAsync(std::string imageId) {
  return SetEventSprite(_eventBackground, std::move(imageId));
}

platform::async::Task<> QuestEventsButtonView::SetIconAsync(std::string iconId) {
  return SetEventSprite(_eventIcon, std::move(iconId));
}

void QuestEventsButtonView::SetTimerActive(bool value) {
  _isTimerActive = value;
  if (_timer) _timer->gameObject().SetActive(value);
}

// The prefix changes at once, but the countdown shows the new time only from the next Tick that
// passes its checks.
void QuestEventsButtonView::UpdateTimeLeft(platform::DateTime dateTime, std::string prefix) {
  _time = dateTime;
  if (_timerPrefix) _timerPrefix->SetText(std::move(prefix));
}

void QuestEventsButtonView::SetVisible(bool isVisible) { gameObject().SetActive(isVisible); }

void QuestEventsButtonView::Tick() {
  // The red dot's anchor doubles as the visibility test: while it is inactive or not set, the
  // countdown is not redrawn.
  if (!_isTimerActive || !_redDotParent || !_redDotParent->gameObject().activeInHierarchy() || !_timer) return;
  _timer->UpdateTimeLeft(Quellbay::Utils::TimeFormatter::GetPositiveTimeSpan(_time));
}

void QuestEventsButtonView::Update() {
  // The time is tested before this frame's share is added. With an interval of 4, a glow switched
  // on after 10 seconds off fires on the very next Update, then again about every 4 seconds.
  if (_animationActive && _t >= _triggerInterval) {
    if (_animator) _animator->SetTrigger(BannerGlowHash);
    _t = 0;
  }
  _t += platform::engine::Time::deltaTime();
}

}  // namespace game::features::quest_events
