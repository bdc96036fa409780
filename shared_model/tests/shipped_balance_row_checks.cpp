/*
 * Checks the rows of the loaded balance tables against rules on ranges, order and
 * cross-references, and returns one text per breach. CheckRows reads the tables through their
 * static accessors, so its answer depends on the store that is loaded when it runs, and the caller
 * loads one first. A breach does not end the run: the require lambdas and the templates append to
 * one shared Findings list, which keeps the order of the checks. Rules that several tables share
 * sit in the two templates, and the rules for the order of the tutorial run last. An empty list
 * means that the rules here held.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shared_model/storage/config_tables_1.h"
#include "shared_model/storage/config_tables_2.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_4.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/fish_tables_2.h"
#include "shared_model/storage/fish_tables_3.h"
#include "shared_model/storage/fish_tables_4.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/item_tables_3.h"
#include "shared_model/storage/item_tables_4.h"
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/rod_tables_2.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/table_lookups.h"
#include "shared_model/storage/tutorial_tables_1.h"
#include "shared_model/storage/tutorial_tables_2.h"
#include "shared_model/tests/shipped_balance_checks.h"

namespace BalanceTablesTests::ShippedChecks {
namespace {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;
namespace Structs = Common::Base::Types::Structs;

// The tutorial text ids that features name by key: 1 to 20, 22 to 140, the
// network pop-up texts at 145 to 150, and 153 and 154.
const std::vector<std::pair<uint8_t, uint8_t>> kTutorialTextIdRuns = {{1, 20}, {22, 140}, {145, 150}, {153, 154}};

// Looks the row up by the composite key of item and level. Level is deduced from the argument, so
// callers can pass a plain 1. The text of the finding is fixed on level 1, whatever level is
// passed, so pass 1 or change the text too.
template <class Table, class Level>
void RequireLevelOne(Findings& found, const std::string& name, int16_t item, Level level) {
  if (!Table::Instance()->ContainsInnerKey(Structs::ItemLevel(item, level)))
    found.push_back(name + " has no level-1 row of item " + std::to_string(item));
}

// A part's steps fill its bar in ten-thousandths: each step's
// NormalizedDisplayValue lies in 100 to 10000 (below a hundredth of the bar
// a step would not show), and a rod's steps come in ascending level (its card
// indexes them by level).
template <class Table>
void RequireStepScale(Findings& found, const std::string& name) {
  // The level of the row seen last, kept apart for each item id. Rows of two ids may therefore
  // alternate in the table: only rows of the same id are compared with each other.
  std::map<int16_t, int> lastLevel;
  // The check of the order relies on Values() giving the rows in the order in which the balance
  // description lists them. With the first two rows swapped there, level 2 comes before level 1
  // and row 1,1 is reported.
  for (const auto& [key, step] : Table::Instance()->Values()) {
    const int16_t value = step->NormalizedDisplayValue();
    // Both ends belong to the range: 100 and 10000 pass, 99 is reported. A step written on a scale
    // of 10, such as 2, is caught here too.
    if (value < 100 || value > 10000)
      found.push_back(name + " row " + KeyText(key) + ": NormalizedDisplayValue " + std::to_string(value) +
                      " is not in 100 to 10000");
    // try_emplace stores the level only when the id is new and then sets first to true. Otherwise
    // it leaves the stored level alone, so last still holds the level of the row before.
    const auto [last, first] = lastLevel.try_emplace(key.Id, key.Level);
    // Equal levels count as a breach too: the levels 1, 2, 2 report the third row, because 2 >= 2.
    if (!first && last->second >= key.Level) found.push_back(name + " row " + KeyText(key) + ": levels not ascending");
    // The level moves on after a breach as well, so each row is compared with its direct
    // predecessor. The levels 1, 3, 2, 3 give one finding, for the 2, and none for the 3 after it.
    last->second = key.Level;
  }
}

// The tutorial a fresh player plays in the first rounds, in its order: the
// guided pull, the aiming lesson in the round the radar unlocks with a
// threshold a shot can reach, the lure upgrade in the radar, the hub's lure
// hint, the Chance booster, then the duel; the quests after the duel. The
// guided pull's waits are short real-time ones and its first step waits
// for an "Ok" button.
void RequireTutorialRoad(Findings& found) {
  namespace Grids = Common::Storage::GridStorageItems;
  using Enums::TutorialConfigs;
  // The lambdas keep the rules below short: value reads one setting, and require adds its text
  // when a rule fails and then goes on, so one run can report several breaches of the tutorial's
  // order.
  const auto value = [](TutorialConfigs key) { return Grids::TutorialConfigsExt::Value(key); };
  const auto require = [&](bool holds, const std::string& what) {
    if (!holds) found.push_back(what);
  };
  // The two settings must be equal, not just in order: the lesson is held at the very catch count
  // that opens the radar. Moving one of them in the data means moving the other.
  require(value(TutorialConfigs::FishingNumberCastingTutor) == value(TutorialConfigs::FishingNumberThrowTheBaitMiniGameUnlock),
          "TutorialConfigGSI: FishingNumberCastingTutor is not the catch count that unlocks the radar");
  // Both ends are excluded. A threshold of 1.0 is refused because no shot could reach it, and one
  // of 0 because it would ask nothing of the player.
  const float threshold = value(TutorialConfigs::CastingTutorResult);
  require(threshold > 0 && threshold < 1, "TutorialConfigGSI.CastingTutorResult is not within 0 to 1 (exclusive)");
  // The order of this array is the rule itself, since the loop below compares each entry with the
  // next one. A new lesson belongs at its place in the sequence, not at the end.
  const TutorialConfigs road[] = {TutorialConfigs::FishingNumberCastingTutor, TutorialConfigs::FishingNumberUpgradeTutor,
                                  TutorialConfigs::FishingNumberLureUpgradeTutor, TutorialConfigs::FishingNumberChanceBoosterTutor,
                                  TutorialConfigs::FishingNumberDuelUnlock};
  // Five entries give four comparisons, and the bound i + 1 keeps road[i + 1] inside the array.
  // The last entry needs no test of its own against 1: it has to be above its predecessor, which
  // is at least 1 already. Equal counts are refused, so two lessons cannot fall on the same catch.
  for (size_t i = 0; i + 1 < std::size(road); ++i)
    require(value(road[i]) >= 1 && value(road[i]) < value(road[i + 1]),
            "TutorialConfigGSI: " + ToString(road[i]) + " is not at least 1 and below " + ToString(road[i + 1]));
  // The first star-step lesson is offered at one catch count only: one at
  // which the track's first milestone can have been reached, a catch adding
  // at most one star per star threshold of a fish.
  int32_t firstMilestone = 0;
  // Finds the smallest milestone, wherever it stands in the table. The value 0 stands for none
  // found yet, so an empty table leaves 0 and fails the test for a milestone above 0 further down.
  for (const auto& [key, step] : Grids::UserStarProgressionGSI::Instance()->Values())
    if (firstMilestone == 0 || step->StarsForNextStep() < firstMilestone) firstMilestone = step->StarsForNextStep();
  // The number of rows is the most stars that one catch can add. With three rows and a first
  // milestone of 10 stars, a lesson at catch 3 would be refused, as 3 * 3 = 9, while catch 4
  // passes with 12.
  const auto starsPerCatch = static_cast<float>(Grids::Coefs::FishStarsPercentageGSI::Instance()->Values().size());
  const float firstRewardLesson = value(TutorialConfigs::FishingNumberFirstRewardClaim);
  require(firstMilestone > 0 && firstRewardLesson >= 1 && firstRewardLesson * starsPerCatch >= static_cast<float>(firstMilestone),
          "TutorialConfigGSI: FishingNumberFirstRewardClaim is not a catch count at which the first star step can wait");
  const auto global = Grids::GlobalConfigGSI::Value();
  // The comparison is strict, so a quests lesson at the same catch count as the duel unlock is
  // refused as well. With the quests switched off the same finding appears, whatever the counts
  // are.
  require(global->QuestsEnabled() && global->FishingCountsForQuestsTutorial() > value(TutorialConfigs::FishingNumberDuelUnlock),
          "GlobalConfigGSI: the quests lesson does not come after the duel unlock");
  require(Grids::DuelConfigsExt::Value(Enums::DuelConfigs::DuelsCountInformAnotherLureCard) >= 1,
          "DuelConfigGSI.DuelsCountInformAnotherLureCard is below 1");

  const auto pull = Grids::Tutorial::TutorialState2SettingsGSI::Value();
  // The waits of the guided pull, gathered so that one range test covers them. A wait added to the
  // settings is checked only once it is listed here too.
  const float waits[] = {pull->HideAnimationWaitTime(), pull->HintsMinShowTime(), pull->MinHoldingTime(), pull->MinReleasingTime(),
                         pull->From3aTo3bStepsDelay(), pull->Before4bStepDelay(), pull->From4bTo4cStepsDelay(),
                         pull->From4cTo4dStepsDelay(), pull->ShowTime4dStep(), pull->Before4fStepDelay(), pull->ShowTime4fStep()};
  // Zero is allowed here and means no wait. The finding does not name the wait, so two bad ones
  // give two equal lines.
  for (const float wait : waits) require(wait >= 0 && wait <= 5, "TutorialState2SettingsGSI: a wait is not within 0 to 5 s");
  // These two waits pass the range above at 0, but at 0 their step would be skipped, so they need
  // a stricter test of their own.
  require(pull->MinHoldingTime() > 0 && pull->ShowTime4dStep() > 0,
          "TutorialState2SettingsGSI: the hold or the release step is left out");
  require(pull->UseOkButtonFor3a(), "TutorialState2SettingsGSI.UseOkButtonFor3a is not set");
  // The release is asked for while the game is slowed again after the hold.
  require(pull->Step3TimeScalingOutroTimeScale() == 1 && pull->Step4TimeScalingIntroTimeScale() < 1,
          "TutorialState2SettingsGSI: the game is not back to speed after the hold and slowed for the release");
  // The key is rod 1 at level 2, and the row of that exact pair must exist: rows of the same rod
  // at other levels do not satisfy the rule.
  require(Grids::Items::RodModifierGSI::Instance()->ContainsInnerKey(Structs::ItemLevel(1, 2)),
          "RodModifierGSI has no row of rod 1 at level 2");
  for (const auto& [key, text] : Grids::Tutorial::TutorialFishingGSI::Instance()->Values())
    require(text->Priority() >= 1, "TutorialFishingGSI row " + KeyText(key) + ": Priority is below 1");
}

}  // namespace

// Runs the checks one after another without returning early, so their order decides only the order
// of the findings. The tables must be loaded before the call.
Findings CheckRows() {
  using namespace Grids;
  Findings found;
  // The text is built before the call even when the rule holds, so an expression inside it must be
  // valid for good rows too. Guards that must come before a lookup belong in the condition, where
  // && stops at the first false part.
  const auto require = [&](bool holds, const std::string& what) {
    if (!holds) found.push_back(what);
  };

  const auto global = GlobalConfigGSI::Value();
  require(global->LoadingTextHintDelay() > 0, "GlobalConfigGSI.LoadingTextHintDelay is not above 0");
  // This time and the next one are held to exact values, unlike the bounds around them. A loader
  // time of 3 is refused, so a deliberate change in the data has to be made here as well.
  require(global->ServerResponseLoaderTime() == 2, "GlobalConfigGSI.ServerResponseLoaderTime is not 2");
  require(global->BadConnectionResponseTime() == 8, "GlobalConfigGSI.BadConnectionResponseTime is not 8");
  require(global->ChestsSlotsCount() >= 1, "GlobalConfigGSI.ChestsSlotsCount is below 1");
  require(global->FishHPCoefficient() > 0, "GlobalConfigGSI.FishHPCoefficient is not above 0");
  require(global->PowerMoveEnabled(), "GlobalConfigGSI.PowerMoveEnabled is not set");

  // The rule is on the sum, so a single hint may weigh 0 as long as another one has weight. An
  // empty table also ends at 0 and is reported after the loop.
  int hintWeight = 0;
  for (const auto& [key, hint] : LoadingHintGSI::Instance()->Values()) {
    hintWeight += hint->Probability();
    require(!hint->Text().empty(), "LoadingHintGSI row " + KeyText(key) + " has no English text");
  }
  require(hintWeight > 0, "LoadingHintGSI: the hints weigh 0 in all");

  const auto texts = Tutorial::TutorialFishingGSI::Instance();
  // Both ends of a run are included, so the four runs ask for 20 + 119 + 6 + 2 = 147 texts. The
  // ids between the runs, such as 21 or 141, may be absent without a finding.
  for (const auto& [first, last] : kTutorialTextIdRuns)
    for (int id = first; id <= last; ++id) {
      // ContainsInnerKey stands first so that Get is not called for an id without a row. A missing
      // row and an empty text give the same finding.
      require(texts->ContainsInnerKey(static_cast<uint8_t>(id)) && !texts->Get(static_cast<uint8_t>(id))->Text().empty(),
              "TutorialFishingGSI has no English text of id " + std::to_string(id));
    }

  const auto locations = Location::LocationGSI::Instance();
  // The order of the three tests matters: Get is reached only once the row is known to exist. Five
  // stars instead of 0 would fail the last test.
  require(locations->ContainsInnerKey(1) && locations->Get(1)->IsImplemented() && locations->Get(1)->Stars() == 0,
          "location 1 is not open with 0 stars");
  for (const auto& [locationKey, location] : locations->Values()) {
    // A location that is not implemented may lack fish, rods, lures and chests, so its rows can be
    // entered step by step. Once it is marked as implemented, the four rules below apply to it.
    if (!location->IsImplemented()) continue;
    const auto id = locationKey;  // lambdas below capture it: clang 14 cannot capture a structured binding
    const std::string name = "open location " + KeyText(id);
    const auto& fish = FishGSI::Instance()->Values();
    // Both conditions must hold for the same fish: one that belongs here but has a weight of 0
    // does not count.
    require(std::any_of(fish.begin(), fish.end(), [&](const auto& f) { return f.second->LocationId() == id && f.second->Probability() > 0; }),
            name + " has no fish of weight above 0");
    const auto& rods = RodGSI::Instance()->Values();
    require(std::any_of(rods.begin(), rods.end(), [&](const auto& r) {
              // The list is held in one local, so that begin and end are taken from the same
              // object whatever LocationIds() returns.
              const auto ids = r.second->LocationIds();
              return std::find(ids.begin(), ids.end(), id) != ids.end();
            }),
            name + " has no rod listing it");
    const auto& lures = LureGSI::Instance()->Values();
    require(std::any_of(lures.begin(), lures.end(), [&](const auto& l) { return l.second->LocationId() == id; }),
            name + " has no lure listing it");
    const auto& chests = Chest::ChestGSI::Instance()->Values();
    // The place and the type are tested on the same chest. A chest of another type here and a
    // Location chest elsewhere do not add up to a pass.
    require(std::any_of(chests.begin(), chests.end(), [&](const auto& c) {
              return c.second->LocationId() == id && c.second->Type() == Enums::ChestTypeEnum::Location;
            }),
            name + " has no chest of type Location");
  }

  // A new player's first slot holds the first chest of type Tutorial; every
  // chest opens into its reward rows; the accumulative chest needs a step of
  // wins and a reward row to name its chest.
  const auto& chests = Chest::ChestGSI::Instance()->Values();
  require(std::any_of(chests.begin(), chests.end(), [](const auto& c) { return c.second->Type() == Enums::ChestTypeEnum::Tutorial; }),
          "ChestGSI has no chest of type Tutorial");
  for (const auto& [key, chest] : chests) {
    // A plain copy that the lambda below can capture, for the same reason as the id of the open
    // locations above. One reward row with this id is enough, whatever the rest of its key is.
    const int16_t id = key.ItemId;
    const auto& rewards = Chest::ChestRewardsGSI::Instance()->Keys();
    require(std::any_of(rewards.begin(), rewards.end(), [id](const auto& reward) { return reward.Id == id; }),
            "ChestGSI row " + KeyText(key) + " has no ChestRewardsGSI rows");
  }
  require(DuelAccumulativeRewardConfigGSI::Value()->Step() >= 1, "DuelAccumulativeRewardConfigGSI.Step is below 1");
  require(DuelAccumulativeRewardGSI::Instance()->Count() > 0, "DuelAccumulativeRewardGSI has no rows");

  for (const auto& [key, fish] : FishGSI::Instance()->Values()) {
    const std::string name = "FishGSI row " + KeyText(key);
    // Equal ends pass here and in the next two rules, so a fish may have one fixed weight, length
    // or HP.
    require(fish->MinWeight() <= fish->MaxWeight(), name + ": MinWeight above MaxWeight");
    require(fish->MinLength() <= fish->MaxLength(), name + ": MinLength above MaxLength");
    require(fish->MinHP() <= fish->MaxHP(), name + ": MinHP above MaxHP");
    // Together with the rule before it, this also puts MaxHP above 0.
    require(fish->MinHP() > 0, name + ": HP not above 0");
    // None is reported on its own and skips the lookup, so RarityCoefsGSI is asked only for the
    // other rarities.
    if (fish->Rarity() == Enums::ItemRarity::None) {
      found.push_back(name + ": rarity None");
    } else {
      require(Coefs::RarityCoefsGSI::Instance()->Get(fish->Rarity())->GoldCoef() != 0,
              name + ": rarity " + ToString(fish->Rarity()) + " has a gold coefficient of 0");
    }
  }

  // Every rod has its tension zones and the first level of each of its parameters; every lure level its percent range.
  for (const auto& [key, rod] : RodGSI::Instance()->Values()) {
    const int16_t id = key.ItemId;
    // The selector takes the rod out of the key of rod and zone, so the question is whether the
    // rod has a zone at all, not which one.
    require(KeyGroup<RodTensionGSI>([](const Structs::RodIdZoneTensionId& k) { return k.RodId; })(id),
            "RodGSI row " + KeyText(key) + " has no RodTensionGSI zones");
    RequireLevelOne<RodParameters::RodPowerUpgradeGSI>(found, "RodPowerUpgradeGSI", id, 1);
    RequireLevelOne<RodParameters::RodSpeedUpgradeGSI>(found, "RodSpeedUpgradeGSI", id, 1);
    RequireLevelOne<RodParameters::RodBoosterBonusUpgradeGSI>(found, "RodBoosterBonusUpgradeGSI", id, 1);
    RequireLevelOne<RodParameters::RodComboUpgradeGSI>(found, "RodComboUpgradeGSI", id, 1);
  }
  // The scale checks stand outside the loop over the rods because each walks its whole table.
  // Inside it, every breach would be reported once per rod.
  RequireStepScale<RodParameters::RodPowerUpgradeGSI>(found, "RodPowerUpgradeGSI");
  RequireStepScale<RodParameters::RodSpeedUpgradeGSI>(found, "RodSpeedUpgradeGSI");
  // The reel's speed-ups divide the cast's and the landing's durations.
  for (const auto& [key, reel] : RodParameters::RodSpeedUpgradeGSI::Instance()->Values()) {
    // Written as a negated comparison so that a NaN is reported as well: it is not above 0, but it
    // is not at or below 0 either.
    if (!(reel->CastSpeedCoef() > 0)) found.push_back("RodSpeedUpgradeGSI row " + KeyText(key) + ": CastSpeedCoef is not above 0");
    if (!(reel->PullSpeedCoef() > 0)) found.push_back("RodSpeedUpgradeGSI row " + KeyText(key) + ": PullSpeedCoef is not above 0");
  }
  RequireStepScale<RodParameters::RodBoosterBonusUpgradeGSI>(found, "RodBoosterBonusUpgradeGSI");
  RequireStepScale<RodParameters::RodComboUpgradeGSI>(found, "RodComboUpgradeGSI");
  for (const auto& [key, lure] : LureGSI::Instance()->Values()) RequireLevelOne<LureUpgradeGSI>(found, "LureUpgradeGSI", key.ItemId, 1);
  // The percent rows are keyed by level alone and shared by the lures. If the row of level 3 is
  // missing, each lure that has a level 3 gives a finding.
  for (const auto& key : LureUpgradeGSI::Instance()->Keys())
    require(LurePercentGSI::Instance()->ContainsInnerKey(key.Level),
            "LureUpgradeGSI row " + KeyText(key) + " has no LurePercentGSI row of its level");
  // The radar grades a shot Perfect, Great or Nice only while its three
  // probabilities fall in that order, and the Nice band exists only while
  // each lure level's zero zone reaches past its zone.
  const auto aim = Configs::AimConfigGSI::Value();
  // Equal neighbours are refused: 0.9, 0.5, 0.2 passes, while 0.9, 0.9, 0.2 does not.
  require(aim->MaxAimProbability() > aim->EndAimProbability() && aim->EndAimProbability() > aim->MinAimProbability(),
          "AimConfigGSI: MaxAimProbability, EndAimProbability and MinAimProbability are not in falling order");
  for (const auto& [key, level] : LureUpgradeGSI::Instance()->Values())
    require(level->FishingDiameterDeadZone() <= level->FishingDiameterZone() &&
                level->FishingDiameterZone() <= level->FishingDiameterZoneZero(),
            "LureUpgradeGSI row " + KeyText(key) +
                ": FishingDiameterDeadZone, FishingDiameterZone and FishingDiameterZoneZero are not in rising order");
  // The radar target moves to a new place after this many seconds.
  require(FishingConfigsExt::Value(Enums::FishingConfigs::FishZoneRegeneratesTime) > 0,
          "FishingConfigGSI.FishZoneRegeneratesTime is not above 0");
  // Lure percents are fractions: 0 the minimum, 1 the maximum.
  for (const auto& [key, range] : LurePercentGSI::Instance()->Values())
    require(0 <= range->PercentMin() && range->PercentMin() <= range->PercentMax() && range->PercentMax() <= 1,
            "LurePercentGSI row " + KeyText(key) + ": the range is not within 0 to 1");
  // The fight draws between each Min and its Max.
  const auto ordered = [&](float min, float max, const std::string& table, const std::string& key, const char* pair) {
    // Equal ends pass, which fixes the value. The name in pair comes without its ending, because
    // the text adds Min itself: PassiveFishRestingTime becomes "PassiveFishRestingTimeMin is above
    // its Max".
    require(min <= max, table + " row " + key + ": " + pair + "Min is above its Max");
  };
  for (const auto& [key, fish] : FishGSI::Instance()->Values()) {
    const std::string k = KeyText(key);
    ordered(fish->RestingSpeedDecreasingMin(), fish->RestingSpeedDecreasingMax(), "FishGSI", k, "RestingSpeedDecreasing");
    ordered(fish->ResistingSpeedDecreasingMin(), fish->ResistingSpeedDecreasingMax(), "FishGSI", k, "ResistingSpeedDecreasing");
    ordered(fish->StartSpeedDecreasingMin(), fish->StartSpeedDecreasingMax(), "FishGSI", k, "StartSpeedDecreasing");
    ordered(fish->PassiveFishRestingTimeMin(), fish->PassiveFishRestingTimeMax(), "FishGSI", k, "PassiveFishRestingTime");
    ordered(fish->PassiveFishResistingTimeMin(), fish->PassiveFishResistingTimeMax(), "FishGSI", k, "PassiveFishResistingTime");
    ordered(fish->AggressiveFishRestingTimeMin(), fish->AggressiveFishRestingTimeMax(), "FishGSI", k, "AggressiveFishRestingTime");
    ordered(fish->AggressiveFishResistingTimeMin(), fish->AggressiveFishResistingTimeMax(), "FishGSI", k,
            "AggressiveFishResistingTime");
    ordered(fish->FishStartTimeMin(), fish->FishStartTimeMax(), "FishGSI", k, "FishStartTime");
  }
  // The praise-text sets that have rows: a line's set gives the fight its
  // hint levels.
  std::vector<int16_t> praiseSets;
  // A set with several rows is entered several times. That does no harm, as the list is only
  // searched for whether an id occurs.
  for (const auto& [key, row] : Grids::WellDoneTextGSI::Instance()->Values()) praiseSets.push_back(key.WellDoneTextId);
  for (const auto& [key, line] : RodParameters::RodComboUpgradeGSI::Instance()->Values()) {
    const std::string k = KeyText(key);
    ordered(line->RodStartPowerMin(), line->RodStartPowerMax(), "RodComboUpgradeGSI", k, "RodStartPower");
    require(std::find(praiseSets.begin(), praiseSets.end(), line->WellDoneTextId()) != praiseSets.end(),
            "RodComboUpgradeGSI row " + k + ": WellDoneTextId " + std::to_string(line->WellDoneTextId()) +
                " names no WellDoneTextGSI set with rows");
    // The rod's zone is drawn on the tension bar, a fraction from 0 to 1.
    require(0 <= line->RedZone() && line->RedZone() < line->RedZoneEnd() && line->RedZoneEnd() <= 1,
            "RodComboUpgradeGSI row " + k + ": RedZone to RedZoneEnd is not an interval within 0 to 1");
    ordered(line->ZoneIdDecreasingDeltaMin(), line->ZoneIdDecreasingDeltaMax(), "RodComboUpgradeGSI", k, "ZoneIdDecreasingDelta");
    // The zone is looked up together with the rod of this row, so a line of rod 1 cannot name a
    // zone that only rod 2 has.
    require(RodTensionGSI::Instance()->ContainsInnerKey({key.Id, line->ZoneIdDecreasing()}),
            "RodComboUpgradeGSI row " + k + ": ZoneIdDecreasing " + std::to_string(line->ZoneIdDecreasing()) +
                " names none of the rod's RodTensionGSI zones");
  }
  for (const auto& [key, step] : FishTensionBehaviourGSI::Instance()->Values()) {
    ordered(step->TimeMin(), step->TimeMax(), "FishTensionBehaviourGSI", KeyText(key), "Time");
    ordered(step->TensionSpeedMin(), step->TensionSpeedMax(), "FishTensionBehaviourGSI", KeyText(key), "TensionSpeed");
  }
  for (const auto& [key, stars] : Grids::Coefs::FishStarsPercentageGSI::Instance()->Values())
    require(0 <= stars->LurePercentage() && stars->LurePercentage() <= 1,
            "FishStarsPercentageGSI row " + KeyText(key) + ": LurePercentage is not within 0 to 1");
  for (const auto& [type, duel] : DuelGSI::Instance()->Values())
    require(duel->Duration() > 0, "DuelGSI row " + KeyText(type) + " has no duration");

  const auto& boosters = BoosterGSI::Instance()->Values();
  require(std::any_of(boosters.begin(), boosters.end(), [](const auto& b) { return b.second->Type() == Enums::BoosterTypeEnum::Weight; }),
          "BoosterGSI has no row of type Weight");
  // A reward's booster id is read as the flag 1 << (id - 1); effects are
  // factors (1.2 for 20 % more), on the booster and on the rod's handle.
  const Enums::BoosterTypeEnum kinds[] = {Enums::BoosterTypeEnum::Weight, Enums::BoosterTypeEnum::Chance,
                                          Enums::BoosterTypeEnum::Speed, Enums::BoosterTypeEnum::Sonar,
                                          Enums::BoosterTypeEnum::Luck};
  for (const auto& [key, booster] : boosters) {
    // The order of kinds is tied to the ids: 1 is Weight, 2 Chance, 3 Speed, 4 Sonar and 5 Luck.
    // Id 3, for example, is read as the flag 1 << 2 = 4. A new type needs its entry at the
    // matching place and a higher upper bound here.
    const bool inRange = key.ItemId >= 1 && key.ItemId <= 5;
    // An id outside 1 to 5 is reported through inRange alone; the index 0 merely keeps the array
    // access within bounds.
    require(inRange && booster->Type() == kinds[inRange ? key.ItemId - 1 : 0],
            "BoosterGSI row " + KeyText(key) + ": its id does not name its type");
    // A bonus written as 0.25 is caught here, since the factor for 25 % more is 1.25. A factor of
    // exactly 1, which changes nothing, passes.
    require(booster->EffectValue() >= 1, "BoosterGSI row " + KeyText(key) + ": EffectValue is below 1");
  }
  for (const auto& [key, handle] : RodParameters::RodBoosterBonusUpgradeGSI::Instance()->Values()) {
    // Kept in a local for the whole inner loop, because Find returns a pointer that is read
    // afterwards.
    const auto effects = handle->BoosterEffects();
    for (const auto kind : kinds) {
      const float* factor = effects.Find(kind);
      // The pointer is tested before it is read, so a missing type and a factor that is too small
      // give the same finding. A handle with only Weight:1.1 gives four findings, one for each of
      // the other types.
      require(factor && *factor >= 1,
              "RodBoosterBonusUpgradeGSI row " + KeyText(key) + ": BoosterEffects has no factor of at least 1 for " + ToString(kind));
    }
  }
  require(FishTensionBehaviourGSI::Instance()->Count() > 0, "FishTensionBehaviourGSI has no behaviour");
  // The length of the step seen last, kept for each measurement system, so that the metric and the
  // imperial rows are ordered separately.
  std::map<Enums::MeasurementSystem, float> lastStep;
  for (const auto& [key, step] : FishRulerGSI::Instance()->Values()) {
    const auto [last, first] = lastStep.try_emplace(step->MeasurementSystem(), step->StepLength());
    // The first step of a system has nothing before it and passes. After that the length must grow
    // strictly, so two equal lengths are refused.
    require(first || last->second < step->StepLength(),
            "FishRulerGSI row " + KeyText(key) + ": " + ToString(step->MeasurementSystem()) + " steps not in ascending StepLength");
    last->second = step->StepLength();
  }
  // The map has an entry for each system that occurred in the table, so it also answers whether a
  // system has steps. count is used because operator[] would insert the missing entry.
  for (const auto system : {Enums::MeasurementSystem::Imperial, Enums::MeasurementSystem::Metric})
    require(lastStep.count(system) != 0, "FishRulerGSI has no " + ToString(system) + " steps");
  RequireTutorialRoad(found);
  return found;
}

}  // namespace BalanceTablesTests::ShippedChecks
