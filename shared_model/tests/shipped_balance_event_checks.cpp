/*
 * Checks the loaded tables of the daily challenge, the championships and the quest events against
 * each other. CheckEvents hands one list of findings to three functions in turn. Each reads its
 * tables through their shared instances and appends a sentence for a condition that does not hold,
 * so one run can report many problems. The three share nothing but that list, and their order
 * decides only the order of the findings. In the daily challenge and the quest events, sums
 * gathered in a loop feed the checks after it. The tables must be loaded before the call.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "shared_model/storage/event_tables_1.h"
#include "shared_model/storage/event_tables_2.h"
#include "shared_model/storage/event_tables_3.h"
#include "shared_model/storage/event_tables_4.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/tests/shipped_balance_checks.h"

namespace BalanceTablesTests::ShippedChecks {

namespace {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;

// The daily challenge loop takes its bot types from here alone: a type missing from this list
// would go unchecked, and its bots would not count toward the number of rewarded places.
constexpr Enums::DailyChallengeBotType kBotTypes[] = {Enums::DailyChallengeBotType::Outcast, Enums::DailyChallengeBotType::Lazy,
                                                      Enums::DailyChallengeBotType::Rival};

// The daily challenge as the server starts it and the client loads it: a
// rush of at least one duel within the day, every bot type counted with
// its gains and start points, enemies among the Rivals, a rod within each
// type's limits, and a reward for every place.
void RequireDailyChallenge(Findings& found) {
  // The text is built whether or not the condition holds, so it must not read through a pointer
  // that the condition is still testing.
  const auto require = [&](bool holds, const std::string& what) {
    if (!holds) found.push_back(what);
  };
  const auto config = Grids::Configs::DailyChallengeConfigGSI::Value();
  require(config->RushDuelsCount() >= 1, "DailyChallengeConfigGSI.RushDuelsCount is below 1");
  require(config->DailyChallengeRestartHour() <= 23, "DailyChallengeConfigGSI.DailyChallengeRestartHour is not an hour of the day");
  require(config->DailyChallengeRushDelayInHours() < 24, "DailyChallengeConfigGSI.DailyChallengeRushDelayInHours is not within the day");
  require(config->WinPointsCoefficient() >= 1, "DailyChallengeConfigGSI.WinPointsCoefficient is below 1");

  const auto bots = Grids::Configs::DailyChallengeBotsConfigGSI::Value();
  require(bots->TimeRangeOfIncreaseRandomBotPointsInMinutes() > 0,
          "DailyChallengeBotsConfigGSI.TimeRangeOfIncreaseRandomBotPointsInMinutes is 0");
  require(bots->SlackStartTime() <= bots->SlackFinishTime(), "DailyChallengeBotsConfigGSI: SlackStartTime is above SlackFinishTime");
  int rivals = 0;
  int total = 0;
  // These three lookups are held in locals so that they outlive the pointers that Find gives in
  // the loop.
  const auto counts = bots->BotCounts();
  const auto least = bots->MinAddingBotPointsPerHourOutGame();
  const auto most = bots->MaxAddingBotPointsPerHourOutGame();
  for (const auto type : kBotTypes) {
    const std::string name = ToString(type);
    const uint8_t* count = counts.Find(type);
    require(count != nullptr, "DailyChallengeBotsConfigGSI.BotCounts has no " + name);
    // A type without a count adds 0, so the loop goes on to its other checks. Counts of 3, 4 and 5
    // bring the total to 12.
    total += count ? *count : 0;
    // Kept for the enemies check after the loop. Without a Rival count it stays 0, and then no
    // EnemiesMaxCount above 0 passes.
    if (type == Enums::DailyChallengeBotType::Rival) rivals = count ? *count : 0;
    const int16_t* low = least.Find(type);
    const int16_t* high = most.Find(type);
    // A missing entry on either side and a lower bound above the upper one end in the same
    // finding; equal bounds pass. The pointers are tested first so that a missing entry is not
    // dereferenced.
    require(low && high && *low <= *high,
            "DailyChallengeBotsConfigGSI: the hourly points of " + name + " are not a range of MinAdding to MaxAdding");
    std::shared_ptr<Grids::DailyChallenge::DailyChallengeStartBotPointsGRSI> start;
    // Start points are keyed by bot type and time together, and only the row at SlackFinishTime is
    // looked up. Changing SlackFinishTime therefore calls for a row of each bot type at the new
    // value, even if the points stay the same.
    require(Grids::DailyChallenge::DailyChallengeBotStartPointsGSI::Instance()->TryGet({type, bots->SlackFinishTime()}, start) && start &&
                start->BotMinPoints() <= start->BotMaxPoints(),
            "DailyChallengeBotStartPointsGSI has no start points range of " + name + " at SlackFinishTime");

    std::shared_ptr<Grids::DailyChallenge::DailyChallengeBotRodLimitGRSI> limits;
    // One fitting rod is enough. A missing limits row leaves this false and so gives the same
    // finding as limits that fit no rod.
    bool rod = false;
    if (Grids::DailyChallenge::DailyChallengeBotRodLimitGSI::Instance()->TryGet(type, limits) && limits)
      for (const auto& [key, row] : Grids::RodGSI::Instance()->Values()) {
        const auto byRarity = limits->RodLimits();
        const int16_t* limit = byRarity.Find(row->Rarity());
        // The limit is the highest ItemId allowed for the rod's rarity: with a limit of 5, rod 5
        // of that rarity fits and rod 6 does not. A rarity without an entry allows none of its
        // rods.
        rod = rod || (limit && key.ItemId <= *limit);
      }
    require(rod, "DailyChallengeBotRodLimitGSI row " + name + " allows no rod of RodGSI");
  }

  const auto enemies = Grids::DailyChallenge::DailyChallengeEnemyInfoGSI::Value();
  // With 5 Rivals a range of 2 to 4 passes; with 3 Rivals it fails, because 4 is above 3.
  require(enemies->EnemiesMinCount() <= enemies->EnemiesMaxCount() && enemies->EnemiesMaxCount() <= rivals,
          "DailyChallengeEnemyInfoGSI: EnemiesMinCount to EnemiesMaxCount is not a range within the Rival bots");
  require(1 <= enemies->EnemyTimeMinDuelsCount() && enemies->EnemyTimeMinDuelsCount() <= enemies->EnemyTimeMaxDuelsCount(),
          "DailyChallengeEnemyInfoGSI: EnemyTimeMinDuelsCount to EnemyTimeMaxDuelsCount is not a range from 1");

  const auto rewards = Grids::DailyChallenge::DailyChallengeRewardGSI::Instance();
  // Needs the finished total. The places run one past the number of bots to make room for the
  // player: 12 bots ask for prizes of places 1 to 13.
  for (int place = 1; place <= total + 1; ++place) {
    std::shared_ptr<Grids::DailyChallenge::DailyChallengeRewardGRSI> reward;
    require(rewards->TryGet(static_cast<uint8_t>(place), reward) && reward && !reward->TierPrize().empty(),
            "DailyChallengeRewardGSI has no prize of place " + std::to_string(place));
  }
}

// The championships as the server creates them and the client runs them: a
// run of some length with target fishes of the fish table, bots of a
// leaderboard whose curves climb step by step in percent to their end at the
// whole time, a rod within each bot row's limits, and a reward for every
// place the player can take.
void RequireChampionships(Findings& found) {
  namespace Events = Grids::ChampionshipEvents;
  const auto require = [&](bool holds, const std::string& what) {
    if (!holds) found.push_back(what);
  };
  const auto events = Events::ChampionshipEventGSI::Instance();
  // Tested on its own because the loop over the events would find nothing to report in an empty
  // table.
  require(!events->Values().empty(), "ChampionshipEventGSI has no event");
  const auto boards = Events::ChampionshipEventLeaderboardGSI::Instance();
  for (const auto& [id, event] : events->Values()) {
    const std::string name = "ChampionshipEventGSI row " + std::to_string(id.Id);
    require(event->DurationInHours() > 0, name + ": DurationInHours is not above 0");
    require(event->DelayToStartInHours() >= 0, name + ": DelayToStartInHours is below 0");
    require(event->BotAmount() >= 1, name + ": BotAmount is 0");
    require(!event->FishIds().empty(), name + " has no target fish");
    for (const int16_t fish : event->FishIds()) {
      std::shared_ptr<Grids::FishGRSI> row;
      // FishIds holds bare ids while FishGSI is keyed by item type and id, so the type is added
      // for the lookup.
      require(Grids::FishGSI::Instance()->TryGet({Enums::ItemType::Fish, fish}, row) && row,
              name + ": target fish " + std::to_string(fish) + " is not in FishGSI");
    }
    const auto board = event->ChampionshipLeaderboardId();
    // The key of a bot row joins leaderboard and bot, so the leaderboard alone cannot be looked
    // up; the scan stops at the first row whose leaderboard part matches.
    require(std::any_of(boards->Values().begin(), boards->Values().end(), [&](const auto& entry) { return entry.first.LeaderboardId == board; }),
            name + ": leaderboard " + std::to_string(board.Id) + " has no bot row");
    // The player comes on top of the bots: a BotAmount of 9 asks for rewards of places 1 to 10.
    for (int place = 1; place <= event->BotAmount() + 1; ++place) {
      std::shared_ptr<Events::ChampionshipEventRewardGRSI> reward;
      require(Events::ChampionshipEventRewardGSI::Instance()->TryGet({id, static_cast<uint8_t>(place)}, reward) && reward &&
                  !reward->Rewards().empty(),
              "ChampionshipEventRewardGSI has no reward of event " + std::to_string(id.Id) + " place " + std::to_string(place));
    }
  }
  // Walks all leaderboard rows, including those of a leaderboard that no event names.
  for (const auto& [key, row] : boards->Values()) {
    const std::string name = "ChampionshipEventLeaderboardGSI row " + std::to_string(key.LeaderboardId.Id) + "," +
                             std::to_string(key.BotStorageId.Id);
    require(row->BotProportionRange().MinValue <= row->BotProportionRange().MaxValue, name + ": BotProportionRange is not a range");
    const auto values = row->BotStepsRangeInPercent();
    const auto times = row->BotStepsTimeRangeInPercent();
    require(!values.empty() && values.size() == times.size(), name + ": the steps' points and times do not pair");
    int32_t value = 0;
    int32_t time = 0;
    bool climbs = true;
    // Lists of different length are already reported above; the shorter length keeps the index
    // inside both while the paired steps are still checked.
    for (size_t i = 0; i < std::min(values.size(), times.size()); ++i) {
      // A step may begin where the one before ended, but not below it, in points and in time
      // alike. Points of 0 to 20 and then 20 to 50 climb; 0 to 20 and then 15 to 50 do not, as 15
      // is below the carried 20. Once false, climbs stays false, so a row gives one finding
      // however many steps break the rule.
      climbs = climbs && value <= values[i].MinValue && values[i].MinValue <= values[i].MaxValue && values[i].MaxValue <= 100 &&
               time <= times[i].MinValue && times[i].MinValue <= times[i].MaxValue && times[i].MaxValue <= 100;
      value = values[i].MaxValue;
      time = times[i].MaxValue;
    }
    require(climbs, name + ": the steps do not climb within 0 to 100 %");
    // Together with the upper limit of 100 in the loop, this pins both ends of the last step's
    // time to 100. Emptiness is tested first because back() needs an element.
    require(!times.empty() && times.back().MinValue == 100, name + ": the last step is not at the whole time");

    std::shared_ptr<Events::ChampionshipEventRodLimitGRSI> limits;
    bool rod = false;
    // Limits are looked up by the bot part of the key alone, so a bot on two leaderboards is
    // tested, and if need be reported, twice.
    if (Events::ChampionshipEventRodLimitGSI::Instance()->TryGet(key.BotStorageId, limits) && limits)
      for (const auto& [rodKey, rodRow] : Grids::RodGSI::Instance()->Values()) {
        const auto byRarity = limits->RodLimits();
        const int16_t* limit = byRarity.Find(rodRow->Rarity());
        rod = rod || (limit && rodKey.ItemId <= *limit);
      }
    require(rod, "ChampionshipEventRodLimitGSI row " + std::to_string(key.BotStorageId.Id) + " allows no rod of RodGSI");
  }
}

// The quest events as the server creates them and the client converts them:
// events 1 (the one forced on a new player) and 2, each with chapters 1 to n
// without a gap whose quests have a row with a goal and a quest-points
// reward, a point reward within the points the quests bring, and event 1
// opening with catch quests that the first rounds advance.
void RequireQuestEvents(Findings& found) {
  namespace Events = Grids::QuestEvents;
  using Condition = Enums::QuestConditionType;
  const auto require = [&](bool holds, const std::string& what) {
    if (!holds) found.push_back(what);
  };
  const auto events = Events::QuestEventGSI::Instance();
  // Looks only for the keys. The loop below examines the rows, and it covers the other events of
  // the table as well.
  for (const uint8_t id : {uint8_t{1}, uint8_t{2}}) require(events->ContainsInnerKey(id), "QuestEventGSI has no event " + std::to_string(id));
  const auto chapters = Events::QuestEventChapterGSI::Instance();
  const auto quests = Events::QuestGSI::Instance();
  for (const uint8_t id : events->Keys()) {
    const std::string name = "quest event " + std::to_string(id);
    std::shared_ptr<Events::QuestEventGRSI> event;
    require(events->TryGet(id, event) && event && event->DurationInHours() > 0, "QuestEventGSI row " + std::to_string(id) + ": DurationInHours is not above 0");
    int expected = 1;
    int32_t points = 0;
    bool catches = false;
    for (const auto& key : chapters->Keys()) {
      if (key.EventId != id) continue;
      // Compares with a running number, so the keys of an event must arrive in ascending chapter
      // order. Chapters 1, 2, 4, 5 give two findings: 4 meets an expected 3, and 5 meets an
      // expected 4.
      require(key.ChapterIndex == expected, name + ": chapter " + std::to_string(key.ChapterIndex) + " is not chapter " + std::to_string(expected));
      ++expected;
      std::shared_ptr<Events::QuestEventChapterGRSI> chapter;
      if (!chapters->TryGet(key, chapter) || !chapter) continue;
      require(!chapter->QuestIds().empty(), name + ": chapter " + std::to_string(key.ChapterIndex) + " has no quest");
      for (const int16_t questId : chapter->QuestIds()) {
        const std::string quest = "QuestGSI row " + std::to_string(questId);
        std::shared_ptr<Events::QuestGRSI> row;
        if (!quests->TryGet(questId, row) || !row) {
          found.push_back(name + ": " + quest + " is missing");
          continue;
        }
        require(row->QuestValueX() >= 1, quest + ": QuestValueX is below 1");
        int32_t reward = 0;
        // Only the QuestPoints currency counts, and several entries add up: 10 and 5 give 15.
        // Other rewards are passed over.
        for (const auto& item : row->Rewards())
          if (item.Type == Enums::ItemType::Currency && item.Id == static_cast<int16_t>(Enums::CurrencyItemType::QuestPoints)) reward += item.Value;
        require(reward > 0, quest + " has no quest-points reward");
        points += reward;
        // Either kind of catch quest will do, and one in chapter 1 is enough.
        catches = catches || (key.ChapterIndex == 1 && (row->QuestCondition() == Condition::CatchXFishInPVE ||
                                                         row->QuestCondition() == Condition::CatchXFishWithYId));
      }
    }
    // The number moves on with each chapter key of the event, so it is still 1 only when there was
    // none.
    require(expected > 1, name + " has no chapter");
    if (id == 1) require(catches, name + ": chapter 1 has no catch quest");
    // Has to follow the chapter loop, which completes the points. One reward within reach is
    // enough: with 60 points, rewards at 50 and 100 pass because of the first.
    bool reachable = false;
    for (const auto& [rewardId, reward] : Events::QuestEventRewardGSI::Instance()->Values())
      if (reward->EventId() == id) reachable = reachable || reward->QuestPointsRequired() <= points;
    require(reachable, name + " has no point reward its quests' points reach");
  }
}

}  // namespace

Findings CheckEvents() {
  Findings found;
  RequireDailyChallenge(found);
  RequireChampionships(found);
  RequireQuestEvents(found);
  return found;
}

}  // namespace BalanceTablesTests::ShippedChecks
