#pragma once
// The connection popups on screen. The error handling writes what the player
// must see into the bad-connection entry state (a generic error popup with
// its "Retry" button, or a maintenance popup); this presenter shows those
// popups above the others, cuts over-long error texts, and tells the entry
// when a popup has closed. It also keeps the slow-network indicator up while
// the network is slow or unreachable and no error popup is in the state.
//
// It works only from its subscriptions, made in its constructor; each reacts
// to later changes only, never to the values current then. At most one
// generic popup is tracked: a new generic model detaches the presenter from
// the previous popup without closing it. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/networking/bad_connection_view_entry.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::networking {
class INetworkStateObserverData;
}

namespace game::ui {

class IQbPopupNavigator;

// Shown while the network is slow or gone; its look is the template's.
class HighLatencyView : public BaseViewController {};

class BadConnectionPresenter final {
 public:
  // The longest error text shown, in UTF-16 units.
  static constexpr size_t MaxErrorMessageLenght = 300;
  // The popups' layer, above the ordinary popups.
  static constexpr int PopupLayer = 1;

  using Dependencies = platform::di::Deps<networking::BadConnectionViewEntryData, networking::BadConnectionViewEntrySystem,
                                          IQbPopupNavigator, HighLatencyView, networking::INetworkStateObserverData>;

  BadConnectionPresenter(std::shared_ptr<networking::BadConnectionViewEntryData> entryData,
                         std::shared_ptr<networking::BadConnectionViewEntrySystem> entrySystem,
                         std::shared_ptr<IQbPopupNavigator> popupNavigator, std::shared_ptr<HighLatencyView> highLatencyView,
                         std::shared_ptr<networking::INetworkStateObserverData> networkStateObserverData);
  ~BadConnectionPresenter();
  BadConnectionPresenter(const BadConnectionPresenter&) = delete;
  BadConnectionPresenter& operator=(const BadConnectionPresenter&) = delete;

  // The first `maxUnits` UTF-16 units of a UTF-8 text, never half a
  // character: a character of two units that would end past the limit is
  // left out whole. A byte run that is not UTF-8 counts as the one
  // replacement character a decoder makes of it, and is kept unchanged.
  static std::string CutToUtf16Units(std::string_view text, size_t maxUnits);

 private:
  void HandleGenericPopup(const std::shared_ptr<networking::GenericPopupModel>& model);
  void ShowMaintenancePopup(const std::shared_ptr<networking::MaintenancePopupModel>& model);
  void UpdateHighLatencyView();
  void HideLastPopup();
  void OnGenericPopupClosed();

  const std::shared_ptr<networking::BadConnectionViewEntryData> _entryData;
  const std::shared_ptr<networking::BadConnectionViewEntrySystem> _entrySystem;
  const std::shared_ptr<IQbPopupNavigator> _popupNavigator;
  const std::shared_ptr<HighLatencyView> _highLatencyView;
  const std::shared_ptr<networking::INetworkStateObserverData> _networkStateObserverData;
  // Takes this presenter's close handler off the generic popup shown last.
  std::function<void()> _deactivatePreviousPopup;
  std::shared_ptr<IPopup> _lastPopup;
  std::vector<platform::DisposablePtr> _subscriptions;
  // Expires with the presenter: a model's button and a popup's close
  // handler may outlive it.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::ui
