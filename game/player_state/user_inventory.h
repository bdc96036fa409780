#pragma once
// The client's copy of what the player owns and has reached: one table of
// counts keyed by item identity, and the best catch of each fish. Filled at
// start-up, then kept current by the state delta of every server reply. Each
// count write is announced in a fixed order: the item's callback (which
// raises the typed events), the trackers, AnyItemCountUpdated, and for area
// rewards two more events.
//
// Threads: the counts, fish records and callbacks belong to the main thread.
// A delta that arrives on another thread is posted to the main-thread queue
// in arrival order; on the main thread it is applied inline, so whoever runs
// after the hook sees it. The tracker list and the three maps of requested
// trackers have re-entrant locks of their own, map lock first; trackers are
// notified under the list lock, callbacks and events run outside it.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/networking/user_inventory_sync.h"
#include "game/player_state/user_inventory_tracker.h"
#include "libs/protocol_client/callback_list.h"
#include "libs/serializer/collection_types.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/tutorial_configs.h"
#include "shared_model/protocol/data/change_properties_dto_fwd.h"
#include "shared_model/protocol/data/inventory_records.h"

namespace platform::async {
class CancellationTokenSource;
}  // namespace platform::async
namespace platform::engine {
class IMainThreadRunner;
}  // namespace platform::engine
namespace game::networking {
class ApiOperationHandlerBinding;
}  // namespace game::networking
namespace game::startup {
class AppEventsData;
}  // namespace game::startup

namespace game::player_state {

class CustomFishValidator;
class IGameBalancingProvider;

using ChangePropertiesDTO = ::Common::Protocol::Data::ChangePropertiesDTO;
using ResourcesItemDTO = ::Common::Protocol::Data::ResourcesItemDTO;
using UserFishDTO = ::Common::Protocol::Data::UserFishDTO;
using LureOfferDTO = ::Common::Protocol::Data::LureOfferDTO;
using TutorialPassingType = ::Common::Base::Types::Enums::TutorialPassingType;
using TutorialStepsEnum = ::Common::Base::Types::Enums::TutorialStepsEnum;
using PersonalItemType = ::Common::Base::Types::Enums::PersonalItemType;
using CounterItemType = ::Common::Base::Types::Enums::CounterItemType;
using CurrencyItemType = ::Common::Base::Types::Enums::CurrencyItemType;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;

using ItemValueView = platform::reactive::IReadOnlyReactiveProperty<ItemValue>;
using ItemValueDictionary = platform::reactive::IReadOnlyReactiveDictionary<ItemTypeItemId, ItemValue>;

class IUserInventoryReader {
 public:
  virtual ~IUserInventoryReader() = default;
  virtual int32_t GetAvatarId() const = 0;
  virtual bool TryGetItemAmount(const ItemTypeItemId& id, int32_t& value) const = 0;
  virtual bool TryGetItemAmount(ItemType type, int16_t id, int32_t& value) const = 0;
  // A new view over a shared tracker: empty until the item is first written,
  // then its latest value, repeats dropped. The caller owns the view.
  virtual std::shared_ptr<ItemValueView> GetReactive(const ItemTypeItemId& id) = 0;
  // The latest write of any item of the kind, repeats dropped.
  virtual std::shared_ptr<ItemValueView> GetReactiveType(ItemType itemType) = 0;
  // The live dictionary of every item of the kind, shared by all callers.
  virtual std::shared_ptr<ItemValueDictionary> GetReactiveTypeDictionary(ItemType itemType) = 0;
};

class UserInventory final : public IUserInventoryReader, public networking::IUserInventorySync, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<networking::ApiOperationHandlerBinding, IGameBalancingProvider, CustomFishValidator,
                         startup::AppEventsData, platform::async::CancellationTokenSource,
                         platform::engine::IMainThreadRunner>;
  using Interfaces = platform::di::Contracts<IUserInventoryReader, networking::IUserInventorySync, platform::IDisposable>;

  UserInventory(std::shared_ptr<networking::ApiOperationHandlerBinding> operationHandlerBinding,
                std::shared_ptr<IGameBalancingProvider> gameBalancingProvider,
                std::shared_ptr<CustomFishValidator> customFishValidator,
                std::shared_ptr<startup::AppEventsData> appEventsData,
                std::shared_ptr<platform::async::CancellationTokenSource> tokenSource,
                std::shared_ptr<platform::engine::IMainThreadRunner> mainThread);
  ~UserInventory() override;
  UserInventory(const UserInventory&) = delete;
  UserInventory& operator=(const UserInventory&) = delete;

  // Per-item events.
  platform::Event<int32_t> OnXpChanged, OnStarsChanged, OnLevelChanged, OnSoftCurrencyChanged, OnHardCurrencyChanged,
      OnQuestPointsChanged, OnRankChanged, OnDuelsRewardedWinsChanged;
  platform::Event<bool> OnTutorialCompleted;
  platform::Event<TutorialPassingType> OnTutorialProgressChanged;
  platform::Event<TutorialStepsEnum> OnTutorialStepChanged;
  platform::Event<int32_t> FishingSuccessCounterChanged, MasterDuelsCounterChanged, SimpleDuelsCounterChanged,
      DuelsCounterChanged, MasterDuelsWinCounterChanged, SimpleDuelsWinCounterChanged, DuelsWinCounterChanged;
  platform::Event<bool> LureMenuVisitedChanged, StarsTutorChanged, QuestsTutorChanged, LureUpgradeTutorChanged,
      DailyChallengeFirstPlaceTutorChanged;
  platform::Event<int32_t> LocationChanged, OnFreeChestAvailable, OnAvatarChanged, ActiveLureChanged, ActiveRodChanged,
      DailyChallengesNumChanged;
  platform::Event<int16_t, int32_t> OnBoosterAmountChanged;
  // The other events.
  platform::Event<const ItemValue&> AnyItemCountUpdated;
  platform::Event<int32_t> OnLevelRewardAvailable;
  platform::Event<int16_t> OnLocationRewardAdded, OnLocationRewardDeleted;
  platform::Event<int16_t, int32_t> OnLureLevelChanged;
  platform::Event<const ItemTypeItemId&, int32_t> OnCardAmountChanged;
  platform::Event<const std::vector<UserFishDTO>&> OnNewBestFishesCaught;
  platform::Event<> OnCountableItemsReceived, OnFishCollectionsReceived;
  platform::Event<const std::vector<LureOfferDTO>&> LureOffersChanged, LureOffersAdded;

  platform::reactive::ReactiveProperty<int32_t> QuestsSetChanged{-1};
  platform::reactive::ReactiveProperty<std::pair<int32_t, bool>> QuestRewardStatusChanged{{-1, false}};
  platform::reactive::ReactiveProperty<bool> QuestGreatRewardStatusChanged{false};

  // Insertion-ordered: "the last entry of a kind" and the reset walk follow it.
  Orvendal::Types::Dictionary<ItemTypeItemId, int32_t> Items;
  Orvendal::Types::Dictionary<int32_t, UserFishDTO> FishesCaught;

  // The hook registered with the binding; applies the delta (see the header comment).
  void ChangedPropertiesMainThreadCall(const ChangePropertiesDTO& dto);
  void ChangedProperties(const ChangePropertiesDTO& dto);

  // The start-up lists; an absent list (null) is logged and keeps what is stored.
  void UserResourcesItemsGot(const std::optional<std::vector<ResourcesItemDTO>>& items);
  void UserResourcesItemsGot(const std::vector<ResourcesItemDTO>* items) override;
  void UserFishCollectionsGot(const std::optional<std::vector<UserFishDTO>>& items);
  void UserFishCollectionsGot(const std::vector<UserFishDTO>& items) override;
  void UpdateItemsCount(const std::vector<ResourcesItemDTO>& items);
  void UpdateItemCount(const ItemTypeItemId& id, int32_t newCount);
  void ValueChanged(const ItemTypeItemId& id, int32_t amount);
  void DeleteItems(const std::vector<ResourcesItemDTO>& items);
  // Null does nothing.
  void UpdateExistingFishes(const std::vector<UserFishDTO>* fish);
  // Unsubscribe of an identity or action never subscribed does nothing.
  void Subscribe(const ItemTypeItemId& id, platform::Delegate<void(int32_t)> action);
  void Unsubscribe(const ItemTypeItemId& id, const platform::Delegate<void(int32_t)>& action);
  void ResetItems() override;
  void Dispose() override;

  // Readers: 0, false or nothing for an absent item.
  bool TryGetItemAmount(const ItemTypeItemId& id, int32_t& value) const override;
  bool TryGetItemAmount(ItemType type, int16_t id, int32_t& value) const override;
  int32_t GetInventoryAmount(ItemType type, int16_t itemId) const;
  int32_t GetSoftCurrency() const { return Currency(CurrencyItemType::Soft); }
  int32_t GetHardCurrency() const { return Currency(CurrencyItemType::Hard); }
  int32_t GetQuestPoints() const { return Currency(CurrencyItemType::QuestPoints); }
  int32_t GetExperience() const { return Personal(PersonalItemType::Experience); }
  int32_t GetStars() const { return Personal(PersonalItemType::Stars); }
  int32_t GetStepStars() const { return Personal(PersonalItemType::StepStars); }
  int32_t GetLevel() const { return Personal(PersonalItemType::Level); }
  int32_t GetCurrentLocation() const { return Personal(PersonalItemType::CurrentLocation); }
  int32_t GetAvatarId() const override { return Personal(PersonalItemType::AvatarId); }
  int32_t GetCountryId() const { return Personal(PersonalItemType::CountryId); }
  int32_t GetRank() const { return Personal(PersonalItemType::Rank); }
  int32_t GetPlayerDifficulty() const { return Personal(PersonalItemType::PlayerDifficulty); }
  int32_t GetDuelsRewardedCount() const { return Personal(PersonalItemType::DuelAccumulateRewardsReceivedCount); }
  int32_t GetLastQuestGenerationTime() const { return Personal(PersonalItemType::LastQuestGenerationTime); }
  int32_t GetFreeChestAvailable() const { return Personal(PersonalItemType::FreeChestAvailable); }
  bool GetDailyChallengeRewardAvailable() const { return Personal(PersonalItemType::DailyChallengeRewardAvailable) > 0; }
  int32_t GetPlaceDailyChallengeReward() const { return Personal(PersonalItemType::DailyChallengeRewardAvailable); }
  bool IsGreatQuestRewardAvailable() const { return Personal(PersonalItemType::HasQuestGreatReward) > 0; }
  bool GetTutorialPassed() const { return Personal(PersonalItemType::TutorialPassed) > 0; }
  bool GetLureMenuVisited() const { return Personal(PersonalItemType::LureMenuVisited) > 0; }
  bool GetStarsTutorCompleted() const { return Personal(PersonalItemType::StarsTutorialPassed) > 0; }
  bool GetLureUpgradeTutorCompleted() const { return Personal(PersonalItemType::LureUpgradeTutorialPassed) > 0; }
  bool GetQuestsTutorCompleted() const { return Personal(PersonalItemType::QuestTutorialPassed) > 0; }
  bool GetDailyChallengeFirstPlaceTutorCompleted() const;
  TutorialPassingType GetTutorialProgress() const;
  TutorialStepsEnum GetTutorialStep() const;
  int32_t GetFishingTotalCount() const { return GetCounterValue(CounterItemType::Fishing); }
  int32_t GetFishingSuccessCount() const { return GetCounterValue(CounterItemType::FishingSuccess); }
  int32_t GetMasterDuelsCount() const { return GetCounterValue(CounterItemType::Duel); }
  int32_t GetSimpleDuelsCount() const { return GetCounterValue(CounterItemType::SimpleDuel); }
  int32_t GetDuelsCount() const { return GetMasterDuelsCount() + GetSimpleDuelsCount(); }
  int32_t GetMasterDuelWinsCount() const { return GetCounterValue(CounterItemType::DuelWins); }
  int32_t GetSimpleDuelWinsCount() const { return GetCounterValue(CounterItemType::SimpleDuelWins); }
  int32_t GetDuelWinsCount() const { return GetMasterDuelWinsCount() + GetSimpleDuelWinsCount(); }
  int32_t GetMasterDuelLossCount() const { return GetCounterValue(CounterItemType::DuelLoss); }
  int32_t GetSimpleDuelLossCount() const { return GetCounterValue(CounterItemType::SimpleDuelLoss); }
  int32_t GetDuelLossCount() const { return GetMasterDuelLossCount() + GetSimpleDuelLossCount(); }
  int32_t GetCounterValue(CounterItemType counterType) const;
  int32_t GetBoosterAmount(int16_t boosterId) const { return GetInventoryAmount(ItemType::Boosters, boosterId); }
  int32_t GetLureLevel(int16_t lureId) const { return GetInventoryAmount(ItemType::Lure, lureId); }
  int32_t GetCardsAmount(int16_t cardId) const { return GetInventoryAmount(ItemType::Card, cardId); }
  int32_t GetCaughtFishAmount(int16_t fishId) const { return GetInventoryAmount(ItemType::Fish, fishId); }
  int32_t GetPolePartsAmount(ItemRarity rarity) const { return Part(ItemType::PoleRodPart, rarity); }
  int32_t GetReelPartsAmount(ItemRarity rarity) const { return Part(ItemType::ReelRodPart, rarity); }
  int32_t GetHandlePartsAmount(ItemRarity rarity) const { return Part(ItemType::HandleRodPart, rarity); }
  int32_t GetLinePartsAmount(ItemRarity rarity) const { return Part(ItemType::LineRodPart, rarity); }
  int32_t GetLastEquipedLure(int16_t locationId) const { return GetInventoryAmount(ItemType::LocationLure, locationId); }
  int32_t GetLastEquipedRod(int16_t locationId) const { return GetInventoryAmount(ItemType::LocationRod, locationId); }
  std::optional<UserFishDTO> GetBiggestFish(int32_t fishId) const;
  int32_t GetBiggestWeighCaught(int32_t fishId) const;
  uint8_t GetBiggestFishStars(int32_t fishId) const;
  double GetBiggestFishPoints(int32_t fishId) const;
  int32_t GetBiggestFishLength(int32_t fishId) const;
  bool HasEnough(const ItemValue& itemValue) const;
  bool IsLocationUnlocked(int16_t locationId) const;
  int32_t GetUpgradedLuresAmount(int16_t locationId) const;
  // Ordered by area id.
  std::vector<std::pair<ItemTypeItemId, int32_t>> GetAreaUnlockRewards() const;

  // Local writers: stored at once and announced; a failing announcement
  // reaches the caller. The next delta overwrites them with the server's value.
  void SetActiveRod(int32_t rodId);
  void SetActiveLure(int32_t lureId);
  void SetTutorialStep(int32_t step) { UpdateItemCount(Counter(CounterItemType::TutorialStep), step); }
  void SetCompletedFishing(int32_t amount) { UpdateItemCount(Counter(CounterItemType::FishingSuccess), amount); }
  void SetMasterDuelsWon(int32_t amount) { UpdateItemCount(Counter(CounterItemType::DuelWins), amount); }
  void SetMasterDuelsPlayed(int32_t amount) { UpdateItemCount(Counter(CounterItemType::Duel), amount); }
  void SetLureMenuVisited(bool value) { SetFlag(PersonalItemType::LureMenuVisited, value); }
  void SetDuelHintShown(bool value) { SetFlag(PersonalItemType::DuelHintShown, value); }
  void SetStarsTutorVisited(bool value) { SetFlag(PersonalItemType::StarsTutorialPassed, value); }
  void SetQuestsTutorVisited(bool value) { SetFlag(PersonalItemType::QuestTutorialPassed, value); }
  void SetLureUpgradeTutorVisited(bool value) { SetFlag(PersonalItemType::LureUpgradeTutorialPassed, value); }
  void SetDailyChallengeFirstPlaceTutorShown(bool value);
  // Not clamped: a count may go below zero until the next delta.
  void IncreaseInventoryAmount(ItemType type, int16_t itemId, int32_t value);
  void DecreaseInventoryAmount(ItemType type, int16_t itemId, int32_t value);
  void BuyCardUpgradeLocal(ItemType itemType, int16_t itemId, int16_t cardId, int32_t cardsSpent,
                           int32_t softCurrencySpent, int32_t hardCurrencySpent);
  void BuyItemLocal(int32_t softCurrencySpent, int32_t hardCurrencySpent);

  std::shared_ptr<ItemValueView> GetReactive(const ItemTypeItemId& id) override;
  std::shared_ptr<ItemValueView> GetReactiveType(ItemType itemType) override;
  std::shared_ptr<ItemValueDictionary> GetReactiveTypeDictionary(ItemType itemType) override;

  static ItemTypeItemId PersonalId(PersonalItemType id) { return {ItemType::Personal, static_cast<int16_t>(id)}; }
  static ItemTypeItemId Counter(CounterItemType id) { return {ItemType::Counter, static_cast<int16_t>(id)}; }

 private:
  using ItemCallback = platform::Event<int32_t>;

  void Apply(const ChangePropertiesDTO& dto);
  void FishCollectionsGot(const std::vector<UserFishDTO>* items);
  platform::async::Task<void> WaitAndApply(std::shared_ptr<const ChangePropertiesDTO> delta);
  void ApplyLists(const ChangePropertiesDTO& delta);
  void SubscribeForEvents();
  void AddTracker(const std::shared_ptr<UserInventoryTracker>& tracker);
  // Under the map's lock: the key's tracker, made, seeded and listed on first request, handed to `use`.
  template <class TTracker, class TKey, class Seed, class Use>
  auto WithTracker(std::recursive_mutex& mutex, std::unordered_map<TKey, std::shared_ptr<TTracker>>& trackers,
                   const TKey& key, Seed&& seed, Use&& use);
  // Runs one announcement. While a server delta is applied a failure is
  // logged and the rest of the delta goes on: the server has applied it all.
  template <class F>
  void Announce(std::string_view what, const std::optional<ItemTypeItemId>& id, F&& raise);
  void SetFlag(PersonalItemType id, bool value) { UpdateItemCount(PersonalId(id), value ? 1 : 0); }
  int32_t Amount(const ItemTypeItemId& id) const;
  int32_t Personal(PersonalItemType id) const { return Amount(PersonalId(id)); }
  int32_t Currency(CurrencyItemType id) const { return GetInventoryAmount(ItemType::Currency, static_cast<int16_t>(id)); }
  int32_t Part(ItemType type, ItemRarity rarity) const { return GetInventoryAmount(type, static_cast<int16_t>(rarity)); }
  const UserFishDTO* BestCatch(int32_t fishId) const { return FishesCaught.Find(fishId); }

  std::shared_ptr<IGameBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<CustomFishValidator> _customFishValidator;
  std::shared_ptr<networking::ApiOperationHandlerBinding> _operationHandlerBinding;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::shared_ptr<platform::async::CancellationTokenSource> _tokenSource;
  std::shared_ptr<platform::engine::IMainThreadRunner> _mainThread;
  // The binding's process-handler list type (OperationProcessHandler).
  Orvendal::Protocol::Client::CallbackList<const ChangePropertiesDTO&> _hook;
  // Gone with the inventory: a posted or waiting delta finds it expired.
  std::shared_ptr<int> _alive = std::make_shared<int>();
  bool _containing = false;

  std::unordered_map<ItemTypeItemId, std::unique_ptr<ItemCallback>> _onItemCountChange;

  std::recursive_mutex _trackersMutex;
  std::vector<std::shared_ptr<UserInventoryTracker>> _inventoryTrackers;
  std::recursive_mutex _requestedItemsMutex;
  std::unordered_map<ItemTypeItemId, std::shared_ptr<ItemTracker>> _requestedItems;
  std::recursive_mutex _requestedTypesMutex;
  std::unordered_map<ItemType, std::shared_ptr<ItemTypeTracker>> _requestedTypes;
  std::recursive_mutex _requestedDictionaryTypesMutex;
  std::unordered_map<ItemType, std::shared_ptr<ItemTypeDictionaryTracker>> _requestedDictionaryTypes;
};

}  // namespace game::player_state
