#pragma once
// Binds the location loading into the application-lifetime container: the
// scene download and load, the strategy (also under the container
// conventions' interface), the screen loader, the change-location
// operations, the area-picture sprite keys and the scene provider.
#include "platform/di/di_container.h"

namespace game::services::location_loading {

class LocationLoadingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::location_loading
