/*
 * Declares the daily challenge records and the chain that carries them. The follower reacts to
 * game state, calls the model, and the model forwards to the data class, which builds a record and
 * invokes its event; the listener sits at the other end behind the interface. Records are plain
 * values with no link back to their source. The follower alone keeps state between events, namely
 * the mirrored location and the last score, and its handlers rely on that state being updated in
 * step with duels and claims.
 */
#pragma once
// The daily challenge's analytics records: each opening of its screen, the
// points each duel gained, each challenge that ended with the player in it,
// and each reward claimed. They are built and announced; no analytics event
// is defined for them, so the listener sends nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/di_container.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::player_state {
// Declared without their headers, as this header names these types only in pointers, references
// and template arguments. Code that calls them needs the full definitions.
class IUserInventoryReader;
struct DailyChallengeReward;
}  // namespace game::player_state
namespace game::features::daily_challenge {
class DailyChallenge;
class IDailyChallengeAnalyticsRewardData;
class IDailyChallengeData;
class IDailyChallengePlayerStats;
class IDailyChallengeRewardData;
class IDailyChallengeRewardModelEvents;
}  // namespace game::features::daily_challenge
namespace game::features::duels {
class DuelManager;
}
namespace game::services::analytics {
class AnalyticsService;
}
namespace game::ui {
class DailyChallengeViewEntryData;
}

namespace game::analytics::records {

struct DailyChallengeOpenEventData {
  // The location current when the screen was opened; 0 if none had been mirrored by then.
  int32_t LocationId = 0;
};

struct DailyChallengeProgressEventData {
  // -1 when the player has no entry in the challenge, as this record is announced for a duel in
  // either case.
  int32_t Place = 0;
  int32_t ChallengeNum = 0;
  // The start date as a number, in the form ChallengeIdOf gives, so progress and end records of
  // one challenge carry the same id.
  int64_t ChallengeId = 0;
  // The points the duel gained; negative when it lost some.
  int32_t Score = 0;
};

// Made only when the player has an entry in the finished challenge, so Place comes from that entry
// and the -1 for a missing one does not occur here.
struct DailyChallengeEndEventData {
  int32_t Place = 0;
  int32_t ChallengeNum = 0;
  int64_t ChallengeId = 0;
};

// Brings together several sources: the place from the claimed reward, the reward counts and chest
// name from the reward data, the number from the challenge data. ChallengeId is taken from the
// start date kept with the reward.
struct DailyChallengeRewardClaimEventData {
  int32_t RewardNum = 0;
  int32_t TotalRewardNum = 0;
  std::string ChestName;
  int32_t Place = 0;
  int32_t ChallengeNum = 0;
  int64_t ChallengeId = 0;
};

// What a subscriber needs and no more: the events are reachable, the methods that build records
// are not. The references point into the implementing object, so they are valid only as long as it
// lives.
class IDailyChallengeEventsData {
 public:
  virtual ~IDailyChallengeEventsData() = default;
  virtual platform::Event<const DailyChallengeRewardClaimEventData&>& OnDailyChallengeRewardClaimEventTriggered() = 0;
  virtual platform::Event<const DailyChallengeEndEventData&>& OnDailyChallengeEndEventTriggered() = 0;
  virtual platform::Event<const DailyChallengeProgressEventData&>& OnDailyChallengeProgressEventTriggered() = 0;
  virtual platform::Event<const DailyChallengeOpenEventData&>& OnDailyChallengeOpenEventTrigger() = 0;
};

// Owns the four events and stores no records; what has been announced lives on only in copies made
// by handlers or callers.
class DailyChallengeEventsData final : public IDailyChallengeEventsData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IDailyChallengeEventsData>;

  platform::Event<const DailyChallengeRewardClaimEventData&>& OnDailyChallengeRewardClaimEventTriggered() override {
    return _rewardClaim;
  }
  platform::Event<const DailyChallengeEndEventData&>& OnDailyChallengeEndEventTriggered() override { return _end; }
  platform::Event<const DailyChallengeProgressEventData&>& OnDailyChallengeProgressEventTriggered() override {
    return _progress;
  }
  platform::Event<const DailyChallengeOpenEventData&>& OnDailyChallengeOpenEventTrigger() override { return _open; }

  // Each Add method builds its record from plain values, announces it before returning, and hands
  // back a copy. Handlers therefore run on the caller's stack, and a slow one delays the caller.
  DailyChallengeOpenEventData AddDailyChallengeOpenEventData(int32_t locationId);
  DailyChallengeProgressEventData AddDailyChallengeProgressEventData(int32_t place, int32_t challengeNum, int64_t challengeId,
                                                                     int32_t score);
  DailyChallengeEndEventData AddDailyChallengeEndEventData(int32_t place, int32_t challengeNum, int64_t challengeId);
  // Takes the chest name by value so that it can be moved into the record; the remaining arguments
  // are numbers matched by position.
  DailyChallengeRewardClaimEventData AddDailyChallengeRewardClaimEventData(int32_t rewardNum, int32_t totalRewardNum,
                                                                           std::string chestName, int32_t place,
                                                                           int32_t challengeNum, int64_t challengeId);

 private:
  platform::Event<const DailyChallengeRewardClaimEventData&> _rewardClaim;
  platform::Event<const DailyChallengeEndEventData&> _end;
  platform::Event<const DailyChallengeProgressEventData&> _progress;
  platform::Event<const DailyChallengeOpenEventData&> _open;
};

// A thin layer between the follower and the data class: it adds no checks and no state, and
// returns what the data class returns.
class DailyChallengeEventsModel final {
 public:
  using Dependencies = platform::di::Deps<DailyChallengeEventsData>;
  // The pointer must be non-null, since the forwarding methods use it without a check.
  explicit DailyChallengeEventsModel(std::shared_ptr<DailyChallengeEventsData> data) : _data(std::move(data)) {}

  DailyChallengeOpenEventData AddDailyChallengeOpenEventData(int32_t locationId) {
    return _data->AddDailyChallengeOpenEventData(locationId);
  }
  DailyChallengeProgressEventData AddDailyChallengeProgressEventData(int32_t place, int32_t challengeNum, int64_t challengeId,
                                                                     int32_t score) {
    return _data->AddDailyChallengeProgressEventData(place, challengeNum, challengeId, score);
  }
  DailyChallengeEndEventData AddDailyChallengeEndEventData(int32_t place, int32_t challengeNum, int64_t challengeId) {
    return _data->AddDailyChallengeEndEventData(place, challengeNum, challengeId);
  }
  DailyChallengeRewardClaimEventData AddDailyChallengeRewardClaimEventData(int32_t rewardNum, int32_t totalRewardNum,
                                                                           std::string chestName, int32_t place,
                                                                           int32_t challengeNum, int64_t challengeId) {
    // The second move of the name on its way to the record, so the string is passed along and not
    // copied at this step.
    return _data->AddDailyChallengeRewardClaimEventData(rewardNum, totalRewardNum, std::move(chestName), place, challengeNum,
                                                        challengeId);
  }

 private:
  const std::shared_ptr<DailyChallengeEventsData> _data;
};

// Follows the challenge. The points a duel gained are the player's score
// after it minus the score before it: the score when the current challenge
// was first seen with no earlier score kept, then the score after each duel;
// a claimed reward forgets it. A player with no entry counts as -1.
class DailyChallengeEvents final : public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<DailyChallengeEventsModel, player_state::IUserInventoryReader,
                         features::daily_challenge::IDailyChallengeData, features::daily_challenge::IDailyChallengePlayerStats,
                         features::daily_challenge::IDailyChallengeRewardData,
                         features::daily_challenge::IDailyChallengeAnalyticsRewardData,
                         features::daily_challenge::IDailyChallengeRewardModelEvents, ui::DailyChallengeViewEntryData,
                         features::duels::DuelManager>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  // Subscribes to all sources before returning. The inventory is used to get the location value
  // and is not kept as a member; the other dependencies are.
  DailyChallengeEvents(std::shared_ptr<DailyChallengeEventsModel> model,
                       std::shared_ptr<player_state::IUserInventoryReader> inventory,
                       std::shared_ptr<features::daily_challenge::IDailyChallengeData> challengeData,
                       std::shared_ptr<features::daily_challenge::IDailyChallengePlayerStats> playerStats,
                       std::shared_ptr<features::daily_challenge::IDailyChallengeRewardData> rewardData,
                       std::shared_ptr<features::daily_challenge::IDailyChallengeAnalyticsRewardData> analyticsRewardData,
                       std::shared_ptr<features::daily_challenge::IDailyChallengeRewardModelEvents> rewardModelEvents,
                       std::shared_ptr<ui::DailyChallengeViewEntryData> viewEntryData,
                       std::shared_ptr<features::duels::DuelManager> duelManager);
  ~DailyChallengeEvents() override;
  // The handlers capture the address of this object, so a copy would leave them pointing at the
  // original and give the copy's own score no updates.
  DailyChallengeEvents(const DailyChallengeEvents&) = delete;
  DailyChallengeEvents& operator=(const DailyChallengeEvents&) = delete;

  // Stops all handlers and lets go of the location value. Nothing subscribes again, so a disposed
  // follower stays silent.
  void Dispose() override;

  // year * 10000 + month * 100 + day.
  static int64_t ChallengeIdOf(const platform::DateTime& date);

 private:
  // The -1 defaults tell a player without an entry from one with a real score of 0. The check for
  // a kept score relies on this, as it treats any negative number as none.
  struct PlaceAndScore {
    int32_t Place = -1;
    int32_t Score = -1;
  };
  // Looks the player up in the given challenge, so the caller decides which challenge counts; a
  // missing entry becomes the -1 pair and not an error.
  PlaceAndScore PlayerStatsIn(const features::daily_challenge::DailyChallenge& challenge) const;
  // Announces the gain since the last kept score, then keeps the new one; calling it twice without
  // a score change yields a gain of 0 the second time.
  void OnDuelResult();
  // Announces the claim and then drops the kept score, so that the next challenge update can set a
  // fresh one.
  void OnRewardClaimed(const player_state::DailyChallengeReward& reward);

  const std::shared_ptr<DailyChallengeEventsModel> _model;
  const std::shared_ptr<features::daily_challenge::IDailyChallengeData> _challengeData;
  const std::shared_ptr<features::daily_challenge::IDailyChallengePlayerStats> _playerStats;
  const std::shared_ptr<features::daily_challenge::IDailyChallengeRewardData> _rewardData;
  const std::shared_ptr<features::daily_challenge::IDailyChallengeAnalyticsRewardData> _analyticsRewardData;
  const std::shared_ptr<features::daily_challenge::IDailyChallengeRewardModelEvents> _rewardModelEvents;
  const std::shared_ptr<ui::DailyChallengeViewEntryData> _viewEntryData;
  const std::shared_ptr<features::duels::DuelManager> _duelManager;
  // Last location reported by the inventory, held here so that an opening needs no lookup; 0 until
  // the first value arrives.
  platform::reactive::ReactiveProperty<int32_t> _currentLocation{0};
  // Held only to extend the lifetime of the location value, hence the erased type: a shared_ptr to
  // const void still destroys the object properly, as it keeps the original deleter.
  std::shared_ptr<const void> _locationView;
  // The score the next duel is measured against; negative means none is kept. It is set by the
  // first challenge update, replaced after duels and reset by a claim.
  int32_t _prevPlayerScore = -1;
  // The last member, so it is destroyed before the pointers above it and the subscriptions end
  // while their sources are still held.
  platform::CompositeDisposable _subscriptions;
};

// Hears the records and sends nothing: no analytics event is defined for them.
class DailyChallengeEventsListener final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<services::analytics::AnalyticsService, IDailyChallengeEventsData>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  // Depends on the interface and not on the model, so it can hear records but has no part in
  // making them.
  DailyChallengeEventsListener(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                               std::shared_ptr<IDailyChallengeEventsData> data);
  ~DailyChallengeEventsListener() override;
  DailyChallengeEventsListener(const DailyChallengeEventsListener&) = delete;
  DailyChallengeEventsListener& operator=(const DailyChallengeEventsListener&) = delete;
  // Removes the four handlers; the destructor calls it as well, so an owner may leave it out.
  void Dispose() override;

 private:
  const std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
  const std::shared_ptr<IDailyChallengeEventsData> _data;
  platform::CompositeDisposable _subscriptions;
};

// Data, listener, model and follower belong in the same container, as each of the last three takes
// one of the others, directly or by interface, from it.
class DailyChallengeEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::analytics::records
