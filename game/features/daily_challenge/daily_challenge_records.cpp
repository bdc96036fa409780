/*
 * Implements the copy-on-write changes, the comparison and the log text of the challenge records.
 * A change copies the challenge, which is cheap because copies share one score map, and clones
 * that map only to store a different entry or a new public face. Equality compares the map's
 * address, so whether a method keeps or clones the map decides whether its result equals the
 * source.
 */
#include "game/features/daily_challenge/daily_challenge_records.h"

#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "platform/system/format.h"

namespace game::features::daily_challenge {

using Orvendal::Logger::Log;

namespace {

// An absent value prints as nothing, which keeps it apart from a stored 0 in the log.
std::string Text(const std::optional<int32_t>& value) { return value ? std::to_string(*value) : std::string(); }

std::string Text(const std::optional<RodInformation>& rod) {
  if (!rod) return {};
  return "RodInformation { RodId = " + std::to_string(rod->RodId) + ", Name = " + rod->Name + ", IconPath = " + rod->IconPath +
         ", Rarity = " + ToString(rod->Rarity) + " }";
}

}  // namespace

std::string UserInfoBlock::ToString() const {
  return "UserInfoBlock { Name = " + Name + ", Avatar = " + std::to_string(Avatar) + ", Flag = " + std::to_string(Flag) +
         ", RodInformation = " + Text(RodInformation) + " }";
}

std::string PlayerScore::ToString() const {
  return "PlayerScore { PlayerId = " + std::to_string(PlayerId) + ", UserInfo = " + UserInfo.ToString() +
         ", Score = " + std::to_string(Score) + ", Progress = " + Text(Progress) + " }";
}

// One map serves all challenges without scores. As maps are compared by address, two default-built
// challenges are equal only because they share it.
std::shared_ptr<const PlayerScores> DailyChallenge::EmptyScores() {
  static const auto empty = std::make_shared<const PlayerScores>();
  return empty;
}

const DailyChallenge& DailyChallenge::Empty() {
  static const DailyChallenge empty{};
  return empty;
}

DailyChallenge DailyChallenge::SetScore(const PlayerScore& score, bool update) const {
  DailyChallenge copy = *this;
  const auto found = Scores->find(score.PlayerId);
  // If player 7 already has an identical entry with score 120, the map is kept; a score of 130, or
  // any other changed field, clones it, since holders of older copies still read the old map.
  if (found == Scores->end() || !(found->second == score)) {
    auto scores = std::make_shared<PlayerScores>(*Scores);
    (*scores)[score.PlayerId] = score;
    copy.Scores = std::move(scores);
  }
  // The stamp is set even when the entry did not change, so the result can differ from the source
  // in this field alone.
  if (update) copy.LastUpdatedAt = Orvendal::Common::CustomDate::DateTimeFromSeconds(Orvendal::Common::CustomDate::Now());
  return copy;
}

DailyChallenge DailyChallenge::SetUserInfo(int64_t playerId, const UserInfoBlock& userInfo) const {
  const auto found = Scores->find(playerId);
  if (found == Scores->end()) {
    Log::Warn("Cannot update user info because the player with playerId {0} could not be found", playerId);
    return *this;
  }
  PlayerScore entry = found->second;
  entry.UserInfo = userInfo;
  // Unlike SetScore, this clones the map even if the new face equals the old one, so the result
  // never compares equal to the source once the player is found.
  auto scores = std::make_shared<PlayerScores>(*Scores);
  (*scores)[playerId] = std::move(entry);
  DailyChallenge copy = *this;
  copy.Scores = std::move(scores);
  return copy;
}

// Scores compares pointers, so separately built maps with the same entries count as different. The
// operator is written by hand: a new field must be added here or its changes go unnoticed.
bool DailyChallenge::operator==(const DailyChallenge& other) const {
  return ChallengeId == other.ChallengeId && StartedAt == other.StartedAt && LastUpdatedAt == other.LastUpdatedAt &&
         FinishedAt == other.FinishedAt && Scores == other.Scores && RushCount == other.RushCount &&
         RushDuelsStreak == other.RushDuelsStreak && RushStartTime == other.RushStartTime;
}

std::string DailyChallenge::ToString() const {
  std::string text = platform::FormatText("Daily Challenge: {0}: {1} \n{2}: {3} ", "ChallengeId", ChallengeId, "StartedAt", StartedAt);
  text += "LastUpdatedAt: " + (LastUpdatedAt ? platform::FormatText("{0}", *LastUpdatedAt) : std::string("-")) + " ";
  text += platform::FormatText("{0}: {1} \n{2}: {3} {4}: {5} {6}: {7} \nPlayerScores: ", "FinishedAt", FinishedAt, "RushStartTime",
                               RushStartTime, "RushCount", RushCount, "RushDuelsStreak", RushDuelsStreak);
  // Lines come out in player id order, the map's own order, not by rank.
  for (const auto& [id, score] : *Scores) text += "\r\n\t " + score.ToString();
  return text;
}

}  // namespace game::features::daily_challenge
