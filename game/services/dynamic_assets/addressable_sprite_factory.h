#pragma once
// Sprites out of sprite atlases: the first request for an atlas loads it
// (blocking in Create, waiting in CreateAsync), later ones take the sprite
// from the loaded atlas. An atlas a request had to load or wait for is
// marked as loaded on demand, so DisposeExtraAtlases releases it.
#include <memory>
#include <string_view>

#include "game/services/dynamic_assets/handles_tracking_addressables_factory.h"
#include "platform/assets/asset_types.h"
#include "platform/di/dependencies.h"

namespace game::services::dynamic_assets {

class AddressableSpriteFactory
    : public HandlesTrackingAddressablesFactory<IAddressablesSpriteLoadData, platform::assets::SpriteAtlas> {
 public:
  static constexpr std::string_view LogPrefix = "[AddressableSpriteFactory]";
  using Dependencies = platform::di::Deps<networking::ILocalisationDataProvider, IGenericPopupNavigator>;
  using Sprite = std::shared_ptr<platform::engine::Sprite>;

  AddressableSpriteFactory(std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                           std::shared_ptr<IGenericPopupNavigator> popupService)
      : HandlesTrackingAddressablesFactory(std::move(localisation), std::move(popupService)) {}

  // Null, with a warning, when the atlas failed or is still loading, or
  // lacks the sprite; null after the base's line when it is not catalogued.
  Sprite Create(const IAddressablesSpriteLoadData& data);
  Task<Sprite> CreateAsync(const IAddressablesSpriteLoadData& data);
  using HandlesTrackingFactoryCore::StartPreload;
  startup::ProgressStatePtr StartPreload(const IAddressablesSpriteLoadData& data) { return StartPreload(data.Atlas()); }

 private:
  Task<Sprite> CreateAsyncFor(BaseSpriteLoadData data, std::string text);
  Sprite PostProcessSprite(const std::shared_ptr<platform::assets::SpriteAtlas>& atlas, const std::string& atlasName,
                           const std::string& sprite, const std::string& text);
  static Sprite CheckSprite(Sprite sprite, const std::string& text);
  static void LogAtlasLoadError(const AssetHandle& handle, const std::string& atlas);
};

}  // namespace game::services::dynamic_assets
