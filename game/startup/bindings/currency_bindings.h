#pragma once
// The player state subsystem's currency journal in the project container: the
// accountant's data and the accounting models of each part of the game.
#include "platform/di/di_container.h"

namespace game::startup {

class CurrencyAccountingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

namespace bindings {
void BindCurrencyAccounting(platform::di::DiContainer& container);
}  // namespace bindings

}  // namespace game::startup
