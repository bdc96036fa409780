/*
 * Keeps the challenge state in reactive properties that readers can subscribe to. Consumers see
 * read-only views through the reader interface, while the writer interface adds setters that
 * replace a value whole. Each value is set by its own call, so a subscriber to one may run while
 * another still holds its earlier value. Two tutorial flags live beside them on the concrete
 * class, outside both interfaces.
 */
#pragma once
// The published state of the daily challenge: the current challenge, how
// many challenges the player has taken part in, and the last one that ended
// in this run. Only the daily challenge system writes it.
#include <cstdint>
#include <optional>

#include "game/features/daily_challenge/daily_challenge_records.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::daily_challenge {

class IDailyChallengeData {
 public:
  virtual ~IDailyChallengeData() = default;
  // The accessor has the same name as the record, so inside these classes the record type has to
  // be written with its namespace.
  virtual const platform::reactive::IReadOnlyReactiveProperty<daily_challenge::DailyChallenge>& DailyChallenge() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& DailyChallengeNumber() const = 0;
  // Empty until a challenge has ended in this run, so readers must check it before use.
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::optional<daily_challenge::FinishedDailyChallenge>>&
  FinishedDailyChallenge() const = 0;
};

// Extends the reader, so a writer can take the current challenge, derive a changed copy from it
// and publish that through one reference.
class IDailyChallengeDataWriter : public IDailyChallengeData {
 public:
  // Taken by value, so a caller can move in the copy that SetScore or SetUserInfo returned.
  virtual void SetDailyChallenge(daily_challenge::DailyChallenge challenge) = 0;
  virtual void SetDailyChallengeNumber(int32_t number) = 0;
  virtual void SetFinishedDailyChallenge(daily_challenge::FinishedDailyChallenge finished) = 0;
};

class DailyChallengeData final : public IDailyChallengeDataWriter {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IDailyChallengeData, IDailyChallengeDataWriter>;

  const platform::reactive::IReadOnlyReactiveProperty<daily_challenge::DailyChallenge>& DailyChallenge() const override {
    return _dailyChallenge;
  }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& DailyChallengeNumber() const override { return _number; }
  const platform::reactive::IReadOnlyReactiveProperty<std::optional<daily_challenge::FinishedDailyChallenge>>&
  FinishedDailyChallenge() const override {
    return _finished;
  }
  void SetDailyChallenge(daily_challenge::DailyChallenge challenge) override { _dailyChallenge.SetValue(std::move(challenge)); }
  void SetDailyChallengeNumber(int32_t number) override { _number.SetValue(number); }
  void SetFinishedDailyChallenge(daily_challenge::FinishedDailyChallenge finished) override {
    _finished.SetValue(std::move(finished));
  }

  // Code that needs the tutorial flags must depend on DailyChallengeData itself, as neither
  // interface offers them.
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsReadyTutorialFirstPlace() const { return _firstPlaceReady; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsReadyTutorialRushVictory() const { return _rushVictoryReady; }
  void SetTutorialFirstPlaceReady(bool ready) { _firstPlaceReady.SetValue(ready); }
  void SetTutorialRushVictoryReady(bool ready) { _rushVictoryReady.SetValue(ready); }

 private:
  // Starts as the empty challenge with id 0, not as an absent value, so subscribers tell "not
  // loaded" by the id.
  platform::reactive::ReactiveProperty<daily_challenge::DailyChallenge> _dailyChallenge{daily_challenge::DailyChallenge::Empty()};
  platform::reactive::ReactiveProperty<int32_t> _number{0};
  platform::reactive::ReactiveProperty<std::optional<daily_challenge::FinishedDailyChallenge>> _finished{std::nullopt};
  platform::reactive::ReactiveProperty<bool> _firstPlaceReady{false};
  platform::reactive::ReactiveProperty<bool> _rushVictoryReady{false};
};

}  // namespace game::features::daily_challenge
