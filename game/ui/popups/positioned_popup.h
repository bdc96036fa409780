#pragma once
// The hint bubble: a text in a window with an arrow, placed beside a point
// of the interface so that the arrow points at it and the window stays on
// screen. The side comes from where the target lies on the canvas (border
// bands and corners), unless the model forces one.
#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/model_view_controllers.h"
#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"
#include "platform/ui/widgets.h"

namespace game::ui {

using platform::engine::Vector2;
using platform::engine::Vector3;

enum class PositionedPopupDirection : int32_t { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

struct PopupPositionModel {
  Vector3 Position;
  // (0, 0) selects the controller's default.
  Vector2 CustomTargetPadding;
  PositionedPopupDirection CustomDirection = PositionedPopupDirection::None;
  float BackAlpha = 0;

  PopupPositionModel() = default;
  explicit PopupPositionModel(Vector3 position) : Position(position) {}
  PopupPositionModel(Vector3 position, Vector2 padding) : Position(position), CustomTargetPadding(padding) {}
  PopupPositionModel(Vector3 position, Vector2 padding, PositionedPopupDirection direction, float backAlpha = 0)
      : Position(position), CustomTargetPadding(padding), CustomDirection(direction), BackAlpha(backAlpha) {}
};

struct PositionedPopupModel {
  std::string Text;
  bool BackIsActive = true;
  PopupPositionModel PositionModel;

  PositionedPopupModel() = default;
  PositionedPopupModel(std::string text, PopupPositionModel positionModel) : Text(std::move(text)), PositionModel(positionModel) {}
  PositionedPopupModel(std::string text, bool backIsActive, PopupPositionModel positionModel)
      : Text(std::move(text)), BackIsActive(backIsActive), PositionModel(positionModel) {}
};

struct Thresholds {
  float Left = 0, Right = 0, Top = 0, Bottom = 0;
};

struct RectTransformValues {
  Vector2 WindowPivot;
  Vector2 ArrowAnchors;
  Vector2 ArrowLocalPosition;
  float ArrowRotation = 0;
};

struct PopupDirectionUtility {
  // Viewport coordinates 0 to 1, y upwards.
  static PositionedPopupDirection GetPopupDirection(Vector2 viewportPosition, float leftThreshold, float rightThreshold,
                                                    float topThreshold, float bottomThreshold);
};

class PopupPositionController final : public SimpleModelViewController<PopupPositionModel> {
 public:
  using SimpleModelViewController::UpdateModel;

  PopupPositionController() = default;
  PopupPositionController(const PopupPositionController& other);

  // Set in the template.
  std::shared_ptr<platform::engine::RectTransform> _arrow;
  std::shared_ptr<platform::engine::RectTransform> _window;
  std::shared_ptr<platform::ui::Image> _back;
  Vector2 _windowPadding;
  Vector2 _targetPadding;
  std::shared_ptr<platform::engine::RectTransform> _thresholds;

  void UpdateModel(PopupPositionModel model) override;
  void SetAlpha(float value);
  const Thresholds& CurrentThresholds() const { return _currentThresholds; }

  // The thresholds of a rect stretched over a canvas of `canvasSize`.
  static Thresholds ThresholdsOf(Vector2 sizeOffset, Vector2 anchoredPosition, Vector2 canvasSize);
  // Per axis: how far a window centred on the point crosses the canvas border.
  static Vector2 GetBorderOffset(Vector2 viewport, Vector2 halfSize, Vector2 canvasSize, Vector2 windowPadding);
  static RectTransformValues CalculateRectTransformValues(Vector2 viewport, Vector2 padding, PositionedPopupDirection direction,
                                                          Vector2 canvasSize, Vector2 windowSize, float arrowHeight,
                                                          Vector2 windowPadding);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void SetPosition(const PopupPositionModel& model);
  void RecomputeThresholds();
  std::shared_ptr<platform::ui::Canvas> Canvas();

  std::weak_ptr<platform::ui::Canvas> _canvas;
  Thresholds _currentThresholds;
};

class PositionedPopupController final : public BasePopupController<PositionedPopupModel> {
 public:
  using SimpleModelViewController::UpdateModel;

  PositionedPopupController() = default;
  PositionedPopupController(const PositionedPopupController& other);

  std::shared_ptr<platform::ui::Text> _text;
  std::shared_ptr<PopupPositionController> _positionController;

  void UpdateModel(PositionedPopupModel model) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// The template of the positioned popup, registered under its popup address.
void RegisterPositionedPopupTemplate();
std::shared_ptr<platform::engine::GameObject> MakePositionedPopupTemplate();
// What every positioned popup lays out on its root: the dimmed background
// (with the popup's background button), the band that keeps the window on
// screen, and the window with its arrow, placed by the returned controller
// on the root. The popup's content goes into the controller's `_window`.
std::shared_ptr<PopupPositionController> LayOutPopupPosition(platform::engine::GameObject& popup);

}  // namespace game::ui
