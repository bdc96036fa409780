/*
 * Adapts the balancing provider to the two questions the tree provider asks.
 */
#pragma once
// The balancing facade as the interface tree reads it.
#include <memory>

#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"
#include "platform/di/dependencies.h"

namespace game::services::balancing {
// A forward declaration is enough for the shared_ptr member; the methods that need the full class
// are defined in the .cpp.
class GameBalancingProvider;
}

namespace game::ui {

class UiRootBalancing final : public IUiRootBalancing {
 public:
  using Dependencies = platform::di::Deps<services::balancing::GameBalancingProvider>;
  using Interfaces = platform::di::Contracts<IUiRootBalancing>;
  // Must not be null, since both methods dereference it without a check.
  explicit UiRootBalancing(std::shared_ptr<services::balancing::GameBalancingProvider> balancing) : _balancing(std::move(balancing)) {}
  bool UseStickMechanics() const override;
  std::shared_ptr<networking::IGlobalConfig> GlobalConfig() const override;

 private:
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
};

}  // namespace game::ui
