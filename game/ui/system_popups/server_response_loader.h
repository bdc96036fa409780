#pragma once
// The blocker with a spinner that features put up while they wait for the
// game server, so that nothing can be pressed until the answer is in: one
// presenter shared by every feature over one view. Callers pair one show
// before a request with one hide after its answer, on success and failure
// alike.
//
// One flag, no counting: a single hide ends any number of shows, and a show
// within the frame after a hide keeps the blocker up without a flicker. It
// never comes up before the game is entered, nor over a network error popup.
// Main thread only.
#include <memory>

#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace game::startup {
class AppEventsData;
}
namespace game::networking {
class NetworkingErrorHandlingService;
}
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::ui {

// Covers the whole screen and catches every tap while its object is active.
class ServerResponseLoaderPopupController : public BaseViewController {
 public:
  ServerResponseLoaderPopupController() = default;
  ServerResponseLoaderPopupController(const ServerResponseLoaderPopupController& other)
      : BaseViewController(other), _hookObject(other._hookObject) {}

  // Set in the template: the spinner inside the view.
  std::shared_ptr<platform::engine::GameObject> _hookObject;

  // The base show with its events, then the spinner.
  void Show() override;
  // The blocker without the spinner and without any show event.
  virtual void BlockScreen();

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_hookObject); }
};

class ServerResponseLoaderPresenter final : public platform::di::IInitializable {
 public:
  using Dependencies = platform::di::Deps<ServerResponseLoaderPopupController, startup::AppEventsData,
                                          networking::NetworkingErrorHandlingService, Quellbay::Utils::CoroutineManager>;
  using Interfaces = platform::di::Contracts<platform::di::IInitializable>;

  ServerResponseLoaderPresenter(std::shared_ptr<ServerResponseLoaderPopupController> serverResponseLoaderPopupController,
                                std::shared_ptr<startup::AppEventsData> appEventsData,
                                std::shared_ptr<networking::NetworkingErrorHandlingService> networkingErrorHandlingService,
                                std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~ServerResponseLoaderPresenter() override;
  ServerResponseLoaderPresenter(const ServerResponseLoaderPresenter&) = delete;
  ServerResponseLoaderPresenter& operator=(const ServerResponseLoaderPresenter&) = delete;

  // Once, by the container, before any show.
  void Initialize() override;

  // Refused until the game is entered and while a network error popup is up;
  // a show while shown raises the view's show events again.
  void ServerResponseLoaderShow();
  // The view goes a frame later unless a show came in between.
  void ServerResponseLoaderHide();
  // The blocker without the spinner; the next hide removes it too.
  void ServerResponseLoaderBlockScreen();

  // Whether the blocker is wanted now.
  bool IsServerResponseLoaderShowed() const { return _isServerResponseLoaderShowed; }
  const std::shared_ptr<ServerResponseLoaderPopupController>& View() const { return _serverResponseLoaderPopupController; }

 private:
  static platform::engine::Routine HideInNextFrame(ServerResponseLoaderPresenter* self, std::weak_ptr<char> alive);
  void NetworkErrorPopupShowedChangedHandler(bool isShowed);

  bool _isServerResponseLoaderShowed = false;
  bool _applicationIsLoaded = false;
  const std::shared_ptr<ServerResponseLoaderPopupController> _serverResponseLoaderPopupController;
  const std::shared_ptr<startup::AppEventsData> _appEventsData;
  const std::shared_ptr<networking::NetworkingErrorHandlingService> _networkingErrorHandlingService;
  const std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  platform::DisposablePtr _subscription;
  // Expires with the presenter: the game-entered latch and a pending hide
  // routine may outlive it.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

// The view on an inactive object of its own under `parent`: a full-screen
// rectangle that takes the taps, with the spinner ("Hook") inside.
std::shared_ptr<ServerResponseLoaderPopupController> MakeServerResponseLoaderView(platform::engine::Transform* parent = nullptr);

}  // namespace game::ui
