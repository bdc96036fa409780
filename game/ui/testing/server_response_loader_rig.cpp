/*
 * Builds the loader's presenter over a real view object and lets tests see both the calls the view
 * receives and the resulting object states. The view's overrides note each call and pass it to the
 * base class. The constructor's order matters: the view is hooked up and hidden before the
 * presenter gets it, and the game-entered event fires last.
 */
#include "game/ui/testing/server_response_loader_rig.h"

#include "game/networking/bad_connection_view_entry.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/transform.h"

namespace game::ui::testing {

namespace engine = platform::engine;
namespace net = networking;

void RecordingServerResponseLoaderView::Show() {
  // Noted before the base runs, so calls nested inside it would be listed after this one.
  Calls.push_back("Show");
  ServerResponseLoaderPopupController::Show();
}

void RecordingServerResponseLoaderView::Hide(bool skipAnimation) {
  Calls.push_back("Hide");
  ServerResponseLoaderPopupController::Hide(skipAnimation);
}

void RecordingServerResponseLoaderView::BlockScreen() {
  Calls.push_back("BlockScreen");
  ServerResponseLoaderPopupController::BlockScreen();
}

ServerResponseLoaderRig::ServerResponseLoaderRig(bool gameEntered)
    : appEvents(std::make_shared<startup::AppEventsData>()),
      entryData(std::make_shared<net::BadConnectionViewEntryData>()),
      entrySystem(std::make_shared<net::BadConnectionViewEntrySystem>(entryData)),
      errors(std::make_shared<net::NetworkingErrorHandlingService>(std::make_shared<net::testing::FixedLocalisation>(),
                                                                   entrySystem, entryData)),
      routines(std::make_shared<Quellbay::Utils::CoroutineManager>()) {
  routines->Construct(*appEvents);
  auto object = engine::GameObject::Create("ServerResponseLoaderPopup");
  object->AddComponent<engine::RectTransform>();
  view = object->AddComponent<RecordingServerResponseLoaderView>();
  view->_hookObject = engine::GameObject::Create("Hook", &object->transform());
  // Hidden before the presenter exists, so Blocking starts from an inactive object.
  object->SetActive(false);
  presenter = std::make_shared<ServerResponseLoaderPresenter>(view, appEvents, errors, routines);
  presenter->Initialize();
  // Fired after Initialize, once the presenter is set up; without it a test can trigger the event
  // itself later.
  if (gameEntered) appEvents->OnGameEntered.Trigger();
}

ServerResponseLoaderRig::~ServerResponseLoaderRig() = default;

// The owner is checked first, so gameObject() is not asked of a view that has none.
bool ServerResponseLoaderRig::Blocking() const { return view->HasOwner() && view->gameObject().activeSelf(); }

// The hook's own flag can stay on under a hidden parent, hence the Blocking check.
bool ServerResponseLoaderRig::Spinning() const { return Blocking() && view->_hookObject->activeSelf(); }

void ServerResponseLoaderRig::ShowErrorPopup() {
  errors->ShowErrorAsync(net::ErrorPopupContent("Chest", net::ErrorContainer(net::CustomErrorCode::ConnectionLost, std::nullopt)),
                         platform::async::CancellationToken()).Forget();
}

}  // namespace game::ui::testing
