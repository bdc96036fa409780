#pragma once
// The catalogue key of a fish's object template, from the fish's sprite id.
// The key is only ever looked up in the asset catalogue, never opened as a
// file.
#include <cstdint>
#include <memory>
#include <string>

#include "game/player_state/game_balancing_provider.h"
#include "game/services/location_loading/location_loading_services.h"
#include "platform/di/dependencies.h"

namespace game::fishing {

using FishLoadData = services::location_loading::FishLoadData;

class FishPathGetter final : public services::location_loading::IFishPathGetter {
 public:
  static constexpr const char* FishesFolder = "Assets/DynamicAssets/Fishes/";
  static constexpr const char* TemplateExtension = ".prefab";
  static constexpr int32_t FallbackFishId = 1;

  using Dependencies = platform::di::Deps<player_state::IGameBalancingProvider>;
  using Interfaces = platform::di::Contracts<services::location_loading::IFishPathGetter>;
  explicit FishPathGetter(std::shared_ptr<player_state::IGameBalancingProvider> gameBalancingProvider)
      : GameBalancingProvider(std::move(gameBalancingProvider)) {}

  std::string GetFishKey(int32_t id) const;
  // Fish 1's key, with an error line, for a fish the catalogue lacks.
  std::string GetTemplatePath(const FishLoadData& data) const;
  std::string GetPrefabPath(const FishLoadData& data) const override { return GetTemplatePath(data); }
  static bool CatalogResourceExists(const std::string& key);

  std::shared_ptr<player_state::IGameBalancingProvider> GameBalancingProvider;
};

}  // namespace game::fishing
