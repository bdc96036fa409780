#pragma once
// The three live events as the headless player follows them: a line for
// each change a player would see (a start, a place, the rush, a finished or
// claimed quest, a claimed reward, an end), the end-of-event claim popup
// answered with its claim-all, and a quest screen that opened unasked (a
// lesson's press) closed again. With --events it also visits the
// championship and daily challenge screens once per run, claims the quest
// screen's open quests and track rewards while the quest button signals
// them, and tells the player when it is done waiting (LiveEventsPolicy).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "apps/client/headless_player.h"
#include "apps/client/live_events_policy.h"

namespace game::features::quest_events {
class IQuestEventData;
}

namespace client {

class LiveEventsWatch {
 public:
  LiveEventsWatch(HeadlessPlayer& player, bool followEvents, double timeoutSeconds);
  ~LiveEventsWatch();

  // Once per frame: the lines and the every-run answers.
  void Update(double nowSeconds);
  // Once per frame while no round is open and the tutorial is not acting:
  // true while a visit to an event's screen is under way (the cast waits).
  bool Visit();
  AfterRounds AfterLastRound(double nowSeconds) { return policy_.AfterLastRound(nowSeconds); }
  std::string Summary() const { return policy_.Summary(); }

 private:
  struct Objects;
  // A screen opened from the hub, closed once it shows.
  struct ScreenVisit {
    std::optional<int64_t> visitedRun;
    bool pressed = false;
    double pressedAt = 0;
  };
  struct QuestSeen {
    int status = -1;
  };

  static Objects Read();
  void Championship(const Objects& o, double nowSeconds);
  void Daily(const Objects& o, double nowSeconds);
  void Quest(const Objects& o, double nowSeconds);
  void AnswerQuestPopups(const Objects& o);
  bool VisitScreen(ScreenVisit& visit, std::optional<int64_t> run, bool shown, const std::function<bool()>& open,
                   const std::function<bool()>& close, double nowSeconds);
  bool ClaimOnQuestScreen(const Objects& o, double nowSeconds);
  // The open quests of the opened chapters and the reached track rewards,
  // as text; empty when there is nothing to claim.
  static std::string Claimable(const game::features::quest_events::IQuestEventData& event);

  HeadlessPlayer& player_;
  const bool follow_;
  LiveEventsPolicy policy_;

  // What the lines were last printed for.
  std::optional<int64_t> championshipRun_;
  bool championshipStarted_ = false;
  std::optional<int32_t> championshipPlace_;
  std::optional<std::string> championshipResult_;

  std::optional<int64_t> dailyRun_;
  const void* dailyScores_ = nullptr;
  std::optional<int32_t> dailyPlace_;
  bool dailyRush_ = false;
  std::optional<int64_t> dailyEnded_;
  // The reward flag as last seen, and whether it printed the end already.
  bool dailyRewardWaited_ = false;
  bool dailyEndedByReward_ = false;

  std::optional<int64_t> questRun_;
  bool questStarted_ = false;
  bool questEnded_ = false;
  std::map<int32_t, int> questStatuses_;
  std::map<int16_t, int> rewardStatuses_;

  ScreenVisit championshipVisit_;
  ScreenVisit dailyVisit_;
  // The quest screen: opened by the player (claims under way) or not.
  bool questScreenAsked_ = false;
  double questAskedAt_ = 0;
  // The claim pressed last and when: one press until the screen moves on.
  std::optional<std::string> questClaimPressed_;
  double questClaimPressedAt_ = 0;
  // What was left to claim when the screen was last closed, and when.
  std::string questVisitedFor_;
  double questClosedAt_ = -1000;
  // The claim-all popup's showing whose button was pressed.
  bool claimAllPressed_ = false;
};

}  // namespace client
