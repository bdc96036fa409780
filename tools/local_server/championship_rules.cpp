/*
 * Creates a timed championship with its rivals, follows the player's catches while it runs and
 * settles the final place. NewChampionship fills a record from the event tables and random draws;
 * AddCatchToChampionship and RankFinishedChampionship then work on the record held in the player's
 * state. Those two replace the held record with a changed copy instead of writing into it, since
 * other holders may share it. Ranking happens once per run, guarded by a flag in the state, and
 * has to come before StartupChampionships can list a finished run, because it writes the
 * achievement looked for there.
 */
#include "tools/local_server/championship_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "libs/foundation/numbers_extensions.h"
#include "shared_model/enums/fishing_configs.h"
#include "shared_model/shared_rules.h"
#include "shared_model/storage/event_tables_3.h"
#include "shared_model/storage/event_tables_4.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/table_lookups.h"
#include "tools/local_server/bot_profiles.h"
#include "tools/local_server/event_schedule.h"

namespace LocalServer {

namespace {

namespace Enums = Common::Base::Types::Enums;
namespace Grids = Common::Storage::GridStorageItems;
namespace Events = Grids::ChampionshipEvents;
using Orvendal::Common::CustomRandom;
using Quellbay::Utils::NumbersExtensions;

// The share of a catch at a whole lure percent that counts as a good one.
constexpr double kGoodCatchShare = 0.25;

// The two ends may stand in either order in the table, so they are sorted first. A range of 7 to 3
// draws from 3 to 7, and one with equal ends gives that value.
template <class T>
T DrawWithin(const Structs::MinMaxTuple<T>& range) {
  const int32_t low = std::min<int32_t>(range.MinValue, range.MaxValue);
  const int32_t high = std::max<int32_t>(range.MinValue, range.MaxValue);
  // The upper bound is taken as exclusive, so one is added to let the larger end be drawn. The sum
  // is made in 32 bits, where a narrower T at its maximum does not wrap.
  return static_cast<T>(CustomRandom::RandomRange(low, high + 1));
}

// Each of `amount` places goes to a row in proportion to its weight, the
// places left over by the whole shares to the largest remainders (the
// earlier row on a tie); rows without weight share equally.
std::vector<int32_t> Spread(int32_t amount, std::vector<int64_t> weights) {
  // For 10 places and weights 3, 3 and 1 the total is 7: the whole shares are 30/7 = 4, 4 and 10/7
  // = 1, with remainders 2, 2 and 3. That gives out 9 places, and the tenth goes to the third row,
  // so the counts are 4, 4 and 2.
  int64_t total = 0;
  for (const int64_t w : weights) total += w;
  if (total == 0) {
    std::fill(weights.begin(), weights.end(), 1);
    total = static_cast<int64_t>(weights.size());
  }
  std::vector<int32_t> counts(weights.size());
  // The total is still 0 here just when there are no rows at all. Leaving now avoids dividing by
  // it, and the modulo by an empty remainder list further down.
  if (total == 0) return counts;
  std::vector<std::pair<int64_t, size_t>> remainders;
  int32_t given = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    // The product is made in 64 bits because the weight is 64 bits wide; only the finished share
    // is narrowed.
    counts[i] = static_cast<int32_t>(amount * weights[i] / total);
    given += counts[i];
    remainders.emplace_back(amount * weights[i] % total, i);
  }
  // The sort must be stable: rows with equal remainders keep their table order, which is what
  // settles a tie.
  std::stable_sort(remainders.begin(), remainders.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; given < amount; ++i, ++given) ++counts[remainders[i % remainders.size()].second];
  return counts;
}

// A leaderboard row without a rod limit row gives an empty list, not a failure.
RodLimits RodLimitsOf(const Structs::ChampionshipBotStorageId& bot) {
  RodLimits limits;
  std::shared_ptr<Events::ChampionshipEventRodLimitGRSI> row;
  if (Events::ChampionshipEventRodLimitGSI::Instance()->TryGet(bot, row) && row)
    for (const auto& [rarity, limit] : row->RodLimits()) limits.emplace_back(rarity, limit);
  return limits;
}

// Values beyond 32 bits stop at the nearest limit instead of wrapping to the other sign.
int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t ChampionshipBotPointsGoal(const std::vector<int16_t>& fishIds) {
  const double base = Grids::FishingConfigsExt::Value(Enums::FishingConfigs::BasePoints);
  // The result is at least 1 on this path as on the one below, so the bots' percentages have
  // something to be a share of.
  if (fishIds.empty()) return Clamped(static_cast<int64_t>(std::max(1.0, base)));
  double goal = 0;
  for (const int16_t id : fishIds) {
    std::shared_ptr<Grids::FishGRSI> fish;
    // A fish missing from the table adds nothing to the goal, while a missing area or rarity row
    // counts as a factor of 1. If no fish is known, the sum stays 0 and the final maximum makes it
    // 1.
    if (!Grids::FishGSI::Instance()->TryGet({Enums::ItemType::Fish, id}, fish) || !fish) continue;
    std::shared_ptr<Grids::Location::LocationGRSI> area;
    const double areaCoef =
        Grids::Location::LocationGSI::Instance()->TryGet(fish->LocationId(), area) && area ? area->LocationCoef() : 1.0;
    std::shared_ptr<Grids::Coefs::RarityCoefsGRSI> rarity;
    const double rarityCoef = Grids::Coefs::RarityCoefsGSI::Instance()->TryGet(fish->Rarity(), rarity) && rarity ? rarity->PointsCoef() : 1.0;
    // With a base of 100, an area factor of 2 and a rarity factor of 1.5, a fish adds 100 * 2 *
    // 1.5 * 0.25 = 75.
    goal += base * areaCoef * rarityCoef * kGoodCatchShare;
  }
  return std::max(1, NumbersExtensions::RoundToInt(goal));
}

std::shared_ptr<Data::ChampionshipEventDataDTO> NewChampionship(uint8_t eventId, int32_t now, CustomRandom::Stream& source,
                                                                const EventSchedule& schedule) {
  std::shared_ptr<Events::ChampionshipEventGRSI> event;
  if (!Events::ChampionshipEventGSI::Instance()->TryGet(Structs::ChampionshipEventId(eventId), event) || !event) return nullptr;
  const std::optional<ChampionshipTimes> times = ChampionshipCreatedAt(eventId, now, schedule);
  if (!times) return nullptr;
  // The draws below name no stream themselves, so this object has to live until the function ends
  // for them to come from `source`. Both early returns stand before it. The order of draws matters
  // too: moving one changes what the same stream yields for all that follow.
  const CustomRandom::Stream::Use draws(source);

  auto championship = std::make_shared<Data::ChampionshipEventDataDTO>();
  championship->ChampionshipEventId = Structs::ChampionshipEventId(eventId);
  championship->StartTime = times->StartedAt;
  championship->FinishTime = times->FinishedAt;
  const std::vector<int16_t> fishIds = event->FishIds();
  championship->BotPointsGoal = ChampionshipBotPointsGoal(fishIds);
  championship->TargetFishes.emplace();
  for (const int16_t fish : fishIds) championship->TargetFishes->push_back({fish, 0});
  championship->Bots.emplace();

  std::vector<std::pair<Structs::ChampionshipLeaderboardIdBotId, std::shared_ptr<Events::ChampionshipEventLeaderboardGRSI>>> rows;
  for (const auto& [key, row] : Events::ChampionshipEventLeaderboardGSI::Instance()->Values())
    if (key.LeaderboardId == event->ChampionshipLeaderboardId() && row) rows.emplace_back(key, row);
  std::vector<int64_t> proportions;
  // The proportions of all rows are drawn before any bot is made, because Spread needs the whole
  // set to divide the places.
  for (const auto& [key, row] : rows) proportions.push_back(DrawWithin(row->BotProportionRange()));
  const std::vector<int32_t> counts = Spread(event->BotAmount(), proportions);

  BotNameDraw names;
  // Numbers start at 1 and run on from row to row, so they are not restarted for the next
  // leaderboard row.
  uint8_t number = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& [key, row] = rows[r];
    const RodLimits limits = RodLimitsOf(key.BotStorageId);
    const auto values = row->BotStepsRangeInPercent();
    // Within this loop `times` means the row's step time ranges and hides the event's own times,
    // which is why the start is read from the championship below.
    const auto times = row->BotStepsTimeRangeInPercent();
    for (int32_t i = 0; i < counts[r]; ++i) {
      Data::ChampionshipBotDTO bot;
      bot.BotNumber = ++number;
      bot.LeaderboardId = key.LeaderboardId;
      bot.BotStorageId = key.BotStorageId;
      bot.Name = names.Next();
      bot.AvatarId = DrawBotAvatar();
      bot.CountryId = DrawBotCountry();
      bot.RodId = DrawBotRod(limits);
      bot.BotStepPercentages.emplace();
      bot.BotStepTimePercentages.emplace();
      // Steps go in pairs of a value and a time, so the shorter list sets their number and both
      // curves of a bot end up equally long.
      for (size_t s = 0; s < std::min(values.size(), times.size()); ++s) {
        bot.BotStepPercentages->push_back(DrawWithin(values[s]));
        bot.BotStepTimePercentages->push_back(DrawWithin(times[s]));
      }
      bot.ChangedAt = championship->StartTime;
      championship->Bots->push_back(std::move(bot));
    }
  }
  return championship;
}

// With a goal of 75 and a last step of 85 percent the curve ends at 63.75, rounded to 64. A bot
// that reported 70 points keeps 70. A bot without steps simply keeps its reported points.
int32_t FinalBotPoints(const Data::ChampionshipBotDTO& bot, int32_t goal) {
  const size_t steps = std::min(bot.BotStepPercentages ? bot.BotStepPercentages->size() : 0,
                                bot.BotStepTimePercentages ? bot.BotStepTimePercentages->size() : 0);
  if (steps == 0) return bot.Points;
  // In single precision and halves to even, as the client moves its bots.
  const float share = static_cast<float>((*bot.BotStepPercentages)[steps - 1]) / 100.0f;
  const float product = share * static_cast<float>(goal);
  // Halves go to the even neighbour: 50 percent of a goal of 5 is 2.5 and gives 2, while 50
  // percent of 7 is 3.5 and gives 4.
  const double rounded = NumbersExtensions::RoundHalfToEven(static_cast<double>(product));
  // Converting a double outside the 32-bit range to an integer is undefined, so the range is
  // tested first. A value that does not fit becomes the lowest integer, and the maximum then
  // leaves the reported points standing.
  const bool fits = rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max();
  const int32_t last = fits ? static_cast<int32_t>(rounded) : std::numeric_limits<int32_t>::min();
  return std::max(bot.Points, last);
}

int32_t PlayerChampionshipPoints(const Data::ChampionshipEventDataDTO& championship) {
  // The sum is held in 64 bits and clamped at the end, so many high scores cannot wrap. A missing
  // target list gives 0.
  int64_t sum = 0;
  for (const Data::ChampionshipTargetFishDTO& fish : championship.TargetFishes.value_or(std::vector<Data::ChampionshipTargetFishDTO>{}))
    sum += fish.UserMaxFishPoints;
  return Clamped(sum);
}

std::shared_ptr<Data::ChampionshipAchievementDTO> RankFinishedChampionship(PlayerState& state, int32_t now, bool& changed) {
  changed = false;
  const std::shared_ptr<Data::ChampionshipEventDataDTO> finished = state.Championship;
  if (!finished || state.ChampionshipRanked || now < finished->FinishTime) return nullptr;
  changed = true;
  // The flag is set before the place and its reward are known. A run that earns no reward
  // therefore counts as ranked too, and is reported through `changed` although null is returned.
  state.ChampionshipRanked = true;

  const int32_t points = PlayerChampionshipPoints(*finished);
  const Common::Logic::Helpers::LeaderboardHelper::ChampionshipScoreComparer comparer;
  // The place is one more than the number of bots the comparer puts ahead of the player: three
  // ahead means place 4. Equal points are left to the comparer, which also gets the bot's number
  // and the user's id.
  int64_t place = 1;
  for (const Data::ChampionshipBotDTO& bot : finished->Bots.value_or(std::vector<Data::ChampionshipBotDTO>{}))
    if (comparer.Compare({bot.BotNumber, FinalBotPoints(bot, finished->BotPointsGoal)}, {state.UserId, points}) < 0) ++place;
  // The reward key stores the place in 8 bits. Without this test place 256 would turn into 0 and
  // be looked up as another place.
  if (place > std::numeric_limits<uint8_t>::max()) return nullptr;

  const Structs::ChampionshipIdPlace key{finished->ChampionshipEventId, static_cast<uint8_t>(place)};
  std::shared_ptr<Events::ChampionshipEventRewardGRSI> reward;
  if (!Events::ChampionshipEventRewardGSI::Instance()->TryGet(key, reward) || !reward) return nullptr;
  auto achievement = std::make_shared<Data::ChampionshipAchievementDTO>();
  achievement->ChampionshipIdPlace = key;
  achievement->UserLeaderboardPoints = points;
  auto ranked = std::make_shared<Data::ChampionshipEventDataDTO>(*finished);
  ranked->Achievement = achievement;
  state.Championship = std::move(ranked);
  return achievement;
}

void AddCatchToChampionship(PlayerState& state, int16_t fishId, double points, int32_t now,
                            Common::Protocol::Data::ChangePropertiesDTO& delta) {
  const std::shared_ptr<Data::ChampionshipEventDataDTO>& running = state.Championship;
  // The start second belongs to the run and the finish second does not, so a catch stops counting
  // at the very second from which ranking is allowed.
  if (!running || now < running->StartTime || now >= running->FinishTime || !running->TargetFishes) return;
  const auto& targets = *running->TargetFishes;
  if (std::none_of(targets.begin(), targets.end(), [&](const auto& t) { return t.TargetFishId == fishId; })) return;
  // Points that are not finite, or are negative, count as 0 and so cannot lower or spoil a best
  // score.
  const int32_t caught = std::isfinite(points) ? std::max(0, NumbersExtensions::RoundToInt(points)) : 0;
  auto changed = std::make_shared<Data::ChampionshipEventDataDTO>(*running);
  for (Data::ChampionshipTargetFishDTO& target : *changed->TargetFishes) {
    if (target.TargetFishId != fishId) continue;
    // The target goes into the delta even when the catch was no improvement: with a best of 120
    // and a catch of 90, the client is sent 120.
    target.UserMaxFishPoints = std::max(target.UserMaxFishPoints, caught);
    if (!delta.ChampionshipTargetFishesChanged) delta.ChampionshipTargetFishesChanged.emplace();
    delta.ChampionshipTargetFishesChanged->push_back(target);
    break;
  }
  state.Championship = std::move(changed);
}

std::vector<Data::ChampionshipEventDataDTO> StartupChampionships(const PlayerState& state, int32_t now) {
  const std::shared_ptr<Data::ChampionshipEventDataDTO>& championship = state.Championship;
  // Once the finish time has come, the achievement alone decides whether the run is still listed.
  if (!championship || (now >= championship->FinishTime && !championship->Achievement)) return {};
  return {*championship};
}

}  // namespace LocalServer
