#pragma once
// Stand-ins for the assets, audio, scene loading and rendering quality
// subsystem, which replaces them with its repositories, providers and
// factories. The providers that start-up preloads are the
// recording forms; the rest only exist to be bound.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"

namespace game::stand_ins {

class LowercaseSpriteAtlasRepositoryLoader final {};
class AtlasSpriteProvider final {};
class LayoutDefinitionsPackRepositoryLoader final {};
class DirectGameRodPrefabRepositoryLoader final {};
class GameRodPrefabProvider final {};
class RodSpriteProvider final {};
class AddressableColorPaletteFactory final {};
class AssetCatalogCardRarityMaterialFactory final {};
class AssetCatalogRodPartsRarityMaterialFactory final {};
class AddressableSimpleRodCardsRarityMaterialFactory final {};
class AddressableSimpleLureCardsRarityMaterialFactory final {};
class AssetCatalogCollectionFishRarityMaterialFactory final {};
class DirectMaterialRepositoryLoader final {};
class DirectMaterialProvider final {};

// The location loading's own bindings; the location loader is the
// composition root's, as it builds the location scene's installers.
class LocationLoadingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins
