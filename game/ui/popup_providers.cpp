/*
 * Builds popup views from templates and hooks what follows their closing. Closing disposes the
 * view, and handlers on OnPostDispose then park it under a pool root or destroy its object. The
 * single-instance core shares a parking flag with its handlers through weak pointers, so a failed
 * session or the core's end stops the parking.
 */
#include "game/ui/popup_providers.h"

#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::ui::detail {

namespace {

// Adding and removing each build a fresh action, so both must name the same IDisposable pointer
// and member function to match.
platform::Action DisposeOf(IPopup& popup) {
  return platform::Action(static_cast<platform::IDisposable*>(&popup), &platform::IDisposable::Dispose);
}

// Sets the template back as it was, also when the copy fails.
class ActiveRestorer {
 public:
  ActiveRestorer(platform::engine::GameObject& object, bool active) : _object(object), _active(active) {}
  ~ActiveRestorer() {
    if (!_object.IsDestroyed()) _object.SetActive(_active);
  }

 private:
  platform::engine::GameObject& _object;
  bool _active;
};

}  // namespace

void AttachDisposeOnClose(IPopup& popup) { popup.OnClose() += DisposeOf(popup); }
void DetachDisposeOnClose(IPopup& popup) { popup.OnClose() -= DisposeOf(popup); }

namespace {
// A popup that is not an engine component counts as not alive, so ParkUnder leaves it alone. The
// component is checked before its game object is asked for.
bool IsAlive(IPopup& popup) {
  auto* component = dynamic_cast<platform::engine::Component*>(&popup);
  return component && !component->IsDestroyed() && component->HasOwner() && !component->gameObject().IsDestroyed();
}
}  // namespace

void ParkUnder(IPopup& popup, platform::engine::Transform& root) {
  // A view that went with its scene while open has nothing left to park.
  if (root.IsDestroyed() || !IsAlive(popup)) return;
  popup.RectTransform()->SetParent(&root, false);
}

bool IsAlive(const std::shared_ptr<IPopup>& popup) { return popup && IsAlive(*popup); }

void DestroyPopupObject(IPopup& popup) {
  try {
    auto rect = popup.RectTransform();
    if (rect && !rect->IsDestroyed()) platform::engine::Object::Destroy(&rect->gameObject());
  } catch (const std::exception& e) {
    platform::engine::EngineLog::LogError(std::string("Popup is already destroyed\n") + e.what());
  }
}

std::shared_ptr<IPopup> InstantiatePopup(IPopupFactory& factory, const std::string& address,
                                         platform::di::DiContainer& container,
                                         const std::function<std::shared_ptr<IPopup>(platform::engine::GameObject&)>& take,
                                         const std::function<void(IPopup&)>& hook) {
  auto prefab = factory.Create(address);
  if (!prefab) throw platform::InvalidOperationException("There is no popup template at '" + address + "'.");
  const bool wasActive = prefab->activeSelf();
  std::shared_ptr<platform::engine::GameObject> copy;
  std::shared_ptr<IPopup> popup;
  {
    // The block ends before the copy is activated, so the shared template has its own state back
    // by the time the copy wakes.
    ActiveRestorer restore(*prefab, wasActive);
    // Inactive, so nothing of the copy wakes before it has its dependencies.
    prefab->SetActive(false);
    copy = platform::engine::Instantiate(*prefab);
    popup = take(*copy);
    if (!popup) {
      platform::engine::Object::Destroy(copy);
      throw platform::InvalidOperationException("The popup template '" + address + "' has no view of its popup.");
    }
    // Hooked before injection, so a close raised while dependencies arrive already finds its
    // handlers.
    hook(*popup);
    if (auto context = copy->GetComponent<platform::engine::GameObjectContextComponent>()) {
      if (!context->HasRun()) context->RunUnder(container.shared_from_this());
    } else {
      platform::di::detail::Arguments none;
      platform::engine::InjectGameObject(container, *copy, none, [](const platform::engine::Component&) { return false; });
    }
    auto rect = popup->RectTransform();
    // Anchors at (0, 0) and (1, 1) tie the rectangle to its parent's opposite corners, so it
    // resizes with whatever parent it gets.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
  }
  // The copy can wake only from here on; one made from an inactive template stays inactive.
  copy->SetActive(wasActive);
  return popup;
}

SingleInstanceCore::SingleInstanceCore(std::shared_ptr<IPopup> popup,
                                       const std::shared_ptr<networking::GameSessionData>& gameSessionData,
                                       std::shared_ptr<platform::engine::Transform> poolRoot)
    : _popup(std::move(popup)) {
  AttachDisposeOnClose(*_popup);
  // The popup can outlive this core, so its handler holds the flag and the root weakly, and
  // parking stops once either is gone. The view is captured raw, because an owning pointer inside
  // its own event would keep it alive forever.
  std::weak_ptr<bool> park = _park;
  std::weak_ptr<platform::engine::Transform> root = poolRoot;
  IPopup* view = _popup.get();
  _popup->OnPostDispose() += [park, root, view] {
    auto parking = park.lock();
    auto target = root.lock();
    if (parking && *parking && target) ParkUnder(*view, *target);
  };
  if (gameSessionData)
    _sessionSubscription = networking::GameSessionDataExtensions::SubscribeFailedSession(
        *gameSessionData, [park](const networking::GameSession&) {
          if (auto parking = park.lock()) *parking = false;
        });
}

SingleInstanceCore::~SingleInstanceCore() {
  if (_sessionSubscription) _sessionSubscription->Dispose();
}

void SingleInstanceCore::Dispose() {
  if (_sessionSubscription) _sessionSubscription->Dispose();
  // A view that was not handed out through Provide since the last disposal is left as it is.
  // Clearing the flag first makes a repeated call stop here.
  if (!Provided) return;
  Provided = false;
  if (IsAlive(_popup)) DestroyPopupObject(*_popup);
}

}  // namespace game::ui::detail

namespace game::ui {

void SelfDisposeProviderSetupUtils::SetupPopup(IPopup& popup) {
  detail::AttachDisposeOnClose(popup);
  IPopup* view = &popup;
  popup.OnPostDispose() += [view] { detail::DestroyPopupObject(*view); };
}

}  // namespace game::ui
