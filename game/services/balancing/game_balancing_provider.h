/*
 * Declares a facade assembled from twenty-seven injected balancing families and the A/B test data.
 * A call made through a family's interface lands on an override here, which hands it to the stored
 * pointer of that same interface type. Three further bases, IGameBalancingProvider,
 * IGameRulesBalancing and IMenuBalancingProvider, have no injected counterpart, so the object
 * answers those itself. Its own state is small: the pointers fixed at construction and three
 * optional lists that const methods fill on demand. A converter between card and item kinds and a
 * plain record for tension hints accompany it.
 */
#pragma once
// The one object through which the game reads its tuning numbers. It
// implements every balancing family's interface and forwards each operation
// unchanged to the family bound for it inside the balancing container, and it
// offers accessors of its own that read the balance tables at each call
// (except the area and rod lists, built once and kept for its life).
// Main thread only: nothing here is locked.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/global_config.h"
#include "game/networking/log_client.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/rewards_claim_settings.h"
#include "game/services/balancing/ab_test_data.h"
#include "game/services/balancing/balancing_families.h"
#include "platform/di/dependencies.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/fishing_configs.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/enums/login_provider.h"
#include "shared_model/enums/tutorial_configs.h"

namespace Common::Storage::GridStorageItems {
namespace Chest {
// Declared but not defined, which is enough because the row types below appear only inside
// shared_ptr. A source file that reads a field of a returned row must include the row's own
// header, and this header stays cheap to include for everyone else.
class ChestGRSI;
}
namespace Tutorial {
class TutorialDuelGRSI;
}
}  // namespace Common::Storage::GridStorageItems

namespace game::services::balancing {

namespace Enums = ::Common::Base::Types::Enums;
using ItemLevel = ::Common::Base::Types::Structs::ItemLevel;
using ChestRow = ::Common::Storage::GridStorageItems::Chest::ChestGRSI;
using TutorialDuelRow = ::Common::Storage::GridStorageItems::Tutorial::TutorialDuelGRSI;

// Maps between two separate enums that both describe lures and rods: the kind of a card and the
// kind of the item the card belongs to. It holds no state, so both directions are static and need
// no provider.
class CardTypeConverter {
 public:
  // Lure gives Lure, Rod gives Rod; any other kind fails with
  // ArgumentOutOfRangeException naming "cardType".
  static Enums::ItemType AsItemType(Enums::CardType cardType);
  // The opposite direction of AsItemType. The argument is an item kind, although the parameter is
  // called cardType.
  static Enums::CardType AsCardType(Enums::ItemType cardType);
};

// One tension hint as plain values, with no link back to the table it came from. Every field
// starts at zero, so a default-constructed entry is fully defined and equals another default one.
struct TensionHintBalancingEntry {
  uint8_t Id = 0;
  float Duration = 0;
  float TensionStartZone = 0;
  float TensionEndZone = 0;
  int32_t Priority = 0;
  int32_t Bonus = 0;
  float FailTime = 0;
  float Step = 0;
  // Compares all eight fields in declaration order, so a field added to the struct joins the
  // comparison by itself. Floats are compared exactly: 0.1f + 0.2f need not equal a stored 0.3f,
  // and an entry holding a NaN is not even equal to itself.
  bool operator==(const TensionHintBalancingEntry&) const = default;
};

// Each base is a separate subobject, so a pointer to one interface generally has a different
// address from a pointer to another. Convert through the class type and never through void*, or
// calls reach the wrong table of virtual functions. If two bases declare the same signature, the
// single override here serves both. The class is final, so behaviour is varied by binding another
// family, not by deriving.
class GameBalancingProvider final : public IComboBalancingProvider,
    public IFishBalancingProvider,
    public IFishingProcessBalancingProvider,
    public IAiPullerBalancingProvider,
    public IRodBalancingProvider,
    public networking::IGlobalConfigBalancingProvider,
    public ILongHoldMechanicsBalancingProvider,
    public IUiFlyingItemEffectProvider,
    public ITutorialState2AndTensionLimitPullingBalancingProvider,
    public ITutorialStep3BalancingProvider,
    public networking::INetworkingLogBalancingProvider,
    public IChestRewardBalancingProvider,
    public IDailyChallengeRewardBalancingProvider,
    public ICollectionRewardsBalancingProvider,
    public IFishDemonstrationBalancingProvider,
    public ICollectionTutorialBalancingProvider,
    public IRadarBalancingProvider,
    public IRadarTutorialBalancingProvider,
    public IRodLineConfigProvider,
    public IStarBalancingProvider,
    public IChestBalancingProvider,
    public IRarityBalancingProvider,
    public player_state::IFishingResultBalancingProvider,
    public IRodRewardBalancingProvider,
    public IChampionshipBalancingProvider,
    public IAdsLimitBalancingProvider,
    public player_state::IRewardsClaimViewSettingsProvider,
                                    public player_state::IGameBalancingProvider,
                                    public player_state::IGameRulesBalancing,
                                    public IMenuBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IComboBalancingProvider, IFishBalancingProvider, IFishingProcessBalancingProvider, IAiPullerBalancingProvider, IRodBalancingProvider, networking::IGlobalConfigBalancingProvider, ILongHoldMechanicsBalancingProvider, IUiFlyingItemEffectProvider, ITutorialState2AndTensionLimitPullingBalancingProvider, ITutorialStep3BalancingProvider, networking::INetworkingLogBalancingProvider, IChestRewardBalancingProvider, IDailyChallengeRewardBalancingProvider, ICollectionRewardsBalancingProvider, IFishDemonstrationBalancingProvider, ICollectionTutorialBalancingProvider, IRadarBalancingProvider, IRadarTutorialBalancingProvider, IRodLineConfigProvider, IStarBalancingProvider, IChestBalancingProvider, IRarityBalancingProvider, player_state::IFishingResultBalancingProvider, IRodRewardBalancingProvider, IChampionshipBalancingProvider, IAdsLimitBalancingProvider, player_state::IRewardsClaimViewSettingsProvider, player_state::IGameBalancingProvider,
                                             player_state::IGameRulesBalancing, IMenuBalancingProvider>;
  using Dependencies = platform::di::Deps<IComboBalancingProvider, IFishBalancingProvider, IFishingProcessBalancingProvider, IAiPullerBalancingProvider, IRodBalancingProvider, networking::IGlobalConfigBalancingProvider, ILongHoldMechanicsBalancingProvider, IUiFlyingItemEffectProvider, ITutorialState2AndTensionLimitPullingBalancingProvider, ITutorialStep3BalancingProvider, networking::INetworkingLogBalancingProvider, IChestRewardBalancingProvider, IDailyChallengeRewardBalancingProvider, ICollectionRewardsBalancingProvider, IFishDemonstrationBalancingProvider, ICollectionTutorialBalancingProvider, IRadarBalancingProvider, IRadarTutorialBalancingProvider, IRodLineConfigProvider, IStarBalancingProvider, IChestBalancingProvider, IRarityBalancingProvider, player_state::IFishingResultBalancingProvider, IRodRewardBalancingProvider, IChampionshipBalancingProvider, IAdsLimitBalancingProvider, player_state::IRewardsClaimViewSettingsProvider, balancing::ABTestData>;

  // The kind of duel a button starts when no duel row names it first.
  static constexpr Enums::DuelType FallbackDuelType = Enums::DuelType::Master;

  // The parameters follow the order of Dependencies, with the A/B test data last. Each family
  // pointer must refer to an object other than this one: the class implements those interfaces
  // too, and a forward that came back here would call itself without end. A new family has to be
  // added to the base list, Interfaces, Dependencies, this parameter list and the members, along
  // with a forwarding override for each of its operations.
  GameBalancingProvider(std::shared_ptr<IComboBalancingProvider> comboBalancingProvider,
                        std::shared_ptr<IFishBalancingProvider> fishBalancingProvider,
                        std::shared_ptr<IFishingProcessBalancingProvider> fishingProcessBalancingProvider,
                        std::shared_ptr<IAiPullerBalancingProvider> aiPullerBalancingProvider,
                        std::shared_ptr<IRodBalancingProvider> rodBalancingProvider,
                        std::shared_ptr<networking::IGlobalConfigBalancingProvider> globalConfigBalancingProvider,
                        std::shared_ptr<ILongHoldMechanicsBalancingProvider> longHoldMechanicsBalancingProvider,
                        std::shared_ptr<IUiFlyingItemEffectProvider> uiFlyingItemEffectProvider,
                        std::shared_ptr<ITutorialState2AndTensionLimitPullingBalancingProvider> tutorialState2AndTensionLimitPullingBalancingProvider,
                        std::shared_ptr<ITutorialStep3BalancingProvider> tutorialStep3BalancingProvider,
                        std::shared_ptr<networking::INetworkingLogBalancingProvider> networkingLogBalancingProvider,
                        std::shared_ptr<IChestRewardBalancingProvider> chestRewardBalancingProvider,
                        std::shared_ptr<IDailyChallengeRewardBalancingProvider> dailyChallengeRewardBalancingProvider,
                        std::shared_ptr<ICollectionRewardsBalancingProvider> collectionRewardsBalancingProvider,
                        std::shared_ptr<IFishDemonstrationBalancingProvider> fishDemonstrationBalancingProvider,
                        std::shared_ptr<ICollectionTutorialBalancingProvider> collectionTutorialBalancingProvider,
                        std::shared_ptr<IRadarBalancingProvider> radarBalancingProvider,
                        std::shared_ptr<IRadarTutorialBalancingProvider> radarTutorialBalancingProvider,
                        std::shared_ptr<IRodLineConfigProvider> rodLineConfigProvider,
                        std::shared_ptr<IStarBalancingProvider> starBalancingProvider,
                        std::shared_ptr<IChestBalancingProvider> chestBalancingProvider,
                        std::shared_ptr<IRarityBalancingProvider> rarityBalancingProvider,
                        std::shared_ptr<player_state::IFishingResultBalancingProvider> fishingResultBalancingProvider,
                        std::shared_ptr<IRodRewardBalancingProvider> rodRewardBalancingProvider,
                        std::shared_ptr<IChampionshipBalancingProvider> championshipBalancingProvider,
                        std::shared_ptr<IAdsLimitBalancingProvider> adsLimitBalancingProvider,
                        std::shared_ptr<player_state::IRewardsClaimViewSettingsProvider> rewardsClaimViewSettingsProvider,
                        std::shared_ptr<balancing::ABTestData> aBTestData);
  // Out of line: the members and the many bases make a large destructor.
  ~GameBalancingProvider() override;

  // Forwarded unchanged to the family bound for the interface.
  // IComboBalancingProvider.
  double CalculateComboCoefficient(int32_t comboBonus, int32_t rodId) const override;
  // IFishBalancingProvider.
  FishConfigPtr GetFishBalancing(int16_t fishId) const override;
  FishConfigs GetAllFishes() const override;
  // IFishingProcessBalancingProvider.
  std::shared_ptr<const player_state::IFishingProcessConfig> FishingProcessConfig() const override;
  // Do not count on two calls giving the same config. Where one behaviour has to last, ask once
  // and keep the returned pointer, which also keeps the config alive.
  std::shared_ptr<const IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig() const override;
  // IAiPullerBalancingProvider.
  std::shared_ptr<const IAiPullerRodConfig> GetAiPullerConfigForRod(int32_t rodId) const override;
  // IRodBalancingProvider.
  std::vector<ItemTypeItemId> GetRodIds() const override;
  RodConfigPtr GetRodBalancing(int32_t rodId) const override;
  RodConfigs GetAllRods() const override;
  // The reel level comes before the line level. Both are int32_t, so swapped arguments compile
  // without complaint and look up a different pair of levels.
  RodUpgradeConfigPtr GetRodUpgradeBalancing(int32_t rodId, int32_t rodReelLevel, int32_t rodLineLevel) const override;
  // Takes a single rod level where GetRodUpgradeBalancing takes the reel and line levels apart.
  // Both return the same pointer type, so the compiler cannot tell a mix-up of the two results.
  RodUpgradeConfigPtr GetRodUpgradeModificationBalancing(int32_t rodId, int32_t rodLevel) const override;
  // From here the rod id is 16 bits wide, while GetRodBalancing and the upgrade lookups above take
  // 32. A wider id is narrowed silently at the call: 65537 is 65536 + 1 and arrives as 1, which
  // names a different rod.
  std::vector<RodPoleUpgrade> GetRodPoleUpgrades(int16_t rodId) const override;
  // Returns the upgrade by value, as the other AtStep lookups do, so the type has no null with
  // which to say that a step does not exist. The list from GetRodPoleUpgrades shows which steps
  // there are.
  RodPoleUpgrade GetRodPoleUpgradeAtStep(int16_t rodId, int32_t step) const override;
  std::vector<RodHandleUpgrade> GetRodHandleUpgrades(int16_t rodId) const override;
  RodHandleUpgrade GetRodHandleUpgradeAtStep(int16_t rodId, int32_t step) const override;
  std::vector<RodReelUpgrade> GetRodReelUpgrades(int16_t rodId) const override;
  RodReelUpgrade GetRodReelUpgradeAtStep(int16_t rodId, int32_t step) const override;
  std::vector<RodLineUpgrade> GetRodLineUpgrades(int16_t rodId) const override;
  RodLineUpgrade GetRodLineUpgradeAtStep(int16_t rodId, int32_t step) const override;
  RodInformation GetRodInformation(int16_t rodId) const override;
  bool ZeroTensionBreaksLine() const override;
  // IGlobalConfigBalancingProvider.
  std::shared_ptr<networking::IGlobalConfig> GlobalConfig() const override;
  // ILongHoldMechanicsBalancingProvider.
  // IUiFlyingItemEffectProvider.
  std::shared_ptr<const ITailedElementFlyMechanicsBalancingConfig> GetTailedElementFlyConfig(
      FlyToResourceGroupEffectVariant variant) const override;
  // Each flying effect has a variant enum of its own, so a variant meant for one effect does not
  // compile when passed to the lookup of another.
  std::shared_ptr<const IChestToChestSlotFlyMechanicsBalancingConfig> GetChestFlyToChestSlotConfig(
      ChestFlyToChestSlotEffectVariant variant) const override;
  std::shared_ptr<const ILureCardToLureButtonFlyMechanicsBalancingConfig> GetLureCardFlyToLureButtonConfig(
      LureCardFlyToLureButtonEffectVariant variant) const override;
  // ITutorialState2AndTensionLimitPullingBalancingProvider.
  std::shared_ptr<const ITutorialState2Config> GetTutorialState2Config() const override;
  // Belongs to the same interface as GetTutorialState2Config, so one family object supplies both
  // configs and they cannot be bound separately.
  std::shared_ptr<const ITutorialTensionLimitPullingStateConfig> GetTutorialTensionLimitPullingStateConfig() const override;
  // ITutorialStep3BalancingProvider.
  std::shared_ptr<const ITutorialStep3Config> GetTutorialStep3Config() const override;
  // INetworkingLogBalancingProvider.
  std::shared_ptr<networking::INetworkingLogConfig> NetworkingLogConfig() const override;
  // IChestRewardBalancingProvider.
  int32_t ChestsOpenMinPrice() const override;
  uint8_t NumberOfDropsOfNonRareCards() const override;
  float ProbabilityOfDroppingExceptionalOrLegendaryCard() const override;
  // IDailyChallengeRewardBalancingProvider.
  bool HasDailyChallengeReward(int32_t place) const override;
  // HasDailyChallengeReward takes the same place number, so a caller can ask it first instead of
  // relying on what this returns for a place without a reward.
  std::shared_ptr<const DailyChallengeRewardRow> GetDailyChallengeRewardChest(int32_t place) const override;
  std::vector<std::shared_ptr<const DailyChallengeRewardRow>> GetDailyChallengeRewards() const override;
  // ICollectionRewardsBalancingProvider.
  int32_t GetStarStepByStarsCount(int32_t starsCount) const override;
  // None and an empty vector are different answers, so test the optional before looping over the
  // rewards.
  std::optional<std::vector<ItemValue>> GetUnlockedFishRewards(int16_t fishId) const override;
  std::vector<std::shared_ptr<const IUserStarProgressionStep>> GetStarProgressionStepsList() const override;
  // The step id is 16 bits wide, but GetStarStepByStarsCount returns 32. Passing that result
  // straight on narrows it: 32768 would arrive as -32768.
  std::shared_ptr<const IUserStarProgressionStep> GetStarProgressionStep(int16_t stepId) const override;
  // IFishDemonstrationBalancingProvider.
  std::shared_ptr<const IFishDemonstrationConfig> GetFishDemonstrationConfig() const override;
  // ICollectionTutorialBalancingProvider.
  int32_t GetFirstRewardFishingsThreshold() const override;
  // The name is spelled "Ge" in the interface as well, since override makes the compiler demand an
  // exact match. Renaming it means changing the interface, its family and the callers together;
  // GeBlockedStarsStartIndex is in the same position.
  int32_t GeLocationRewardFishingsThreshold() const override;
  // IRadarBalancingProvider.
  std::shared_ptr<const IRadarConfig> GetRadarConfig(int16_t locationId) const override;
  std::shared_ptr<const ICommonRadarConfig> GetCommonRadarConfig() const override;
  std::shared_ptr<const IRadarUnlockConfig> GetRadarUnlockConfig() const override;
  std::shared_ptr<const ITargetSplashConfig> GetTargetSplashConfig() const override;
  // IRadarTutorialBalancingProvider.
  std::shared_ptr<const IRadarTutorialConfig> GetRadarTutorialConfig() const override;
  // IRodLineConfigProvider.
  std::shared_ptr<const IRodLineConfig> GetRodLineConfig(int16_t locationId) const override;
  // IStarBalancingProvider.
  int32_t GeBlockedStarsStartIndex(int16_t lureLevel) const override;
  // IChestBalancingProvider.
  std::string GetChestSpriteId(int16_t chestId) const override;
  std::string GetChestName(int16_t chestId) const override;
  bool GetChestDoubledEnabled(int16_t chestId) const override;
  float GetSpeedUpDuelPercent(int16_t chestId) const override;
  // IRarityBalancingProvider.
  std::shared_ptr<const RarityCoefficients> GetRarityCoefficients(ItemRarity rarity) const override;
  ItemRarity GetRarityById(int32_t id) const override;
  // IFishingResultBalancingProvider.
  player_state::FishingResultStats CalculateFishingResultStats(int16_t fishId, double points, double comboCoef, std::optional<double> lurePercent, int16_t locationId) const override;
  // The argument order differs from CalculateFishingResultStats: points come before the fish id,
  // and the location before the lure percent. Because double and int16_t convert to each other
  // implicitly, swapping the first two still compiles and cuts the points down to a whole id. An
  // absent lurePercent is distinct from a percent of 0.
  int32_t CalculateFishWeight(double points, int16_t fishId, int16_t locationId, std::optional<double> lurePercent) const override;
  // IRodRewardBalancingProvider.
  std::vector<ItemValue> GetDuplicateParts(int16_t rodId) const override;
  // IChampionshipBalancingProvider.
  std::vector<ChampionshipEventId> GetConfiguredChampionships() const override;
  // Returned by value, so the type leaves no room for "not found". GetConfiguredChampionships
  // lists the ids that are set up.
  ChampionshipConfig GetChampionship(ChampionshipEventId championshipEventId) const override;
  // The key joins a leaderboard and a bot and selects one entry; GetLeaderboards takes the
  // leaderboard alone and returns a list. GetChampionshipReward and GetChampionshipRewards pair up
  // the same way, with a place in the role of the bot.
  ChampionshipBotConfig GetLeaderboard(ChampionshipLeaderboardIdBotId championshipLeaderboardIdBotId) const override;
  std::vector<ChampionshipBotConfig> GetLeaderboards(ChampionshipLeaderboardId championshipLeaderboardId) const override;
  ChampionshipRewardConfig GetChampionshipReward(ChampionshipIdPlace championshipIdPlace) const override;
  std::vector<ChampionshipRewardConfig> GetChampionshipRewards(ChampionshipEventId championshipId) const override;
  // IAdsLimitBalancingProvider.
  uint8_t ChestDoublingLimit() const override;
  // The limit is a byte, from 0 to 255. Subtracting a used count from it is done in int and may go
  // negative; storing that back in a uint8_t turns -1 into 255, so compare before narrowing.
  uint8_t ChestSpeedUpLimit() const override;
  uint8_t DailyLureUpdate() const override;
  // IRewardsClaimViewSettingsProvider.
  std::shared_ptr<const player_state::ICommonFlowSettings> GetCommonFlowSettings() const override;
  std::shared_ptr<const player_state::IBoostersFlowSettings> GetBoostersFlowSettings() const override;
  std::shared_ptr<const player_state::ICurrenciesFlowSettings> GetCurrenciesFlowSettings() const override;
  // A lure card is described by the general single-card settings type, so a change to
  // ISingleCardFlowSettings reaches this flow too.
  std::shared_ptr<const player_state::ISingleCardFlowSettings> GetLureCardFlowSettings() const override;
  std::shared_ptr<const player_state::IMultipleCardFlowSettings> GetMultipleCardFlowSettings() const override;
  std::shared_ptr<const player_state::IChestFlowSettings> GetChestFlowSettings() const override;
  std::shared_ptr<const player_state::IBoosterIconSettings> GetBoosterIconSettings() const override;
  std::shared_ptr<const player_state::ICurrenciesIconSettings> GetCurrenciesIconSettings() const override;

  // Cards, lures, rods, items, boosters and chests.
  int16_t GetCardIdByItemId(Enums::ItemType type, int16_t itemId) const;
  // Marked override although it sits among the provider's own accessors, so its signature is fixed
  // by one of the bases. Neighbours without the mark are offered by this class itself, and code
  // that calls them depends on GameBalancingProvider, not on an interface.
  ItemTypeItemId GetLureOrRodItemFromCardItem(const ItemTypeItemId& id) const override;
  // Works on the price list it is given and knows nothing of which item or level the list belongs
  // to. A list from GetPriceNeededForLureToGetLevel comes wrapped in an optional, which must be
  // checked and unwrapped first.
  int32_t GetCardsNeededToUpgradeItem(const std::vector<ItemValue>& priceList) const;
  int32_t GetCurrencyNeededToUpgradeItem(const std::vector<ItemValue>& priceList, Enums::CurrencyItemType currencyType) const;
  int32_t GetCardsNeededToUpgrade(const std::vector<ItemValue>& priceList) const;
  int32_t GetHardCurrencyNeededToUpgrade(const std::vector<ItemValue>& priceList) const;
  int32_t GetSoftCurrencyNeededToUpgrade(const std::vector<ItemValue>& priceList) const;
  std::vector<ItemTypeItemId> GetLureIds() const;
  // None, without a log line, for a level the lure does not have.
  std::optional<std::vector<ItemValue>> GetPriceNeededForLureToGetLevel(int16_t lureId, uint8_t level) const;
  std::vector<ItemLevel> GetLevelsForLure(int16_t lureId) const;
  // Built on the first call; the same array afterwards.
  const std::vector<std::string>& GetRods() const;
  std::vector<ItemTypeItemId> GetItems(Enums::ItemType type) const;
  // Overload choice is subtle with braces. GetItems({a, b}) comes here, but GetItems({a}) picks
  // the single-kind overload, and GetItems({}) does as well, with the kind whose value is zero.
  // Pass a named vector when the number of kinds can vary. Each result carries its kind beside its
  // id, so items of different kinds can share one list.
  std::vector<ItemTypeItemId> GetItems(const std::vector<Enums::ItemType>& types) const;
  float GetBoosterEffectValue(int16_t boosterId) const;
  // The effect multiplier as a percent: 1.25 gives 25. The game's own name
  // spells its fourth letter with the Cyrillic Es; C++ keeps the Latin C.
  float GetCalculatedBoosterEffectValue(int16_t boosterId) const;
  std::string GetBoosterName(int16_t boosterId) const;
  // The first row of that kind, rarity and area; null when none matches.
  std::shared_ptr<ChestRow> GetChest(Enums::ChestTypeEnum type, Enums::ItemRarity rarity, int32_t LocationId) const;
  // The first chest of kind Location of the area; null when there is none.
  std::shared_ptr<ChestRow> GetAreaRewardChest(int32_t Areaid) const;
  // Looks a chest up by its own identity, whereas the other overload searches by kind, rarity and
  // area. The row is not const, so the compiler will not stop a write through it; treat it as
  // read-only.
  std::shared_ptr<ChestRow> GetChest(const ItemTypeItemId& itemTypeItemId) const;
  // Describes the area's reward chest in a player_state type, so users of the interface need not
  // know the table row that GetAreaRewardChest returns. The result may be none and has to be
  // checked before use.
  std::optional<player_state::AreaRewardChest> GetAreaRewardChestDescription(int32_t areaId) const override;

  // Tutorial and unlock thresholds.
  int32_t FishingCountsForDuelUnlockTutorial() const;
  // Like the other thresholds here, the number is looked up on each call and not remembered. Code
  // that compares against it twice and needs both comparisons to agree should keep it in a local
  // variable.
  int32_t DuelsCountForOffersTutorial() const;
  int32_t FishingsCountToUnlockShopButtons() const;
  int32_t FishingCountsForRedZoneTutorial() const;
  int32_t FishingCountsForUnbreakableLineTutorial() const;
  int32_t FishingCountsForFailProtect() const;
  int32_t FishingCountsForZeroEnergyTutorial() const;
  int32_t BoosterChestId() const;
  int32_t StarsTutorialSelectedFishIdInLureMenu() const;
  int32_t FishingToUnlockLureMenu() const;
  int32_t DuelsCountToStartChestTutor() const;
  int32_t DuelsCountToStartBoosterTutor() const;
  int32_t FishingCountsForLureUpgradeTutorial() const;
  int32_t FishingCountsForBrennaEndFishingStarOne() const;
  int32_t FishingCountsForBrennaEndFishingStarTwo() const;
  int32_t DuelsCountToShowFirstChestTutor() const;
  int32_t DuelsCountToShowFirstDuelHint() const;
  int32_t UnlockedRodsNumberRodTutorStarts() const;
  int32_t RodIdInSelectorRodTutor() const;
  int32_t FishesToStartFirstChampionship() const;
  int16_t TutorialOfferId() const override;
  bool UseNpcInTutorialStep2() const;
  int32_t DuelsCountToUnlockSurrender() const;
  bool IsTutorialDuel(int32_t duelsPlayed) const;
  // Takes the same count of duels played as IsTutorialDuel, so pass one value to both when testing
  // for a tutorial duel and then fetching its row.
  std::shared_ptr<TutorialDuelRow> GetTutorialDuelConfig(int32_t duelsPlayed) const;
  int32_t TutorialDuelHintTime() const;
  // The numbers are bytes, so no duel number above 255 can appear, while IsTutorialDuel takes a
  // 32-bit count. Written to a text stream they come out as characters unless converted to int.
  std::vector<uint8_t> TutorialDuelsNumbers() const;
  bool TutorialForceFirstDuel() const;
  int32_t DuelsCountForQuestsTutorial() const;
  int32_t FishingCountsForQuestsTutorial() const;
  bool QuestsEnabled() const;

  // Duels.
  Enums::DuelType GetDuelTypeByPriority(Enums::ButtonType buttonType) const override;
  Enums::DuelType MainDuelType() const override;
  int32_t GetDuelUnlockValue(Enums::ButtonType buttonType) const;
  // Names the counter that the number from GetDuelUnlockValue is measured against. The two belong
  // together and must be read for the same button, since a threshold means nothing without its
  // counter.
  Enums::CounterItemType GetDuelUnlockType(Enums::ButtonType buttonType) const;
  Enums::LocalizationEnum GetDuelHintKey(Enums::ButtonType buttonType) const;
  // Use this number for arithmetic, not the text of GetFormattedDuelDuration, which loses whole
  // hours. There 3725 s is 62 minutes and 5 seconds, and 62 mod 60 leaves "02:05"; 3600 s would
  // read "00:00".
  int32_t GetDuelDuration(Enums::DuelType duelType) const override;
  // "mm:ss"; whole hours are dropped (3725 s gives "02:05").
  std::string GetFormattedDuelDuration(Enums::DuelType duelType) const;
  int32_t GetLureSelectTime(Enums::DuelType duelType) const;
  int32_t GetLuresNumberToUnlockDuels(int16_t locationId) const;
  // The fish count is narrowed to a byte: 256 reads row 0.
  int32_t GetFishCaughtBonus(int32_t fishAmount) const;
  // A new array each call.
  std::vector<uint8_t> GetAvatarsIds() const;
  int32_t DuelsCountInformAnotherLureCard() const;
  float DuelPopupCallFirstTime() const;
  float DuelPopupCallTime() const;
  int32_t DuelPopupCallFishings() const;
  int32_t DuelPopupTrackingFishings() const;
  float MinPointsRatioToShowGiveUpButton() const;
  float GiveUpButtonTime() const;
  int32_t DuelsCountPlayerCanNotSurrender() const;
  int32_t DuelsCountToShowBonusValues() const;
  // The lower end of a range whose upper end is MaxSimpleDuelLureSelectionSpinTime. The two ends
  // are separate reads, so fetch them together.
  float MinSimpleDuelLureSelectionSpinTime() const;
  float MaxSimpleDuelLureSelectionSpinTime() const;

  // Round values, areas and links.
  float RetryFishingPrice() const;
  std::vector<TensionHintBalancingEntry> GetTensionHintBalancingEntries(int16_t wellDoneTextId) const;
  bool PowerMoveEnabled() const override;
  float FishHPCoefficient() const override;
  // The stick mechanic stays off whatever its row holds.
  bool UseStickMechanics() const { return false; }
  float ComboIncreaseRate() const;
  float ComboDecreaseRate() const;
  float TimeToShowHint() const;
  float TimeToBreakLine() const;
  float DamageMultiplier() const;
  // Reading this, or PulingStickControlsMode, does not bring the stick mechanic into play:
  // UseStickMechanics answers false without consulting any table.
  float PullingStickZoneSize() const;
  float DirectionWeight() const;
  Enums::ControlsModeEnum PulingStickControlsMode() const;
  // Takes a 32-bit location id, while GetRadarConfig, GetRodLineConfig and
  // GetLuresNumberToUnlockDuels take 16 bits. Handing one id to both sorts is sound only while it
  // is at most 32767.
  float GetLocationCoefficient(int32_t locationId) const;
  int32_t GetStarsNeededToUnlockArea(int32_t areaId) const override;
  float GetAreaExploringRodDamageKog(int32_t areaId) const;
  bool GetIsAreaImplemented(int32_t areaId) const;
  // Built on the first call and kept, however the tables change later.
  const player_state::AreaSprites& GetAllAreas() const override;
  // A reference into a list kept apart from that of GetAllAreas. It stays valid only as long as
  // this provider lives, so copy the list if it has to outlast the provider.
  const player_state::AreaSprites& GetAllAreasImplemented() const;
  // "https://" and the row's trimmed text.
  std::string GetPrivatePolicyLink() const override;
  std::string GetTermsOfUseLink() const override;

  // The type is written with its namespace throughout the class because this member bears the same
  // name and would hide it. Only the pointer is const: callers can still change the shared object.
  // Being declared first, it is initialised before every other member, although it is the last
  // constructor parameter.
  const std::shared_ptr<balancing::ABTestData> ABTestData;

 private:
  // Reachable through their interfaces only.
  std::shared_ptr<const IComboConfig> GetComboConfig(int32_t rodId, int32_t rodLineLevel) const override;
  // Access is checked against the static type of the caller's pointer, so a call through
  // ILongHoldMechanicsBalancingProvider reaches this private override, while the same call on a
  // GameBalancingProvider does not compile.
  std::shared_ptr<const ILongHoldMechanicsConfig> LongHoldMechanicsConfig(int32_t currentRodId) const override;

  // Static, so it works from the key alone and cannot touch the cached lists, the families or the
  // A/B test data.
  static int32_t TutorialValue(Enums::TutorialConfigs key);

  // Mutable so that const accessors can fill it on first use. The optional tells a list not built
  // yet from one that was built and came out empty. Resetting or refilling it later would break
  // references already handed out.
  mutable std::optional<player_state::AreaSprites> _locationsImplementedCached;
  mutable std::optional<player_state::AreaSprites> _locationsCached;
  // Backs GetRods, which returns a reference to the vector inside. As with the area lists, filling
  // it from two threads at once would be a data race.
  mutable std::optional<std::vector<std::string>> _rodsCached;
  // Each family is held by a const pointer, so its binding cannot change after construction and
  // the provider cannot be assigned to. The constness stops at the pointer: a const method here
  // may still call a non-const operation of the family.
  const std::shared_ptr<IComboBalancingProvider> _comboBalancingProvider;
  const std::shared_ptr<IFishBalancingProvider> _fishBalancingProvider;
  const std::shared_ptr<IFishingProcessBalancingProvider> _fishingProcessBalancingProvider;
  const std::shared_ptr<IAiPullerBalancingProvider> _aiPullerBalancingProvider;
  const std::shared_ptr<IRodBalancingProvider> _rodBalancingProvider;
  const std::shared_ptr<networking::IGlobalConfigBalancingProvider> _globalConfigBalancingProvider;
  const std::shared_ptr<ILongHoldMechanicsBalancingProvider> _longHoldMechanicsBalancingProvider;
  const std::shared_ptr<IUiFlyingItemEffectProvider> _uiFlyingItemEffectProvider;
  const std::shared_ptr<ITutorialState2AndTensionLimitPullingBalancingProvider> _tutorialState2AndTensionLimitPullingBalancingProvider;
  const std::shared_ptr<ITutorialStep3BalancingProvider> _tutorialStep3BalancingProvider;
  const std::shared_ptr<networking::INetworkingLogBalancingProvider> _networkingLogBalancingProvider;
  const std::shared_ptr<IChestRewardBalancingProvider> _chestRewardBalancingProvider;
  const std::shared_ptr<IDailyChallengeRewardBalancingProvider> _dailyChallengeRewardBalancingProvider;
  const std::shared_ptr<ICollectionRewardsBalancingProvider> _collectionRewardsBalancingProvider;
  const std::shared_ptr<IFishDemonstrationBalancingProvider> _fishDemonstrationBalancingProvider;
  const std::shared_ptr<ICollectionTutorialBalancingProvider> _collectionTutorialBalancingProvider;
  const std::shared_ptr<IRadarBalancingProvider> _radarBalancingProvider;
  const std::shared_ptr<IRadarTutorialBalancingProvider> _radarTutorialBalancingProvider;
  const std::shared_ptr<IRodLineConfigProvider> _rodLineConfigProvider;
  const std::shared_ptr<IStarBalancingProvider> _starBalancingProvider;
  const std::shared_ptr<IChestBalancingProvider> _chestBalancingProvider;
  const std::shared_ptr<IRarityBalancingProvider> _rarityBalancingProvider;
  const std::shared_ptr<player_state::IFishingResultBalancingProvider> _fishingResultBalancingProvider;
  const std::shared_ptr<IRodRewardBalancingProvider> _rodRewardBalancingProvider;
  const std::shared_ptr<IChampionshipBalancingProvider> _championshipBalancingProvider;
  const std::shared_ptr<IAdsLimitBalancingProvider> _adsLimitBalancingProvider;
  // Members are initialised in declaration order and destroyed in reverse, so this family is
  // released first and the A/B test data last. A family shared with other owners outlives the
  // provider.
  const std::shared_ptr<player_state::IRewardsClaimViewSettingsProvider> _rewardsClaimViewSettingsProvider;
};

}  // namespace game::services::balancing
