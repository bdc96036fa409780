/*
 * Makes changed copies of the championship records and writes the records out as text. Each With
 * method copies the whole record, replaces one field and returns the copy, which stays cheap for
 * the collections because only their pointers are copied. The ToString methods nest, a
 * championship printing its info and player score, and put a fixed type name in place of a
 * collection's elements.
 */
#include "game/features/championship/championship_records.h"

#include "platform/system/format.h"

namespace game::features::championship {

std::string ToString(ChampionshipStatus status) {
  switch (status) {
    case ChampionshipStatus::Pending: return "Pending";
    case ChampionshipStatus::InProgress: return "InProgress";
    case ChampionshipStatus::Completed: return "Completed";
    case ChampionshipStatus::Empty: return "Empty";
  }
  // Reached by a number outside the four names: a status cast from 7 gives "7". With no default
  // case, compilers can warn when a new status is not handled.
  return std::to_string(static_cast<int32_t>(status));
}

std::string ChampionshipFishStats::ToString() const {
  return "ChampionshipFishStats { FishId = " + std::to_string(FishId) + ", Points = " + std::to_string(Points) + " }";
}

ChampionshipScore ChampionshipScore::WithScore(int32_t score) const {
  // The other fields carry over: an entry for bot 3 with 40 points, given 55, returns bot 3 with
  // 55 and itself stays at 40.
  ChampionshipScore copy = *this;
  copy.Score = score;
  return copy;
}

ChampionshipScore ChampionshipScore::WithUserInfo(UserInfoBlock userInfo) const {
  ChampionshipScore copy = *this;
  copy.UserInfo = std::move(userInfo);
  return copy;
}

std::string ChampionshipScore::ToString() const {
  return "ChampionshipScore { PlayerId = " + std::to_string(PlayerId) + ", UserInfo = " + UserInfo.ToString() +
         ", Score = " + std::to_string(Score) + ", IsPlayerScore = " + (IsPlayerScore ? "True" : "False") + " }";
}

ChampionshipInfo ChampionshipInfo::WithFinishedAt(platform::DateTime finishedAt) const {
  ChampionshipInfo copy = *this;
  copy.FinishedAt = finishedAt;
  return copy;
}

std::string ChampionshipInfo::ToString() const {
  // Doubled braces print as single ones, and {0} to {4} take the arguments in order.
  return platform::FormatText("ChampionshipInfo {{ EventName = {0}, StartedAt = {1}, FinishedAt = {2}, FishesId = {3}, Prizes = {4} }}",
                              EventName, StartedAt, FinishedAt, "Int16[]", "ItemValue[]");
}

// Inside this struct the plain name ChampionshipInfo means the field, so the parameter's type
// needs its namespace.
Championship Championship::WithInfo(championship::ChampionshipInfo info) const {
  Championship copy = *this;
  copy.ChampionshipInfo = std::move(info);
  return copy;
}

Championship Championship::WithScores(BotScoresPtr scores) const {
  Championship copy = *this;
  // The map is replaced as a whole. To change one bot, copy the map, edit the copy and pass it in,
  // since the shared one is const.
  copy.Scores = std::move(scores);
  return copy;
}

Championship Championship::WithPlayerScore(ChampionshipScore playerScore) const {
  Championship copy = *this;
  copy.PlayerScore = std::move(playerScore);
  return copy;
}

Championship Championship::WithPlayerFishStats(FishStatsList fishStats) const {
  Championship copy = *this;
  // PlayerScore is not recalculated from the new points; a matching total has to be set with
  // WithPlayerScore.
  copy.PlayerFishStats = std::move(fishStats);
  return copy;
}

std::string Championship::ToString() const {
  return "Championship { EventId = " + std::to_string(EventId) + ", UniqueIdentifier = " + std::to_string(UniqueIdentifier) +
         ", ChampionshipInfo = " + ChampionshipInfo.ToString() + ", Scores = BotScores, PlayerScore = " + PlayerScore.ToString() +
         ", PlayerFishStats = ChampionshipFishStats[] }";
}

std::string ChampionshipResult::ToString() const {
  std::string reward;
  // Without a reward the string stays empty and nothing follows "Reward = " but the closing brace.
  if (Reward)
    reward = "ItemValue { Type = " + ::Common::Base::Types::Enums::ToString(Reward->Type) + ", Id = " + std::to_string(Reward->Id) +
             ", Value = " + std::to_string(Reward->Value) + " }";
  return "ChampionshipResult { EventId = " + std::to_string(EventId) + ", EventName = " + EventName +
         ", Place = " + std::to_string(Place) + ", Score = " + std::to_string(Score) + ", Reward = " + reward + " }";
}

}  // namespace game::features::championship
