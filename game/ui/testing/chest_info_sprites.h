#pragma once
// Chest contents pictures that the test hands out, or fails, one by one.
#include <deque>
#include <exception>
#include <memory>
#include <string>

#include "game/services/dynamic_assets/chest_info_sprite_key.h"
#include "platform/async/task.h"
#include "platform/engine/asset_types.h"
#include "platform/system/exceptions.h"

namespace game::ui::testing {

class ControlledChestInfoSprites final : public services::dynamic_assets::IChestInfoSpriteProvider {
 public:
  using Key = services::dynamic_assets::ChestInfoSpriteKey;
  struct Request {
    Key key;
    platform::async::TaskCompletionSource<std::shared_ptr<platform::engine::Sprite>> completion;
  };
  platform::async::Task<std::shared_ptr<platform::engine::Sprite>> GetAssetAsync(Key key) override {
    requests.push_back({key, {}});
    return requests.back().completion.Task();
  }
  void Dispose() override {}
  // A pending load holds its item: the test ends every load before it goes.
  void FinishAll() {
    for (auto& request : requests)
      request.completion.TrySetResult(std::make_shared<platform::engine::Sprite>("sprite", platform::engine::Vector2{8, 8}));
  }
  void Fail(size_t index) {
    requests.at(index).completion.TrySetException(std::make_exception_ptr(platform::KeyNotFoundException("no such sprite")));
  }
  std::deque<Request> requests;
};

// Every picture at once, named after the line's icon kind and rarity ("icon_5_3").
class ImmediateChestInfoSprites final : public services::dynamic_assets::IChestInfoSpriteProvider {
 public:
  using Key = services::dynamic_assets::ChestInfoSpriteKey;
  platform::async::Task<std::shared_ptr<platform::engine::Sprite>> GetAssetAsync(Key key) override {
    return platform::async::Task<std::shared_ptr<platform::engine::Sprite>>::FromResult(std::make_shared<platform::engine::Sprite>(
        "icon_" + std::to_string(static_cast<int>(key.IconType)) + "_" + std::to_string(static_cast<int>(key.Rarity)),
        platform::engine::Vector2{8, 8}));
  }
  void Dispose() override {}
};

}  // namespace game::ui::testing
