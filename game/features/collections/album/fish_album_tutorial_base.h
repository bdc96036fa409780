#pragma once
// What the album's two tutorials share. When the album opens while a
// tutorial's condition holds, its run turns the input lock on, dims the
// screen and, a frame later when the album is laid out, lifts the rewards
// button above the dimming, points an arrow at it from the left and lets
// input through only over it; it waits for the button's press (the album
// opens the star progress screen on that press first), then takes the
// dimming, arrow and hole down and leaves the input lock on for the star
// progress screen's tutorials. The presenter's disposal ends a waiting run
// with everything it put up removed, the lock off and its state released.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/system/disposable.h"

namespace game::ui {
class ArrowsUiHighlightController;
class FishAlbumViewEntryData;
struct FishAlbumViewEntryState;
class InputLockController;
class ShadowsUiHighlightController;
}  // namespace game::ui
namespace game::features::collections {
class FishCollectionsTutorialData;
}

namespace game::features::collections::album {

class FishAlbumView;

class FishAlbumTutorialBase : public platform::IDisposable {
 public:
  ~FishAlbumTutorialBase() override;
  FishAlbumTutorialBase(const FishAlbumTutorialBase&) = delete;
  FishAlbumTutorialBase& operator=(const FishAlbumTutorialBase&) = delete;

  // A waiting run ends as cancelled; then the entry state is no longer heard.
  void Dispose() override;
  // A run has started and not ended.
  bool IsRunning() const { return _running; }

 protected:
  FishAlbumTutorialBase(std::shared_ptr<FishAlbumView> fishAlbumView, std::shared_ptr<ui::FishAlbumViewEntryData> fishAlbumViewEntryData,
                        std::shared_ptr<FishCollectionsTutorialData> tutorialData,
                        std::shared_ptr<ui::ShadowsUiHighlightController> shadowsUiHighlightController,
                        std::shared_ptr<ui::InputLockController> inputLockController,
                        std::shared_ptr<ui::ArrowsUiHighlightController> arrowsUiHighlight);
  // Called by the derived constructor: the current state arrives at once.
  void SubscribeToEntryState();

  virtual const char* TutorialName() const = 0;
  virtual bool ConditionHolds() const = 0;
  // Whether a run ended in any way may start again at a later opening.
  virtual bool RunsAgain() const = 0;
  virtual platform::async::Task<> ShowRewardsButtonStepAsync(platform::async::CancellationToken token) = 0;
  // A run that did not see the press takes down what it put up.
  virtual void RemoveUnfinishedRun();

  platform::async::Task<> ShowRewardsButtonHighlightAsync(platform::async::CancellationToken token);
  void HideRewardsButtonHighlight();
  // True once the rewards button is pressed.
  platform::async::Task<bool> WaitForRewardsButtonClickedAsync(platform::async::CancellationToken token);

  std::shared_ptr<FishAlbumView> _fishAlbumView;
  std::shared_ptr<ui::FishAlbumViewEntryData> _fishAlbumViewEntryData;
  std::shared_ptr<FishCollectionsTutorialData> _tutorialData;
  std::shared_ptr<ui::ShadowsUiHighlightController> _shadowsUiHighlightController;
  std::shared_ptr<ui::InputLockController> _inputLockController;
  std::shared_ptr<ui::ArrowsUiHighlightController> _arrowsUiHighlight;
  // The first-reward run also holds the lock's state.
  bool _locksInputState = false;
  // 0 when no run has claimed it.
  std::atomic<int32_t> _tutorialPresented{0};

 private:
  platform::async::Task<> FishAlbumViewEntryStateChangeHandler(ui::FishAlbumViewEntryState state);

  std::vector<platform::DisposablePtr> _subscriptions;
  std::unique_ptr<platform::async::CancellationTokenSource> _cancellationTokenSource;
  bool _running = false;
  // Something of the highlight is up and the press has not been seen.
  bool _highlightUp = false;
  bool _lockStateHeld = false;
};

}  // namespace game::features::collections::album
