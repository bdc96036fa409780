#pragma once
// Where the pictures of lure and rod cards are: the lure atlas of the fish's
// location and the rod atlas.
#include <cstdint>
#include <string>

#include "game/services/dynamic_assets/sprite_load_data.h"

namespace game::services::dynamic_assets {

class ILureCardAddressablesLoadDataProvider {
 public:
  virtual ~ILureCardAddressablesLoadDataProvider() = default;
  // The location's name and "LureTextures.spriteatlas"; "lure_" or "rod_" and the fish id.
  virtual BaseSpriteLoadData GetData(int32_t locationId, int32_t fishId, bool isLure) const = 0;
};

class RodCardAddressablesLoadDataProvider final {
 public:
  static constexpr const char* RodAtlas = "RodTextures.spriteatlas";
  BaseSpriteLoadData GetData(const std::string& rodPath) const { return BaseSpriteLoadData(RodAtlas, rodPath); }
};

}  // namespace game::services::dynamic_assets
