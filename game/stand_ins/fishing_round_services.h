#pragma once
// Stand-ins for the fishing round state machine subsystem, which replaces them with
// the equipped cards model and the round's ceremonies. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/fishing_round_records.h"
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class CardEquipmentModel final {};
class GameCeremoniesData final {};
class CardEquipmentNetworkHandler final {};
class IBuyShopModule {
 public:
  virtual ~IBuyShopModule() = default;
};
class BuyShopModule final : public IBuyShopModule {
 public:
  using Interfaces = platform::di::Contracts<IBuyShopModule>;
};
// The player's current location, as the currency journal reads it.
class LocationsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override { Container().Bind<ILocationsData>().To<FakeLocationsData>().AsSingle(); }
};

// Editor-set state settings of the round.
class UnsuccessfulFishingSettings final {};
class WaitingStateSettings final {};
class BaitThrowingGameSettings final {};
class CastingStateSettings final {};
class ReelSettings final {};
class StartCastSettings final {};
class FishBitingStateSettings final {};
class PullUpStateSettings final {};
class LureSelectionStateSettings final {};
class UnbreakableLinePullingStateSettings final {};

}  // namespace game::stand_ins
