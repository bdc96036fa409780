#pragma once
// The network operation logging switches: off in release (the provider bound
// here), or kept in the device preferences (a provider bound nowhere, for
// development builds).
#include <memory>
#include <optional>

#include "game/networking/log_client.h"
#include "platform/di/di_container.h"

namespace game::services::balancing {

using networking::INetworkingLogConfig;

class NetworkingLogBalancingProvider final : public networking::INetworkingLogBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<networking::INetworkingLogBalancingProvider>;
  using Dependencies = platform::di::Deps<INetworkingLogConfig>;
  explicit NetworkingLogBalancingProvider(std::shared_ptr<INetworkingLogConfig> networkingLogConfig)
      : _networkingLogConfig(std::move(networkingLogConfig)) {}
  std::shared_ptr<INetworkingLogConfig> NetworkingLogConfig() const override { return _networkingLogConfig; }

 private:
  std::shared_ptr<INetworkingLogConfig> _networkingLogConfig;
};

// Both switches off; setting either is NotSupportedException.
class NetworkingLogReleaseProvider final : public INetworkingLogConfig {
 public:
  using Interfaces = platform::di::Contracts<INetworkingLogConfig>;
  bool DumpDtoEnabled() const override { return false; }
  void SetDumpDtoEnabled(bool value) override;
  bool LogOperations() const override { return false; }
  void SetLogOperations(bool value) override;
};

// Each switch a preference stored as 1 or 0, true while nothing is stored;
// both are read (and cached) when it is built. Were it bound, record dumps
// would go through the records' masked text forms.
class NetworkingLogPrefsProvider final : public INetworkingLogConfig {
 public:
  static constexpr const char* NetworkLoggingSettings = "NetworkLoggingSettings";
  static constexpr const char* DumpDtoPrefsKey = "NetworkLoggingSettings.DumpDtoEnabled";
  static constexpr const char* LogOperationsEnabled = "NetworkLoggingSettings.LogOperationsEnabled";

  NetworkingLogPrefsProvider();
  bool DumpDtoEnabled() const override;
  // Writes only when the value differs from the cached one.
  void SetDumpDtoEnabled(bool value) override;
  bool LogOperations() const override;
  void SetLogOperations(bool value) override;

 private:
  mutable std::optional<bool> _dumpDtoEnabled;
  mutable std::optional<bool> _logOperationsEnabled;
};

class NetworkingLogBalancingProviderInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
