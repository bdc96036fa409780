#pragma once
// The chest contents pictures until their provider is built: no line has a
// picture, so the contents view shows its amounts over empty icons.
#include <memory>

#include "game/services/dynamic_assets/chest_info_sprite_key.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/asset_types.h"

namespace game::startup {

class StandInChestInfoSpriteProvider final : public services::dynamic_assets::IChestInfoSpriteProvider {
 public:
  using Dependencies = platform::di::Deps<>;
  platform::async::Task<std::shared_ptr<platform::engine::Sprite>> GetAssetAsync(
      services::dynamic_assets::ChestInfoSpriteKey) override {
    return platform::async::Task<std::shared_ptr<platform::engine::Sprite>>::FromResult(nullptr);
  }
  void Dispose() override {}
};

}  // namespace game::startup
