#pragma once
// The editor-set fields of the scene installers. The container refuses a
// null instance, so an empty field fails the build and names itself rather
// than leaving a consumer a null to dereference later. The views they hold
// are injected by the container that resolves them.
#include <memory>
#include <string>
#include <string_view>

#include "platform/di/assert_exception.h"
#include "platform/di/type_id.h"
#include "platform/engine/container_contexts.h"

namespace Quellbay::Utils {

template <class T>
const std::shared_ptr<T>& Filled(const std::shared_ptr<T>& field, std::string_view installer, std::string_view name) {
  if (!field)
    throw platform::di::AssertException("FromInstance needs an instance. The field " + std::string(installer) + "." +
                                        std::string(name) + " of type '" + platform::di::TypeId::Of<T>().Name() +
                                        "' is empty.");
  return field;
}

// A laid-out view takes its services from the container that first resolves
// it, once everything it asks for is bound.
template <class TView>
std::shared_ptr<TView> Injected(platform::di::DiContainer& from, std::shared_ptr<TView> view) {
  platform::di::detail::Arguments none;
  platform::engine::InjectGameObject(from, view->gameObject(), none, nullptr);
  return view;
}

}  // namespace Quellbay::Utils
