#pragma once
// UI widgets as state without drawing, and the pointer events tests send.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"

namespace platform::engine {
class Camera;
}

namespace platform::ui {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

class Canvas final : public engine::Component {
 public:
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int value) { sortingOrder_ = value; }
  // The camera a world-space or camera-space canvas renders with.
  std::shared_ptr<engine::Camera> worldCamera() const { return worldCamera_.lock(); }
  void SetWorldCamera(const std::shared_ptr<engine::Camera>& camera) { worldCamera_ = camera; }

 private:
  std::weak_ptr<engine::Camera> worldCamera_;
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
};

// Lets a canvas receive pointer events.
class GraphicRaycaster final : public engine::Component {};

class CanvasGroup final : public engine::Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float value) { alpha_ = value; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // Whether the groups on `object` and above let its widgets be used.
  static bool AllowsInteraction(const engine::GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// The vertex data of one graphic while it is rebuilt: positions and
// triangles as index triples.
class VertexHelper {
 public:
  void AddVert(Vector3 position) { vertices_.push_back(position); }
  void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  // Replaces the mesh's geometry with this data.
  void FillMesh(engine::Mesh& mesh) const;

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
};

// A component that changes the vertex data of the graphic on its object
// each time the graphic is rebuilt.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vertexHelper) = 0;
};

enum class CanvasUpdate { Prelayout, Layout, PostLayout, PreRender, LatePreRender };

class Graphic : public engine::Component {
 public:
  static constexpr const char* DefaultMaterialName = "Default UI Material";

  Color color() const { return color_; }
  void SetColor(Color value) { color_ = value; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  // The material it renders with; null for the default one.
  std::shared_ptr<engine::Material> material;
  // The material set, else the one default material every graphic shares.
  std::shared_ptr<engine::Material> materialForRendering() const { return material ? material : defaultGraphicMaterial(); }
  static const std::shared_ptr<engine::Material>& defaultGraphicMaterial();
  // What it draws from: none here, an image's sprite texture.
  virtual std::shared_ptr<engine::Texture> mainTexture() const { return nullptr; }

  void SetVerticesDirty() { verticesDirty_ = true; }
  bool verticesDirty() const { return verticesDirty_; }
  // At PreRender with dirty vertices: fills the vertex data, hands it to
  // every mesh modifier on its object in component order and keeps the
  // result as its mesh.
  void Rebuild(CanvasUpdate update);
  // The mesh of the last rebuild; none before one.
  const std::shared_ptr<engine::Mesh>& workerMesh() const { return workerMesh_; }

 protected:
  // A quad over its rectangle (none without one).
  virtual void OnPopulateMesh(VertexHelper& vertexHelper);

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
  bool verticesDirty_ = true;
  std::shared_ptr<engine::Mesh> workerMesh_;
};

// Takes the mesh and materials of what it draws; nothing is drawn headless.
class CanvasRenderer final : public engine::Component {
 public:
  void SetMesh(std::shared_ptr<engine::Mesh> mesh) { mesh_ = std::move(mesh); }
  const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh_; }
  int materialCount() const { return static_cast<int>(materials_.size()); }
  // Fewer slots drop the last ones; more start empty.
  void SetMaterialCount(int count) { materials_.resize(static_cast<size_t>(count)); }
  void SetMaterial(std::shared_ptr<engine::Material> material, int index) {
    materials_.at(static_cast<size_t>(index)) = std::move(material);
  }
  const std::shared_ptr<engine::Material>& GetMaterial(int index) const { return materials_.at(static_cast<size_t>(index)); }

 private:
  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<std::shared_ptr<engine::Material>> materials_;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };

// Shows a whole texture, such as one a camera renders into.
class RawImage final : public Graphic {
 public:
  std::shared_ptr<engine::Texture> texture;
  std::shared_ptr<engine::Texture> mainTexture() const override { return texture; }
};

class Image final : public Graphic {
 public:
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  // Presses on parts of the picture less opaque than this are not its own.
  float alphaHitTestMinimumThreshold = 0;
  std::shared_ptr<engine::Sprite> sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<engine::Sprite> sprite) { sprite_ = std::move(sprite); }
  std::shared_ptr<engine::Texture> mainTexture() const override { return sprite_ ? sprite_->texture : nullptr; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float value) { fillAmount_ = value < 0 ? 0 : (value > 1 ? 1 : value); }

 private:
  std::shared_ptr<engine::Sprite> sprite_;
  float fillAmount_ = 1;
};

// How a root canvas is scaled to the screen. Headless, nothing is drawn:
// the scaler holds its settings, computes the factor they give for the
// current screen, and `Apply` writes it as its object's local scale (what a
// canvas's scale factor amounts to).
class CanvasScaler final : public engine::Component {
 public:
  CanvasScaler() = default;
  // A copy (Instantiate) starts with no listeners.
  CanvasScaler(const CanvasScaler& other)
      : Component(other),
        uiScaleMode(other.uiScaleMode),
        scaleFactor(other.scaleFactor),
        referenceResolution(other.referenceResolution),
        screenMatchMode(other.screenMatchMode),
        matchWidthOrHeight(other.matchWidthOrHeight),
        physicalUnit(other.physicalUnit),
        fallbackScreenDPI(other.fallbackScreenDPI),
        defaultSpriteDPI(other.defaultSpriteDPI),
        referencePixelsPerUnit(other.referencePixelsPerUnit) {}

  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
  enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height, in between a logarithmic blend.
  float matchWidthOrHeight = 0;
  Unit physicalUnit = Unit::Points;
  // Used when the screen reports no dots per inch.
  float fallbackScreenDPI = 96;
  float defaultSpriteDPI = 96;
  float referencePixelsPerUnit = 100;

  // The factor for a screen of `screenSize` pixels at `dpi` dots per inch.
  float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
  // Scale-with-screen-size: the width and height ratios blended by `match`
  // (clamped to 0..1) on a log scale, or the smaller (Expand) or larger
  // (Shrink) of them.
  static float ScaleWithScreenSize(Vector2 screenSize, Vector2 reference, ScreenMatchMode mode, float match);
  // Computes the factor for the current screen, sets it as the local scale
  // and raises `dimensionsChanged`.
  void Apply();
  Event<> dimensionsChanged;
};

// Keeps its object at one width-to-height ratio.
class AspectRatioFitter final : public engine::Component {
 public:
  float aspectRatio() const { return aspectRatio_; }
  void SetAspectRatio(float value) { aspectRatio_ = value; }

 private:
  float aspectRatio_ = 1;
};

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text final : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float fontSize = 36;
  TextAlignment alignment = TextAlignment::Center;
  // Left, top, right, bottom.
  engine::Vector4 margin;

  // The size the text needs for `text`, by a fixed measure since nothing is
  // drawn: each line is 0.5 x fontSize per character (code point, tags
  // included: rich text is never interpreted) and 1.2 x fontSize high; the
  // margins are added around. Lines break at "\n" only.
  Vector2 GetPreferredValues(const std::string& text) const;
  // The glyph quads of its text as laid out by the same measure, one per
  // visible character from the rectangle's top left; made again whenever
  // the text changed since the last call.
  std::shared_ptr<engine::Mesh> mesh() const;

 private:
  std::string text_;
  mutable std::shared_ptr<engine::Mesh> mesh_;
  mutable std::string meshText_;
};

enum class InputButton { Left, Right, Middle };

struct PointerEventData {
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  int pointerId = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

// Sends an event to the first object from `target` upwards with an active
// handler of its kind; true when one took it. Objects whose canvas groups
// block raycasts do not receive events.
class EventSystem {
 public:
  static bool SendPointerClick(engine::GameObject& target, PointerEventData data = {});
  static bool SendPointerDown(engine::GameObject& target, PointerEventData data = {});
  static bool SendPointerUp(engine::GameObject& target, PointerEventData data = {});
  static bool SendPointerExit(engine::GameObject& target, PointerEventData data = {});
  static bool SendBeginDrag(engine::GameObject& target, PointerEventData data = {});
  static bool SendDrag(engine::GameObject& target, PointerEventData data = {});
  static bool SendEndDrag(engine::GameObject& target, PointerEventData data = {});
};

// Pointer callbacks attached in data: each entry calls its callback when its
// kind of event reaches the object.
enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger final : public engine::Component,
                           public IPointerClickHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    std::function<void(PointerEventData&)> callback;
  };
  std::vector<Entry> triggers;

  void OnPointerClick(PointerEventData& data) override { Raise(EventTriggerType::PointerClick, data); }
  void OnPointerDown(PointerEventData& data) override { Raise(EventTriggerType::PointerDown, data); }
  void OnPointerUp(PointerEventData& data) override { Raise(EventTriggerType::PointerUp, data); }
  void OnBeginDrag(PointerEventData& data) override { Raise(EventTriggerType::BeginDrag, data); }
  void OnDrag(PointerEventData& data) override { Raise(EventTriggerType::Drag, data); }
  void OnEndDrag(PointerEventData& data) override { Raise(EventTriggerType::EndDrag, data); }

 private:
  void Raise(EventTriggerType type, PointerEventData& data);
};

class Selectable : public engine::Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Interactable, active and enabled, and allowed by the canvas groups.
  bool IsInteractable() const;

 private:
  bool interactable_ = true;
};

class Button final : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;
  // A copy (Instantiate) starts with no listeners.
  Button(const Button& other) : Selectable(other), targetGraphic(other.targetGraphic) {}

  Event<> onClick;
  // The graphic that shows the button's state; may be none.
  std::shared_ptr<Graphic> targetGraphic;
  // A simulated tap: calls the listeners when the button can be used; true
  // when it did.
  bool Click();
  void OnPointerClick(PointerEventData&) override { Click(); }

 protected:
  void OnCloned(const engine::CloneMap& map) override { map.Remap(targetGraphic); }
};

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  Toggle() = default;
  // A copy (Instantiate) starts with no listeners.
  Toggle(const Toggle& other) : Selectable(other), isOn_(other.isOn_) {}

  Event<bool> onValueChanged;
  bool isOn() const { return isOn_; }
  // Notifies only on a change.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
  bool Click();
  void OnPointerClick(PointerEventData&) override { Click(); }

 private:
  bool isOn_ = false;
};

// Scrolls `content` inside `viewport` (its own rectangle when unset). The
// normalized position assumes content anchored at the top left: x 0 is the
// left end, y 1 the top.
class ScrollRect final : public engine::Component {
 public:
  std::shared_ptr<engine::RectTransform> content;
  std::shared_ptr<engine::RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 value) { velocity_ = value; }
  void StopMovement() { velocity_ = {}; }
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(content);
    map.Remap(viewport);
  }

 private:
  Vector2 ScrollRange() const;
  Vector2 velocity_;
};

class LineRenderer final : public engine::Component {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  // The first `count` points.
  void SetPositions(const Vector3* points, int count);
  const std::vector<Vector3>& positions() const { return positions_; }
  bool useWorldSpace = true;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace platform::ui
