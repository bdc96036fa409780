/*
 * Supplies the popup with predictable answers that need no assets or server. Pictures are built by
 * one helper that puts the requested key into the sprite's name, so a test can tell from the name
 * what was asked for. An avatar id set on the inventory double therefore comes back as part of a
 * sprite name, and a chest id travels through the chest table into the chest picture's name in the
 * same way. The claim is the one open-ended piece: its task stays pending until the test completes
 * the source that the call has created.
 */
#pragma once
// What the championship rewards popup reads besides its data: the player's
// avatar, pictures named after their keys, a chest table and the server's
// claim, answered when the test gives the answer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/championship/systems/championship_system_faces.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/duel_faces.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"

namespace game::features::championship::testing {

namespace da = services::dynamic_assets;
namespace ps = player_state;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

inline std::shared_ptr<platform::engine::Sprite> Sprite(const std::string& name) {
  return std::make_shared<platform::engine::Sprite>(name, platform::engine::Vector2{1, 1});
}

class Inventory final : public ps::IUserInventoryReader {
 public:
  // Without an avatar this falls back to 1, while TryGetItemAmount reports that nothing is there.
  // With avatar set to 5 both give 5.
  int32_t GetAvatarId() const override { return avatar.value_or(1); }
  bool TryGetItemAmount(const ItemTypeItemId& id, int32_t& value) const override {
    return TryGetItemAmount(id.ItemType, id.ItemId, value);
  }
  // Personal item 14 is the only one this inventory knows, and its amount is the avatar id. On
  // false, value is left untouched.
  bool TryGetItemAmount(ItemType type, int16_t id, int32_t& value) const override {
    if (type != ItemType::Personal || id != 14 || !avatar) return false;
    value = *avatar;
    return true;
  }
  // The reactive views are null, so this double only suits code that reads values directly.
  std::shared_ptr<ps::ItemValueView> GetReactive(const ItemTypeItemId&) override { return nullptr; }
  std::shared_ptr<ps::ItemValueView> GetReactiveType(ItemType) override { return nullptr; }
  std::shared_ptr<ps::ItemValueDictionary> GetReactiveTypeDictionary(ItemType) override { return nullptr; }
  std::optional<int32_t> avatar;
};

class Avatars final : public ui::IAvatarProvider {
 public:
  std::shared_ptr<platform::engine::Sprite> GetAvatar(int32_t id) override { return Sprite("avatar " + std::to_string(id)); }
  platform::engine::Routine Preload() override { co_return; }
};

class ItemSprites final : public da::ItemSpriteProvider {
 public:
  // The base gets no dependencies, so callers have to stay with the overridden GetAssetAsync.
  ItemSprites() : ItemSpriteProvider(nullptr, nullptr, nullptr, nullptr) {}
  platform::async::Task<da::SpritePtr> GetAssetAsync(ItemTypeItemId key) override {
    co_return Sprite("item " + std::to_string(static_cast<int>(key.ItemType)) + ":" + std::to_string(key.ItemId));
  }
};

class ChestSprites final : public da::ChestSpriteProvider {
 public:
  ChestSprites() : ChestSpriteProvider(nullptr) {}
  platform::async::Task<da::SpritePtr> GetAssetAsync(da::ChestSpriteKey key) override {
    // For sprite id "chest_3" and a second key part with the value 1 the name is "chest_3 1".
    co_return Sprite(key.first.SpriteId + " " + std::to_string(static_cast<int>(key.second)));
  }
};

class ChestBalancing final : public services::balancing::IChestBalancingProvider {
 public:
  std::string GetChestSpriteId(int16_t chestId) const override { return "chest_" + std::to_string(chestId); }
  std::string GetChestName(int16_t) const override { return ""; }
  bool GetChestDoubledEnabled(int16_t) const override { return false; }
  float GetSpeedUpDuelPercent(int16_t) const override { return 0; }
};

// The server's answer when the test gives it.
class RewardsSystem final : public IChampionshipRewardsSystem {
 public:
  void SetAvailableReward(const ::Common::Base::Types::Structs::ChampionshipIdPlace&, int32_t) override {}
  void RemoveAvailableReward() override {}
  platform::async::Task<std::vector<ItemValue>> ReceiveRewardsAsync() override {
    // A new source replaces the previous one on each call, so a test that expects two claims must
    // keep the first source itself.
    ++calls;
    answer = std::make_shared<platform::async::TaskCompletionSource<std::vector<ItemValue>>>();
    return answer->Task();
  }
  int calls = 0;
  // Null until the first claim has been made; complete it only after that.
  std::shared_ptr<platform::async::TaskCompletionSource<std::vector<ItemValue>>> answer;
};

}  // namespace game::features::championship::testing
