/*
 * Serves the quest events root view as a popup and lets its events drive the presenters.
 * InstallBindings makes a sub-container that injects the view and holds the reward and quest view
 * factories, then binds the root view, its two child views and three presenters in the scene's
 * container. QuestEventsScreenLifecycle depends on the root view and all three presenters, so
 * making it brings them into being. From then on the view's shown and hiding-started events reach
 * the presenters, until Dispose drops both subscriptions.
 */
#include "game/features/quest_events/presenters/quest_events_view_installer.h"

#include <memory>
#include <utility>

#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/presenters/quest_events_chapter_presenter.h"
#include "game/features/quest_events/presenters/quest_events_presenter.h"
#include "game/features/quest_events/presenters/quest_events_progress_presenter.h"
#include "game/features/quest_events/quest_events_page.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "game/features/quest_events/views/quest_events_progress_view.h"
#include "game/features/quest_events/views/quest_events_quest_view.h"
#include "game/features/quest_events/views/quest_events_reward_view.h"
#include "game/features/quest_events/views/quest_events_view.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/installer_fields.h"

namespace game::features::quest_events {

namespace {

// Ties the presenters to the root view's shown and hiding-started events for
// the container's lifetime. Each step runs on its own: one that fails does
// not keep the next from running, and its failure reaches the error sink.
class QuestEventsScreenLifecycle final : public platform::IDisposable {
 public:
  QuestEventsScreenLifecycle(std::shared_ptr<QuestEventsView> view, std::shared_ptr<QuestEventsChapterPresenter> chapters,
                             std::shared_ptr<QuestEventsProgressPresenter> progress, std::shared_ptr<QuestEventsPresenter> screen)
      : _view(std::move(view)), _chapters(std::move(chapters)), _progress(std::move(progress)), _screen(std::move(screen)) {
    // The handler captures a bare `this`, so the view holds no owning reference back and no
    // ownership cycle forms. In return, the subscription has to end before this object dies.
    _shown = _view->OnShow().Add([this] {
      _chapters->OnOpen().Forget();
      _progress->OnOpen().Forget();
      _screen->OnOpen().Forget();
    });
    _hidingStarted = _view->OnStartHide().Add([this] {
      _chapters->OnCloseStarted().Forget();
      _progress->OnCloseStarted().Forget();
      _screen->OnCloseStarted();
    });
  }
  // Covers an owner that did not call Dispose. After an explicit Dispose it runs again on the same
  // handles, as they are not cleared.
  ~QuestEventsScreenLifecycle() override { Dispose(); }
  // A copy would share both subscription handles, and destroying it would cut off the original.
  QuestEventsScreenLifecycle(const QuestEventsScreenLifecycle&) = delete;
  QuestEventsScreenLifecycle& operator=(const QuestEventsScreenLifecycle&) = delete;

  void Dispose() override {
    if (_shown) _shown->Dispose();
    if (_hidingStarted) _hidingStarted->Dispose();
  }

 private:
  std::shared_ptr<QuestEventsView> _view;
  std::shared_ptr<QuestEventsChapterPresenter> _chapters;
  std::shared_ptr<QuestEventsProgressPresenter> _progress;
  std::shared_ptr<QuestEventsPresenter> _screen;
  platform::DisposablePtr _shown;
  platform::DisposablePtr _hidingStarted;
};

// Resolves from the container that is making the object, which spares the bindings below a
// captured container.
template <class T>
std::shared_ptr<T> R(platform::di::InjectContext& context) {
  return context.Container->Resolve<T>();
}

}  // namespace

void QuestEventsViewInstaller::InstallBindings() {
  auto& container = Container();
  // Checked before anything is bound, so a missing view stops the install with the container
  // untouched.
  const auto view = Quellbay::Utils::Filled(_questEventsView, "QuestEventsViewInstaller", "_questEventsView");
  const auto subContainer = container.CreateSubContainer();
  // The track's reward views and the list's quest items are copied from
  // their templates and injected by the container that injects the screen.
  BindQuestEventsRewardViewFactory(*subContainer);
  BindQuestEventsQuestViewFactory(*subContainer);
  // The view is injected when the provider calls this function, by the container passed as `from`,
  // and not during the install.
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<QuestEventsView>(
      container, subContainer, [view](platform::di::DiContainer& from) { return Quellbay::Utils::Injected(from, view); },
      ui::QuellbayPopups::QuestEvents);
  // The presenters' views are the popup's one instance, injected once by the
  // sub-container; held weakly, as the sub-container holds its parent.
  const std::weak_ptr<platform::di::DiContainer> weakSub = subContainer;
  container.Bind<QuestEventsView>().FromMethod([weakSub](platform::di::InjectContext&) {
    return weakSub.lock()->Resolve<QuestEventsView>();
  });
  // Both child views are read from the root view, so the presenters work on the same objects that
  // the popup shows.
  container.Bind<QuestEventsChaptersView>().FromMethod(
      [](platform::di::InjectContext& c) { return R<QuestEventsView>(c)->ChaptersView(); });
  container.Bind<QuestEventsProgressView>().FromMethod(
      [](platform::di::InjectContext& c) { return R<QuestEventsView>(c)->ProgressView(); });

  // Single, so the lifecycle object opens and closes the same presenters that other classes
  // resolve.
  container.BindInterfacesAndSelfTo<QuestEventsPresenter>().AsSingle();
  container.Bind<QuestEventsChapterPresenter>().AsSingle();
  container.Bind<QuestEventsProgressPresenter>().AsSingle();
  // Nothing here asks for this object, so without NonLazy it would not be made and the presenters
  // would not hear the view. The IDisposable contract lets the container end the subscriptions.
  container.Bind<QuestEventsScreenLifecycle, platform::IDisposable>()
      .To<QuestEventsScreenLifecycle>()
      .FromMethod([](platform::di::InjectContext& c) {
        return std::make_shared<QuestEventsScreenLifecycle>(R<QuestEventsView>(c), R<QuestEventsChapterPresenter>(c),
                                                            R<QuestEventsProgressPresenter>(c), R<QuestEventsPresenter>(c));
      })
      .AsSingle()
      .NonLazy();
}

}  // namespace game::features::quest_events
