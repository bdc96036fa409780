#pragma once
// The per-environment networking configuration: the shipped asset
// (NetworkingConfig, JSON files under the resources' "ActiveConfig" folder)
// and the run-time copy the builders and the operation client read
// (NetworkingConfiguration).
//
// The application key is a deployment secret and never sits in an asset:
// both read it from the environment variable ORVENDAL_APP_KEY (empty when
// unset). It is never logged.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "libs/serializer/enum_decl.h"
#include "libs/protocol_client/persistence.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Config {

ORV_ENUM(DecompressionMethods, int32_t, "System.Net", None = 0, GZip = 1, Deflate = 2)
ORV_ENUM(TransportType, int32_t, "Orvendal.Protocol.Http.Client.RequestRunner.Config", EngineTransport = 0,
         HttpClientTransport = 1, Custom = 2, Http2 = 3)
ORV_ENUM(RunnerType, int32_t, "Orvendal.Protocol.Http.Client.RequestRunner.Config", CoroutineRunner = 0, TaskRunner = 1,
         MockRunner = 2, Custom = 3)
ORV_ENUM(ReachabilityType, int32_t, "Orvendal.Protocol.Http.Client.RequestRunner.Config", NRR = 0, Custom = 1, None = 2)
ORV_ENUM(DiagnosticsType, int32_t, "Orvendal.Protocol.Http.Client.RequestRunner.Config", Log = 0, OrvendalLog = 1, Custom = 2,
         None = 3)

// "None", "GZip", "Deflate", or "GZip, Deflate" for both flags.
std::string ContentEncodingName(DecompressionMethods encoding);
// The deployment's application key (ORVENDAL_APP_KEY).
std::string DeploymentAppKey();
inline constexpr const char* kAppKeyVariable = "ORVENDAL_APP_KEY";

class NetworkingConfig final : public Interfaces::IConfigurationsPersistence {
 public:
  using TransportType = Config::TransportType;
  using RunnerType = Config::RunnerType;
  using ReachabilityType = Config::ReachabilityType;
  using DiagnosticsType = Config::DiagnosticsType;

  static constexpr std::string_view ResourcesFolder = "ActiveConfig";
  static constexpr std::string_view AssetName = "NetCfg";
  static constexpr std::string_view ConfigsFolder = "Assets/NetworkingConfigs";
  static constexpr std::string_view ActiveConfigFolder = "Assets/NetworkingConfigs/Resources/ActiveConfig";

  // Reads one asset. InvalidOperationException naming the file for a file
  // that cannot be read or parsed, a field of the wrong type, or a time-out
  // whose low 32 bits are negative (the exchange timer could not use it).
  static NetworkingConfig Load(const std::filesystem::path& file);
  // Every *.json asset of the resources' "ActiveConfig" folder, by file name.
  static std::vector<NetworkingConfig> LoadAll();
  // "ActiveConfig/NetCfg", loaded once per process.
  static const NetworkingConfig& Current();

  bool InitializeOnStart = false;
  std::string EnvironmentName;
  std::string ServerUrl;
  std::string AppIdValue;
  std::string AppVersionValue;
  DecompressionMethods Encoding = DecompressionMethods::None;
  std::string ContentTypeValue;
  TransportType Transport = TransportType::EngineTransport;
  RunnerType Runner = RunnerType::CoroutineRunner;
  ReachabilityType Reachability = ReachabilityType::NRR;
  DiagnosticsType Diagnostics = DiagnosticsType::Log;
  int64_t DefaultTimeout = 0;
  int32_t DefaultRetryCount = 0;

  // IConfigurationsPersistence
  std::string AppId() const override { return AppIdValue; }
  std::string AppVersion() const override { return AppVersionValue; }
  std::string AppKey() const override { return DeploymentAppKey(); }
  std::string ContentEncoding() const override { return ContentEncodingName(Encoding); }
  std::string ContentType() const override { return ContentTypeValue; }
  std::string Environment() const override { return EnvironmentName; }
  std::string GetServerUrl(std::string_view) const override { return ServerUrl; }
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Config

namespace Orvendal::Protocol::Http::Client::RequestRunner::Configuration {

class NetworkingConfiguration final : public Interfaces::IConfigurationsPersistence {
 public:
  // The builder's copy: the time-out keeps the asset's low 32 bits; the
  // server certificate is always checked and 64 connections are allowed.
  static std::shared_ptr<NetworkingConfiguration> FromConfig(const Config::NetworkingConfig& config);

  std::string ServerUrl;
  std::string AppIdValue;
  std::string AppVersionValue;
  std::string AppKeyValue;
  Config::DecompressionMethods Encoding = Config::DecompressionMethods::None;
  std::string ContentTypeValue;
  int32_t DefaultTimeout = 0;
  int32_t DefaultRetryCount = 0;
  std::string EnvironmentName;
  int32_t MaxConnections = 0;
  bool IgnoreTLS = false;

  std::string AppId() const override { return AppIdValue; }
  std::string AppVersion() const override { return AppVersionValue; }
  std::string AppKey() const override { return AppKeyValue; }
  std::string ContentEncoding() const override { return Config::ContentEncodingName(Encoding); }
  std::string ContentType() const override { return ContentTypeValue; }
  std::string Environment() const override { return EnvironmentName; }
  std::string GetServerUrl(std::string_view) const override { return ServerUrl; }
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Configuration
