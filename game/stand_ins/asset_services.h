#pragma once
// Stand-ins for the asset repositories and providers, which replace them.
// The providers that start-up preloads are the recording forms; the rest only
// exist to be bound.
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
class DirectMaterialRepositoryLoader final {};
class DirectMaterialProvider final {};

}  // namespace game::stand_ins
