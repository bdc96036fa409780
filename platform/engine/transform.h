#pragma once
// Where an object sits: parent, children in sibling order, and local
// position, rotation and scale composed up the parents into world values.
// RectTransform adds the UI layout: anchors and pivot inside the parent's
// rectangle, anchored position and size delta.
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"

namespace platform::engine {

class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform&) = default;

  Transform* parent() const;
  // With `worldPositionStays` the world position, rotation and scale are
  // kept; otherwise the local ones. A parent in another scene or a cycle is
  // refused with InvalidOperationException.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root() const;
  int childCount() const;
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  // A descendant by a "/"-separated path of names; null when there is none.
  Transform* Find(std::string_view path) const;

  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }
  Vector3 lossyScale() const;

  // Local space to world space: the parents' TRS products down to this one.
  Matrix4x4 localToWorldMatrix() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Rotation and scale only, no translation: a local offset as a world one.
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;

 protected:
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1, 1, 1};

 private:
  friend class GameObject;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// The rectangle follows the parent's: its size is the parent's size times
// (anchorMax - anchorMin) plus sizeDelta, and its pivot sits at the anchor
// reference point plus the anchored position. Under a parent that is not a
// RectTransform the parent rectangle is empty, at the origin.
class RectTransform final : public Transform {
 public:
  static constexpr bool kReplacesTransform = true;

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  // In local space, the pivot at the origin.
  Rect rect() const;
  // The rectangle's corners in world space: bottom left, top left, top
  // right, bottom right.
  void GetWorldCorners(Vector3 (&corners)[4]) const;

  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 position) override;

 private:
  friend class GameObject;
  Vector2 AnchorReference() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
};

}  // namespace platform::engine
