#pragma once
// Installers the project installer runs for the built subsystems: the
// lifetime cancellation source, sign-in and user-data sync in child
// containers of their own, the reward claim system and the currency journal.
#include "platform/di/di_container.h"

namespace game::startup {

class CancellationsServiceInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class UserAuthModelInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class UserInfoInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// The system and its flow-type provider in a child container, exposed as
// the system; the five flows and their data in this container, so the
// system receives all five.
class RewardsClaimSystemInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class CurrencyAccountingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::startup
