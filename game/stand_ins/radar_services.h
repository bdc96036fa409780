#pragma once
// Stand-ins for the radar mini-game, fishing scene and HUD subsystem, which replaces them with
// its fish paths and radar installer. They only exist to be bound, unless start-up calls them.
#include <cstdint>
#include <vector>

#include "game/stand_ins/recording_bindings.h"
#include "platform/system/event.h"
#include "shared_model/enums/item_type.h"
#include "game/stand_ins/recording_startup_services.h"
#include <memory>
#include <string>

#include "platform/di/di_container.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// The lure information panel of the round.
class CurrentLureInformationController {
 public:
  virtual ~CurrentLureInformationController() = default;
  virtual void Show() {}
  virtual void Hide() {}
  // Shows the sonar area and the radar fish while sonar mode is on.
  virtual void CheckForSonar() {}
  virtual void UpdateMinigameResult(bool /*isGameEnded*/) {}
  virtual void UpdateBoosters() {}
  virtual void HideNextFishButton() {}
  platform::Event<> OnNextFishButtonClick;
};

// The radar screen with its back button and the lure card selector.
class BaitThrowingInterfaceController {
 public:
  virtual ~BaitThrowingInterfaceController() = default;
  platform::Event<> BackButtonClicked;
  virtual void Show() {}
  virtual void Hide() {}
  virtual void HideBackButton() {}
  // Shows the selector holding these lures.
  virtual void ShowLureCardSelector(std::vector<int16_t> /*lureIds*/) {}
  // Hides the selector and clears its data.
  virtual void HideLureCardSelector() {}
};

class BoosterHintController {
 public:
  virtual ~BoosterHintController() = default;
  virtual void Hide() {}
  // Shows the hint built from the booster's title and description.
  virtual void ShowUpdated(::Common::Base::Types::Enums::BoosterTypeEnum /*booster*/) {}
};
class RadarProjectInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
}  // namespace game::stand_ins
