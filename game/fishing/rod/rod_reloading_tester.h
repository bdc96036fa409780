#pragma once
// A developer aid: each press of the space key loads the next of the first
// ten rod ids (1, 2, …, 9, 0, 1, …), without waiting for the load. Development
// builds only; no installer binds it.
#if ORV_DEVELOPER_TOOLS
#include <cstdint>
#include <memory>

#include "platform/di/di_container.h"
#include "platform/di/kernel_interfaces.h"

namespace game::fishing {

class IGameRodProviderLoader;

class RodReloadingTester final : public platform::di::ITickable {
 public:
  static constexpr int32_t Range = 10;

  using Dependencies = platform::di::Deps<IGameRodProviderLoader>;
  explicit RodReloadingTester(std::shared_ptr<IGameRodProviderLoader> loader) : _loader(std::move(loader)) {}

  void Tick() override;

 private:
  std::shared_ptr<IGameRodProviderLoader> _loader;
  int32_t _counter = 0;
};

}  // namespace game::fishing
#endif
