#pragma once
// The daily challenge in the application's container, and the child
// container where its system sees the loader and the score reporter that
// nothing else may reach.
#include "platform/di/di_container.h"

namespace game::features::daily_challenge {

class DailyChallengeInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class LocalDailyChallengeSystemInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::daily_challenge
