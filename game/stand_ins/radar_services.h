#pragma once
// Stand-ins for the radar mini-game, fishing scene and HUD subsystem, which replaces them with
// its input model, fish paths, scene controller proxy and radar installer. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include <memory>

#include "platform/di/di_container.h"
#include "platform/system/event.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class FishingGameInputModel final {};
// A part of the fishing interface switched on and off as a whole.
class InterfacePart {
 public:
  virtual ~InterfacePart() = default;
  virtual void Activate() { Active = true; }
  virtual void Deactivate() { Active = false; }
  bool Active = true;
};
// The hub's interface: its buttons' events and the parts other states switch.
class FishingGameInterfaceController {
 public:
  virtual ~FishingGameInterfaceController() = default;
  platform::Event<> OnStartFishingButtonPressed, OnLuresButtonPressed, OnShopButtonPressed, OnMainDuelsButtonPressed,
      OnSecondaryDuelsButtonPressed, OnSettingsButtonPressed, OnLocationsButtonPressed, OnDailyChallengeBadgeButtonPressed;
  const std::shared_ptr<InterfacePart> ExtendedPart = std::make_shared<InterfacePart>();
  const std::shared_ptr<InterfacePart> OverlayShadow = std::make_shared<InterfacePart>();
};
class FishPathGetter final {};
class SceneMonoControllerProxy final {};
class RadarProjectInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class RadarFishSettings final {};
class HealthBarSettings final {};
}  // namespace game::stand_ins
