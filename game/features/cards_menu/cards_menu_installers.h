#pragma once
// Each location scene's cards menu data and models, made with the scene's
// container and disposed with it: a location change reloads the scene, so
// they start again from their initial values.
#include "platform/di/di_container.h"

namespace game::features::cards_menu {

// The rods tab's holders, its model (which loads the current area's rods at
// once, so they are there before the first opening), its view system, and
// the state of the rods side's lessons with the system that keeps it.
class RodsMenuModelDataInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// The lures tab's holder and model; the model is also handed to the
// application's cross-scene provider, through which application services
// request a lure.
class LuresMenuInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::cards_menu
