#pragma once
// The stick fight's interface: the joystick that steers, its handle, the
// arrow towards where the stick should point, the combo bar and the hint
// that asks for the right direction. The layout builds it by address; no
// interface tree adds it while the stick fight is off.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/fishing/pulling/pulling_stick_mechanics.h"
#include "game/ui/model_view_controllers.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/routine.h"
#include "platform/ui/widgets.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::ui {
class SimpleUiProgressbarController;
}
namespace game::fishing {

using ui::SimpleUiProgressbarController;

using platform::engine::Vector2;

// Where the joystick sits on the canvas, in viewport units of the canvas.
class JoystickModel {
 public:
  JoystickModel(std::shared_ptr<pulling::IStickModel> stickModel, std::shared_ptr<platform::ui::Canvas> canvas)
      : StickModel(std::move(stickModel)), Canvas(std::move(canvas)) {}
  std::shared_ptr<pulling::IStickModel> StickModel;
  std::shared_ptr<platform::ui::Canvas> Canvas;
  Vector2 CenterPosition{};
  // Screen width over height.
  float AspectRatio = 1;
  // The radius over the canvas height.
  float NormalizedRadius = 0;
};

class JoystickHandleController final : public ui::SimpleModelViewController<std::shared_ptr<JoystickModel>> {
 public:
  using ui::SimpleModelViewController<std::shared_ptr<JoystickModel>>::UpdateModel;
  void UpdateModel(std::shared_ptr<JoystickModel> model) override;
};

class JoystickController final : public ui::ModelViewController<std::shared_ptr<JoystickModel>>,
                                 public platform::ui::IPointerDownHandler,
                                 public platform::ui::IPointerUpHandler,
                                 public platform::ui::IDragHandler {
 public:
  platform::engine::Transform* _stickCenter = nullptr;
  std::shared_ptr<JoystickHandleController> _handle;
  float _radius = 100;

  void OnPointerDown(platform::ui::PointerEventData& data) override { Steer(data.position); }
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_stickCenter);
    map.Remap(_handle);
  }
  void OnDrag(platform::ui::PointerEventData& data) override { Steer(data.position); }
  void OnPointerUp(platform::ui::PointerEventData& data) override;
  // Shows the handle where the stick points.
  void Show() override;

 protected:
  void OnDataAssigned() override;

 private:
  // A touch beyond the radius steers at full deflection in its direction.
  void Steer(Vector2 screenPosition);
};

// Turns towards the direction the stick should point by its follow rate at
// each update.
class JoystickDirectionController final : public ui::SimpleModelViewController<std::shared_ptr<pulling::IHintModel>> {
 public:
  float _followRate = 0.8f;
  using ui::SimpleModelViewController<std::shared_ptr<pulling::IHintModel>>::UpdateModel;
  void UpdateModel(std::shared_ptr<pulling::IHintModel> model) override;
};

class ComboBarController final : public ui::SimpleModelViewController<std::shared_ptr<pulling::IComboModel>> {
 public:
  std::shared_ptr<SimpleUiProgressbarController> _progressBar;
  std::shared_ptr<platform::ui::Text> _text;
  int32_t _maxAllowedCombo = 1;
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_progressBar);
    map.Remap(_text);
  }
  using ui::SimpleModelViewController<std::shared_ptr<pulling::IComboModel>>::UpdateModel;
  void UpdateModel(std::shared_ptr<pulling::IComboModel> model) override;
};

class PullingStickHint final : public ui::ModelViewController<std::shared_ptr<pulling::IHintModel>> {
 public:
  static constexpr const char* HintKey = "Pull in this direction. Otherwise you deal a reduced damage!";

  std::shared_ptr<platform::ui::Text> _hintText;
  platform::engine::Transform* _arrow = nullptr;
  float _arrowFollowRate = 0.8f;

  PullingStickHint() = default;
  // A copy tracks nothing until it is shown.
  PullingStickHint(const PullingStickHint& other)
      : ui::ModelViewController<std::shared_ptr<pulling::IHintModel>>(other),
        _hintText(other._hintText),
        _arrow(other._arrow),
        _arrowFollowRate(other._arrowFollowRate) {}
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_hintText);
    map.Remap(_arrow);
  }
  void Construct(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                 std::shared_ptr<networking::ILocalisationDataProvider> localisation);
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  using ui::BaseViewController::Hide;
  void Show() override;
  void Hide(bool skipAnimation) override;
  bool Tracking() const { return static_cast<bool>(_routine); }

 private:
  platform::engine::Routine Track();
  void StopTracking();

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  platform::engine::RoutineHandle _routine;
};

class PullingStickUIController final : public ui::BaseViewController {
 public:
  std::shared_ptr<JoystickController> _joystick;
  std::shared_ptr<JoystickDirectionController> _directionArrow;
  std::shared_ptr<ComboBarController> _comboBar;
  std::shared_ptr<PullingStickHint> _hint;

  PullingStickUIController() = default;
  // A copy is not yet given a canvas and shows no hint.
  PullingStickUIController(const PullingStickUIController& other)
      : ui::BaseViewController(other),
        _joystick(other._joystick),
        _directionArrow(other._directionArrow),
        _comboBar(other._comboBar),
        _hint(other._hint) {}
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_joystick);
    map.Remap(_directionArrow);
    map.Remap(_comboBar);
    map.Remap(_hint);
  }
  void Construct(std::shared_ptr<platform::ui::Canvas> canvas) { _canvas = std::move(canvas); }
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

  void InitUI(std::shared_ptr<pulling::IStickModel> stickModel);
  void UpdateUI(const std::shared_ptr<pulling::IComboModel>& comboModel, const std::shared_ptr<pulling::IHintModel>& hintModel);
  // Shown once per stretch of the mechanics asking for it.
  void ShowHint(const std::shared_ptr<pulling::IHintModel>& model);
  void HideHint(bool force);
  void ResetUI();
  bool HintShown() const { return _hintShown; }

 private:
  std::shared_ptr<platform::ui::Canvas> _canvas;
  bool _hintShown = false;
};

inline constexpr const char* PullingStickLayoutAddress = "PullingStickUI";
// The stick interface's layout; its designer values are the joystick's
// radius, the arrows' follow rates and the bar's largest combo.
std::shared_ptr<platform::engine::GameObject> MakePullingStickLayout(const nlohmann::json& designerValues);
void RegisterPullingStickLayout();

}  // namespace game::fishing
