#pragma once
// The shop's application-lifetime part: the lure shop and the ad-paid
// currencies with their data, and the lure card's presenter. The systems and
// the presenter are disposed with the application container.
#include "platform/di/di_container.h"

namespace game::features::shop {

class ShopProjectInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::shop
