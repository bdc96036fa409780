#pragma once
// The input lock: an invisible layer over the screen that swallows every
// touch except inside holes that follow chosen elements. A touch on the lock
// beside every hole is an outer-area click. Companions: a raycast filter that
// lets another graphic react to the same holes, and a single-hole blocker.
#include <memory>
#include <utility>
#include <vector>

#include "game/networking/activatable.h"
#include "platform/di/dependencies.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "platform/ui/raycast.h"
#include "platform/ui/widgets.h"

namespace game::ui {

// The rectangle that overlays use for an element: its holder's reference
// when it has one, else its own.
class HighlightRectHolder final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::RectTransform> RectTransformReference;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(RectTransformReference); }
};

struct HighlightRectHolderUtils {
  static std::shared_ptr<platform::engine::RectTransform> GetHighlightRect(const platform::engine::GameObject& object);
  static std::shared_ptr<platform::engine::RectTransform> GetHighlightRect(const platform::engine::Component& component);
};

// Hole rectangles, made from the scene's hole template; a hole is never
// drawn and serves only for hit tests.
class HoleRectsPool : public platform::di::MemoryPool<platform::engine::RectTransform> {
 protected:
  void OnSpawned(platform::engine::RectTransform& hole) override { hole.gameObject().SetActive(true); }
  void OnDespawned(platform::engine::RectTransform& hole) override { hole.gameObject().SetActive(false); }
};

// The holes of a scene, keyed by the element each follows, in the order
// they were made. The lock and its raycaster companions share one. A
// target is held weakly: a hole whose element is gone counts as absent and
// goes back to the pool at the next fit.
class HoleRects {
 public:
  using Dependencies = platform::di::Deps<>;
  struct Entry {
    std::weak_ptr<platform::engine::RectTransform> target;
    std::shared_ptr<platform::engine::RectTransform> hole;
  };
  std::vector<Entry>& Entries() { return entries_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  Entry* Find(const platform::engine::RectTransform& target);
  bool Empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
};

class InputLockController final : public platform::ui::Graphic,
                                  public networking::IActivatable,
                                  public platform::ui::ICanvasRaycastFilter,
                                  public platform::ui::IPointerClickHandler {
 public:
  InputLockController() = default;
  // A copy (Instantiate) has no holes, no listeners and no lock.
  InputLockController(const InputLockController& other) : Graphic(other) {}

  void Construct(std::shared_ptr<HoleRectsPool> rectsPool, std::shared_ptr<HoleRects> activeRects);

  platform::Event<> OnOuterAreaClick;

  // No rect: no hole and no activation, with a warning.
  void MakeHole(const std::shared_ptr<platform::engine::RectTransform>& rect);
  void MakeHole(const platform::engine::GameObject& item);
  void RemoveHole(const platform::engine::RectTransform& rect);
  void RemoveAllHoles();
  void RemoveHolesAndDeactivate();
  void Activate() override;
  void Deactivate() override;
  bool IsActive() const;
  void ToggleLockState(bool value) { _stateLocked = value; }
  // While set, the lock refuses to switch on or off.
  bool IsStateLocked() const { return _stateLocked; }
  const std::shared_ptr<HoleRectsPool>& Pool() const { return _rectsPool; }
  int HoleCount() const { return _activeRects ? static_cast<int>(_activeRects->Entries().size()) : 0; }
  // The holes in the order they were made; none before Construct.
  const std::shared_ptr<HoleRects>& ActiveRects() const { return _activeRects; }

  bool IsRaycastLocationValid(platform::engine::Vector2 screenPoint, const platform::engine::Camera* eventCamera) override;
  void OnPointerClick(platform::ui::PointerEventData& data) override;

 protected:
  void LateUpdate() override;

 private:
  bool Gone() const;
  // Fits live holes; returns those whose element is gone to the pool.
  void FitHoles();

  std::shared_ptr<HoleRectsPool> _rectsPool;
  std::shared_ptr<HoleRects> _activeRects;
  bool _stateLocked = false;
};

// A graphic carrying it reacts only outside the shared holes.
class InputLockControllerRaycaster final : public platform::engine::Component,
                                           public platform::ui::ICanvasRaycastFilter {
 public:
  void Construct(std::shared_ptr<HoleRects> activeRects) { _activeRects = std::move(activeRects); }
  bool IsRaycastLocationValid(platform::engine::Vector2 screenPoint, const platform::engine::Camera* eventCamera) override;

 private:
  std::shared_ptr<HoleRects> _activeRects;
};

// A blocker with one hole of its own; its button reports clicks beside it.
class UiRaycastHole final : public platform::engine::Component, public platform::ui::ICanvasRaycastFilter {
 public:
  UiRaycastHole() = default;
  UiRaycastHole(const UiRaycastHole& other)
      : Component(other), _rectTransform(other._rectTransform), _button(other._button) {}

  platform::Event<> OnOuterAreaClick;
  // Scene content: the hole and the blocker's button.
  void Setup(std::shared_ptr<platform::engine::RectTransform> hole, std::shared_ptr<platform::ui::Button> button);
  void FitTo(const platform::engine::RectTransform& target);
  bool IsRaycastLocationValid(platform::engine::Vector2 screenPoint, const platform::engine::Camera* eventCamera) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<platform::engine::RectTransform> _rectTransform;
  std::shared_ptr<platform::ui::Button> _button;
  platform::DisposablePtr _subscription;
};

}  // namespace game::ui
