/*
 * Writes the four properties of the network state holder to the engine log, one line per value.
 * The constructor calls Activate, which gathers the subscriptions in one composite; Deactivate,
 * Dispose and the destructor all clear it. Call Deactivate before activating again, since Activate
 * adds to whatever subscriptions are already held.
 */
#include "game/networking/network_state_observer_data_logger.h"

#include <fmt/format.h>

#include "libs/serializer/value_text.h"
#include "platform/engine/log_console.h"

namespace game::networking {

namespace {

std::string LatencyName(NetworkLatencyState state) {
  switch (state) {
    case NetworkLatencyState::None: return "None";
    case NetworkLatencyState::Short: return "Short";
    case NetworkLatencyState::Huge: return "Huge";
  }
  return std::to_string(static_cast<int32_t>(state));
}

// A ping of 42 gives "[INetworkStateObserverData] LatestPingDurationMs:42"; the unit follows the
// value without a space.
void Line(std::string_view property, std::string_view value, std::string_view unit = "") {
  platform::engine::EngineLog::Log(
      fmt::format("{0} {1}:{2}{3}", NetworkStateObserverDataLogger::LogPrefix, property, value, unit));
}

}  // namespace

NetworkStateObserverDataLogger::NetworkStateObserverDataLogger(std::shared_ptr<const INetworkStateObserverData> data)
    : _data(std::move(data)) {
  Activate();
}

NetworkStateObserverDataLogger::~NetworkStateObserverDataLogger() { Dispose(); }

void NetworkStateObserverDataLogger::Activate() {
  using Orvendal::ByteParser::ValueText;
  // None of the handlers captures this object, so they depend only on the value passed in.
  _subscriptions.Add(_data->InternetReachable().Subscribe([](bool value) { Line("InternetReachable", ValueText(value)); }));
  _subscriptions.Add(
      _data->LatencyDetection().Subscribe([](NetworkLatencyState value) { Line("LatencyDetection", LatencyName(value)); }));
  _subscriptions.Add(_data->LastOperationDurationData().Subscribe(
      [](const RequestDurationData& value) { Line("LastOperationDurationData", ValueText(value.DurationMs), "ms"); }));
  // A value of -1 here means the ping loop got no address or no answer in time.
  _subscriptions.Add(_data->LatestPingDurationMs().Subscribe([](int value) { Line("LatestPingDurationMs", ValueText(value)); }));
}

void NetworkStateObserverDataLogger::Deactivate() { _subscriptions.Clear(); }

void NetworkStateObserverDataLogger::Dispose() { _subscriptions.Clear(); }

}  // namespace game::networking
