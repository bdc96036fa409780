#pragma once
// The championship on the server's side, shared by its operations, the
// catches and the start-up: a new championship with its bots, the ranking of
// a finished one, the catches of its target fishes, and what the start-up
// reply lists of it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "libs/foundation/custom_random.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/data/championship_quest_records.h"
#include "tools/local_server/event_schedule.h"
#include "tools/local_server/player_records.h"

namespace LocalServer {

// A run of the event created at `now`, its bots drawn from `source`: its
// times from the event schedule, its target fishes at 0 points, the bots'
// points goal, and the event row's count of bots spread over its
// leaderboard's rows by their drawn proportions, each with a name, avatar,
// country and a rod within its row's limits, and a curve drawn within its
// row's ranges; every bot at 0 points from the start. Null for an event
// without a row.
std::shared_ptr<Data::ChampionshipEventDataDTO> NewChampionship(uint8_t eventId, int32_t now,
                                                                Orvendal::Common::CustomRandom::Stream& source,
                                                                const EventSchedule& schedule);

// What a few good catches of the target fishes make: for each, a quarter of
// the points of its rarity in its area at a whole lure percent; the base
// points when there are no target fishes.
int32_t ChampionshipBotPointsGoal(const std::vector<int16_t>& fishIds);

// Where a bot stands at the end: the higher of its reported points and its
// curve's last step, rounded as the client rounds it.
int32_t FinalBotPoints(const Data::ChampionshipBotDTO& bot, int32_t goal);

// The player's points: the sum of the best points per target fish.
int32_t PlayerChampionshipPoints(const Data::ChampionshipEventDataDTO& championship);

// Ranks the player's finished, not yet ranked championship against its bots
// at the end; a place with a reward row gets the achievement, kept in the
// championship until claimed. Gives the achievement added; `changed` tells
// whether anything was ranked.
std::shared_ptr<Data::ChampionshipAchievementDTO> RankFinishedChampionship(PlayerState& state, int32_t now, bool& changed);

// A catch of a target fish while the championship runs keeps the player's
// best points for it and adds them to the delta.
void AddCatchToChampionship(PlayerState& state, int16_t fishId, double points, int32_t now,
                            Common::Protocol::Data::ChangePropertiesDTO& delta);

// The start-up reply's championships: the player's one while it has not
// finished or while its achievement waits, carrying it; none otherwise.
std::vector<Data::ChampionshipEventDataDTO> StartupChampionships(const PlayerState& state, int32_t now);

}  // namespace LocalServer
