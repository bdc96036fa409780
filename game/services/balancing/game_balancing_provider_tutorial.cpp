/*
 * Gives the thresholds and ids that decide when tutorials start and features unlock. The simple
 * ones are named keys in the tutorial configuration table, read through TutorialValue, which
 * converts the stored value to an integer. Scripted duels have their own table, keyed by the
 * number of the coming duel, so callers pass the count already played and the methods add one.
 * Quest and first-duel switches come from the global configuration instead. These methods report
 * values and keep no progress; comparing them with the player's counts is up to the caller.
 */
#include "game/services/balancing/game_balancing_provider.h"

// The facade's tutorial and unlock thresholds.
#include "game/services/balancing/balance_values.h"
#include "shared_model/storage/duel_tables_3.h"
#include "shared_model/storage/table_lookups.h"
#include "shared_model/storage/tutorial_tables_1.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
using Enums::TutorialConfigs;

// Tutorial and unlock thresholds.

int32_t GameBalancingProvider::TutorialValue(TutorialConfigs key) {
  // The one place where these settings become int32_t, so a change in conversion affects each
  // accessor below that calls it. It uses no instance state, which is why the const accessors can
  // call it.
  return BalanceValues::ToInt32(Grids::TutorialConfigsExt::Value(key));
}

int32_t GameBalancingProvider::FishingCountsForDuelUnlockTutorial() const { return TutorialValue(TutorialConfigs::FishingNumberDuelUnlock); }
int32_t GameBalancingProvider::DuelsCountForOffersTutorial() const { return TutorialValue(TutorialConfigs::DuelNumberOffersUnlock); }
int32_t GameBalancingProvider::FishingsCountToUnlockShopButtons() const { return TutorialValue(TutorialConfigs::FishingNumberButtonsUnlock); }
int32_t GameBalancingProvider::FishingCountsForRedZoneTutorial() const { return TutorialValue(TutorialConfigs::FishingNumberEnergyTutorRedZone); }
// The table key is LazyDeff, which does not resemble the method name; search for the key when
// changing the balance value.
int32_t GameBalancingProvider::FishingCountsForUnbreakableLineTutorial() const { return TutorialValue(TutorialConfigs::LazyDeff); }
// Stored under the key FailsDeff.
int32_t GameBalancingProvider::FishingCountsForFailProtect() const { return TutorialValue(TutorialConfigs::FailsDeff); }
int32_t GameBalancingProvider::FishingCountsForZeroEnergyTutorial() const { return TutorialValue(TutorialConfigs::FishingNumberEnergyUnlock); }
// An id rather than a count, read from ForceOpenChestId. It passes through the same integer
// conversion as the thresholds.
int32_t GameBalancingProvider::BoosterChestId() const { return TutorialValue(TutorialConfigs::ForceOpenChestId); }
// Reads the key CardId, although the method speaks of a fish id.
int32_t GameBalancingProvider::StarsTutorialSelectedFishIdInLureMenu() const { return TutorialValue(TutorialConfigs::CardId); }
int32_t GameBalancingProvider::FishingToUnlockLureMenu() const { return TutorialValue(TutorialConfigs::FishingNumberLureScreenUnlock); }
int32_t GameBalancingProvider::DuelsCountToStartChestTutor() const { return TutorialValue(TutorialConfigs::DuelNumberAfterChestTutorialStarts); }
int32_t GameBalancingProvider::DuelsCountToStartBoosterTutor() const { return TutorialValue(TutorialConfigs::DuelNumberBoosterTutorial); }
int32_t GameBalancingProvider::FishingCountsForLureUpgradeTutorial() const { return TutorialValue(TutorialConfigs::FishingNumberLureUpgradeTutor); }
int32_t GameBalancingProvider::FishingCountsForBrennaEndFishingStarOne() const { return TutorialValue(TutorialConfigs::BrennaEndFishingStarOne); }
int32_t GameBalancingProvider::FishingCountsForBrennaEndFishingStarTwo() const { return TutorialValue(TutorialConfigs::BrennaEndFishingStarTwo); }
int32_t GameBalancingProvider::DuelsCountToShowFirstChestTutor() const { return TutorialValue(TutorialConfigs::DuelsAmountForChestShowing); }
// Its key is DuelFirstWinHint, while the similar DuelsCountToShowFirstChestTutor reads
// DuelsAmountForChestShowing. The two can be tuned apart.
int32_t GameBalancingProvider::DuelsCountToShowFirstDuelHint() const { return TutorialValue(TutorialConfigs::DuelFirstWinHint); }
int32_t GameBalancingProvider::UnlockedRodsNumberRodTutorStarts() const { return TutorialValue(TutorialConfigs::UnlockedRodsNumberRodTutorStarts); }
int32_t GameBalancingProvider::RodIdInSelectorRodTutor() const { return TutorialValue(TutorialConfigs::RodIdInSelectorRodTutor); }
int32_t GameBalancingProvider::FishesToStartFirstChampionship() const { return TutorialValue(TutorialConfigs::CountFishingToShowChampionshipTutorial); }

// Converted to int16_t instead of going through TutorialValue, so the configured id has to fit
// that type.
int16_t GameBalancingProvider::TutorialOfferId() const {
  return BalanceValues::ToInt16(Grids::TutorialConfigsExt::Value(TutorialConfigs::FirstOfferId));
}

// A numeric setting used as a switch: zero or a negative value turns the character off, and a
// positive one turns it on.
bool GameBalancingProvider::UseNpcInTutorialStep2() const {
  return Grids::TutorialConfigsExt::Value(TutorialConfigs::BrennaFishing1) > 0;
}

// Comes from the tutorial done conditions, a different table from the thresholds above, so
// changing a TutorialConfigs key has no effect on it.
int32_t GameBalancingProvider::DuelsCountToUnlockSurrender() const {
  return Grids::TutorialDoneConditionsExt::Value(Enums::TutorialDoneConditionType::FinishedDuelsCount);
}

// With 0 duels played it looks for key 1. With 32767 played the next number is 32768, which does
// not fit int16_t, so the answer is false rather than a lookup under a wrapped negative key. The
// sum is made in 64 bits, so even the largest int32_t count does not overflow.
bool GameBalancingProvider::IsTutorialDuel(int32_t duelsPlayed) const {
  // The key of the duel about to be played; a count past the key range names no row.
  const int64_t next = static_cast<int64_t>(duelsPlayed) + 1;
  if (next < INT16_MIN || next > INT16_MAX) return false;
  return Grids::Tutorial::TutorialDuelGSI::Instance()->ContainsInnerKey(static_cast<int16_t>(next));
}

// Uses the same plus-one key as IsTutorialDuel: 2 duels played fetches row 3. Ask IsTutorialDuel
// with the same count first, since that is where the range and the row's existence are checked.
std::shared_ptr<TutorialDuelRow> GameBalancingProvider::GetTutorialDuelConfig(int32_t duelsPlayed) const {
  return Grids::Tutorial::TutorialDuelGSI::Instance()->Get(static_cast<int16_t>(static_cast<int64_t>(duelsPlayed) + 1));
}

int32_t GameBalancingProvider::TutorialDuelHintTime() const {
  return BalanceValues::ToInt32(Grids::DuelHintGSI::Value()->HintTime());
}

// Returned by value, so the caller owns its copy. The elements are uint8_t, which some streams
// print as characters unless they are converted.
std::vector<uint8_t> GameBalancingProvider::TutorialDuelsNumbers() const { return Grids::DuelHintGSI::Value()->DuelsNumbers(); }

// The setting is an integer here and becomes a flag: a value above zero forces the first duel.
bool GameBalancingProvider::TutorialForceFirstDuel() const { return GlobalConfig()->ForceFirstDuel() > 0; }
// This and the next two pass on the GlobalConfig values unchanged. The quest thresholds are
// separate from QuestsEnabled, so a caller has to test the switch as well as the count.
int32_t GameBalancingProvider::DuelsCountForQuestsTutorial() const { return GlobalConfig()->DuelsCountForQuestsTutorial(); }
int32_t GameBalancingProvider::FishingCountsForQuestsTutorial() const { return GlobalConfig()->FishingCountsForQuestsTutorial(); }
bool GameBalancingProvider::QuestsEnabled() const { return GlobalConfig()->QuestsEnabled(); }

}  // namespace game::services::balancing
