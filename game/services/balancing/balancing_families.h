/*
 * Describes the balance numbers as groups of read-only questions, so callers depend on signatures
 * and not on the tables that answer them. Data flows one way: a caller passes an id, level, place
 * or variant and gets a plain value, a list or a pointer to a const record. The methods are const
 * and pure virtual, and none of them sets a value. Most result types are only named here, so a
 * caller that looks inside one must also include the header that completes it.
 */
#pragma once
// The balancing families' interfaces, as the facade forwards them. The
// families' implementations are bound inside the balancing container; every
// application object that asks for one of these interfaces gets the facade.
// Configurations and records are declared here and completed in their
// family's folder. The global configuration and the networking log switches
// are declared in game/networking, the fishing result and the fishing process
// configuration in game/player_state: their readers sit below this module.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/rod_part_upgrades.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/player_state/fishing_configs.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/shared_enums.h"
#include "shared_model/structs/championship_keys.h"
#include "shared_model/structs/item_keys.h"

namespace game::services::balancing {

using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using ChampionshipEventId = ::Common::Base::Types::Structs::ChampionshipEventId;
using ChampionshipIdPlace = ::Common::Base::Types::Structs::ChampionshipIdPlace;
using ChampionshipLeaderboardId = ::Common::Base::Types::Structs::ChampionshipLeaderboardId;
using ChampionshipLeaderboardIdBotId = ::Common::Base::Types::Structs::ChampionshipLeaderboardIdBotId;
using player_state::FishConfigPtr;
using player_state::FishConfigs;
using player_state::RodConfigPtr;
using player_state::RodConfigs;
using player_state::RodHandleUpgrade;
using player_state::RodInformation;
using player_state::RodLineUpgrade;
using player_state::RodPoleUpgrade;
using player_state::RodReelUpgrade;
using RodUpgradeConfigPtr = std::shared_ptr<const player_state::IRodUpgradeConfig>;

// Configurations and records of the families, completed with them.
class IComboConfig;
// An incomplete type is enough here because the interfaces hand these out through shared_ptr to
// const. Calling a method on the result needs the full definition.
class IFishTensionBehavioursConfig;
class IAiPullerRodConfig;
class ILongHoldMechanicsConfig;
class ITailedElementFlyMechanicsBalancingConfig;
class IChestToChestSlotFlyMechanicsBalancingConfig;
class ILureCardToLureButtonFlyMechanicsBalancingConfig;
// With the underlying type fixed, these enums can be passed by value before their enumerators are
// known. The full definitions must state int32_t as well, or the build fails.
enum class FlyToResourceGroupEffectVariant : int32_t;
enum class ChestFlyToChestSlotEffectVariant : int32_t;
enum class LureCardFlyToLureButtonEffectVariant : int32_t;
class ITutorialState2Config;
class ITutorialTensionLimitPullingStateConfig;
class ITutorialStep3Config;
class IFishDemonstrationConfig;
class IRadarConfig;
class ICommonRadarConfig;
class IRadarUnlockConfig;
class ITargetSplashConfig;
class IRadarTutorialConfig;
class IRodLineConfig;
class IUserStarProgressionStep;
struct DailyChallengeRewardRow;
class RarityCoefficients;
// These three are returned by value below, which a declaration allows even while the type is
// incomplete. Code that calls or overrides those methods must see the full structs first.
struct ChampionshipConfig;
struct ChampionshipBotConfig;
struct ChampionshipRewardConfig;

class IComboBalancingProvider {
 public:
  // The virtual destructor lets an implementation be deleted through a pointer to its interface.
  // The other interfaces here declare one for the same reason.
  virtual ~IComboBalancingProvider() = default;
  virtual std::shared_ptr<const IComboConfig> GetComboConfig(int32_t rodId, int32_t rodLineLevel) const = 0;
  // The bonus goes in as a whole number and the coefficient comes out as a double, so a caller
  // that needs a count has to choose its own rounding.
  virtual double CalculateComboCoefficient(int32_t comboBonus, int32_t rodId) const = 0;
};

class IFishBalancingProvider {
 public:
  virtual ~IFishBalancingProvider() = default;
  // The id is 16 bits wide, and a wider integer is narrowed silently at the call: 40000 would
  // arrive as -25536. Check the range before passing an int32_t.
  virtual FishConfigPtr GetFishBalancing(int16_t fishId) const = 0;
  virtual FishConfigs GetAllFishes() const = 0;
};

class IFishingProcessBalancingProvider {
 public:
  virtual ~IFishingProcessBalancingProvider() = default;
  // Absent until the store has synced.
  virtual std::shared_ptr<const player_state::IFishingProcessConfig> FishingProcessConfig() const = 0;
  // Unlike the getter above, this one carries no promise about the time before the sync, so do not
  // assume that the two become available together.
  virtual std::shared_ptr<const IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig() const = 0;
};

class IAiPullerBalancingProvider {
 public:
  virtual ~IAiPullerBalancingProvider() = default;
  virtual std::shared_ptr<const IAiPullerRodConfig> GetAiPullerConfigForRod(int32_t rodId) const = 0;
};

// What the hub, the shop and the settings popup read: the duel each duel
// button starts and the legal links.
class IMenuBalancingProvider {
 public:
  virtual ~IMenuBalancingProvider() = default;
  // Both enums are scoped by their namespace path only in this signature, since no alias for them
  // is declared above as there is for ItemRarity.
  virtual ::Common::Base::Types::Enums::DuelType GetDuelTypeByPriority(
      ::Common::Base::Types::Enums::ButtonType buttonType) const = 0;
  virtual ::Common::Base::Types::Enums::DuelType MainDuelType() const = 0;
  virtual std::string GetPrivatePolicyLink() const = 0;
  virtual std::string GetTermsOfUseLink() const = 0;
};

// Rod ids are int32_t in the configuration getters and int16_t in the part getters. An id used
// with both must fit 16 bits: 70000 would reach the part getters as 4464 and ask about another
// rod.
class IRodBalancingProvider {
 public:
  virtual ~IRodBalancingProvider() = default;
  // Each id comes paired with its item type, so a caller has to take the id out of the pair before
  // using the getters below.
  virtual std::vector<ItemTypeItemId> GetRodIds() const = 0;
  virtual RodConfigPtr GetRodBalancing(int32_t rodId) const = 0;
  virtual RodConfigs GetAllRods() const = 0;
  // The three arguments share one type, so swapping the reel and line levels still compiles and
  // quietly asks for a different configuration. Keep the order rod, reel, line.
  virtual RodUpgradeConfigPtr GetRodUpgradeBalancing(int32_t rodId, int32_t rodReelLevel, int32_t rodLineLevel) const = 0;
  // Takes one level for the whole rod, where the getter above takes a reel level and a line level.
  // The two kinds of level are not interchangeable, though the compiler accepts either.
  virtual RodUpgradeConfigPtr GetRodUpgradeModificationBalancing(int32_t rodId, int32_t rodLevel) const = 0;
  virtual std::vector<RodPoleUpgrade> GetRodPoleUpgrades(int16_t rodId) const = 0;
  // The result is a value, not a pointer or an optional, so the signature cannot report a step
  // that does not exist. The same goes for the handle, reel and line versions below.
  virtual RodPoleUpgrade GetRodPoleUpgradeAtStep(int16_t rodId, int32_t step) const = 0;
  virtual std::vector<RodHandleUpgrade> GetRodHandleUpgrades(int16_t rodId) const = 0;
  virtual RodHandleUpgrade GetRodHandleUpgradeAtStep(int16_t rodId, int32_t step) const = 0;
  virtual std::vector<RodReelUpgrade> GetRodReelUpgrades(int16_t rodId) const = 0;
  virtual RodReelUpgrade GetRodReelUpgradeAtStep(int16_t rodId, int32_t step) const = 0;
  virtual std::vector<RodLineUpgrade> GetRodLineUpgrades(int16_t rodId) const = 0;
  virtual RodLineUpgrade GetRodLineUpgradeAtStep(int16_t rodId, int32_t step) const = 0;
  virtual RodInformation GetRodInformation(int16_t rodId) const = 0;
  // Takes no rod id, so the answer cannot differ from rod to rod.
  virtual bool ZeroTensionBreaksLine() const = 0;
};

class ILongHoldMechanicsBalancingProvider {
 public:
  virtual ~ILongHoldMechanicsBalancingProvider() = default;
  virtual std::shared_ptr<const ILongHoldMechanicsConfig> LongHoldMechanicsConfig(int32_t currentRodId) const = 0;
};

// Each kind of flight has its own scoped enum, so a variant meant for one getter does not compile
// when passed to another.
class IUiFlyingItemEffectProvider {
 public:
  virtual ~IUiFlyingItemEffectProvider() = default;
  // Each a copy of the stored record.
  virtual std::shared_ptr<const ITailedElementFlyMechanicsBalancingConfig> GetTailedElementFlyConfig(
      FlyToResourceGroupEffectVariant variant) const = 0;
  virtual std::shared_ptr<const IChestToChestSlotFlyMechanicsBalancingConfig> GetChestFlyToChestSlotConfig(
      ChestFlyToChestSlotEffectVariant variant) const = 0;
  virtual std::shared_ptr<const ILureCardToLureButtonFlyMechanicsBalancingConfig> GetLureCardFlyToLureButtonConfig(
      LureCardFlyToLureButtonEffectVariant variant) const = 0;
};

class ITutorialState2AndTensionLimitPullingBalancingProvider {
 public:
  virtual ~ITutorialState2AndTensionLimitPullingBalancingProvider() = default;
  virtual std::shared_ptr<const ITutorialState2Config> GetTutorialState2Config() const = 0;
  virtual std::shared_ptr<const ITutorialTensionLimitPullingStateConfig> GetTutorialTensionLimitPullingStateConfig() const = 0;
};

class ITutorialStep3BalancingProvider {
 public:
  virtual ~ITutorialStep3BalancingProvider() = default;
  virtual std::shared_ptr<const ITutorialStep3Config> GetTutorialStep3Config() const = 0;
};

class IChestRewardBalancingProvider {
 public:
  virtual ~IChestRewardBalancingProvider() = default;
  // The storage behind these three values starts at 0 and is filled at the first sync. A zero may
  // therefore mean "not loaded yet", and a caller that divides by one of them must allow for that.
  virtual int32_t ChestsOpenMinPrice() const = 0;
  // An uint8_t holds 0 to 255 and is a character type to C++ streams, so convert it to int before
  // printing it.
  virtual uint8_t NumberOfDropsOfNonRareCards() const = 0;
  virtual float ProbabilityOfDroppingExceptionalOrLegendaryCard() const = 0;
};

class IDailyChallengeRewardBalancingProvider {
 public:
  virtual ~IDailyChallengeRewardBalancingProvider() = default;
  // Lets a caller test a place first, without depending on what the getter below does for a place
  // that has no reward.
  virtual bool HasDailyChallengeReward(int32_t place) const = 0;
  virtual std::shared_ptr<const DailyChallengeRewardRow> GetDailyChallengeRewardChest(int32_t place) const = 0;
  virtual std::vector<std::shared_ptr<const DailyChallengeRewardRow>> GetDailyChallengeRewards() const = 0;
};

class ICollectionRewardsBalancingProvider {
 public:
  virtual ~ICollectionRewardsBalancingProvider() = default;
  // Callers must deal with -1 before using the result as an index. The place is a count of rows,
  // not a key, so it matches a step id only while the ids run 1, 2, 3 without gaps.
  virtual int32_t GetStarStepByStarsCount(int32_t starsCount) const = 0;
  // None for a fish the table lacks.
  virtual std::optional<std::vector<ItemValue>> GetUnlockedFishRewards(int16_t fishId) const = 0;
  virtual std::vector<std::shared_ptr<const IUserStarProgressionStep>> GetStarProgressionStepsList() const = 0;
  // Null unless the table holds the step and the one after it.
  virtual std::shared_ptr<const IUserStarProgressionStep> GetStarProgressionStep(int16_t stepId) const = 0;
};

class IFishDemonstrationBalancingProvider {
 public:
  virtual ~IFishDemonstrationBalancingProvider() = default;
  virtual std::shared_ptr<const IFishDemonstrationConfig> GetFishDemonstrationConfig() const = 0;
};

class ICollectionTutorialBalancingProvider {
 public:
  virtual ~ICollectionTutorialBalancingProvider() = default;
  virtual int32_t GetFirstRewardFishingsThreshold() const = 0;
  virtual int32_t GeLocationRewardFishingsThreshold() const = 0;
};

class IRadarBalancingProvider {
 public:
  virtual ~IRadarBalancingProvider() = default;
  // Only this configuration depends on the location. The three below take no argument and so serve
  // every location alike.
  virtual std::shared_ptr<const IRadarConfig> GetRadarConfig(int16_t locationId) const = 0;
  virtual std::shared_ptr<const ICommonRadarConfig> GetCommonRadarConfig() const = 0;
  virtual std::shared_ptr<const IRadarUnlockConfig> GetRadarUnlockConfig() const = 0;
  virtual std::shared_ptr<const ITargetSplashConfig> GetTargetSplashConfig() const = 0;
};

class IRadarTutorialBalancingProvider {
 public:
  virtual ~IRadarTutorialBalancingProvider() = default;
  virtual std::shared_ptr<const IRadarTutorialConfig> GetRadarTutorialConfig() const = 0;
};

class IRodLineConfigProvider {
 public:
  virtual ~IRodLineConfigProvider() = default;
  virtual std::shared_ptr<const IRodLineConfig> GetRodLineConfig(int16_t locationId) const = 0;
};

class IStarBalancingProvider {
 public:
  virtual ~IStarBalancingProvider() = default;
  virtual int32_t GeBlockedStarsStartIndex(int16_t lureLevel) const = 0;
};

// The table-backed implementation throws KeyNotFoundException from each of these getters when the
// chest id is unknown. Callers must pass an id that exists or be ready to catch; no empty string
// or zero marks a missing chest.
class IChestBalancingProvider {
 public:
  virtual ~IChestBalancingProvider() = default;
  virtual std::string GetChestSpriteId(int16_t chestId) const = 0;
  virtual std::string GetChestName(int16_t chestId) const = 0;
  virtual bool GetChestDoubledEnabled(int16_t chestId) const = 0;
  virtual float GetSpeedUpDuelPercent(int16_t chestId) const = 0;
};

class IRarityBalancingProvider {
 public:
  virtual ~IRarityBalancingProvider() = default;
  virtual std::shared_ptr<const RarityCoefficients> GetRarityCoefficients(ItemRarity rarity) const = 0;
  // Turns a plain number into the enum that the getter above expects, so the two can be chained
  // when a row or message carries only the number.
  virtual ItemRarity GetRarityById(int32_t id) const = 0;
};

class IRodRewardBalancingProvider {
 public:
  virtual ~IRodRewardBalancingProvider() = default;
  virtual std::vector<ItemValue> GetDuplicateParts(int16_t rodId) const = 0;
};

// The single getters take a full key and give one record, while the list getters take just the
// leaderboard or event part of that key. Unlike the chest getters, the single ones do not throw
// for an unknown key in the table-backed implementation, so a default record can look like a real
// one.
class IChampionshipBalancingProvider {
 public:
  virtual ~IChampionshipBalancingProvider() = default;
  // Every configured event once, in table order.
  virtual std::vector<ChampionshipEventId> GetConfiguredChampionships() const = 0;
  virtual ChampionshipConfig GetChampionship(ChampionshipEventId championshipEventId) const = 0;
  virtual ChampionshipBotConfig GetLeaderboard(ChampionshipLeaderboardIdBotId championshipLeaderboardIdBotId) const = 0;
  // The records have const fields and cannot be assigned, so the returned vector can be read,
  // copied or moved as a whole, but not sorted or erased from in place.
  virtual std::vector<ChampionshipBotConfig> GetLeaderboards(ChampionshipLeaderboardId championshipLeaderboardId) const = 0;
  virtual ChampionshipRewardConfig GetChampionshipReward(ChampionshipIdPlace championshipIdPlace) const = 0;
  virtual std::vector<ChampionshipRewardConfig> GetChampionshipRewards(ChampionshipEventId championshipId) const = 0;
};

// Arithmetic on these limits is done in int, so a limit of 2 less 3 uses gives -1. Stored back in
// an uint8_t it would become 255 and look like plenty left, so keep the difference in a signed
// type.
class IAdsLimitBalancingProvider {
 public:
  virtual ~IAdsLimitBalancingProvider() = default;
  virtual uint8_t ChestDoublingLimit() const = 0;
  virtual uint8_t ChestSpeedUpLimit() const = 0;
  virtual uint8_t DailyLureUpdate() const = 0;
};

}  // namespace game::services::balancing
