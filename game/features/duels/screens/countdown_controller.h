#pragma once
// Seconds on screen: set from outside every frame, or counting down by
// itself one real second at a time. Every shown value is announced in whole
// seconds; an animator, when there is one, gets the same value.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/features/duels/states/lure_selection_screen_controllers.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/routine.h"
#include "platform/system/event.h"

namespace platform::ui {
class Animator;
class Text;
}  // namespace platform::ui

namespace game::features::duels {

class CountdownController final : public ui::BaseViewController, public ILureSelectionCountdown {
 public:
  using Format = std::function<std::string(int32_t)>;
  static constexpr const char* CurrentTimeParameter = "CurrentTime";
  static int32_t AnimCurrentTime();

  CountdownController() = default;
  CountdownController(const CountdownController& other);

  platform::Event<int32_t> TimeChanged;

  // None: the whole seconds as they are.
  void SetFormatFunction(Format format) override;
  void SetTime(double seconds) override;
  void StartCounting(double seconds, Format format);
  // The text stays as it is.
  void StopCounting() override;
  bool Paused() const { return _paused; }
  void SetPaused(bool paused) { _paused = paused; }
  bool IsCounting() const { return _currentRoutine.has_value(); }
  void Activate() override { BaseViewController::Activate(); }
  void Deactivate() override { BaseViewController::Deactivate(); }

  // Set in the layout; the format and the animator may be empty.
  std::shared_ptr<platform::ui::Text> _timeText;
  std::string _defaultFormat;
  std::shared_ptr<platform::ui::Animator> _animator;

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine Counting(double seconds);

  Format _formatFunction;
  bool _paused = false;
  std::optional<platform::engine::RoutineHandle> _currentRoutine;
};

}  // namespace game::features::duels
