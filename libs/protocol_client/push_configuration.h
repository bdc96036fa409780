#pragma once
// Where the push client connects: the connection settings and the kinds of
// configuration that give them.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvendal::SignalR::Configuration::Editor {

struct SignalRConfigurionDetails {
  SignalRConfigurionDetails() = default;
  explicit SignalRConfigurionDetails(std::string name) : Name(std::move(name)) {}
  SignalRConfigurionDetails(std::string name, std::string url) : Name(std::move(name)), Url(std::move(url)) {}
  // Leaves the name absent.
  SignalRConfigurionDetails(std::string url, std::string hubName, std::string eventName)
      : Url(std::move(url)), HubName(std::move(hubName)), EventName(std::move(eventName)) {}
  SignalRConfigurionDetails(std::string name, std::string url, std::string hubName, std::string eventName)
      : Name(std::move(name)), Url(std::move(url)), HubName(std::move(hubName)), EventName(std::move(eventName)) {}

  // No name, an empty one or "Default" in any letter case.
  bool IsDefault() const;

  std::optional<std::string> Name;
  std::string Url;
  std::string HubName = "UserHub";
  std::string EventName = "SendData";

  bool operator==(const SignalRConfigurionDetails&) const = default;
};

}  // namespace Orvendal::SignalR::Configuration::Editor

namespace Orvendal::SignalR::Configuration {

using Editor::SignalRConfigurionDetails;
using ConnectionList = std::optional<std::vector<SignalRConfigurionDetails>>;

class IConfiguration {
 public:
  virtual ~IConfiguration() = default;
  virtual bool IsSupported() const = 0;
  // Absent when the source holds no list at all.
  virtual ConnectionList Connections() const = 0;
  // The text error messages show for the configuration.
  virtual std::string ToString() const = 0;
};

// A data asset: a JSON file with "_connections", an array of objects with
// "Name", "Url", "HubName" and "EventName" (each optional).
class ScriptableConfiguration final : public IConfiguration {
 public:
  static constexpr std::string_view DefaultAssetName = "SignalRConfiguration";

  // InvalidOperationException naming the file when it is not such a file.
  static std::shared_ptr<ScriptableConfiguration> Load(const std::filesystem::path& file);
  // The same file's connection list alone; absent when it holds none.
  static ConnectionList LoadConnections(const std::filesystem::path& file);

  bool IsSupported() const override { return true; }
  // Writes an error to the engine console when the list is absent or empty,
  // and gives it unchanged.
  ConnectionList Connections() const override;
  void SetConnections(ConnectionList connections) { connections_ = std::move(connections); }
  std::string ToString() const override { return "Orvendal.SignalR.Configuration.ScriptableConfiguration"; }

 private:
  ConnectionList connections_;
};

class Configuration {
 public:
  // The asset "SignalRConfiguration" of the application's resources, loaded
  // on first use; null when it is missing. Main thread only.
  static std::shared_ptr<ScriptableConfiguration> DefaultInstance();

 private:
  static std::shared_ptr<ScriptableConfiguration>& Held();
};

class AutoConfiguration final : public IConfiguration {
 public:
  // Copies the default asset's list once, when first asked for.
  static const std::shared_ptr<AutoConfiguration>& Instance();

  bool IsSupported() const override { return true; }
  ConnectionList Connections() const override { return connections_; }
  std::string ToString() const override { return "Orvendal.SignalR.Configuration.AutoConfiguration"; }

 private:
  ConnectionList connections_;
};

class ManualConfiguration final : public IConfiguration {
 public:
  explicit ManualConfiguration(SignalRConfigurionDetails connection)
      : connections_(std::vector<SignalRConfigurionDetails>{std::move(connection)}) {}
  explicit ManualConfiguration(ConnectionList connections) : connections_(std::move(connections)) {}

  bool IsSupported() const override { return true; }
  ConnectionList Connections() const override { return connections_; }
  std::string ToString() const override { return "Orvendal.SignalR.Configuration.ManualConfiguration"; }

 private:
  ConnectionList connections_;
};

// Its URL would come from a hosting web page; no build of this system has one.
class WebGLConfiguration final : public IConfiguration {
 public:
  WebGLConfiguration(std::string hubName, std::string eventName)
      : HubName(std::move(hubName)), EventName(std::move(eventName)) {}

  bool IsSupported() const override { return false; }
  // NotImplementedException.
  ConnectionList Connections() const override;
  // NotSupportedException.
  std::string Url() const;
  std::string ToString() const override { return "Orvendal.SignalR.Configuration.WebGLConfiguration"; }

  const std::string HubName;
  const std::string EventName;
};

}  // namespace Orvendal::SignalR::Configuration
