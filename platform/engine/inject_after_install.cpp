/*
 * Defers injection into an object to the post-install step of its own context, and throws when the
 * object has none.
 */
#include "platform/engine/inject_after_install.h"

#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"

namespace platform::engine {

void InjectObjectAfterInstall(di::DiContainer& container, GameObject& object, const std::string& installer) {
  auto context = object.GetComponent<GameObjectContextComponent>();
  if (!context) throw platform::InvalidOperationException(installer + " needs the popup's object context.");
  // Held weakly, so the handler does not keep the container alive; if it is gone by then, nothing
  // is injected.
  std::weak_ptr<di::DiContainer> into = container.shared_from_this();
  context->GetContext().OnPostInstall([target = &object, into] {
    if (auto container = into.lock()) {
      di::detail::Arguments none;
      InjectGameObject(*container, *target, none, [](const Component&) { return false; });
    }
  });
}

}  // namespace platform::engine
