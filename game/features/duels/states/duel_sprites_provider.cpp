/*
 * Turns avatar and country ids into sprite names through the storage tables and asks the shared
 * sprite factory for that sprite in the matching atlas. Preload works by polling: the check that
 * tells whether the atlases are loaded is also what starts the next load. No sprite is kept here,
 * so a repeated request goes to the factory again.
 */
#include "game/features/duels/states/duel_sprites_provider.h"

#include <utility>

#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/sprite_load_data.h"
#include "libs/game_utils/progress_state.h"
#include "shared_model/storage/item_tables_3.h"

namespace game::features::duels {

namespace Grids = ::Common::Storage::GridStorageItems;

DuelSpritesProvider::DuelSpritesProvider(std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory)
    : _spriteFactory(std::move(spriteFactory)) {}

// A nonzero id is expected to have a row in the avatar table and to fit its eight-bit key, so 1 to
// 255.
std::shared_ptr<platform::engine::Sprite> DuelSpritesProvider::GetAvatar(int32_t id) {
  std::string name = id == 0 ? DefaultSpriteName : Grids::AvatarGSI::Instance()->Get(static_cast<uint8_t>(id))->SpriteId();
  return Create(AvatarsAtlasKey, std::move(name));
}

std::shared_ptr<platform::engine::Sprite> DuelSpritesProvider::GetFlag(int32_t id) { return Create(FlagsAtlasKey, FlagName(id)); }

std::shared_ptr<platform::engine::Sprite> DuelSpritesProvider::GetAltFlag(int32_t id) {
  return Create(AlternativeFlagsAtlasKey, FlagName(id));
}

std::string DuelSpritesProvider::FlagName(int32_t id) {
  return id == 0 ? DefaultSpriteName : Grids::CountryGSI::Instance()->Get(static_cast<int16_t>(id))->SpriteId();
}

std::shared_ptr<platform::engine::Sprite> DuelSpritesProvider::Create(const char* atlas, std::string sprite) const {
  return _spriteFactory->Create(services::dynamic_assets::BaseSpriteLoadData(atlas, std::move(sprite)));
}

// Returns at the first unfinished atlas, so the later ones are not requested yet. Finished atlases
// pass through StartPreload again on each check, which relies on a repeated call reporting the
// load already made.
bool DuelSpritesProvider::AtlasesLoaded() const {
  for (const char* atlas : {AvatarsAtlasKey, FlagsAtlasKey, CategoryIconsAtlasKey, AlternativeFlagsAtlasKey})
    if (!startup::IProgressStateExtension::Completed(*_spriteFactory->StartPreload(atlas))) return false;
  return true;
}

platform::engine::Routine DuelSpritesProvider::Preload() {
  if (AtlasesLoaded()) co_return;
  // The condition holds a plain this, so the provider must outlive the routine.
  co_yield platform::engine::WaitUntil{[this] { return AtlasesLoaded(); }};
}

}  // namespace game::features::duels
