#pragma once
// The star progress screen: the track of star steps with its bar, the red
// dot of a first-catch reward waiting in the album, and the two buttons back
// to the album. It draws what the presenter composed: each entry's data, the
// scroll to the lowest waiting reward, and the bar, which fills from the
// last viewed stars to the current ones once per data application.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/collections/star_progress/star_progress_view_data.h"
#include "game/ui/view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Button;
class Canvas;
}  // namespace platform::ui

namespace game::features::collections::star_progress {

class StarProgressStepView;
class StarProgressStepsView;

class StarProgressView final : public ui::BaseViewController {
 public:
  StarProgressView() = default;
  // A copy keeps the layout's parts, no listeners and no track.
  StarProgressView(const StarProgressView& other);
  ~StarProgressView() override;

  // Set in the layout. The canvas's sorting order is what the resources
  // bar, the lure card and the boosters strip are raised above.
  std::shared_ptr<platform::ui::Canvas> _canvas;
  std::shared_ptr<StarProgressStepsView> _stepsView;
  std::shared_ptr<platform::ui::Button> _exitButton;
  std::shared_ptr<platform::ui::Button> _fishAlbumButton;
  std::shared_ptr<platform::engine::GameObject> _redDot;

  // Both buttons raise it.
  platform::Event<> OnExitButton;
  // The bar has started to fill up to the current stars.
  platform::Event<> OnProgressAnimationShown;
  // A step's claim button was pressed, with the entry's index.
  platform::Event<int32_t> OnStepButtonClaimedClick;

  // Builds the track once; later calls change nothing.
  void Setup(int32_t stepCount);
  // Draws `data` at once after a yield; the entries' pictures load on their
  // own and their failures are only logged and reported. `token` cancels
  // those loads.
  platform::async::Task<> UpdateVisualsAsync(StarProgressViewData data, platform::async::CancellationToken token);
  // Fills the bar from the last viewed stars to the current ones when the
  // last application asked for it; once per application.
  void TryAnimateProgressBar();
  void SetStepClaimed(int32_t stepId);
  // The entry's reward picture, or its centre; null for an index outside
  // the track.
  std::shared_ptr<platform::engine::RectTransform> GetStepRewardIcon(int32_t stepId) const;
  // A copy, in track order.
  std::vector<std::shared_ptr<StarProgressStepView>> GetSteps() const;
  // The entry two places before `step` comes to the left edge.
  void FocusStep(const std::shared_ptr<StarProgressStepView>& step);
  void SetScrollEnabled(bool isEnabled);
  // Logs and reports every failure of the entries' loads but cancellations.
  static platform::async::Task<> TrackResults(std::vector<platform::async::Task<>> loadingTasks);

  int32_t CanvasSortingOrder() const;
  std::shared_ptr<platform::engine::RectTransform> StepsContainer() const;
  const StarProgressViewData& Data() const { return _data; }
  bool IsSet() const { return _isSet; }
  bool ProgressBarAnimationNeeded() const { return _progressBarAnimaitonNeeded; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void TriggerShown() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // Where the bar stands for a star step and count: the last reached
  // milestone and the share of the way to the next one.
  struct BarPoint {
    int32_t LastReached = 0;
    float Progress = 0;
  };
  static platform::async::Task<> UpdateVisualsAsync(std::shared_ptr<StarProgressView> self, StarProgressViewData data,
                                                    platform::async::CancellationToken token);
  BarPoint BarAt(int32_t starStep, int32_t starCount) const;
  int32_t LastEntry() const;
  void ScrollToFocus();
  void DrawBar();
  void OnClaimedButton(int32_t stepId);
  void OnExitButtonPressed() { OnExitButton(); }

  bool _isSet = false;
  bool _progressBarAnimaitonNeeded = false;
  bool _scrollEnabled = true;
  StarProgressViewData _data;
  std::vector<platform::DisposablePtr> _stepClicks;
  platform::DisposablePtr _exitClick;
  platform::DisposablePtr _albumClick;
};

}  // namespace game::features::collections::star_progress
