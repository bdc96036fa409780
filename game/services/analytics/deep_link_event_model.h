#pragma once
// The event of a messenger user id that arrived through an attribution link
// and the server did not know yet; at most one per application container.
// It carries no player state. The id is the player's elsewhere: its
// parameter reaches the SDK whole but no log line.
#include <cstdint>
#include <memory>
#include <string>

#include "game/services/analytics/analytics_sdk_model.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"

namespace game::services::analytics {

class DeepLinkReceivedModel final : public IAnalyticsSdkModel {
 public:
  explicit DeepLinkReceivedModel(int64_t messengerId) : MessengerId(messengerId) {}
  std::string GetName() const override { return "tc_appLinkHandled"; }
  std::string GetEventName() const { return "tc_appLinkHandled"; }
  SdkParameters GetParameters() const override;

  const int64_t MessengerId;

  class Factory final : public platform::di::IFactory<int64_t, DeepLinkReceivedModel> {
   public:
    using Dependencies = platform::di::Deps<>;
    using Interfaces = platform::di::Contracts<platform::di::IFactory<int64_t, DeepLinkReceivedModel>>;
    std::shared_ptr<DeepLinkReceivedModel> Create(int64_t messengerId) override {
      return std::make_shared<DeepLinkReceivedModel>(messengerId);
    }
  };
};

}  // namespace game::services::analytics
