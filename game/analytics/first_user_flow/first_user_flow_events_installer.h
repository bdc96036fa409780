#pragma once
// The onboarding funnel in the application's container: the sent steps, the
// store, the listener (made first, so it hears every step), the model (made
// with the first source, which loads the stored steps), and the twelve
// sources, each made with the container.
#include "platform/di/di_container.h"

namespace game::analytics::first_user_flow {

class FirstUserFlowEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::analytics::first_user_flow
