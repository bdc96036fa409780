/*
 * Reads networking assets from JSON, checks them and turns them into the run-time configuration.
 * Load and LoadAll share one path: ParseAsset yields a JSON object, FromJson fills and checks the
 * fields, and Refuse turns failures into one exception type that names the file. Current caches
 * one such asset for the process. NetworkingConfiguration::FromConfig then copies the values
 * requests need and picks up the application key from the environment.
 */
#include "libs/protocol_client/networking_config.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/application_paths.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Config {

namespace {

// Being noreturn lets ReadEnum end in this call without a return value. The message carries the
// file name without its folder.
[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& why) {
  throw platform::InvalidOperationException("Networking config '" + file.filename().string() + "': " + why);
}

// An enumeration field: its member name or its number.
template <class E>
E ReadEnum(const nlohmann::json& value, const std::filesystem::path& file, const char* field) {
  // A number is not checked against the members: a "_transport" of 9 loads here and throws in
  // CreateTransport at build time. It is also the way to set both encoding flags, as 3, since a
  // string must equal a single member's name exactly.
  if (value.is_number_integer()) return static_cast<E>(value.get<int32_t>());
  if (value.is_string()) {
    const auto text = value.get<std::string>();
    for (const auto& member : EnumInfo<E>().Members)
      if (member.Name == text) return member.Value;
  }
  Refuse(file, std::string("'") + field + "' is not a " + std::string(EnumInfo<E>().Name) + " value");
}

}  // namespace

// Builds the text flag by flag: 3 gives "GZip, Deflate". Unknown bits are dropped beside a known
// one, so 5 gives "GZip", but 4 alone gives "4".
std::string ContentEncodingName(DecompressionMethods encoding) {
  const auto bits = static_cast<int32_t>(encoding);
  if (bits == 0) return "None";
  std::string text;
  for (const auto& [flag, name] : {std::pair{1, "GZip"}, std::pair{2, "Deflate"}}) {
    if (!(bits & flag)) continue;
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text.empty() ? std::to_string(bits) : text;
}

std::string DeploymentAppKey() {
  const char* key = std::getenv(kAppKeyVariable);
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  return key ? std::string(key) : std::string();
}

namespace {

// The folder holds other configuration assets too; each names its type.
constexpr const char* kTypeField = "$type";
constexpr const char* kTypeName = "NetworkingConfig";

nlohmann::json ParseAsset(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Refuse(file, "cannot be read");
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    // Parser errors, including the one for an empty file, are translated here so that callers
    // handle a single exception type.
    Refuse(file, e.what());
  }
  if (!json.is_object()) Refuse(file, "is not a JSON object");
  return json;
}

// An asset without the type field counts as a networking config, so an untyped JSON object in the
// folder is loaded too.
bool OfAnotherType(const nlohmann::json& json) {
  const auto type = json.find(kTypeField);
  return type != json.end() && *type != kTypeName;
}

NetworkingConfig FromJson(const nlohmann::json& json, const std::filesystem::path& file) {
  if (OfAnotherType(json)) Refuse(file, "is not a " + std::string(kTypeName) + " asset");
  NetworkingConfig config;
  // An absent field takes the default given here, while one of the wrong type, null included,
  // throws and is refused.
  try {
    config.InitializeOnStart = json.value("_initializeOnStart", false);
    config.EnvironmentName = json.value("_environment", std::string());
    config.ServerUrl = json.value("_serverUrl", std::string());
    config.AppIdValue = json.value("_appId", std::string());
    config.AppVersionValue = json.value("_appVersion", std::string());
    config.ContentTypeValue = json.value("_contentType", std::string());
    config.DefaultTimeout = json.value("_defaultTimeout", int64_t{0});
    config.DefaultRetryCount = json.value("_defaultRetryCount", int32_t{0});
  } catch (const nlohmann::json::exception& e) {
    Refuse(file, e.what());
  }
  // The mere presence of the field is refused, even when its value is empty or null.
  if (json.contains("_appKey")) Refuse(file, "'_appKey' belongs to the deployment, not to an asset");
  // Testing for presence first keeps the defaults of the NetworkingConfig members when an enum
  // field is absent.
  if (json.contains("_encoding")) config.Encoding = ReadEnum<DecompressionMethods>(json["_encoding"], file, "_encoding");
  if (json.contains("_transport")) config.Transport = ReadEnum<TransportType>(json["_transport"], file, "_transport");
  if (json.contains("_runner")) config.Runner = ReadEnum<RunnerType>(json["_runner"], file, "_runner");
  if (json.contains("_reachability"))
    config.Reachability = ReadEnum<ReachabilityType>(json["_reachability"], file, "_reachability");
  if (json.contains("_diagnostics")) config.Diagnostics = ReadEnum<DiagnosticsType>(json["_diagnostics"], file, "_diagnostics");
  // The copy keeps the low 32 bits; a negative count there is no time-out
  // the exchange timer can take (0 stays: it cancels at once).
  if (static_cast<int32_t>(config.DefaultTimeout) < 0)
    Refuse(file, "'_defaultTimeout' " + std::to_string(config.DefaultTimeout) + " is negative in its low 32 bits");
  return config;
}

}  // namespace

NetworkingConfig NetworkingConfig::Load(const std::filesystem::path& file) { return FromJson(ParseAsset(file), file); }

std::vector<NetworkingConfig> NetworkingConfig::LoadAll() {
  const auto folder = platform::engine::ApplicationPaths::resourcesPath() / ResourcesFolder;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty range and so an empty
  // result, not an exception. Subfolders are not searched, and the extension must be lower case.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  std::vector<NetworkingConfig> configs;
  configs.reserve(files.size());
  for (const auto& file : files) {
    // A malformed file stops the whole load, whatever asset it was meant to be, because its type
    // is known only after parsing. Well-formed assets of another type are skipped, where Load
    // would refuse them.
    const nlohmann::json json = ParseAsset(file);
    if (!OfAnotherType(json)) configs.push_back(FromJson(json, file));
  }
  return configs;
}

const NetworkingConfig& NetworkingConfig::Current() {
  // Initialised once even with concurrent callers. If Load throws, nothing is cached and the next
  // call tries again; after success, later edits to the file are not seen.
  static const NetworkingConfig current = Load(platform::engine::ApplicationPaths::resourcesPath() / ResourcesFolder /
                                               (std::string(AssetName) + ".json"));
  return current;
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Config

namespace Orvendal::Protocol::Http::Client::RequestRunner::Configuration {

std::shared_ptr<NetworkingConfiguration> NetworkingConfiguration::FromConfig(const Config::NetworkingConfig& config) {
  auto copy = std::make_shared<NetworkingConfiguration>();
  copy->ServerUrl = config.ServerUrl;
  copy->AppIdValue = config.AppIdValue;
  copy->AppVersionValue = config.AppVersionValue;
  // The key is fixed at this moment, while the asset's AppKey() reads the environment on each
  // call.
  copy->AppKeyValue = config.AppKey();
  copy->Encoding = config.Encoding;
  copy->ContentTypeValue = config.ContentTypeValue;
  copy->EnvironmentName = config.EnvironmentName;
  copy->DefaultRetryCount = config.DefaultRetryCount;
  // Keeps the low 32 bits: 4294968296 becomes 1000. Loaded assets cannot turn negative here
  // because FromJson refuses them, but a config filled in by code has had no such check.
  copy->DefaultTimeout = static_cast<int32_t>(config.DefaultTimeout);
  copy->IgnoreTLS = false;
  // BuildListener's default transport reads this limit; CreateTransport has its own 64, so a
  // change here does not reach it.
  copy->MaxConnections = 64;
  return copy;
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Configuration
