#pragma once
// The player's quest event on the server: its quests as the tables lay them
// out, whether it runs, and the one place where operations advance the
// quests' conditions, marking each quest once when it reaches its goal.
#include <cstdint>
#include <optional>
#include <vector>

#include "shared_model/enums/quest_type_enum.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/structs/quest_keys.h"
#include "tools/local_server/player_records.h"

namespace LocalServer {

// One quest of an event: its place in the event and its row.
struct EventQuest {
  uint8_t ChapterIndex = 0;
  uint8_t QuestIndex = 0;
  int16_t QuestId = 0;
};

// The event's quests, chapter by chapter in the chapter table's key order,
// each chapter's in its list's order from index 0.
std::vector<EventQuest> QuestsOfEvent(uint8_t eventId);

// Whether the player's event is past its finish, or ended by its quests
// when its row says so.
bool QuestEventEnded(const PlayerState& state, int32_t now);

// What an operation did towards the quests of one condition: `Amount` added
// to every quest of `Condition` whose Y the step meets (Y is the quest row's
// second value: an id, a threshold or unused, as the condition reads it).
struct QuestStep {
  enum class YRule { Any, Equals, AtMost };
  Common::Base::Types::Enums::QuestConditionType Condition{};
  int32_t Amount = 1;
  YRule Rule = YRule::Any;
  // Equals: Y must be this; AtMost: Y must not exceed it.
  int32_t Value = 0;
  // The run the quest counts is broken: its progress goes back to 0 unless
  // it already reached its goal.
  bool Restart = false;
  // The quest counts a level: its progress rises to Amount, never falls.
  bool Reach = false;
};

// The steps of currencies earned and spent: the amount of each currency
// towards the quests of that currency (Y).
std::vector<QuestStep> CurrencySteps(const std::vector<Structs::ItemValue>& earned, const std::vector<Structs::ItemValue>& spent);

// The steps of the boosters a throw spent: each one used, of its id (Y).
std::vector<QuestStep> BoosterSteps(const std::vector<int16_t>& used);

// Advances the running event's quests by the steps, each at most to its
// goal; the changed entries go to the delta's changed progresses, and a quest
// reaching its goal adds its completion marker once. Nothing while no event
// runs at `now`.
void AdvanceQuests(PlayerState& state, int32_t now, const std::vector<QuestStep>& steps,
                   Common::Protocol::Data::ChangePropertiesDTO& delta);

// Sets the running event's quest at `index` to its goal, marking it as a
// step reaching it does; false when the event has no such quest.
bool CompleteQuest(PlayerState& state, const Common::Base::Types::Structs::ChapterIndexQuestIndex& index,
                   Common::Protocol::Data::ChangePropertiesDTO& delta);

// The point rewards of the event that a total rising from `before` to
// `after` reaches, each once.
std::vector<int16_t> PointRewardsReached(uint8_t eventId, int32_t before, int32_t after);

}  // namespace LocalServer
