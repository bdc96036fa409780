#pragma once
// The rewarded ads part of the shop, offers and rewarded ads subsystem in the
// project container: the advertisement limit, one adapter per provider of the
// current environment's configuration, and the advertisement service.
#include <string>

#include "platform/di/di_container.h"

namespace game::stand_ins {
struct AdvertisementConfiguration;
}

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
// environment that has none.
stand_ins::AdvertisementConfiguration FindAdvertisementConfiguration(const std::string& environment);

namespace bindings {
void BindAdvertisement(platform::di::DiContainer& container);
}  // namespace bindings

}  // namespace game::startup
