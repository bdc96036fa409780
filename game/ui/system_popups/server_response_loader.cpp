/*
 * Shows a full-screen blocker while a server answer is awaited and takes it away one frame after
 * the request to hide. The presenter decides and the view only switches objects.
 * _isServerResponseLoaderShowed links the two halves: a show sets it, a hide clears it, and the
 * delayed routine reads it to see whether a newer show has come in. Initialize must run first,
 * because shows are refused until it has seen the game entered.
 */
#include "game/ui/system_popups/server_response_loader.h"

#include <utility>

#include "game/networking/networking_error_handling_service.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui {

void ServerResponseLoaderPopupController::Show() {
  BaseViewController::Show();
  if (_hookObject) _hookObject->SetActive(true);
}

void ServerResponseLoaderPopupController::BlockScreen() {
  // The spinner goes off before the object is activated, so one left on by an earlier Show does
  // not appear.
  if (_hookObject) _hookObject->SetActive(false);
  Activate();
}

ServerResponseLoaderPresenter::ServerResponseLoaderPresenter(
    std::shared_ptr<ServerResponseLoaderPopupController> serverResponseLoaderPopupController,
    std::shared_ptr<startup::AppEventsData> appEventsData,
    std::shared_ptr<networking::NetworkingErrorHandlingService> networkingErrorHandlingService,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _serverResponseLoaderPopupController(std::move(serverResponseLoaderPopupController)),
      _appEventsData(std::move(appEventsData)),
      _networkingErrorHandlingService(std::move(networkingErrorHandlingService)),
      _coroutineManager(std::move(coroutineManager)) {}

ServerResponseLoaderPresenter::~ServerResponseLoaderPresenter() {
  // The handler captures `this`, so it must not outlive the presenter. The handle is null if
  // Initialize never ran.
  if (_subscription) _subscription->Dispose();
}

void ServerResponseLoaderPresenter::Initialize() {
  _subscription = _networkingErrorHandlingService->IsPopupShown().Subscribe(
      [this](bool isShowed) { NetworkErrorPopupShowedChangedHandler(isShowed); });
  std::weak_ptr<char> alive = _alive;
  _appEventsData->OnGameEntered.SubscribeOrCall(
      [this, alive] {
        // This callback is not tied to a handle the presenter could dispose, so it checks the weak
        // pointer before it touches a member.
        if (alive.lock()) _applicationIsLoaded = true;
      },
      true);
}

void ServerResponseLoaderPresenter::ServerResponseLoaderShow() {
  if (!_applicationIsLoaded) return;
  if (_networkingErrorHandlingService->IsPopupShown().Value()) return;
  _serverResponseLoaderPopupController->Show();
  // A refused show returns before this line and leaves the flag as it was.
  _isServerResponseLoaderShowed = true;
}

void ServerResponseLoaderPresenter::ServerResponseLoaderHide() {
  _isServerResponseLoaderShowed = false;
  // Runs whatever the flag was, so it also removes a view put up by BlockScreen, which never sets
  // the flag.
  _coroutineManager->RunCoroutine(HideInNextFrame(this, _alive));
}

void ServerResponseLoaderPresenter::ServerResponseLoaderBlockScreen() { _serverResponseLoaderPopupController->BlockScreen(); }

platform::engine::Routine ServerResponseLoaderPresenter::HideInNextFrame(ServerResponseLoaderPresenter* self,
                                                                         std::weak_ptr<char> alive) {
  // Waits a frame. After a hide and a show within that frame the flag is true again, so the
  // routine ends and the view stays up.
  co_yield nullptr;
  // The order matters: `self` may be gone by now, so `alive` is tested before anything is read
  // through it. Both are parameters, which the coroutine keeps in its own frame.
  if (!alive.lock() || self->_isServerResponseLoaderShowed) co_return;
  self->_serverResponseLoaderPopupController->Hide(false);
}

void ServerResponseLoaderPresenter::NetworkErrorPopupShowedChangedHandler(bool isShowed) {
  // The view stays: the caller's own hide, once its retried request is
  // done, takes it away.
  if (isShowed && _isServerResponseLoaderShowed) _isServerResponseLoaderShowed = false;
}

std::shared_ptr<ServerResponseLoaderPopupController> MakeServerResponseLoaderView(platform::engine::Transform* parent) {
  namespace engine = platform::engine;
  auto object = engine::GameObject::Create("ServerResponseLoaderPopup", parent);
  auto rect = object->AddComponent<engine::RectTransform>();
  // Anchors at opposite corners with no size delta stretch the rectangle over its whole parent,
  // whatever the parent's size.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  // The blocker itself: a clear full-screen picture that takes every tap.
  object->AddComponent<platform::ui::Image>()->SetRaycastTarget(true);
  auto view = object->AddComponent<ServerResponseLoaderPopupController>();
  view->_hookObject = engine::GameObject::Create("Hook", &object->transform());
  view->_hookObject->AddComponent<engine::RectTransform>();
  // Starts inactive, so no taps are caught until Show or BlockScreen activates it.
  object->SetActive(false);
  return view;
}

}  // namespace game::ui
