#pragma once
// The start-up data: the Startup reply copied into one record that the later
// start-up steps read, the storage branch that sign-in assigns, and the step
// that fetches it. A failed fetch invalidates the game session.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/game_session_system.h"
#include "game/networking/game_network_fwd.h"
#include "game/networking/user_auth_model.h"
#include "game/startup/progress_steps.h"
#include "libs/storage/storage_initializer.h"
#include "platform/di/dependencies.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace game::startup {

namespace Dto = ::Common::Protocol::Data;
using ::Common::Base::Types::Structs::ItemValue;
using StartupResponse = ::Common::Protocol::RequestAndResponse::StartupResponse;

// All unset, false or 0 until the fetch fills it.
struct AllStartupFields {
  bool IsValid = false;
  int32_t BranchId = 0;
  std::string BranchName;
  decltype(StartupResponse::Updated) Updated;
  int32_t Version = 0;
  std::optional<std::vector<int64_t>> Deleted;
  std::optional<std::vector<Dto::ResourcesItemDTO>> ResourcesItems;
  std::optional<std::vector<Dto::UserFishDTO>> FishItems;
  std::shared_ptr<Dto::QuestEventDTO> QuestEvent;
  std::optional<std::vector<Dto::AchievementDTO>> Achievements;
  std::optional<std::vector<Dto::QuestCompletedAchievementDTO>> QuestAchievements;
  std::optional<std::vector<Dto::QuestEventPointReachedAchievementDTO>> QuestRewardAchievements;
  std::optional<std::vector<Dto::UserOfferDTO>> Offers;
  std::optional<std::vector<Dto::LureOfferDTO>> LureOffers;
  std::optional<std::vector<Dto::ChestSlotDTO>> Slots;
  std::optional<std::vector<Dto::BoosterDTO>> BoosterItems;
  std::optional<std::vector<Dto::RodInfoDTO>> Rods;
  // The first event of the reply.
  std::optional<Dto::ChampionshipEventDataDTO> ChampionshipEvent;
  // Every event's achievement, absent ones skipped.
  std::optional<std::vector<Dto::ChampionshipAchievementDTO>> ChampionshipAchievements;
  std::shared_ptr<Dto::DuelDTO> DuelState;
  int16_t FreeChestId = 0;
  int32_t FreeChestAvailableAt = 0;
  std::optional<std::vector<ItemValue>> FreeChestPrice;
  // The last entry of the reply's ads.
  std::shared_ptr<Dto::UserAdsDTO> UserAds;
  std::optional<std::vector<Dto::ShopItemDTO>> PurchasedItems;
};

// The read side.
class IAllStartupData {
 public:
  virtual ~IAllStartupData() = default;
  virtual const AllStartupFields& Fields() const = 0;
  bool IsValid() const { return Fields().IsValid; }
  virtual void SetPurchasedItems(std::optional<std::vector<Dto::ShopItemDTO>> items) = 0;
};

// The write side, held only by the fetch.
class IAllStartupMutableData {
 public:
  virtual ~IAllStartupMutableData() = default;
  virtual AllStartupFields& MutableFields() = 0;
};

class AllStartupData final : public IAllStartupData, public IAllStartupMutableData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IAllStartupData, IAllStartupMutableData>;

  const AllStartupFields& Fields() const override { return fields_; }
  AllStartupFields& MutableFields() override { return fields_; }
  void SetPurchasedItems(std::optional<std::vector<Dto::ShopItemDTO>> items) override {
    fields_.PurchasedItems = std::move(items);
  }

 private:
  AllStartupFields fields_;
};

// The steps' check before they read the record: a record that was never
// filled invalidates the game session and fails the step.
void ThrowIfAllStartupDataNotValid(const IAllStartupData& data, networking::IGameSessionSystem& gameSession);

// Copies the reply into the record, in the record's order, and marks it valid.
void CopyStartupResponse(StartupResponse response, AllStartupFields& fields);

class NetworkingStartupHandler {
 public:
  using Dependencies = platform::di::Deps<Orvendal::BalanceStorage::IStorageContext, networking::GameNetwork>;

  NetworkingStartupHandler(std::shared_ptr<Orvendal::BalanceStorage::IStorageContext> storageContext,
                           std::shared_ptr<networking::GameNetwork> customNetwork)
      : _storageContext(std::move(storageContext)), _customNetwork(std::move(customNetwork)) {}
  virtual ~NetworkingStartupHandler() = default;

  // Asks with the version of the store held; an error reply fails with its coded exception.
  virtual Task<StartupResponse> RunStartupOperation();

 private:
  std::shared_ptr<Orvendal::BalanceStorage::IStorageContext> _storageContext;
  std::shared_ptr<networking::GameNetwork> _customNetwork;
};

class IFetchAllStartupDataModel : public networking::IFetchAllStartupDataModel {
 public:
  virtual void InitializeStorage() = 0;
  virtual Task<> FetchAllData() = 0;
};

class FetchAllStartupDataModel final : public IFetchAllStartupDataModel {
 public:
  using Dependencies = platform::di::Deps<NetworkingStartupHandler, IAllStartupMutableData,
                                          networking::IGameSessionSystem, Orvendal::BalanceStorage::IStorageInitializer>;
  using Interfaces = platform::di::Contracts<IFetchAllStartupDataModel, networking::IFetchAllStartupDataModel>;

  FetchAllStartupDataModel(std::shared_ptr<NetworkingStartupHandler> networkingStartupHandler,
                           std::shared_ptr<IAllStartupMutableData> data,
                           std::shared_ptr<networking::IGameSessionSystem> gameSession,
                           std::shared_ptr<Orvendal::BalanceStorage::IStorageInitializer> storageInitializer)
      : _networkingStartupHandler(std::move(networkingStartupHandler)),
        _data(std::move(data)),
        _gameSession(std::move(gameSession)),
        _storageInitializer(std::move(storageInitializer)) {}

  void SetStorageBranch(int32_t id, const std::string& name) override;
  void InitializeStorage() override;
  // Any failure invalidates the game session with it and is passed on.
  Task<> FetchAllData() override;

 private:
  std::shared_ptr<NetworkingStartupHandler> _networkingStartupHandler;
  std::shared_ptr<IAllStartupMutableData> _data;
  std::shared_ptr<networking::IGameSessionSystem> _gameSession;
  std::shared_ptr<Orvendal::BalanceStorage::IStorageInitializer> _storageInitializer;
};

class FetchAllDataStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "FetchAllDataStep";
  using Dependencies = platform::di::Deps<IFetchAllStartupDataModel>;

  explicit FetchAllDataStep(std::shared_ptr<IFetchAllStartupDataModel> fetchAllStartupDataModel)
      : BaseAsyncStep(StepName), _fetchAllStartupDataModel(std::move(fetchAllStartupDataModel)) {}

 protected:
  Task<> RunOperation() override;

 private:
  std::shared_ptr<IFetchAllStartupDataModel> _fetchAllStartupDataModel;
};

}  // namespace game::startup
