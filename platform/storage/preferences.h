#pragma once
// The phone's small key-value preference store. Values are ints, floats or
// texts; reading a key with another type than it was stored with gives the
// default. Changes are kept in memory until Save().
#include <memory>
#include <string>
#include <string_view>

namespace platform::storage {

class IPreferences {
 public:
  virtual ~IPreferences() = default;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Writes the current values to their backing store.
  virtual void Save() = 0;
};

}  // namespace platform::storage
