#pragma once
// The player's A/B-test data of the balance store: the storage branch the
// server assigned at sign-in. Analytics subscribe to it.
#include <optional>
#include <string>

#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::services::balancing {

class IABStorageTestData {
 public:
  virtual ~IABStorageTestData() = default;
  // No value until the start-up data has been applied; an equal value does
  // not notify.
  virtual platform::reactive::IReactiveProperty<std::optional<std::string>>& StorageBranchName() = 0;
};

class ABTestData final : public IABStorageTestData {
 public:
  using Interfaces = platform::di::Contracts<IABStorageTestData>;
  platform::reactive::IReactiveProperty<std::optional<std::string>>& StorageBranchName() override { return _storageBranchName; }

 private:
  platform::reactive::ReactiveProperty<std::optional<std::string>> _storageBranchName{std::nullopt};
};

}  // namespace game::services::balancing
