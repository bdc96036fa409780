#pragma once
// The rewarded ads part of the shop, offers and rewarded ads subsystem in the
// project container: the advertisement limit, one adapter per provider of the
// current environment's configuration, and the advertisement service.
#include <memory>
#include <string>
#include <vector>

#include "game/services/ads/advertisement_adapters.h"
#include "platform/di/di_container.h"

namespace game::startup {

// Needs the advertisement configuration of the current environment; without
// one the container cannot be built.
class AdvertisementSystemInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// Every advertisement configuration asset under the read-only "ActiveConfig"
// folder, in file-name order; the first of the environment wins.
// InvalidOperationException naming the file that cannot be read, or the
// environment that has none, or a provider entry that is not a provider.
services::ads::AdvertisementConfiguration FindAdvertisementConfiguration(const std::string& environment);
// One adapter per provider, in the configuration's order; the factory's
// ArgumentOutOfRangeException for a provider type it does not know.
std::vector<std::shared_ptr<services::ads::IAdsAdapter>> CreateAdvertisementAdapters(
    const services::ads::AdvertisementConfiguration& configuration);

namespace bindings {
void BindAdvertisement(platform::di::DiContainer& container);
}  // namespace bindings

}  // namespace game::startup
