#pragma once
// The analytics, SDK bridges and app services subsystem in the project and
// location scene containers: first the versioning service (with the version
// sign-in reads), the vibrations and the app update model; later the analytics
// events, their factories and the SDK providers.
#include "platform/di/di_container.h"

namespace game::startup {

class AnalyticsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

namespace bindings {
void BindAnalytics(platform::di::DiContainer& container);
// The location scene's part: the activatable trackers, the activation-strategy priorities and the scene analytics in a child container of its own.
void BindAnalyticsScene(platform::di::DiContainer& container);
}  // namespace bindings

}  // namespace game::startup
