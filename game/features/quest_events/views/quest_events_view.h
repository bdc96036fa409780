#pragma once
// The root of the quest events screen: the background, the points that fly
// from a finished quest to the points track, the chapter badge that flies
// from the track to its tab, and the close animation. The chapters and the
// progress views sit on the same object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/features/quest_events/data/quest_event_records.h"
#include "game/ui/view_controllers.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace platform::ui {
class Animator;
class Button;
}  // namespace platform::ui
namespace game::services::dynamic_assets {
class DirectMaterialProvider;
}
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::ui {
class VisualItemMover;
}  // namespace game::ui
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::features::quest_events {

class AsyncImage;
class QuestEventsChaptersView;
class QuestEventsFlyingChapterButtonView;
class QuestEventsProgressView;

class QuestEventsView final : public ui::BaseViewController {
 public:
  static constexpr const char* _screenCloseKey = "ScreenClose";
  // The two flyers have no injection of their own: they get the routines
  // and the haptics from here.
  using Dependencies = platform::di::Deps<services::dynamic_assets::DirectMaterialProvider, Quellbay::Utils::CoroutineManager,
                                          services::app_services::IVibrationSystem>;
  using Interfaces = platform::di::Contracts<>;
  using Callback = std::function<void()>;

  QuestEventsView() = default;
  // A copy keeps the layout's parts and values, no listeners.
  QuestEventsView(const QuestEventsView& other);

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<AsyncImage> _backgroundImage;
  std::shared_ptr<ui::VisualItemMover> _pointsMover;
  std::shared_ptr<ui::VisualItemMover> _chapterMover;
  std::shared_ptr<QuestEventsFlyingChapterButtonView> _flyingChapterButton;
  std::shared_ptr<platform::ui::Animator> _animator;
  float _hideAnimationDuration = 0.3f;
  float _delayBeforeFlyingChapter = 0.3f;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::DirectMaterialProvider> directMaterialProvider,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                 std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem);

  platform::Event<>& OnCloseButtonPressed() { return _onCloseButtonPressed; }
  // The components of the same object, looked up on each access.
  std::shared_ptr<QuestEventsChaptersView> ChaptersView() const;
  std::shared_ptr<QuestEventsProgressView> ProgressView() const;

  // The last call wins when loads overlap.
  platform::async::Task<> SetBackgroundAsync(std::string matId);
  // Ends once the flyer has released its icons; onComplete runs as the last
  // one lands. The tip stays highlighted until ProgressBarAnimationFinished.
  platform::async::Task<> FlyPoints(ChapterIndexQuestIndex index, Callback onComplete);
  // Ends once the badge has been released; onComplete runs as it lands.
  platform::async::Task<> FlyChapter(uint8_t chapterIndex, Callback onComplete);
  void OnPointFinished();
  void ProgressBarAnimationStarted();
  void ProgressBarAnimationFinished();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void StartHideAnimation(bool skipAnimation) override;

 private:
  static platform::async::Task<> FlyPointsAsync(std::shared_ptr<QuestEventsView> self, ChapterIndexQuestIndex index,
                                                Callback onComplete);
  static platform::async::Task<> FlyChapterAsync(std::shared_ptr<QuestEventsView> self, uint8_t chapterIndex, Callback onComplete);
  static platform::async::Task<> HideAsync(std::shared_ptr<QuestEventsView> self);
  void CloseButtonClicked() { _onCloseButtonPressed(); }

  std::shared_ptr<services::dynamic_assets::DirectMaterialProvider> _directMaterialProvider;
  platform::Event<> _onCloseButtonPressed;
  platform::DisposablePtr _closeClick;
};

}  // namespace game::features::quest_events
