/*
 * Holds the one compiled copy of the property templates for bool, int and short, which the header
 * declares extern.
 */
#include "platform/reactive/reactive_property.h"

namespace platform::reactive {

// Keep this list equal to PLATFORM_REACTIVE_EXTERN: a template declared there but not instantiated
// here can fail at link time.
#define PLATFORM_REACTIVE_INSTANTIATE(T)                        \
  template class IObservable<T>;                                \
  template class Observable<T>;                                 \
  template class detail::ObserverList<T>;                       \
  template struct detail::PropertyCore<T, std::equal_to<T>>;    \
  template class IReadOnlyReactiveProperty<T>;                  \
  template class IReactiveProperty<T>;                          \
  template class ReactiveProperty<T>;
PLATFORM_REACTIVE_COMMON_TYPES(PLATFORM_REACTIVE_INSTANTIATE)
#undef PLATFORM_REACTIVE_INSTANTIATE

}  // namespace platform::reactive
