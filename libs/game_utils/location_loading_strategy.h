#pragma once
// What the container conventions need of the location loader: the
// announcement at the end of each location load, after which the objects a
// scene resolves late are resolved (ContainerQuellbayStaticExtensions::AutoResolveOnSceneLoad).
#include "platform/system/event.h"

namespace Quellbay::Utils {

class ILocationLoadingStrategy {
 public:
  virtual ~ILocationLoadingStrategy() = default;
  // Raised at the end of each location level load.
  virtual platform::Event<>& OnSceneLoaded() = 0;
};

}  // namespace Quellbay::Utils
