#pragma once
// The application-lifetime container: the settings installer binds the
// designer's settings assets, the project installer every application
// service and then the feature installers. Built when the start-up scene
// activates and again after every hard reload, so every binding is
// repeatable.
#include <memory>
#include <string>

#include "game/stand_ins/shop_services.h"
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"

namespace game::startup {

// Sits first on the project object, so the settings are bound before the
// services that read them.
class QuellbayProjectSettingsInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;
};

class QuellbayProjectInstaller final : public platform::engine::MonoInstaller {
 public:
  // The build text appended to the application version.
  std::string _versionText;

  void InstallBindings() override;
};

// The popups of the project: the popup factory, the providers' updater and
// one provider per popup.
class ProjectPopupsInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;
};

class CardsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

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

class AnalyticsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::startup
