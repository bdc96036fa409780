#pragma once
// Stand-ins for the shop, offers and rewarded ads subsystem, which replaces them with
// its shop models, offers and advertisement services. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::stand_ins {

class ChestContentModelFactory final {};
class OffersModel final {};
class IPurchasesStorageProvider {
 public:
  virtual ~IPurchasesStorageProvider() = default;
};
class PurchasesStorageProvider final : public IPurchasesStorageProvider {
 public:
  using Interfaces = platform::di::Contracts<IPurchasesStorageProvider>;
};
class ShopModel final {
 public:
  // The category the shop opens on.
  ::Common::Base::Types::Enums::ShopItemType InitialCategory = ::Common::Base::Types::Enums::ShopItemType::None;
};
class IShopService {
 public:
  virtual ~IShopService() = default;
};
class ShopService final : public IShopService {
 public:
  using Interfaces = platform::di::Contracts<IShopService>;
};
class ShopProjectInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class ShopStateSettings final {};
class IAdsImpressionService {
 public:
  virtual ~IAdsImpressionService() = default;
};
class IAdsAdapter {
 public:
  virtual ~IAdsAdapter() = default;
};

class ShopItemsProvider final {};
class AdvertisementPlacements final {
 public:
  static std::vector<std::string> GetAllPlacements() { return {}; }
};
// One per environment, under the read-only resources folder "ActiveConfig".
struct AdvertisementConfiguration {
  std::string environment;
  std::vector<std::string> Providers;
};
class AdvertisementAdapter final : public IAdsAdapter {
 public:
  explicit AdvertisementAdapter(std::string provider) : Provider(std::move(provider)) {}
  std::string Provider;
};
class AdvertisementAdapterFactory final {
 public:
  explicit AdvertisementAdapterFactory(std::vector<std::string> placements) : placements_(std::move(placements)) {}
  std::shared_ptr<IAdsAdapter> CreateAdapter(const std::string& provider) const {
    return std::make_shared<AdvertisementAdapter>(provider);
  }

 private:
  std::vector<std::string> placements_;
};
// The ad service start-up initialises: every adapter, at once.
class AdvertisementService final : public IAdsService, public IAdsImpressionService, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<CallLog, platform::di::All<IAdsAdapter>>;
  AdvertisementService(std::shared_ptr<CallLog> log, std::vector<std::shared_ptr<IAdsAdapter>> adapters)
      : Adapters(std::move(adapters)), recording_(std::move(log)) {}
  Task<> Initialise() override { return recording_.Initialise(); }
  void Dispose() override {}
  std::vector<std::shared_ptr<IAdsAdapter>> Adapters;

 private:
  RecordingAdsService recording_;
};

}  // namespace game::stand_ins
