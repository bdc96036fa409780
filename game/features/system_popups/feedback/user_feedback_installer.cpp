#include "game/features/system_popups/feedback/user_feedback_installer.h"

#include "game/features/system_popups/feedback/user_feedback_model.h"
#include "game/features/system_popups/feedback/user_feedback_service.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/custom_network.h"

ORV_DI_DEFINE_CONSTRUCTION(::game::networking::UserInteractionNetworkOperations, ::game::networking::GameNetwork)

namespace game::features::system_popups {

void UserFeedbackInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<UserFeedbackModel>().AsSingle();
  container.Bind<UserFeedbackService, platform::IDisposable>().To<UserFeedbackService>().AsSingle().NonLazy();
  container.Bind<networking::UserInteractionNetworkOperations>().AsSingle();
}

}  // namespace game::features::system_popups
