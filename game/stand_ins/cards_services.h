#pragma once
// Stand-ins for the cards, rods and boosters subsystem, which replaces them with
// its card data holders, factories, pools and services. They only exist to be bound, unless start-up calls them.
#include <cstdint>
#include <map>
#include <memory>

#include "game/stand_ins/equipped_cards_data.h"
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/di/memory_pool.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class RodsBoostersService final {};
class IRodsNetworkHandler {
 public:
  virtual ~IRodsNetworkHandler() = default;
};
class RodsNetworkHandler final : public IRodsNetworkHandler {
 public:
  using Interfaces = platform::di::Contracts<IRodsNetworkHandler>;
};
class CardsUpgradeSystem final {};
class RodCardsRedDotSystem final {};
class LureCardAssetCatalogLoadDataProvider final {};
class RodCardAssetCatalogLoadDataProvider final {};
class ShopAssetCatalogLoadDataProvider final {};
class AreasAssetCatalogLoadDataFactory final {};
class RodCardsData final {};
class LocationRodCardsData final : public platform::IDisposable {
 public:
  void Dispose() override {}
};
class BestRodCardsData final : public platform::IDisposable {
 public:
  void Dispose() override {}
};
class UpgradeableRodsData final {};
// The player's lure cards by lure id.
class LureCardsData final {
 public:
  std::map<int16_t, std::shared_ptr<const LureCardData>> Lures;
};
class LocationLureCardsData final : public platform::IDisposable {
 public:
  void Dispose() override {}
};
class UpgradeableLocationLureCardsData final : public platform::IDisposable {
 public:
  void Dispose() override {}
};
class RodCardDataFactory final {};
class LureCardDataFactory final {};
class LureCardView final {};
class RodCardView final {};
class RodCardCompactView final {};
class SimpleCardController final {};
class BoosterCardController final {};
class RodPartCardController final {};
class CurrencyCardController final {};
class CardsSettings final {};
class RodPartsVisualSettings final {};
class BoostersSettings final {};

// The card-view factories make their view from an asset address.
class IAsyncInitializeFactory {
 public:
  virtual ~IAsyncInitializeFactory() = default;
};
template <class TView>
class BaseCardFactory final : public platform::di::IFactory<TView>, public IAsyncInitializeFactory {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<std::string>>;
  explicit BaseCardFactory(std::string address) : Address(std::move(address)) {}
  std::shared_ptr<TView> Create() override { return std::make_shared<TView>(); }
  std::string Address;
};
class ILevelUpRewardCardIFactory {
 public:
  virtual ~ILevelUpRewardCardIFactory() = default;
};
class LevelUpRewardCardIFactory final : public ILevelUpRewardCardIFactory {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<std::string>>;
  using Interfaces = platform::di::Contracts<ILevelUpRewardCardIFactory>;
  explicit LevelUpRewardCardIFactory(std::string address) : Address(std::move(address)) {}
  std::string Address;
};
class LureCardPool final : public platform::di::MemoryPool<LureCardView> {};
class RodCardPool final : public platform::di::MemoryPool<RodCardView> {};
class CompactRodCardPool final : public platform::di::MemoryPool<RodCardCompactView> {};

class BoostersServicesInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override { BindRecording<BoostersService, RecordingBoostersService>(Container()); }
};

}  // namespace game::stand_ins
