/*
 * Obtains popup views, hands them to their presenters and shows or hides them with an entry state.
 * The factories get a view and pass it to the presenters in list order; the sub-view decorator
 * first swaps a root that has its own container for the sub-view registered there. The entry
 * binder drives a factory from a state subscription and keeps the current view until a disabled
 * value arrives.
 */
#include "game/ui/presenters.h"

#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"
#include "platform/system/type_name.h"

namespace game::ui {

namespace detail {

void LogPresenterError(const std::string& line) { platform::engine::EngineLog::LogError(line); }

std::string TypeNameOf(const std::type_info& type) { return platform::DemangledName(type); }

bool IsActiveSceneComponent(IPopup& view) {
  auto* component = dynamic_cast<platform::engine::Component*>(&view);
  return component && component->HasOwner() && component->gameObject().activeSelf();
}

void BindPresenters(const PresenterFactories& presenters, const std::shared_ptr<IPopup>& view) {
  // The pointer from the factory is dropped after this statement, and a BasePresenter takes its
  // handlers off when destroyed, so something else has to own the presenter for it to stay bound.
  for (const auto& make : presenters) make()->SetView(view);
}

std::shared_ptr<IPopup> ProvideUnshown(IPopupProvidersCollection<QuellbayPopups>& providers, QuellbayPopups id) {
  return IPopupProvidersCollectionExtensions::GetProvider(providers, id)->Provide();
}

}  // namespace detail

std::shared_ptr<IPopup> SubviewsProvider::Create(const PresenterSubViewInfo& info) const {
  // The first match decides: a matching binder without a view gives null, even if a later one
  // matches too.
  for (const auto& binder : Binders)
    if (binder.Info == info) return binder.View ? binder.View->AsPopup() : nullptr;
  return nullptr;
}

void PresenterSubViewDecorator::SetView(const std::shared_ptr<IPopup>& view) {
  std::shared_ptr<IPopup> target = view;
  auto* component = dynamic_cast<platform::engine::Component*>(view.get());
  auto context = component && component->HasOwner()
                     ? component->gameObject().GetComponent<platform::engine::ContextComponent>()
                     : nullptr;
  if (context) {
    auto provider = context->Container()->Resolve<SubviewsProvider>();
    // Track comes before SetView because BasePresenter compares RootView with the view it
    // receives; untracked, it would handle the sub-view as a root.
    if (auto* tracker = dynamic_cast<IRootViewTracker*>(_presenter.get())) tracker->Track(view);
    target = provider->Create(Info);
  }
  _presenter->SetView(target);
}

std::shared_ptr<IPopup> GenericPopupFactory::Create() {
  return IQbPopupNavigatorUtils::SetupAndShowIPopup(*_popupService, _popupId);
}

std::shared_ptr<IPopup> GenericVpBinderFactory::Create() {
  auto view = GenericPopupFactory::Create();
  detail::BindPresenters(_presenters, view);
  return view;
}

ViewToEntryStateBinder::~ViewToEntryStateBinder() {
  if (_stateSubscription) _stateSubscription->Dispose();
}

void ViewToEntryStateBinder::SubscribeStateChanging(const Callback& onEnable, const Callback& onDisable) {
  _onEnable += onEnable;
  _onDisable += onDisable;
}

void ViewToEntryStateBinder::UnsubscribeStateChanging(const Callback& onEnable, const Callback& onDisable) {
  _onEnable -= onEnable;
  _onDisable -= onDisable;
}

void ViewToEntryStateBinder::OnStateChanged(bool enabled) {
  if (enabled) {
    View = _viewFactory->Create();
    _onEnable(View);
    View->Show();
    return;
  }
  // The view can be null here, as when the first delivered value is disabled, so callbacks must
  // accept null.
  _onDisable(View);
  if (View) View->Hide(false);
  View = nullptr;
}

void ViewToEntryStateBinder::Dispose() {
  _onEnable.Clear();
  _onDisable.Clear();
  if (_stateSubscription) _stateSubscription->Dispose();
}

}  // namespace game::ui
