#pragma once
// The survey invitation's data, model and presenter, one each in the
// application's container; the presenter is made with the container.
#include "platform/di/di_container.h"

namespace game::analytics::surveys {

class SurveysInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::analytics::surveys
