/*
 * Declares the trackers and the property types they publish through. Callers get a const reference
 * to a property that its tracker owns, so the reference must not outlive the tracker. Dispose ends
 * the property but keeps the object, which leaves the accessors something to refer to afterwards.
 */
#pragma once
// A running duel, the challenge screen asked for, and the challenge over,
// each as a value that passes on every write, repeats included.
#include <memory>

#include "game/features/daily_challenge/trackers/daily_challenge_tracker_faces.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class DuelStateModel;
}
namespace game::ui {
class DailyChallengeViewEntryData;
}

namespace game::features::daily_challenge {

class DailyChallenge;
class IDailyChallengeData;
class IDailyChallengeScheduler;

// Equality for a property that passes on every value it is given.
struct EveryValue {
  // A property that asks whether the old and new value are equal always hears no, so true written
  // after true goes out as a second event.
  template <class T>
  bool operator()(const T&, const T&) const {
    return false;
  }
};

template <class T>
using SequentialProperty = platform::reactive::ReactiveProperty<T, EveryValue>;
template <class T>
using SequentialView = platform::reactive::ReadOnlyReactiveProperty<T, EveryValue>;

class DuelTracker final : public IDuelTracker, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<player_state::DuelStateModel>;
  using Interfaces = platform::di::Contracts<IDuelTracker, platform::IDisposable>;

  explicit DuelTracker(std::shared_ptr<player_state::DuelStateModel> duelStateModel);
  ~DuelTracker() override;

  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuel() const override { return *_isInDuel; }
  void Dispose() override;

 private:
  // Must stay declared above the view: members are initialised in declaration order, and the
  // view's initialiser reads this one.
  const std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::unique_ptr<SequentialView<bool>> _isInDuel;
};

class ScreenTracker final : public IScreenTracker, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<ui::DailyChallengeViewEntryData>;
  using Interfaces = platform::di::Contracts<IScreenTracker, platform::IDisposable>;

  explicit ScreenTracker(std::shared_ptr<ui::DailyChallengeViewEntryData> viewEntry);
  ~ScreenTracker() override;

  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsScreenRequested() const override { return *_isScreenRequested; }
  void Dispose() override;

 private:
  // Declared first for the same reason, as the view selects from this entry's state.
  const std::shared_ptr<ui::DailyChallengeViewEntryData> _viewEntry;
  std::unique_ptr<SequentialView<bool>> _isScreenRequested;
};

// Over once the finish time is reached or no rush duel is left; only a new
// challenge sets it back.
class DailyChallengeCompletedTracker final : public IDailyChallengeCompletedTracker, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IDailyChallengeScheduler, IDailyChallengeData>;
  using Interfaces = platform::di::Contracts<IDailyChallengeCompletedTracker, platform::IDisposable>;

  DailyChallengeCompletedTracker(std::shared_ptr<IDailyChallengeScheduler> scheduler, std::shared_ptr<IDailyChallengeData> data);
  ~DailyChallengeCompletedTracker() override;

  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsCompleted() const override { return _isCompleted; }
  void Dispose() override;

 private:
  void OnDailyChallengeChanged(const DailyChallenge& challenge);
  void OnFinishCheck();
  void SetCompletedState(bool isCompleted);

  // Kept because the finish check reads the current challenge from it; the scheduler is used in
  // the constructor alone and is not stored.
  const std::shared_ptr<IDailyChallengeData> _data;
  // Starts as not over. A changed challenge whose id is 0 or below leaves the value as it was.
  SequentialProperty<bool> _isCompleted{false};
  // Holds both callbacks. They capture this, so they have to be disposed before the tracker goes.
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::features::daily_challenge
