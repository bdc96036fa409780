#pragma once
// The deep-link bindings of the application container, installed before the
// SDK services: the signal of the deep-link event, the attribution listener,
// and the messenger-id reporter and the event's sender, both made with the
// container so that they hear the first sign-in.
#include "platform/di/di_container.h"

namespace game::services::app_services {

class DeepLinkInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::app_services
