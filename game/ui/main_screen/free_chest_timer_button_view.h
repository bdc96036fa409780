#pragma once
// The main screen's free chest button: the chest's picture, the countdown
// until the next free opening and, while the chest may be opened, a glow
// and an animation. Passive: the free chest presenter decides what it shows,
// the hub listens to its clicks.
#include <memory>
#include <string>

#include "game/ui/view_controllers.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace platform::engine
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace game::ui {

class FreeChestTimerButtonView final : public BaseViewController {
 public:
  FreeChestTimerButtonView() = default;
  FreeChestTimerButtonView(const FreeChestTimerButtonView& other);
  ~FreeChestTimerButtonView() override;

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::ui::Text> _timerText;
  std::shared_ptr<platform::ui::Image> _chestImage;
  std::shared_ptr<platform::engine::GameObject> _vfxChestReadyToOpen;
  std::shared_ptr<platform::engine::GameObject> _animationChestReadyToOpen;

  // Every press of the button.
  platform::Event<> OnClick;

  void SetButtonInteractable(bool value);
  // Shown as given: the presenter formats it.
  void SetTimerText(std::string timerText);
  void SetChestSprite(std::shared_ptr<platform::engine::Sprite> sprite);
  // The glow and the animation together.
  void SetChestReadyToOpen(bool isChestReadyToOpen);

 protected:
  // Connects the button to OnClick.
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::DisposablePtr _buttonListener;
};

// The button as the main screen lays it out, active under `parent`: the
// chest picture, the timer text, the glow and the animation objects (both
// inactive) and the button over it all.
std::shared_ptr<FreeChestTimerButtonView> BuildFreeChestTimerButtonView(platform::engine::Transform* parent);

}  // namespace game::ui
