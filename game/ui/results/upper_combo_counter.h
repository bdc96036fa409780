#pragma once
// The combo counter above the fishing scene while a caught fish comes up:
// the combo multiplier and its bonus percent. The success screen flies its
// combo items and hides it; the hide completes only when the hide animation
// reports its end.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/ui/view_controllers.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine
namespace platform::ui {
class Text;
}

namespace game::ui {

class VisualItemMover;

class UpperComboCounterController final : public BaseViewController, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* HideTrigger = "Hide";
  static constexpr const char* HideAnimationEndEvent = "OnHideAnimationEnd";

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _comboPercentText;
  std::shared_ptr<platform::ui::Text> _comboText;
  std::shared_ptr<VisualItemMover> _visualItemMover;
  std::shared_ptr<platform::ui::Animator> _animator;

  const std::shared_ptr<VisualItemMover>& ComboItemMover() const { return _visualItemMover; }

  // "x3"
  void SetComboTextValue(int32_t value);
  // "25%"
  void SetComboPercentTextValue(int32_t value);
  // Called by the hide animation at its last frame.
  void OnHideAnimationEnd() { _inProgress = false; }
  void OnAnimationEvent(std::string_view functionName) override {
    if (functionName == HideAnimationEndEvent) OnHideAnimationEnd();
  }

 protected:
  void StartHideAnimation(bool skipAnimation) override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine WaitForHideAnimationEnd();

  bool _inProgress = false;
};

// The counter with its two texts and an animator whose hide clip, of
// `hideSeconds`, ends with the end event; asleep under `parent`. No item
// mover: the layout that flies the combo items gives it one.
std::shared_ptr<UpperComboCounterController> BuildUpperComboCounter(platform::engine::Transform* parent,
                                                                    float hideSeconds = 0.25f);

inline constexpr const char* UpperComboCounterLayoutAddress = "Assets/UI/Prefabs/SuccessFailScreen/UpperComboCounter.prefab";

// An idle mover under `parent` whose icons start at its own place; it flies
// once its installer has constructed it.
std::shared_ptr<VisualItemMover> BuildIconMover(const std::string& name, platform::engine::Transform* parent);
// The counter with its combo item mover, as a template; the designer value
// "hideAnimationSeconds" sets the hide clip's length.
std::shared_ptr<platform::engine::GameObject> MakeUpperComboCounterLayout(const nlohmann::json& designerValues);
void RegisterUpperComboCounterLayout();

}  // namespace game::ui
