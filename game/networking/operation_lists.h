#pragma once
// Fixed operation lists for request pre-processors, the hub of per-operation
// fishing network analytics, and the push-event configuration assets with
// their loader. Nothing on the road of a server call uses them yet.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "libs/protocol_client/push_configuration.h"
#include "platform/system/event.h"
#include "shared_model/protocol/custom_operation_code.h"

namespace game::networking {

using OperationCodeSet = std::set<::Common::Protocol::CustomOperationCode>;

struct AnalyticsOperationsProvider {
  // A new set on every read.
  static OperationCodeSet Items();
};

struct ShowServerRequestOperationsProvider {
  static OperationCodeSet OperationsToReactToOnStart() { return {}; }
  static OperationCodeSet OperationsToReactToOnTimeout() { return {}; }
};

struct FishingNetworkOperationAnalyticsData {
  ::Common::Protocol::CustomOperationCode Id{};
  int32_t LastAttemptDurationMs = 0;
  int32_t TotalDurationMs = 0;
  int32_t RetryCount = 0;
  bool IsSuccessful = false;
  bool operator==(const FishingNetworkOperationAnalyticsData&) const = default;
};

class IFishingNetworkOperationAnalyticsService {
 public:
  virtual ~IFishingNetworkOperationAnalyticsService() = default;
  virtual platform::DisposablePtr AddOnOperationAnalyticsGot(std::function<void(const FishingNetworkOperationAnalyticsData&)> handler) = 0;
  virtual void ReportOperationAnalyticsData(const FishingNetworkOperationAnalyticsData& data) = 0;
};

class FishingNetworkOperationAnalyticsService final : public IFishingNetworkOperationAnalyticsService {
 public:
  platform::DisposablePtr AddOnOperationAnalyticsGot(std::function<void(const FishingNetworkOperationAnalyticsData&)> handler) override {
    return OnOperationAnalyticsGot.Add(std::move(handler));
  }
  void ReportOperationAnalyticsData(const FishingNetworkOperationAnalyticsData& data) override;

  platform::Event<const FishingNetworkOperationAnalyticsData&> OnOperationAnalyticsGot;
};

// A push configuration asset of one server environment: a JSON file with
// "_environment" and "_connections".
class SignalRConfig final : public Orvendal::SignalR::Configuration::IConfiguration {
 public:
  static constexpr std::string_view ResourcesFolder = "SignalRConfigs";

  bool IsSupported() const override { return true; }
  Orvendal::SignalR::Configuration::ConnectionList Connections() const override { return _connections; }
  std::string ToString() const override { return "SignalRConfig " + _environment; }
  const std::string& Environment() const { return _environment; }

  std::string _environment;
  Orvendal::SignalR::Configuration::ConnectionList _connections;
};

struct SignalRConfigurationHelper {
  // The first loaded asset of `environment` (files in name order), with the
  // application version put into each connection's URL, in place: a second
  // call finds no "{version}" left. InvalidOperationException when no asset
  // names the environment, IndexOutOfRangeException for a short version.
  static std::shared_ptr<Orvendal::SignalR::Configuration::IConfiguration> GetSignalRConfigurationWithEnvironment(
      std::string_view environment);
};

}  // namespace game::networking
