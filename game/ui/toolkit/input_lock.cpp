/*
 * Decides which touches the lock catches and which reach the elements below it. MakeHole adds a
 * pooled rectangle for a target to the shared HoleRects and switches the lock on. Raycasts and
 * clicks are then tested against that list, and LateUpdate refits the rectangles and gives back
 * those whose target is gone. Switching off needs an empty list and an unlocked state, so holes
 * have to be removed first.
 */
#include "game/ui/toolkit/input_lock.h"

#include <algorithm>

#include "game/ui/toolkit/ui_utils.h"
#include "platform/engine/log_console.h"

namespace game::ui {

namespace engine = platform::engine;
using engine::EngineLog;
using engine::RectTransform;

// A holder with no reference set counts as no holder. The result is null when the object has no
// RectTransform either.
std::shared_ptr<RectTransform> HighlightRectHolderUtils::GetHighlightRect(const engine::GameObject& object) {
  if (auto holder = object.GetComponent<HighlightRectHolder>(); holder && holder->RectTransformReference)
    return holder->RectTransformReference;
  return object.GetComponent<RectTransform>();
}

std::shared_ptr<RectTransform> HighlightRectHolderUtils::GetHighlightRect(const engine::Component& component) {
  return GetHighlightRect(component.gameObject());
}

HoleRects::Entry* HoleRects::Find(const RectTransform& target) {
  for (auto& entry : entries_)
    if (auto t = entry.target.lock(); t.get() == &target) return &entry;
  return nullptr;
}

namespace {
bool Contains(const RectTransform& hole, engine::Vector2 point, const engine::Camera* camera) {
  return platform::ui::RectTransformUtility::RectangleContainsScreenPoint(hole, point, camera);
}
}  // namespace

void InputLockController::Construct(std::shared_ptr<HoleRectsPool> rectsPool, std::shared_ptr<HoleRects> activeRects) {
  _rectsPool = std::move(rectsPool);
  _activeRects = std::move(activeRects);
}

// The owner is checked before gameObject() is called, so this order has to stay.
bool InputLockController::Gone() const { return IsDestroyed() || !HasOwner() || gameObject().IsDestroyed(); }

void InputLockController::MakeHole(const std::shared_ptr<RectTransform>& rect) {
  // Without a target the lock would only cover the whole screen.
  if (!rect) {
    EngineLog::LogWarning("Cannot make a hole without a rect");
    return;
  }
  // A target gets one hole, so a repeated call goes straight to Activate. Fitting here puts the
  // hole in place without waiting for the next LateUpdate.
  if (_activeRects && !_activeRects->Find(*rect)) {
    auto hole = _rectsPool->Spawn();
    _activeRects->Entries().push_back({rect, hole});
    UiUtils::FitToKeepingAnchors(*hole, *rect);
  }
  // A locked state makes this refuse, but the new hole stays in the list.
  Activate();
}

void InputLockController::MakeHole(const engine::GameObject& item) { MakeHole(item.GetComponent<RectTransform>()); }

void InputLockController::RemoveHole(const RectTransform& rect) {
  if (!_activeRects) return;
  auto& entries = _activeRects->Entries();
  auto it = std::find_if(entries.begin(), entries.end(), [&](const HoleRects::Entry& e) { return e.target.lock().get() == &rect; });
  if (it == entries.end()) return;
  // Copied first, because erasing destroys the entry that the iterator points to.
  auto hole = it->hole;
  entries.erase(it);
  _rectsPool->Despawn(hole);
}

void InputLockController::RemoveAllHoles() {
  if (!_activeRects) return;
  // The shared list is emptied before the holes go back, so it does not name a hole that is
  // already in the pool.
  auto entries = std::exchange(_activeRects->Entries(), {});
  for (auto& entry : entries) _rectsPool->Despawn(entry.hole);
}

// The order counts, because Deactivate refuses while holes remain. With the state locked, the
// holes still go but the lock stays as it was.
void InputLockController::RemoveHolesAndDeactivate() {
  RemoveAllHoles();
  Deactivate();
}

void InputLockController::Activate() {
  if (_stateLocked) {
    EngineLog::LogWarning("Trying to activate input lock controller but its state is locked");
    return;
  }
  if (Gone()) {
    EngineLog::LogWarning("Trying to activate destroyed input lock controller");
    return;
  }
  gameObject().SetActive(true);
}

void InputLockController::Deactivate() {
  if (_stateLocked) {
    EngineLog::LogWarning("Trying to deactivate input lock controller but its state is locked");
    return;
  }
  // An entry whose target is gone still counts until the next fit removes it.
  if (_activeRects && !_activeRects->Empty()) {
    EngineLog::LogWarning("Cannot deactivate while there are active holes");
    return;
  }
  if (Gone()) {
    EngineLog::LogWarning("Trying to deactivate destroyed input lock controller");
    return;
  }
  gameObject().SetActive(false);
}

bool InputLockController::IsActive() const { return !Gone() && gameObject().activeSelf(); }

// True means the lock catches the touch; false lets it through to whatever lies below. Before
// Construct there is no list of holes, so an active lock catches everything.
bool InputLockController::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) {
  if (!isActiveAndEnabled()) return false;
  if (!_activeRects) return true;
  for (const auto& entry : _activeRects->Entries())
    if (!entry.target.expired() && Contains(*entry.hole, screenPoint, eventCamera)) return false;
  return true;
}

// Goes by where the press began, not where it was released, so a press that starts in a hole is
// not an outer click wherever it ends.
void InputLockController::OnPointerClick(platform::ui::PointerEventData& data) {
  if (data.button != platform::ui::InputButton::Left || !IsActive()) return;
  bool inHole = false;
  if (_activeRects)
    for (const auto& entry : _activeRects->Entries())
      inHole = (!entry.target.expired() && Contains(*entry.hole, data.pressPosition, nullptr)) || inHole;
  if (!inHole) OnOuterAreaClick();
}

void InputLockController::LateUpdate() { FitHoles(); }

// Works in two passes: entries with a lost target are dropped first, so the fitting loop can use
// each remaining target without a null check.
void InputLockController::FitHoles() {
  if (!_activeRects) return;
  auto& entries = _activeRects->Entries();
  std::vector<std::shared_ptr<RectTransform>> gone;
  std::erase_if(entries, [&](const HoleRects::Entry& entry) {
    auto target = entry.target.lock();
    if (target && !target->IsDestroyed() && !target->gameObject().IsDestroyed()) return false;
    gone.push_back(entry.hole);
    return true;
  });
  for (const auto& entry : entries) UiUtils::FitToKeepingAnchors(*entry.hole, *entry.target.lock());
  // Returned only after their entries have left the list.
  for (const auto& hole : gone) _rectsPool->Despawn(hole);
}

bool InputLockControllerRaycaster::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                                          const engine::Camera* eventCamera) {
  if (!isActiveAndEnabled() || !_activeRects) return true;
  for (const auto& entry : _activeRects->Entries())
    if (!entry.target.expired() && !Contains(*entry.hole, screenPoint, eventCamera)) return true;
  return false;
}

// Without a button there is no subscription, and clicks raise no event.
void UiRaycastHole::Setup(std::shared_ptr<RectTransform> hole, std::shared_ptr<platform::ui::Button> button) {
  _rectTransform = std::move(hole);
  _button = std::move(button);
  _subscription = _button ? _button->onClick.Add([this] { OnOuterAreaClick(); }) : nullptr;
}

void UiRaycastHole::OnCloned(const engine::CloneMap& map) {
  map.Remap(_rectTransform);
  map.Remap(_button);
  // The copy constructor leaves out the subscription, so a clone needs its own, tied to its own
  // button and event. The arguments are passed by value, so moving them back into the same fields
  // loses nothing.
  Setup(_rectTransform, _button);
}

// Fits once. Nothing in this class refits the hole, so the caller has to call again when the
// target moves.
void UiRaycastHole::FitTo(const RectTransform& target) {
  if (_rectTransform) UiUtils::FitToKeepingAnchors(*_rectTransform, target);
}

// Unlike the lock, this answers true when disabled or without a hole, so the filter then leaves
// the blocker catching touches everywhere.
bool UiRaycastHole::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) {
  if (!isActiveAndEnabled() || !_rectTransform) return true;
  return !Contains(*_rectTransform, screenPoint, eventCamera);
}

}  // namespace game::ui
