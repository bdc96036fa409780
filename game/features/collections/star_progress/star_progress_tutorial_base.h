#pragma once
// What the two star progress tutorials share. When the screen opens while a
// tutorial is ready and its target entry's reward waits, the run dims the
// screen, scrolls the track so the entry is third in view, holds the track
// still, lifts the entry above the dimming, points an arrow at it and lets
// input through only over it; it waits for that entry's claim button (the
// same press claims the reward through the screen), then removes all of it
// and records the tutorial as passed. A hide of the screen or the
// presenter's disposal ends a waiting run with everything removed and
// nothing recorded, so it is offered again at the next opening. A ready
// tutorial whose target cannot be pressed starts no run and releases the
// input lock the album left on for it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::services::collection_rewards {
class ICollectionRewardsData;
class ICollectionRewardsModel;
}  // namespace game::services::collection_rewards
namespace game::ui {
class ArrowsUiHighlightController;
class InputLockController;
class ShadowsUiHighlightController;
class StarProgressViewEntryData;
struct StarProgressViewEntryState;
}  // namespace game::ui

namespace game::features::collections {
class FishCollectionsTutorialData;
class FishCollectionsTutorialModel;
}  // namespace game::features::collections

namespace game::features::collections::star_progress {

class StarProgressView;

class StarProgressTutorialBase : public platform::IDisposable {
 public:
  // The rewards data and model tell whether the target entry's reward waits
  // on the track.
  using Dependencies =
      platform::di::Deps<StarProgressView, ui::StarProgressViewEntryData, FishCollectionsTutorialData,
                         FishCollectionsTutorialModel, ui::ShadowsUiHighlightController, ui::InputLockController,
                         ui::ArrowsUiHighlightController, services::collection_rewards::ICollectionRewardsData,
                         services::collection_rewards::ICollectionRewardsModel>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  ~StarProgressTutorialBase() override;
  StarProgressTutorialBase(const StarProgressTutorialBase&) = delete;
  StarProgressTutorialBase& operator=(const StarProgressTutorialBase&) = delete;

  // Runs on its own; the notifier does not wait.
  platform::async::Task<> StarsProgressViewEntryStateChangeHandler(ui::StarProgressViewEntryState state);
  bool IsRunning() const { return _tutorialPresented.load() == 1; }
  // Ends a waiting run as a hide of the screen does.
  void Dispose() override;

 protected:
  StarProgressTutorialBase(std::shared_ptr<StarProgressView> starProgressView,
                           std::shared_ptr<ui::StarProgressViewEntryData> viewEntryData,
                           std::shared_ptr<FishCollectionsTutorialData> tutorialData,
                           std::shared_ptr<FishCollectionsTutorialModel> tutorialModel,
                           std::shared_ptr<ui::ShadowsUiHighlightController> shadowsUiHighlightController,
                           std::shared_ptr<ui::InputLockController> inputLockController,
                           std::shared_ptr<ui::ArrowsUiHighlightController> arrowsUiHighlight,
                           std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
                           std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel);
  // Called by the derived constructor: the current state arrives at once
  // and the handler asks the derived tutorial.
  void SubscribeToEntryState();

  virtual const char* TutorialName() const = 0;
  virtual bool ConditionHolds() const = 0;
  virtual int32_t TargetStep() const = 0;
  virtual platform::async::Task<> RunAsync(int32_t stepIdx, platform::async::CancellationToken token) = 0;
  // Step 5 of the run: everything the highlight put up goes.
  virtual void RemoveHighlight() = 0;
  // Switches off the input lock the album left on for this screen.
  virtual void ReleaseInputLock() = 0;

  // Lock, dimming, scroll, lift, arrow and hole over the target entry;
  // `lockState` also holds the lock's state so no one else switches it.
  platform::async::Task<> ShowHighlightAsync(int32_t stepIdx, platform::async::CancellationToken token, bool lockState);
  // True once the target entry's claim button is pressed; presses of other
  // entries are ignored.
  platform::async::Task<bool> WaitForClaimClickedAsync(int32_t stepIdx, platform::async::CancellationToken token);
  void RemoveHighlightParts(bool releaseStateLock);

  std::shared_ptr<StarProgressView> _starProgressView;
  std::shared_ptr<ui::StarProgressViewEntryData> _viewEntryData;
  std::shared_ptr<FishCollectionsTutorialData> _tutorialData;
  std::shared_ptr<FishCollectionsTutorialModel> _tutorialModel;
  std::shared_ptr<ui::ShadowsUiHighlightController> _shadowsUiHighlightController;
  std::shared_ptr<ui::InputLockController> _inputLockController;
  std::shared_ptr<ui::ArrowsUiHighlightController> _arrowsUiHighlight;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsData> _collectionRewardsData;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> _collectionRewardsModel;

 private:
  bool IsTargetAvailable(int32_t stepIdx) const;
  void CancelRun();

  std::vector<platform::DisposablePtr> _subscriptions;
  // 1 while a run is in progress.
  std::atomic<int32_t> _tutorialPresented{0};
  std::unique_ptr<platform::async::CancellationTokenSource> _cancellationTokenSource;
  // Something of the highlight is up and has not been removed.
  bool _highlightShown = false;
};

}  // namespace game::features::collections::star_progress
