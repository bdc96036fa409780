/*
 * Declares stubs for the balancing families, each a final class over a provider interface. The
 * Interfaces alias states the contract a stub stands for, so consumers ask for the interface and
 * don't depend on the stub type. The classes have no fields and only const methods, so an instance
 * carries nothing from one call to the next and can serve many consumers.
 */
#pragma once
// Stand-in implementations of the balancing families whose own work comes
// later, bound inside the balancing container until each family replaces its
// stub. The combo coefficient uses the shared formula, the networking log is
// off and a fish weighs 0; anything else a stub is asked fails with a
// not-implemented error naming its family.
#include "game/services/balancing/balancing_families.h"
#include "platform/di/dependencies.h"

namespace game::services::balancing {

// Implements the same interface as ComboBalancingStorageProvider, so either can be bound without a
// change to the callers. Of the two, only the storage provider answers GetComboConfig.
class ComboBalancingProviderStub final : public IComboBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IComboBalancingProvider>;
  std::shared_ptr<const IComboConfig> GetComboConfig(int32_t rodId, int32_t rodLineLevel) const override;
  // The working half of the stub: code that needs only the coefficient of a bonus can run on it,
  // code that needs increase or decrease values can't.
  double CalculateComboCoefficient(int32_t comboBonus, int32_t rodId) const override;
};

// Neither config is available, so a consumer of this family can be built on the stub but can't
// read its settings.
class FishingProcessBalancingProviderStub final : public IFishingProcessBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IFishingProcessBalancingProvider>;
  std::shared_ptr<const stand_ins::IFishingProcessConfig> FishingProcessConfig() const override;
  std::shared_ptr<const IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig() const override;
};

// Throws before looking at the rod id, so a known rod and an unknown one get the same error.
class AiPullerBalancingProviderStub final : public IAiPullerBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IAiPullerBalancingProvider>;
  std::shared_ptr<const IAiPullerConfig> GetAiPullerConfigForRod(int32_t rodId) const override;
};

// The rod id is named here for the reader of the signature; the definition leaves it unnamed and
// unread.
class LongHoldMechanicsBalancingProviderStub final : public ILongHoldMechanicsBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<ILongHoldMechanicsBalancingProvider>;
  std::shared_ptr<const ILongHoldMechanicsConfig> LongHoldMechanicsConfig(int32_t currentRodId) const override;
};

// Joins two families behind one interface, so whatever replaces it has to supply both configs
// together.
class TutorialState2AndTensionLimitPullingBalancingProviderStub final : public ITutorialState2AndTensionLimitPullingBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<ITutorialState2AndTensionLimitPullingBalancingProvider>;
  std::shared_ptr<const ITutorialState2Config> GetTutorialState2Config() const override;
  std::shared_ptr<const ITutorialTensionLimitPullingStateConfig> GetTutorialTensionLimitPullingStateConfig() const override;
};

// Separate from the state 2 provider above, so each can be replaced on its own.
class TutorialStep3BalancingProviderStub final : public ITutorialStep3BalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<ITutorialStep3BalancingProvider>;
  std::shared_ptr<const ITutorialStep3Config> GetTutorialStep3Config() const override;
};

// The one class here in which no method throws the not-built error, so code that reads the log
// settings runs on it unchanged.
class NetworkingLogBalancingProviderStub final : public networking::INetworkingLogBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<networking::INetworkingLogBalancingProvider>;
  // Returned by value, so the caller has its own copy and needs no null test.
  networking::NetworkingLogConfig GetNetworkingLogConfig() const override;
};

// The results are plain numbers with no null to signal absence; the exception is the only sign
// that there is no value.
class ChestRewardBalancingProviderStub final : public IChestRewardBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IChestRewardBalancingProvider>;
  int32_t ChestsOpenMinPrice() const override;
  int32_t NumberOfDropsOfNonRareCards() const override;
  float ProbabilityOfDroppingExceptionalOrLegendaryCard() const override;
};

class CollectionRewardsBalancingProviderStub final : public ICollectionRewardsBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<ICollectionRewardsBalancingProvider>;
  // Takes a star count, while GetStarProgressionStep below takes a step id. Integers convert
  // implicitly, so passing one for the other compiles.
  std::shared_ptr<const StarProgressionStep> GetStarStepByStarsCount(int32_t starsCount) const override;
  std::vector<ItemValue> GetUnlockedFishRewards(int16_t fishId) const override;
  std::vector<std::shared_ptr<const StarProgressionStep>> GetStarProgressionStepsList() const override;
  std::shared_ptr<const StarProgressionStep> GetStarProgressionStep(int16_t stepId) const override;
};

// Asks for no key, so there is no argument with which the call would succeed.
class FishDemonstrationBalancingProviderStub final : public IFishDemonstrationBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IFishDemonstrationBalancingProvider>;
  std::shared_ptr<const IFishDemonstrationConfig> GetFishDemonstrationConfig() const override;
};

// Callers get the exception instead of a number they could compare a fishing count against.
class CollectionTutorialBalancingProviderStub final : public ICollectionTutorialBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<ICollectionTutorialBalancingProvider>;
  int32_t GetFirstRewardFishingsThreshold() const override;
  // The override keyword ties this spelling to the interface: renaming it here alone stops the
  // build. The same goes for GeBlockedStarsStartIndex further down.
  int32_t GeLocationRewardFishingsThreshold() const override;
};

// Only GetRadarConfig depends on a location; the other three take no key. All four throw under one
// label.
class RadarBalancingProviderStub final : public IRadarBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IRadarBalancingProvider>;
  std::shared_ptr<const IRadarConfig> GetRadarConfig(int16_t locationId) const override;
  std::shared_ptr<const ICommonRadarConfig> GetCommonRadarConfig() const override;
  std::shared_ptr<const IRadarUnlockConfig> GetRadarUnlockConfig() const override;
  std::shared_ptr<const ITargetSplashConfig> GetTargetSplashConfig() const override;
};

// Has a label of its own, "Radar tutorial", which tells its errors from those of the radar stub.
class RadarTutorialBalancingProviderStub final : public IRadarTutorialBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IRadarTutorialBalancingProvider>;
  std::shared_ptr<const IRadarTutorialConfig> GetRadarTutorialConfig() const override;
};

// The signature makes the index depend on the lure level, but the stub throws for any level.
class StarBalancingProviderStub final : public IStarBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IStarBalancingProvider>;
  int32_t GeBlockedStarsStartIndex(int16_t lureLevel) const override;
};

// Every method takes a chest id and throws without reading it, so even a valid id gets no answer.
class ChestBalancingProviderStub final : public IChestBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IChestBalancingProvider>;
  std::string GetChestSpriteId(int16_t chestId) const override;
  std::string GetChestName(int16_t chestId) const override;
  bool GetChestDoubledEnabled(int16_t chestId) const override;
  float GetSpeedUpDuelPercent(int16_t chestId) const override;
};

// Covers both directions, rarity to coefficients and id to rarity. Neither works on the stub, so
// an id can't be turned into a rarity first and used elsewhere.
class RarityBalancingProviderStub final : public IRarityBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IRarityBalancingProvider>;
  std::shared_ptr<const RarityCoefficients> GetRarityCoefficients(ItemRarity rarity) const override;
  ItemRarity GetRarityById(int32_t id) const override;
};

// Half of the contract is answered: the weight is a constant, the statistics throw.
class FishingResultBalancingProviderStub final : public player_state::IFishingResultBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<player_state::IFishingResultBalancingProvider>;
  // points and comboCoef are neighbouring doubles, and the weight below takes points before the
  // fish id, so check the argument order at the call: numeric types convert implicitly and a swap
  // can compile.
  std::shared_ptr<const player_state::FishingResultStats> CalculateFishingResultStats(int16_t fishId, double points, double comboCoef, std::optional<double> lurePercent, int16_t locationId) const override;
  int32_t CalculateFishWeight(double points, int16_t fishId, int16_t locationId, std::optional<double> lurePercent) const override;
};

// Throws instead of returning an empty list, so a duplicate rod is never taken to be worth
// nothing.
class RodRewardBalancingProviderStub final : public IRodRewardBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IRodRewardBalancingProvider>;
  std::vector<ItemValue> GetDuplicateParts(int16_t rodId) const override;
};

// A caller that starts by listing the championships stops there, because that call already throws;
// the lookups by event, leaderboard and place fail in the same way.
class ChampionshipBalancingProviderStub final : public IChampionshipBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IChampionshipBalancingProvider>;
  std::vector<std::shared_ptr<const ChampionshipConfig>> GetConfiguredChampionships() const override;
  std::shared_ptr<const ChampionshipConfig> GetChampionship(ChampionshipEventId championshipEventId) const override;
  std::shared_ptr<const ChampionshipLeaderboardEntry> GetLeaderboard(ChampionshipLeaderboardIdBotId championshipLeaderboardIdBotId) const override;
  std::vector<std::shared_ptr<const ChampionshipLeaderboardEntry>> GetLeaderboards(ChampionshipLeaderboardId championshipLeaderboardId) const override;
  std::vector<ItemValue> GetChampionshipReward(ChampionshipIdPlace championshipIdPlace) const override;
  std::vector<std::vector<ItemValue>> GetChampionshipRewards(ChampionshipEventId championshipId) const override;
};

// Code that should run without ad limits has to handle the exception itself; the stub offers no
// "unlimited" value.
class AdsLimitBalancingProviderStub final : public IAdsLimitBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IAdsLimitBalancingProvider>;
  int32_t ChestDoublingLimit() const override;
  int32_t ChestSpeedUpLimit() const override;
  int32_t DailyLureUpdate() const override;
};

}  // namespace game::services::balancing
