#pragma once
// What the operation client reads from the configuration and asks of the
// session store.
#include <string>
#include <string_view>
#include <vector>

#include "libs/protocol_client/request_data.h"

namespace Orvendal::Protocol::Http::Interfaces {

class IConfigurationsPersistence {
 public:
  virtual ~IConfigurationsPersistence() = default;
  virtual std::string AppId() const = 0;
  virtual std::string AppVersion() const = 0;
  // The application key: a secret. Never logged, shown or sent.
  virtual std::string AppKey() const = 0;
  virtual std::string ContentEncoding() const = 0;
  virtual std::string ContentType() const = 0;
  virtual std::string Environment() const = 0;
  virtual std::string GetServerUrl(std::string_view environment) const = 0;
};

struct IConfigurationsPersistenceExt {
  static std::string GetCurrentServerUrl(const IConfigurationsPersistence& configuration) {
    return configuration.GetServerUrl(configuration.Environment());
  }
};

class ISessionPersistence {
 public:
  virtual ~ISessionPersistence() = default;
  // Adds a value for each name of `names` the store knows; leaves the rest.
  virtual void GetRequestRequiredHeaderValues(const std::vector<std::string>& names, Operations::HeaderMap& headerValues) = 0;
};

}  // namespace Orvendal::Protocol::Http::Interfaces
