/*
 * Declares a view that a presenter drives through IQuestEventsButtonView, while the container
 * calls Tick and the engine calls Awake, Update and OnDestroy. Construct must have run before a
 * picture is requested, since both picture setters load through the injected sprite provider. The
 * setters for the timer, the glow and the red dot keep their state in plain fields, so they can be
 * called in any order.
 */
#pragma once
// The main screen's quest events button: the event's title, picture and
// icon, a start or end countdown, a periodic glow and the anchor its red dot
// and the tutorial's pointers use. Its container ticks the countdown.
#include <memory>
#include <string>

#include "game/ui/quest_events_button_face.h"
#include "platform/di/dependencies.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Animator;
class Button;
class Text;
}  // namespace platform::ui
namespace game::services::dynamic_assets {
class QuestEventsSpriteProvider;
}
namespace game::ui {
class TimerView;
}

namespace game::features::quest_events {

class AsyncImage;

class QuestEventsButtonView final : public platform::engine::Component,
                                    public ui::IQuestEventsButtonView,
                                    public platform::di::ITickable {
 public:
  // The trigger's name as text, passed to the animator as it stands.
  static constexpr const char* BannerGlowHash = "BannerGlow";
  using Dependencies = platform::di::Deps<services::dynamic_assets::QuestEventsSpriteProvider>;
  using Interfaces = platform::di::Contracts<ui::IQuestEventsButtonView, platform::di::ITickable>;

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::ui::Text> _eventName;
  std::shared_ptr<platform::ui::Text> _timerPrefix;
  std::shared_ptr<AsyncImage> _eventBackground;
  std::shared_ptr<AsyncImage> _eventIcon;
  std::shared_ptr<ui::TimerView> _timer;
  // Serves two purposes: Rect hands it out as the anchor, and Tick uses its active state to decide
  // whether to redraw the countdown.
  std::shared_ptr<platform::engine::RectTransform> _redDotParent;
  std::shared_ptr<platform::ui::Animator> _animator;
  // Seconds between two glows; the layout can override the default of 4.
  float _triggerInterval = 4;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::QuestEventsSpriteProvider> questEventsSpriteProvider) {
    _questEventsSpriteProvider = std::move(questEventsSpriteProvider);
  }

  // Listeners subscribe to this event rather than to the layout button, so they can do so before
  // Awake has connected the two.
  platform::Event<>& Clicked() override { return _clicked; }
  bool RedDotActive() const override { return _redDotActive; }
  bool ButtonActive() const override;
  std::shared_ptr<platform::engine::RectTransform> Rect() const override { return _redDotParent; }
  // Only records the flag for RedDotActive; nothing is drawn or hidden here.
  void ToggleRedDot(bool value) override { _redDotActive = value; }
  void SetTitle(std::string eventTitle) override;
  platform::async::Task<> SetImageAsync(std::string imageId) override;
  platform::async::Task<> SetIconAsync(std::string iconId) override;
  void EnableTimer() override { SetTimerActive(true); }
  void DisableTimer() override { SetTimerActive(false); }
  void UpdateTimeLeft(platform::DateTime dateTime, std::string prefix) override;
  void SetVisible(bool isVisible) override;
  // Leaves the elapsed time alone, so switching the glow on does not start a fresh interval.
  void SetAnimationActive(bool value) override { _animationActive = value; }

  void Tick() override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Shared by the background and the icon: both ids are looked up in the same EventIcon category.
  platform::async::Task<> SetEventSprite(const std::shared_ptr<AsyncImage>& image, std::string id);
  void SetTimerActive(bool value);

  std::shared_ptr<services::dynamic_assets::QuestEventsSpriteProvider> _questEventsSpriteProvider;
  platform::Event<> _clicked;
  bool _animationActive = false;
  // Seconds since the last glow; it keeps growing while the glow is off.
  float _t = 0;
  bool _redDotActive = false;
  // The moment the countdown refers to; UpdateTimeLeft must set it before the shown time means
  // anything.
  platform::DateTime _time;
  // Starts off, so Tick does nothing until EnableTimer is called.
  bool _isTimerActive = false;
};

}  // namespace game::features::quest_events
