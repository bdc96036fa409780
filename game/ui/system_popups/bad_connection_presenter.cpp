/*
 * Turns changes of the bad-connection entry state into popups and a slow-network indicator. One
 * state property feeds three subscriptions, for the generic model, the maintenance model and the
 * indicator; three properties of the network observer feed the indicator alone. Closing runs the
 * other way: a popup's close handler calls the entry system. The generic popup is held in two
 * members that change together, the popup itself and the function that detaches its close handler,
 * and both are emptied before anything that may come back through the subscriptions.
 */
#include "game/ui/system_popups/bad_connection_presenter.h"

#include <any>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "game/networking/network_state_observers.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_ids.h"
#include "platform/system/utf8.h"

namespace game::ui {

namespace net = networking;

namespace {

// A property's later values: the one it greets a subscriber with is not a change.
template <class T>
platform::reactive::Observable<T> LaterValues(const platform::reactive::IReadOnlyReactiveProperty<T>& property) {
  // A property without a value has nothing to greet with, so skipping there would lose its first
  // real change.
  return property.Skip(property.HasValue() ? 1 : 0);
}

}  // namespace

BadConnectionPresenter::BadConnectionPresenter(std::shared_ptr<net::BadConnectionViewEntryData> entryData,
                                               std::shared_ptr<net::BadConnectionViewEntrySystem> entrySystem,
                                               std::shared_ptr<IQbPopupNavigator> popupNavigator,
                                               std::shared_ptr<HighLatencyView> highLatencyView,
                                               std::shared_ptr<net::INetworkStateObserverData> networkStateObserverData)
    : _entryData(std::move(entryData)),
      _entrySystem(std::move(entrySystem)),
      _popupNavigator(std::move(popupNavigator)),
      _highLatencyView(std::move(highLatencyView)),
      _networkStateObserverData(std::move(networkStateObserverData)) {
  const auto& state = _entryData->State();
  // Every change of the state, also one of the maintenance model alone.
  _subscriptions.push_back(LaterValues(state)
                               .Select([](const net::BadConnectionViewEntryState& s) { return s.GenericPopupModel; })
                               .Subscribe([this](const std::shared_ptr<net::GenericPopupModel>& model) { HandleGenericPopup(model); }));
  // Nulls are dropped here, while the generic chain lets them through because a null generic model
  // is the signal to hide. Clearing the maintenance model therefore closes nothing from this
  // class.
  _subscriptions.push_back(LaterValues(state)
                               .Select([](const net::BadConnectionViewEntryState& s) { return s.MaintenancePopup; })
                               .Where([](const std::shared_ptr<net::MaintenancePopupModel>& model) { return model != nullptr; })
                               .Subscribe([this](const std::shared_ptr<net::MaintenancePopupModel>& model) { ShowMaintenancePopup(model); }));
  // This and the next three subscriptions ignore the value they are given: the update reads all
  // its inputs again, so it doesn't matter which of them changed.
  _subscriptions.push_back(LaterValues(state).Subscribe([this](const net::BadConnectionViewEntryState&) { UpdateHighLatencyView(); }));
  _subscriptions.push_back(LaterValues(_networkStateObserverData->InternetReachable()).Subscribe([this](bool) { UpdateHighLatencyView(); }));
  _subscriptions.push_back(
      LaterValues(_networkStateObserverData->LatencyDetection()).Subscribe([this](net::NetworkLatencyState) { UpdateHighLatencyView(); }));
  _subscriptions.push_back(LaterValues(_networkStateObserverData->LatestPingDurationMs()).Subscribe([this](int) { UpdateHighLatencyView(); }));
}

BadConnectionPresenter::~BadConnectionPresenter() {
  // Both kinds of callback are cut off here, the property subscriptions first and then the popup's
  // close handler. A popup still on screen is not hidden.
  for (const auto& subscription : _subscriptions) subscription->Dispose();
  if (_deactivatePreviousPopup) _deactivatePreviousPopup();
}

// Counts UTF-16 units while advancing through UTF-8 bytes. With a limit of 3 and "ab" followed by
// a four-byte character, units reaches 2, the character would make it 4, and the loop stops with
// end at 2, giving "ab".
std::string BadConnectionPresenter::CutToUtf16Units(std::string_view text, size_t maxUnits) {
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  size_t units = 0;
  size_t end = 0;
  while (end < bytes.size()) {
    size_t length = 1;
    size_t width = 1;
    if (bytes[end] >= 0x80) {
      bool whole = false;
      length = platform::text::Utf8Sequence(bytes, end, whole);
      // Only a whole four-byte sequence lies beyond the basic plane.
      if (whole && length == 4) width = 2;
    }
    // Tested before either counter moves, so end stays on the boundary after the last character
    // that fits; a text of exactly maxUnits units passes whole.
    if (units + width > maxUnits) break;
    units += width;
    end += length;
  }
  return std::string(text.substr(0, end));
}

void BadConnectionPresenter::HandleGenericPopup(const std::shared_ptr<net::GenericPopupModel>& model) {
  if (!model) {
    HideLastPopup();
    return;
  }
  // Must come before the new popup is tracked: a later close of the old one would otherwise run
  // OnGenericPopupClosed, which forgets the new popup and tells the entry to hide.
  if (auto detach = std::exchange(_deactivatePreviousPopup, nullptr)) detach();

  if (!model->ButtonModels.empty() && model->ButtonModels.front()) {
    auto& button = *model->ButtonModels.front();
    std::weak_ptr<char> alive = _alive;
    // The first button's callback is replaced inside the shared model: the original action runs
    // first, then the popup hides. The token is checked only after that action, so a presenter
    // destroyed by it, or earlier, is not touched.
    button.Callback = [before = std::move(button.Callback), this, alive] {
      if (before) before();
      if (alive.lock()) HideLastPopup();
    };
  }
  // The cut text is written back to the shared model, and has to be there before the model is
  // handed to the navigator.
  model->Text = CutToUtf16Units(model->Text, MaxErrorMessageLenght);

  _lastPopup = IQbPopupNavigatorUtils::SetupAndShowIPopup(*_popupNavigator, QuellbayPopups::Generic, std::nullopt, std::any(model),
                                                          false, false, PopupLayer, true);
  if (!_lastPopup) return;
  std::weak_ptr<char> alive = _alive;
  auto closing = _lastPopup->OnClose().Add([this, alive] {
    if (alive.lock()) OnGenericPopupClosed();
  });
  // Captures the handler's registration and not the presenter, so it stays valid wherever it is
  // moved to before being called.
  _deactivatePreviousPopup = [closing] { closing->Dispose(); };
}

void BadConnectionPresenter::HideLastPopup() {
  // Forgotten before the hide: its close handler writes the state, whose
  // subscribers would otherwise hide it a second time.
  if (auto popup = std::exchange(_lastPopup, nullptr)) popup->Hide(false);
}

// Both members are emptied before the entry system is told. If the state change then brings a null
// model back to HandleGenericPopup, there is no popup left to hide.
void BadConnectionPresenter::OnGenericPopupClosed() {
  _lastPopup = nullptr;
  if (auto detach = std::exchange(_deactivatePreviousPopup, nullptr)) detach();
  _entrySystem->HideBadConnectionPopup();
}

void BadConnectionPresenter::ShowMaintenancePopup(const std::shared_ptr<net::MaintenancePopupModel>& model) {
  auto popup = IQbPopupNavigatorUtils::SetupAndShowIPopup(*_popupNavigator, QuellbayPopups::Maintenance, std::nullopt,
                                                          std::any(model), false, false, PopupLayer, true);
  if (!popup) return;
  // The close callback shares ownership of the entry system and never touches the presenter, so it
  // needs no expiry token and still works after the presenter is gone.
  IPopupExtensions::AddSelfRemoveOnClose(*popup, [entrySystem = _entrySystem] { entrySystem->HideMaintenancePopup(); });
}

void BadConnectionPresenter::UpdateHighLatencyView() {
  const auto state = _entryData->State().Value();
  const auto& network = *_networkStateObserverData;
  // One bad sign is enough. A last ping of 0 counts as bad even when the network is reachable; a
  // ping of 40 is fine unless the latency state is Huge or the network is unreachable.
  const bool networkIsBad = network.LatestPingDurationMs().Value() < 1 ||
                            network.LatencyDetection().Value() == net::NetworkLatencyState::Huge ||
                            !network.InternetReachable().Value();
  if (!state.GenericPopupModel && !state.MaintenancePopup && networkIsBad)
    _highLatencyView->Show();
  else
    _highLatencyView->Hide(false);
}

}  // namespace game::ui
