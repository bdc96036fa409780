#pragma once
// The booster pictures and the player's boosters as the boosters claim
// popup reads them, without atlases or a server.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/rewards_claim_settings.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"

namespace game::features::reward_screens::testing {

namespace da = services::dynamic_assets;
using Type = ::game::player_state::BoosterTypeEnum;

// Each picture at once, named after its kind and variant.
class InstantBoosterSprites final : public da::BoosterSpriteProvider {
 public:
  InstantBoosterSprites() : BoosterSpriteProvider(nullptr) {}
  platform::async::Task<::game::player_state::SpritePtr> GetAssetAsync(da::BoosterSpriteKey key) override {
    keys.push_back(key);
    const auto name = std::to_string(static_cast<int>(key.first)) + "/" + std::to_string(static_cast<int>(key.second));
    co_return std::make_shared<platform::engine::Sprite>(name, platform::engine::Vector2{16, 16});
  }
  std::vector<da::BoosterSpriteKey> keys;
};

class FixedBoosters final : public ::game::player_state::IBoostersService {
 public:
  const std::map<Type, ::game::player_state::BoosterDataPtr>& Boosters() const override { return boosters; }
  bool CheckBoosterActivated(Type) const override { return false; }
  int32_t GetBoosterIdByType(Type type) const override { return static_cast<int32_t>(type); }
  std::map<Type, ::game::player_state::BoosterDataPtr> boosters;
};

}  // namespace game::features::reward_screens::testing
