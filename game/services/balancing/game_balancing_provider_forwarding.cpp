/*
 * Builds the balancing facade from a set of shared providers and passes its calls on to them. The
 * constructor stores one pointer per provider family, and each accessor then makes a single call
 * on the matching pointer with its arguments in the order received. No result is cached, checked
 * or altered on the way, so ranges, unknown ids and failures are settled by the provider, and an
 * exception thrown there reaches the caller unchanged. Behaviour is therefore changed by passing
 * in another provider, not by editing the accessors.
 */
#include "game/services/balancing/game_balancing_provider.h"

#include "game/services/balancing/championship/championship_balancing_storage_provider.h"

// The forwarded operations and the construction: compiled apart from the
// accessors so that the table readers do not carry the families' interfaces.
namespace game::services::balancing {

// Takes shared ownership of 27 providers plus the A/B test data, which comes last in the
// parameters but first in the initializer list. Every provider must be non-null: nothing is tested
// here, and the accessors dereference the pointers directly. Moving each argument avoids an extra
// reference count update and leaves the parameter empty, so code added to the body must read the
// members instead. Members are initialized in the order the class declares them, whatever the
// order of this list; that does no harm as each initializer reads only its own parameter.
GameBalancingProvider::GameBalancingProvider(std::shared_ptr<IComboBalancingProvider> comboBalancingProvider,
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
    std::shared_ptr<balancing::ABTestData> aBTestData)
    : ABTestData(std::move(aBTestData)),
_comboBalancingProvider(std::move(comboBalancingProvider)),
_fishBalancingProvider(std::move(fishBalancingProvider)),
_fishingProcessBalancingProvider(std::move(fishingProcessBalancingProvider)),
_aiPullerBalancingProvider(std::move(aiPullerBalancingProvider)),
_rodBalancingProvider(std::move(rodBalancingProvider)),
_globalConfigBalancingProvider(std::move(globalConfigBalancingProvider)),
_longHoldMechanicsBalancingProvider(std::move(longHoldMechanicsBalancingProvider)),
_uiFlyingItemEffectProvider(std::move(uiFlyingItemEffectProvider)),
_tutorialState2AndTensionLimitPullingBalancingProvider(std::move(tutorialState2AndTensionLimitPullingBalancingProvider)),
_tutorialStep3BalancingProvider(std::move(tutorialStep3BalancingProvider)),
_networkingLogBalancingProvider(std::move(networkingLogBalancingProvider)),
_chestRewardBalancingProvider(std::move(chestRewardBalancingProvider)),
_dailyChallengeRewardBalancingProvider(std::move(dailyChallengeRewardBalancingProvider)),
_collectionRewardsBalancingProvider(std::move(collectionRewardsBalancingProvider)),
_fishDemonstrationBalancingProvider(std::move(fishDemonstrationBalancingProvider)),
_collectionTutorialBalancingProvider(std::move(collectionTutorialBalancingProvider)),
_radarBalancingProvider(std::move(radarBalancingProvider)),
_radarTutorialBalancingProvider(std::move(radarTutorialBalancingProvider)),
_rodLineConfigProvider(std::move(rodLineConfigProvider)),
_starBalancingProvider(std::move(starBalancingProvider)),
_chestBalancingProvider(std::move(chestBalancingProvider)),
_rarityBalancingProvider(std::move(rarityBalancingProvider)),
_fishingResultBalancingProvider(std::move(fishingResultBalancingProvider)),
_rodRewardBalancingProvider(std::move(rodRewardBalancingProvider)),
_championshipBalancingProvider(std::move(championshipBalancingProvider)),
_adsLimitBalancingProvider(std::move(adsLimitBalancingProvider)),
_rewardsClaimViewSettingsProvider(std::move(rewardsClaimViewSettingsProvider)) {}

// Drops the facade's share of each provider. A provider that is also held elsewhere lives on; one
// owned only through this object is destroyed with it.
GameBalancingProvider::~GameBalancingProvider() = default;

// These methods are const, but that protects only the stored pointer, not the object behind it: a
// shared_ptr member of a const object still gives non-const access to its target. A const call on
// the facade is thus no promise that the provider's own state stays the same.
std::shared_ptr<const IComboConfig> GameBalancingProvider::GetComboConfig(int32_t rodId, int32_t rodLineLevel) const { return _comboBalancingProvider->GetComboConfig(rodId, rodLineLevel); }
// The bonus comes first and the rod id second, while GetComboConfig starts with the rod id. Both
// parameters are int32_t, so swapped arguments compile without an error.
double GameBalancingProvider::CalculateComboCoefficient(int32_t comboBonus, int32_t rodId) const { return _comboBalancingProvider->CalculateComboCoefficient(comboBonus, rodId); }
// Fish ids are int16_t here, whereas the combo and puller lookups around it take int32_t rod ids.
// A wider value passed in is narrowed at the call, before the provider sees it.
FishConfigPtr GameBalancingProvider::GetFishBalancing(int16_t fishId) const { return _fishBalancingProvider->GetFishBalancing(fishId); }
FishConfigs GameBalancingProvider::GetAllFishes() const { return _fishBalancingProvider->GetAllFishes(); }
std::shared_ptr<const player_state::IFishingProcessConfig> GameBalancingProvider::FishingProcessConfig() const { return _fishingProcessBalancingProvider->FishingProcessConfig(); }
// Shares its provider with FishingProcessConfig. The facade does not remember the choice, so each
// call asks again; a caller that needs one behaviour set for a whole fishing should keep the
// returned pointer rather than call twice.
std::shared_ptr<const IFishTensionBehavioursConfig> GameBalancingProvider::GetRandomFishTensionBehavioursConfig() const { return _fishingProcessBalancingProvider->GetRandomFishTensionBehavioursConfig(); }
std::shared_ptr<const IAiPullerRodConfig> GameBalancingProvider::GetAiPullerConfigForRod(int32_t rodId) const { return _aiPullerBalancingProvider->GetAiPullerConfigForRod(rodId); }
std::vector<ItemTypeItemId> GameBalancingProvider::GetRodIds() const { return _rodBalancingProvider->GetRodIds(); }
// The rod family mixes id widths: this lookup and the two upgrade balancing ones take int32_t,
// while the pole, handle, reel and line upgrades and GetRodInformation take int16_t. An id within
// the int16_t range works with both, but 40000 would arrive in the narrower ones as -25536.
RodConfigPtr GameBalancingProvider::GetRodBalancing(int32_t rodId) const { return _rodBalancingProvider->GetRodBalancing(rodId); }
RodConfigs GameBalancingProvider::GetAllRods() const { return _rodBalancingProvider->GetAllRods(); }
RodUpgradeConfigPtr GameBalancingProvider::GetRodUpgradeBalancing(int32_t rodId, int32_t rodReelLevel, int32_t rodLineLevel) const { return _rodBalancingProvider->GetRodUpgradeBalancing(rodId, rodReelLevel, rodLineLevel); }
// Takes one overall rod level in place of separate reel and line levels, yet returns the same
// pointer type as GetRodUpgradeBalancing. The two results are therefore easy to confuse once they
// are stored.
RodUpgradeConfigPtr GameBalancingProvider::GetRodUpgradeModificationBalancing(int32_t rodId, int32_t rodLevel) const { return _rodBalancingProvider->GetRodUpgradeModificationBalancing(rodId, rodLevel); }
std::vector<RodPoleUpgrade> GameBalancingProvider::GetRodPoleUpgrades(int16_t rodId) const { return _rodBalancingProvider->GetRodPoleUpgrades(rodId); }
// The step goes through unchecked, as in the handle, reel and line versions below. Whether
// counting starts at zero or one, and what an out-of-range step gives, is decided in the rod
// provider, so check there before deriving a step from an index into the matching list.
RodPoleUpgrade GameBalancingProvider::GetRodPoleUpgradeAtStep(int16_t rodId, int32_t step) const { return _rodBalancingProvider->GetRodPoleUpgradeAtStep(rodId, step); }
std::vector<RodHandleUpgrade> GameBalancingProvider::GetRodHandleUpgrades(int16_t rodId) const { return _rodBalancingProvider->GetRodHandleUpgrades(rodId); }
RodHandleUpgrade GameBalancingProvider::GetRodHandleUpgradeAtStep(int16_t rodId, int32_t step) const { return _rodBalancingProvider->GetRodHandleUpgradeAtStep(rodId, step); }
std::vector<RodReelUpgrade> GameBalancingProvider::GetRodReelUpgrades(int16_t rodId) const { return _rodBalancingProvider->GetRodReelUpgrades(rodId); }
RodReelUpgrade GameBalancingProvider::GetRodReelUpgradeAtStep(int16_t rodId, int32_t step) const { return _rodBalancingProvider->GetRodReelUpgradeAtStep(rodId, step); }
std::vector<RodLineUpgrade> GameBalancingProvider::GetRodLineUpgrades(int16_t rodId) const { return _rodBalancingProvider->GetRodLineUpgrades(rodId); }
RodLineUpgrade GameBalancingProvider::GetRodLineUpgradeAtStep(int16_t rodId, int32_t step) const { return _rodBalancingProvider->GetRodLineUpgradeAtStep(rodId, step); }
RodInformation GameBalancingProvider::GetRodInformation(int16_t rodId) const { return _rodBalancingProvider->GetRodInformation(rodId); }
// Takes no rod id, so the answer cannot differ from rod to rod at this level.
bool GameBalancingProvider::ZeroTensionBreaksLine() const { return _rodBalancingProvider->ZeroTensionBreaksLine(); }
// The pointer returned is to a non-const config, unlike most results here, so a caller can reach
// its modifying methods. NetworkingLogConfig does the same. Treat both as possibly shared with
// other holders.
std::shared_ptr<networking::IGlobalConfig> GameBalancingProvider::GlobalConfig() const { return _globalConfigBalancingProvider->GlobalConfig(); }
std::shared_ptr<const ILongHoldMechanicsConfig> GameBalancingProvider::LongHoldMechanicsConfig(int32_t currentRodId) const { return _longHoldMechanicsBalancingProvider->LongHoldMechanicsConfig(currentRodId); }
// The three fly effect lookups share one provider, but each takes its own variant type and returns
// its own config interface. A new kind of effect needs a new method on both the provider and the
// facade, not just another variant value.
std::shared_ptr<const ITailedElementFlyMechanicsBalancingConfig> GameBalancingProvider::GetTailedElementFlyConfig(FlyToResourceGroupEffectVariant variant) const { return _uiFlyingItemEffectProvider->GetTailedElementFlyConfig(variant); }
std::shared_ptr<const IChestToChestSlotFlyMechanicsBalancingConfig> GameBalancingProvider::GetChestFlyToChestSlotConfig(ChestFlyToChestSlotEffectVariant variant) const { return _uiFlyingItemEffectProvider->GetChestFlyToChestSlotConfig(variant); }
std::shared_ptr<const ILureCardToLureButtonFlyMechanicsBalancingConfig> GameBalancingProvider::GetLureCardFlyToLureButtonConfig(LureCardFlyToLureButtonEffectVariant variant) const { return _uiFlyingItemEffectProvider->GetLureCardFlyToLureButtonConfig(variant); }
// This and the tension limit config below come from one combined provider, so replacing that
// provider affects both tutorial states at once. The step 3 config has a provider of its own.
std::shared_ptr<const ITutorialState2Config> GameBalancingProvider::GetTutorialState2Config() const { return _tutorialState2AndTensionLimitPullingBalancingProvider->GetTutorialState2Config(); }
std::shared_ptr<const ITutorialTensionLimitPullingStateConfig> GameBalancingProvider::GetTutorialTensionLimitPullingStateConfig() const { return _tutorialState2AndTensionLimitPullingBalancingProvider->GetTutorialTensionLimitPullingStateConfig(); }
std::shared_ptr<const ITutorialStep3Config> GameBalancingProvider::GetTutorialStep3Config() const { return _tutorialStep3BalancingProvider->GetTutorialStep3Config(); }
std::shared_ptr<networking::INetworkingLogConfig> GameBalancingProvider::NetworkingLogConfig() const { return _networkingLogBalancingProvider->NetworkingLogConfig(); }
int32_t GameBalancingProvider::ChestsOpenMinPrice() const { return _chestRewardBalancingProvider->ChestsOpenMinPrice(); }
// A uint8_t holds 0 to 255 and is usually a character type, so writing it straight to a stream
// prints a character instead of a number. Convert it to int first. The ads limits further down
// need the same care.
uint8_t GameBalancingProvider::NumberOfDropsOfNonRareCards() const { return _chestRewardBalancingProvider->NumberOfDropsOfNonRareCards(); }
float GameBalancingProvider::ProbabilityOfDroppingExceptionalOrLegendaryCard() const { return _chestRewardBalancingProvider->ProbabilityOfDroppingExceptionalOrLegendaryCard(); }
// The facade does not tie this test to GetDailyChallengeRewardChest, which forwards any place
// without asking here first. A caller unsure whether a place has a reward should test it before
// fetching the row.
bool GameBalancingProvider::HasDailyChallengeReward(int32_t place) const { return _dailyChallengeRewardBalancingProvider->HasDailyChallengeReward(place); }
std::shared_ptr<const DailyChallengeRewardRow> GameBalancingProvider::GetDailyChallengeRewardChest(int32_t place) const { return _dailyChallengeRewardBalancingProvider->GetDailyChallengeRewardChest(place); }
std::vector<std::shared_ptr<const DailyChallengeRewardRow>> GameBalancingProvider::GetDailyChallengeRewards() const { return _dailyChallengeRewardBalancingProvider->GetDailyChallengeRewards(); }
int32_t GameBalancingProvider::GetStarStepByStarsCount(int32_t starsCount) const { return _collectionRewardsBalancingProvider->GetStarStepByStarsCount(starsCount); }
// The result has three cases: no value, an empty list and a filled list. Testing the optional only
// rules out the first, so a caller that needs an actual reward must also check that the vector is
// not empty.
std::optional<std::vector<ItemValue>> GameBalancingProvider::GetUnlockedFishRewards(int16_t fishId) const { return _collectionRewardsBalancingProvider->GetUnlockedFishRewards(fishId); }
// The vector is returned by value but its elements are shared pointers. Sorting or trimming the
// list changes only the caller's copy, while the steps themselves remain shared and are read-only
// through these pointers.
std::vector<std::shared_ptr<const IUserStarProgressionStep>> GameBalancingProvider::GetStarProgressionStepsList() const { return _collectionRewardsBalancingProvider->GetStarProgressionStepsList(); }
// Looks up a step by an int16_t id, whereas GetStarStepByStarsCount takes a star count and returns
// int32_t. Star counts and step ids are both plain integers, so passing one for the other
// compiles.
std::shared_ptr<const IUserStarProgressionStep> GameBalancingProvider::GetStarProgressionStep(int16_t stepId) const { return _collectionRewardsBalancingProvider->GetStarProgressionStep(stepId); }
std::shared_ptr<const IFishDemonstrationConfig> GameBalancingProvider::GetFishDemonstrationConfig() const { return _fishDemonstrationBalancingProvider->GetFishDemonstrationConfig(); }
int32_t GameBalancingProvider::GetFirstRewardFishingsThreshold() const { return _collectionTutorialBalancingProvider->GetFirstRewardFishingsThreshold(); }
// The unusual spelling matches the provider method called here, so a rename has to cover both.
// GeBlockedStarsStartIndex below is in the same position.
int32_t GameBalancingProvider::GeLocationRewardFishingsThreshold() const { return _collectionTutorialBalancingProvider->GeLocationRewardFishingsThreshold(); }
// Of the four radar provider lookups, only this one depends on the location. The common, unlock
// and target splash configs take no argument.
std::shared_ptr<const IRadarConfig> GameBalancingProvider::GetRadarConfig(int16_t locationId) const { return _radarBalancingProvider->GetRadarConfig(locationId); }
std::shared_ptr<const ICommonRadarConfig> GameBalancingProvider::GetCommonRadarConfig() const { return _radarBalancingProvider->GetCommonRadarConfig(); }
std::shared_ptr<const IRadarUnlockConfig> GameBalancingProvider::GetRadarUnlockConfig() const { return _radarBalancingProvider->GetRadarUnlockConfig(); }
std::shared_ptr<const ITargetSplashConfig> GameBalancingProvider::GetTargetSplashConfig() const { return _radarBalancingProvider->GetTargetSplashConfig(); }
std::shared_ptr<const IRadarTutorialConfig> GameBalancingProvider::GetRadarTutorialConfig() const { return _radarTutorialBalancingProvider->GetRadarTutorialConfig(); }
// The key is a location id, not a rod id, despite the method name. Both are small integers in this
// interface, so a rod id passed by mistake would compile and query the wrong entry.
std::shared_ptr<const IRodLineConfig> GameBalancingProvider::GetRodLineConfig(int16_t locationId) const { return _rodLineConfigProvider->GetRodLineConfig(locationId); }
int32_t GameBalancingProvider::GeBlockedStarsStartIndex(int16_t lureLevel) const { return _starBalancingProvider->GeBlockedStarsStartIndex(lureLevel); }
std::string GameBalancingProvider::GetChestSpriteId(int16_t chestId) const { return _chestBalancingProvider->GetChestSpriteId(chestId); }
std::string GameBalancingProvider::GetChestName(int16_t chestId) const { return _chestBalancingProvider->GetChestName(chestId); }
bool GameBalancingProvider::GetChestDoubledEnabled(int16_t chestId) const { return _chestBalancingProvider->GetChestDoubledEnabled(chestId); }
float GameBalancingProvider::GetSpeedUpDuelPercent(int16_t chestId) const { return _chestBalancingProvider->GetSpeedUpDuelPercent(chestId); }
// Takes the rarity enum rather than a number. For a raw integer id, go through GetRarityById first
// and pass its result here; the facade does not chain the two calls itself.
std::shared_ptr<const RarityCoefficients> GameBalancingProvider::GetRarityCoefficients(ItemRarity rarity) const { return _rarityBalancingProvider->GetRarityCoefficients(rarity); }
ItemRarity GameBalancingProvider::GetRarityById(int32_t id) const { return _rarityBalancingProvider->GetRarityById(id); }
// An absent lurePercent is handed on as absent and is not turned into 0.0, so the provider can
// tell a missing percentage from a zero one. Callers should pass std::nullopt when there is no
// value, not a made-up zero.
player_state::FishingResultStats GameBalancingProvider::CalculateFishingResultStats(int16_t fishId, double points, double comboCoef, std::optional<double> lurePercent, int16_t locationId) const { return _fishingResultBalancingProvider->CalculateFishingResultStats(fishId, points, comboCoef, lurePercent, locationId); }
// The arguments are ordered differently from CalculateFishingResultStats: points come before the
// fish id, and the location before the percentage. Numbers convert implicitly, so swapping the
// first two still compiles; 12.7 points would then be cut to fish id 12.
int32_t GameBalancingProvider::CalculateFishWeight(double points, int16_t fishId, int16_t locationId, std::optional<double> lurePercent) const { return _fishingResultBalancingProvider->CalculateFishWeight(points, fishId, locationId, lurePercent); }
std::vector<ItemValue> GameBalancingProvider::GetDuplicateParts(int16_t rodId) const { return _rodRewardBalancingProvider->GetDuplicateParts(rodId); }
std::vector<ChampionshipEventId> GameBalancingProvider::GetConfiguredChampionships() const { return _championshipBalancingProvider->GetConfiguredChampionships(); }
ChampionshipConfig GameBalancingProvider::GetChampionship(ChampionshipEventId championshipEventId) const { return _championshipBalancingProvider->GetChampionship(championshipEventId); }
// Despite the name, this returns the config of a single bot, because the key combines a
// leaderboard id with a bot id. GetLeaderboards takes the leaderboard id alone and returns a list
// of such bot configs.
ChampionshipBotConfig GameBalancingProvider::GetLeaderboard(ChampionshipLeaderboardIdBotId championshipLeaderboardIdBotId) const { return _championshipBalancingProvider->GetLeaderboard(championshipLeaderboardIdBotId); }
std::vector<ChampionshipBotConfig> GameBalancingProvider::GetLeaderboards(ChampionshipLeaderboardId championshipLeaderboardId) const { return _championshipBalancingProvider->GetLeaderboards(championshipLeaderboardId); }
// The same pattern applies to rewards: a combined championship and place key gives one reward,
// while the plural form takes the event id and gives a list. These configs are returned by value,
// so a caller holds its own object and not a pointer to the provider's.
ChampionshipRewardConfig GameBalancingProvider::GetChampionshipReward(ChampionshipIdPlace championshipIdPlace) const { return _championshipBalancingProvider->GetChampionshipReward(championshipIdPlace); }
std::vector<ChampionshipRewardConfig> GameBalancingProvider::GetChampionshipRewards(ChampionshipEventId championshipId) const { return _championshipBalancingProvider->GetChampionshipRewards(championshipId); }
// Only reports the configured number. Nothing here counts uses or enforces the limit, so the
// caller must do the comparison, and likewise for the two limits below.
uint8_t GameBalancingProvider::ChestDoublingLimit() const { return _adsLimitBalancingProvider->ChestDoublingLimit(); }
uint8_t GameBalancingProvider::ChestSpeedUpLimit() const { return _adsLimitBalancingProvider->ChestSpeedUpLimit(); }
uint8_t GameBalancingProvider::DailyLureUpdate() const { return _adsLimitBalancingProvider->DailyLureUpdate(); }
std::shared_ptr<const player_state::ICommonFlowSettings> GameBalancingProvider::GetCommonFlowSettings() const { return _rewardsClaimViewSettingsProvider->GetCommonFlowSettings(); }
std::shared_ptr<const player_state::IBoostersFlowSettings> GameBalancingProvider::GetBoostersFlowSettings() const { return _rewardsClaimViewSettingsProvider->GetBoostersFlowSettings(); }
std::shared_ptr<const player_state::ICurrenciesFlowSettings> GameBalancingProvider::GetCurrenciesFlowSettings() const { return _rewardsClaimViewSettingsProvider->GetCurrenciesFlowSettings(); }
// The lure card flow is served through the general single-card interface, so the method and type
// names differ. Several cards together have separate settings, from GetMultipleCardFlowSettings.
std::shared_ptr<const player_state::ISingleCardFlowSettings> GameBalancingProvider::GetLureCardFlowSettings() const { return _rewardsClaimViewSettingsProvider->GetLureCardFlowSettings(); }
std::shared_ptr<const player_state::IMultipleCardFlowSettings> GameBalancingProvider::GetMultipleCardFlowSettings() const { return _rewardsClaimViewSettingsProvider->GetMultipleCardFlowSettings(); }
std::shared_ptr<const player_state::IChestFlowSettings> GameBalancingProvider::GetChestFlowSettings() const { return _rewardsClaimViewSettingsProvider->GetChestFlowSettings(); }
// The two icon getters share the provider with the flow settings above but return separate
// interfaces. Code that needs both the flow and the icon for boosters or currencies has to make
// two calls.
std::shared_ptr<const player_state::IBoosterIconSettings> GameBalancingProvider::GetBoosterIconSettings() const { return _rewardsClaimViewSettingsProvider->GetBoosterIconSettings(); }
std::shared_ptr<const player_state::ICurrenciesIconSettings> GameBalancingProvider::GetCurrenciesIconSettings() const { return _rewardsClaimViewSettingsProvider->GetCurrenciesIconSettings(); }

}  // namespace game::services::balancing
