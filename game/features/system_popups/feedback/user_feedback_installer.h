#pragma once
// The feedback popup's model and its sending service for the project
// container; the popup itself comes from its template through the project's
// popup installer.
#include "platform/di/di_container.h"

namespace game::networking {
class UserInteractionNetworkOperations;
}

namespace game::features::system_popups {

class UserFeedbackInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::system_popups

// Stated in the installer's unit: the operations name no list of their own.
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::UserInteractionNetworkOperations);
