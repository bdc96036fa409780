/*
 * Keeps typed values in one ordered map and serves each read by looking the key up and checking
 * which type its entry holds. A key has one entry whatever its type, so setting it again with
 * another type replaces the old value. Save writes nothing; it counts, unless a hold takes it
 * over.
 */
#pragma once
// Preferences held in memory: the test fake, and the value map the file-backed
// store keeps between saves. Main-thread use, like the store it stands for.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/held_saves.h"
#include "platform/storage/preferences.h"

namespace platform::storage {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class MemoryPreferences : public IPreferences {
 public:
  MemoryPreferences() = default;
  explicit MemoryPreferences(PreferenceMap values) : values_(std::move(values)) {}

  int GetInt(std::string_view key, int defaultValue = 0) const override { return Get<int>(key, defaultValue); }
  void SetInt(std::string_view key, int value) override { Set(key, value); }
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override { return Get<float>(key, defaultValue); }
  void SetFloat(std::string_view key, float value) override { Set(key, value); }
  // Apart from Get because the default is a view while the map holds std::string. It returns a
  // copy, so the result stays good after the entry changes.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string(defaultValue);
  }
  void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  void DeleteKey(std::string_view key) override {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  }
  void DeleteAll() override { values_.clear(); }
  void Save() override {
    // A held save is not counted yet; the hold calls Save again at its end, and that call counts.
    if (!HoldSave(*this)) ++saves_;
  }

  const PreferenceMap& Values() const { return values_; }
  int SaveCount() const { return saves_; }

 private:
  // Nothing is converted: with 2.0f stored, an int read with default 5 gives 5.
  template <class T>
  T Get(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
  }
  // The transparent std::less<> finds the key by view, so a std::string key is built only for a
  // new entry.
  void Set(std::string_view key, PreferenceValue value) {
    if (auto it = values_.find(key); it != values_.end()) it->second = std::move(value);
    else values_.emplace(std::string(key), std::move(value));
  }

  PreferenceMap values_;
  int saves_ = 0;
};

}  // namespace platform::storage
