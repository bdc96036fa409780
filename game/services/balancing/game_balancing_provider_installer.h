#pragma once
// The balancing container: every family, the A/B-test data and the facade.
// Three families belong to modules above this one (the rod line, the
// flying-item effects and the daily challenge rewards); the composition root
// hands in the installers that bind them.
#include <functional>

#include "platform/di/di_container.h"

namespace game::services::balancing {

struct LaterFamilyInstallers {
  std::function<void(platform::di::DiContainer&)> DailyChallengeReward;
  std::function<void(platform::di::DiContainer&)> UiFlyingItems;
  std::function<void(platform::di::DiContainer&)> RodLine;
};

// The rod family's own container: the rod provider alone.
class RodBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class GameBalancingProviderInstaller final {
 public:
  explicit GameBalancingProviderInstaller(LaterFamilyInstallers laterFamilies) : laterFamilies_(std::move(laterFamilies)) {}
  void InstallBindings(platform::di::DiContainer& container) const;

 private:
  LaterFamilyInstallers laterFamilies_;
};

}  // namespace game::services::balancing
