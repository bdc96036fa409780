#include "game/services/balancing/family_stubs.h"

#include <string>
#include <string_view>

#include "platform/system/exceptions.h"
#include "shared_model/fish_item_helper.h"

namespace game::services::balancing {

namespace {

// Builds the exception and returns it; the throw stays in the stubs, so a body with a non-void
// type needs no return statement. The label "Radar" gives "Radar balancing is not built yet". The
// label is copied into the message, so the view need only live for the call.
platform::NotImplementedException NotBuilt(std::string_view family) {
  return platform::NotImplementedException(std::string(family) + " balancing is not built yet");
}

}  // namespace

// Parameters are left unnamed here and below where the body doesn't read them, which avoids
// unused-parameter warnings.
std::shared_ptr<const IComboConfig> ComboBalancingProviderStub::GetComboConfig(int32_t, int32_t) const { throw NotBuilt("Combo"); }
// Delegates to the helper that ComboBalancingStorageProvider also uses, so both follow one
// formula. The bonus converts to double implicitly; the rod id is narrowed and must fit 16 signed
// bits.
double ComboBalancingProviderStub::CalculateComboCoefficient(int32_t comboBonus, int32_t rodId) const { return ::Common::Logic::Helpers::FishItemHelper::CalculateComboPointsCoefficient(comboBonus, static_cast<int16_t>(rodId)); }
// Shares its label with the random tension behaviours below, so the message tells the family but
// not which of the two was asked for.
std::shared_ptr<const stand_ins::IFishingProcessConfig> FishingProcessBalancingProviderStub::FishingProcessConfig() const { throw NotBuilt("Fishing process"); }
std::shared_ptr<const IFishTensionBehavioursConfig> FishingProcessBalancingProviderStub::GetRandomFishTensionBehavioursConfig() const { throw NotBuilt("Fishing process"); }
std::shared_ptr<const IAiPullerConfig> AiPullerBalancingProviderStub::GetAiPullerConfigForRod(int32_t) const { throw NotBuilt("AI puller"); }
std::shared_ptr<const ILongHoldMechanicsConfig> LongHoldMechanicsBalancingProviderStub::LongHoldMechanicsConfig(int32_t) const { throw NotBuilt("Long hold"); }
// One provider covers two families, and the label names both.
std::shared_ptr<const ITutorialState2Config> TutorialState2AndTensionLimitPullingBalancingProviderStub::GetTutorialState2Config() const { throw NotBuilt("Tutorial state 2 and tension-limit pulling"); }
std::shared_ptr<const ITutorialTensionLimitPullingStateConfig> TutorialState2AndTensionLimitPullingBalancingProviderStub::GetTutorialTensionLimitPullingStateConfig() const { throw NotBuilt("Tutorial state 2 and tension-limit pulling"); }
std::shared_ptr<const ITutorialStep3Config> TutorialStep3BalancingProviderStub::GetTutorialStep3Config() const { throw NotBuilt("Tutorial step 3"); }
// The empty braces build the config from its own defaults; callers get a value where the
// neighbouring stubs throw.
networking::NetworkingLogConfig NetworkingLogBalancingProviderStub::GetNetworkingLogConfig() const { return {}; }
// Throws rather than returning 0, which a caller could take for a real minimum price.
int32_t ChestRewardBalancingProviderStub::ChestsOpenMinPrice() const { throw NotBuilt("Chest reward"); }
int32_t ChestRewardBalancingProviderStub::NumberOfDropsOfNonRareCards() const { throw NotBuilt("Chest reward"); }
float ChestRewardBalancingProviderStub::ProbabilityOfDroppingExceptionalOrLegendaryCard() const { throw NotBuilt("Chest reward"); }
// No null pointer comes back: the exception arrives before the caller has a result to test.
std::shared_ptr<const StarProgressionStep> CollectionRewardsBalancingProviderStub::GetStarStepByStarsCount(int32_t) const { throw NotBuilt("Collection rewards"); }
// An empty list would read as a fish without rewards; the exception keeps the two cases apart.
std::vector<ItemValue> CollectionRewardsBalancingProviderStub::GetUnlockedFishRewards(int16_t) const { throw NotBuilt("Collection rewards"); }
std::vector<std::shared_ptr<const StarProgressionStep>> CollectionRewardsBalancingProviderStub::GetStarProgressionStepsList() const { throw NotBuilt("Collection rewards"); }
std::shared_ptr<const StarProgressionStep> CollectionRewardsBalancingProviderStub::GetStarProgressionStep(int16_t) const { throw NotBuilt("Collection rewards"); }
std::shared_ptr<const IFishDemonstrationConfig> FishDemonstrationBalancingProviderStub::GetFishDemonstrationConfig() const { throw NotBuilt("Fish demonstration"); }
// A threshold of 0 would be met by any non-negative count, so a default number here would change
// the caller's behaviour unnoticed.
int32_t CollectionTutorialBalancingProviderStub::GetFirstRewardFishingsThreshold() const { throw NotBuilt("Collection tutorial"); }
int32_t CollectionTutorialBalancingProviderStub::GeLocationRewardFishingsThreshold() const { throw NotBuilt("Collection tutorial"); }
std::shared_ptr<const IRadarConfig> RadarBalancingProviderStub::GetRadarConfig(int16_t) const { throw NotBuilt("Radar"); }
std::shared_ptr<const ICommonRadarConfig> RadarBalancingProviderStub::GetCommonRadarConfig() const { throw NotBuilt("Radar"); }
std::shared_ptr<const IRadarUnlockConfig> RadarBalancingProviderStub::GetRadarUnlockConfig() const { throw NotBuilt("Radar"); }
std::shared_ptr<const ITargetSplashConfig> RadarBalancingProviderStub::GetTargetSplashConfig() const { throw NotBuilt("Radar"); }
std::shared_ptr<const IRadarTutorialConfig> RadarTutorialBalancingProviderStub::GetRadarTutorialConfig() const { throw NotBuilt("Radar tutorial"); }
int32_t StarBalancingProviderStub::GeBlockedStarsStartIndex(int16_t) const { throw NotBuilt("Star"); }
std::string ChestBalancingProviderStub::GetChestSpriteId(int16_t) const { throw NotBuilt("Chest"); }
std::string ChestBalancingProviderStub::GetChestName(int16_t) const { throw NotBuilt("Chest"); }
// False would be a plausible answer here, as would 0 for the percentage below; throwing keeps a
// stubbed chest apart from a configured one.
bool ChestBalancingProviderStub::GetChestDoubledEnabled(int16_t) const { throw NotBuilt("Chest"); }
float ChestBalancingProviderStub::GetSpeedUpDuelPercent(int16_t) const { throw NotBuilt("Chest"); }
std::shared_ptr<const RarityCoefficients> RarityBalancingProviderStub::GetRarityCoefficients(ItemRarity) const { throw NotBuilt("Rarity"); }
ItemRarity RarityBalancingProviderStub::GetRarityById(int32_t) const { throw NotBuilt("Rarity"); }
// The statistics throw while the weight below returns a number, so code that needs both must
// expect the exception from this one.
std::shared_ptr<const player_state::FishingResultStats> FishingResultBalancingProviderStub::CalculateFishingResultStats(int16_t, double, double, std::optional<double>, int16_t) const { throw NotBuilt("Fishing result"); }
// Ignores points, fish, location and lure. The result can't be told from a computed weight of 0,
// and a caller that divides by it must check first.
int32_t FishingResultBalancingProviderStub::CalculateFishWeight(double, int16_t, int16_t, std::optional<double>) const { return 0; }
std::vector<ItemValue> RodRewardBalancingProviderStub::GetDuplicateParts(int16_t) const { throw NotBuilt("Rod reward"); }
// Throws instead of returning an empty list, so a loop over championships fails rather than
// silently running zero times.
std::vector<std::shared_ptr<const ChampionshipConfig>> ChampionshipBalancingProviderStub::GetConfiguredChampionships() const { throw NotBuilt("Championship"); }
std::shared_ptr<const ChampionshipConfig> ChampionshipBalancingProviderStub::GetChampionship(ChampionshipEventId) const { throw NotBuilt("Championship"); }
std::shared_ptr<const ChampionshipLeaderboardEntry> ChampionshipBalancingProviderStub::GetLeaderboard(ChampionshipLeaderboardIdBotId) const { throw NotBuilt("Championship"); }
std::vector<std::shared_ptr<const ChampionshipLeaderboardEntry>> ChampionshipBalancingProviderStub::GetLeaderboards(ChampionshipLeaderboardId) const { throw NotBuilt("Championship"); }
std::vector<ItemValue> ChampionshipBalancingProviderStub::GetChampionshipReward(ChampionshipIdPlace) const { throw NotBuilt("Championship"); }
std::vector<std::vector<ItemValue>> ChampionshipBalancingProviderStub::GetChampionshipRewards(ChampionshipEventId) const { throw NotBuilt("Championship"); }
// The three limits throw as well, since any number, 0 included, would look like a real setting.
int32_t AdsLimitBalancingProviderStub::ChestDoublingLimit() const { throw NotBuilt("Ads limit"); }
int32_t AdsLimitBalancingProviderStub::ChestSpeedUpLimit() const { throw NotBuilt("Ads limit"); }
int32_t AdsLimitBalancingProviderStub::DailyLureUpdate() const { throw NotBuilt("Ads limit"); }

}  // namespace game::services::balancing
