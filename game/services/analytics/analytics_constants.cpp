/*
 * Maps enumeration values to the texts that analytics events carry. Each table accessor hands out
 * a const reference to its own function-local static map, so callers share one instance that no
 * call changes. A table lists its values by hand, so a new enumerator compiles without an entry
 * and a lookup finds nothing for it. Duel type names go through a switch instead, which has a
 * fallback for unlisted values.
 */
#include "game/services/analytics/analytics_constants.h"

#include "libs/serializer/enum_decl.h"

namespace game::services::analytics {

using player_state::BoosterTypeEnum;
using player_state::ChestSource;
using player_state::DuelStartSource;

const std::map<ChestSource, std::string>& AnalyticsConstants::AM_CHEST_SOURCE() {
  // Initialisation of a local static is thread-safe in C++, and the map lives until the program
  // ends, so callers may keep the reference.
  static const std::map<ChestSource, std::string> table{
      {ChestSource::None, "none"},
      {ChestSource::ShopChest, "shop_chest"},
      {ChestSource::AcumalativeChest, "acumalative_chest"},
      {ChestSource::DuelChest, "duel_chest"},
      {ChestSource::FreeChest, "free_chest"},
      {ChestSource::QuestEventsRewardChest, "quest_events_reward_chest"},
      {ChestSource::DailyChallengeChest, "daily_challenge_chest"},
      {ChestSource::CollectionsChests, "collections chests"},
  };
  return table;
}

const std::map<BoosterTypeEnum, std::string>& AnalyticsConstants::AM_BOOSTER_TYPE() {
  static const std::map<BoosterTypeEnum, std::string> table{
      {BoosterTypeEnum::Weight, "wb"}, {BoosterTypeEnum::Chance, "cb"}, {BoosterTypeEnum::Speed, "sb"},
      {BoosterTypeEnum::Sonar, "snb"}, {BoosterTypeEnum::Luck, "lc"},
  };
  return table;
}

const std::map<DuelStartSource, std::string>& AnalyticsConstants::AM_DUEL_START_TYPE() {
  static const std::map<DuelStartSource, std::string> table{
      {DuelStartSource::MainScreen, "main_screen"},   {DuelStartSource::Popup, "popup"},
      {DuelStartSource::Leagues, "leagues"},          {DuelStartSource::DuelChests, "duel_chests"},
      {DuelStartSource::DailyChallenge, "daily_challenge"}, {DuelStartSource::QuestEvent, "quest_event"},
      {DuelStartSource::Unfinished, "unfinished"},
  };
  return table;
}

const std::map<RodParameterType, std::string>& AnalyticsConstants::AM_ROD_PARAMETER_TYPE() {
  static const std::map<RodParameterType, std::string> table{
      {RodParameterType::Power, "p"},
      {RodParameterType::Speed, "s"},
      {RodParameterType::BoosterBonus, "bp"},
      {RodParameterType::Combo, "mc"},
  };
  return table;
}

std::string DuelTypeExtensions::GetName(::Common::Base::Types::Enums::DuelType type) {
  using ::Common::Base::Types::Enums::DuelType;
  // With no default label, compilers can warn when a new DuelType has no case here. Such a value
  // leaves the switch and reaches the fallback below, so the function still returns a text.
  switch (type) {
    case DuelType::None:
      return "None";
    case DuelType::Simple:
      return "Simple";
    case DuelType::Master:
      return "Classic";
  }
  return Orvendal::EnumToString(type);
}

}  // namespace game::services::analytics
