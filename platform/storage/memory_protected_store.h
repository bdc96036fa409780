#pragma once
// A protected store held in memory: the test fake, and the store of a
// stand-alone set-up that persists nothing.
#include <map>
#include <mutex>
#include <string>

#include "platform/storage/protected_store.h"

namespace platform::storage {

class MemoryProtectedStore final : public IProtectedStore {
 public:
  std::optional<std::string> Get(std::string_view name) override {
    std::lock_guard lock(mutex_);
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void Set(std::string_view name, std::string_view value) override {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(name), std::string(value));
  }
  bool Has(std::string_view name) override {
    std::lock_guard lock(mutex_);
    return values_.find(name) != values_.end();
  }
  void Delete(std::string_view name) override {
    std::lock_guard lock(mutex_);
    if (auto it = values_.find(name); it != values_.end()) values_.erase(it);
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform::storage
