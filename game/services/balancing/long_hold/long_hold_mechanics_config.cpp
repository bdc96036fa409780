/*
 * Answers each long-hold lookup with neutral values through a stub, while the storage lookup
 * throws, and binds the stub as the single balancing provider.
 */
#include "game/services/balancing/long_hold/long_hold_mechanics_config.h"

#include "platform/system/exceptions.h"

namespace game::services::balancing {

std::shared_ptr<const ILongHoldMechanicsConfig> LongHoldMechanicsConfigStub::LongHoldMechanicsConfig(int32_t) const {
  // The balancing:: prefix is needed: inside this method the bare name finds the method itself,
  // not the class.
  return std::make_shared<balancing::LongHoldMechanicsConfig>(1.0f, 1.0f, 1.0f, 1.0f, std::vector<int32_t>{});
}

std::shared_ptr<const ILongHoldMechanicsConfig> LongHoldMechanicsConfigStorageProvider::LongHoldMechanicsConfig(int32_t) const {
  throw platform::NotImplementedException("Storage migration, method won't work for now");
}

void LongHoldMechanicsInstaller::InstallBindings() {
  Container().Bind<ILongHoldMechanicsBalancingProvider>().To<LongHoldMechanicsConfigStub>().AsSingle();
}

}  // namespace game::services::balancing
