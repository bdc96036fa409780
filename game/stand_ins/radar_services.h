#pragma once
// Stand-ins for the radar mini-game, fishing scene and HUD subsystem, which replaces them with
// its input model, fish paths, scene controller proxy and radar installer. They only exist to be bound, unless start-up calls them.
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

namespace game::player_state {
// The lure card record; the hub only passes it on.
class LureCardData;
}  // namespace game::player_state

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
  const std::shared_ptr<InterfacePart> StartFishingButton = std::make_shared<InterfacePart>();

  // The equipped lure's card on the hub; null for none.
  virtual void UpdateCurrentLureCard(std::shared_ptr<const player_state::LureCardData> /*lure*/) {}
  // The current location's name over the hub.
  virtual void SetLocationName(const std::string& name) { LocationName = name; }
  std::string LocationName;
  virtual void ResetDuelButtonState() {}
  virtual void ResetMasterDuelButtonState() {}
  virtual void ToggleDailyChallengeButtonState(bool /*isUnlocked*/) {}
  // The interface as a whole, switched off while the rod selector shows.
  virtual void SetInterfaceActive(bool active) { InterfaceActive = active; }
  // The hub's extended part, off while the radar game runs.
  virtual void SetExtendedPartActive(bool active) { active ? ExtendedPart->Activate() : ExtendedPart->Deactivate(); }
  virtual void Show() { Shown = true; }
  virtual void Hide() { Shown = false; }
  bool InterfaceActive = true;
  bool Shown = false;
  // Where the red dots of the hub's buttons sit; none until the HUD exists.
  platform::engine::RectTransform* ShopButtonRect = nullptr;
  platform::engine::RectTransform* LuresButtonRect = nullptr;
  platform::engine::RectTransform* DuelsButtonRect = nullptr;
  platform::engine::RectTransform* LocationButtonRect = nullptr;
};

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
class FishPathGetter final {};
class SceneMonoControllerProxy final {};
class RadarProjectInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class RadarFishSettings final {};
class HealthBarSettings final {};
}  // namespace game::stand_ins
