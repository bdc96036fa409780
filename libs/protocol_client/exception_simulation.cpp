/*
 * Keeps two developer switches in memory, mirrored in the preference store, and uses one of them
 * to fail sends in a transport decorator. Sends read the atomics and never the store; setters go
 * through Update, which changes both.
 */
#include "libs/protocol_client/exception_simulation.h"

#if defined(ORV_DEVELOPER_TOOLS)
#include <typeinfo>

#include "platform/async/frame_awaitables.h"
#include "platform/storage/preferences_holder.h"

namespace Orvendal::Protocol::Http::Client {

RunnerExceptionSimulation& RunnerExceptionSimulation::Instance() {
  static RunnerExceptionSimulation instance;
  return instance;
}

// Passing false skips only the reading, leaving both switches off; the setters still write to the
// store.
RunnerExceptionSimulation::RunnerExceptionSimulation(bool readStore) {
  if (!readStore) return;
  _sendRequest = GetStorageValue("SendRequest");
  _simulateReachabilityError = GetStorageValue("SimulateReachabilityError");
}

bool RunnerExceptionSimulation::GetStorageValue(std::string_view key) {
  // A key that was never stored reads as 0 and so as off.
  return platform::storage::PreferencesHolder::Current().GetInt(key, 0) != 0;
}

void RunnerExceptionSimulation::UpdateStorageValue(std::string_view key, bool value) {
  auto& preferences = platform::storage::PreferencesHolder::Current();
  preferences.SetInt(key, value ? 1 : 0);
  preferences.Save();
}

void RunnerExceptionSimulation::Update(std::string_view key, std::atomic<bool>& field, bool value) {
  // Setting the value a switch already has causes no store write or save.
  if (field.load() == value) return;
  field.store(value);
  UpdateStorageValue(key, value);
}

}  // namespace Orvendal::Protocol::Http::Client

namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport {

// Both references are used again after the delay, so the operation and the request must live until
// the task ends.
platform::async::Task<Models::ResponseData> ExeptionSimulatedTransportLayer::Send(
    const Operations::IBaseHttpOperation<>& operation, const Operations::RequestData& request,
    platform::async::CancellationToken cancellationToken) {
  if (_exceptionSimulation.SendRequest()) throw TransportException(request);
  // The lookup uses the exact dynamic type; an entry for a base class does not match.
  if (auto it = _delays->find(std::type_index(typeid(operation))); it != _delays->end())
    co_await platform::async::DelayRealtime(it->second.count()).ConfigureAwait(false);
  // A cancellation during the delay is noticed here, before the real transport is called.
  cancellationToken.ThrowIfCancellationRequested();
  co_return co_await _baseTransport->Send(operation, request, cancellationToken).ConfigureAwait(false);
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport
#endif
