#pragma once
// The star track: a horizontally scrolling row of entry views taken from
// the pool and placed left to right by hand, with the bar under them. Entries
// are switched on and off in blocks of DeferBucketSize by whether any part
// of the block lies in the visible area; the entries' reward pictures share
// one throttle of LoadingSlots at a time.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"

namespace platform::async {
class AsyncSemaphore;
}
namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class ScrollRect;
}

namespace game::features::collections::star_progress {

class StarProgressBar;
class StarProgressStepView;
class StarProgressStepViewPool;

class StarProgressStepsView final : public platform::engine::Component {
 public:
  static constexpr int32_t DeferBucketSize = 8;
  static constexpr int32_t LoadingSlots = 8;
  using Dependencies = platform::di::Deps<StarProgressStepViewPool>;
  using Interfaces = platform::di::Contracts<>;

  StarProgressStepsView();
  // A copy has the template's parts, no entries and a throttle of its own.
  StarProgressStepsView(const StarProgressStepsView& other);
  ~StarProgressStepsView() override;

  // Set in the layout.
  std::shared_ptr<StarProgressBar> _progressBar;
  // Not read: the visible area is the scroll view's viewport.
  std::shared_ptr<platform::engine::RectTransform> _viewPort;
  std::shared_ptr<platform::ui::ScrollRect> _scrollRect;
  std::shared_ptr<platform::engine::RectTransform> _content;

  // In track order.
  std::vector<std::shared_ptr<StarProgressStepView>> StepViews;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<StarProgressStepViewPool> stepsPool) { _stepsPool = std::move(stepsPool); }

  const std::shared_ptr<platform::engine::RectTransform>& Content() const { return _content; }
  const std::shared_ptr<StarProgressBar>& ProgressBar() const { return _progressBar; }
  const std::shared_ptr<platform::async::AsyncSemaphore>& LoadingThrottle() const { return _loadingThrottle; }

  // Takes `stepsCount` entries from the pool, places them and hands their
  // milestones to the bar, then decides what is visible.
  void SetData(int32_t stepsCount);
  // Scrolls so that entry `step`'s left edge is at the visible area's left
  // edge; ArgumentOutOfRangeException for an index outside the track.
  void SetPos(int32_t step);
  // Recomputes which blocks are visible; the position is not read.
  void OnScrolled(platform::engine::Vector2 scrollPosition);
  void SetScrollEnabled(bool enabled);
  void SetProgressBar(int32_t lastReachedMilestoneIndex, float progress, int32_t starsTotal);
  void SetProgressBarAnimated(int32_t lastReachedMilestoneIndex, float progress, int32_t starsTotal);

 protected:
  void OnEnable() override;
  // The headless scroll view reports no moves: a change of the content's
  // position between frames is the scroll position changing.
  void LateUpdate() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Vector2 ScrollPosition() const;

  std::shared_ptr<StarProgressStepViewPool> _stepsPool;
  std::shared_ptr<platform::async::AsyncSemaphore> _loadingThrottle;
  std::optional<platform::engine::Vector2> _lastContentPosition;
};

}  // namespace game::features::collections::star_progress
