#pragma once
// The avatar and flag sprites of the duel screens and the leaderboards: a
// row's sprite name out of its atlas, id 0 the atlas's default sprite. The
// duel's preparation preloads the atlases so the screens after it never
// load one on demand.
#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/duel_faces.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"

namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
}

namespace game::features::duels {

class DuelSpritesProvider final : public ui::IAvatarProvider, public ui::IFlagProvider {
 public:
  static constexpr const char* AvatarsAtlasKey = "Avatars.spriteatlas";
  static constexpr const char* FlagsAtlasKey = "FlagsTextures.spriteatlas";
  static constexpr const char* AlternativeFlagsAtlasKey = "FlagsDailyChallenge.spriteatlas";
  static constexpr const char* CategoryIconsAtlasKey = "CategoryIcons.spriteatlas";
  static constexpr const char* DefaultSpriteName = "Default";

  using Dependencies = platform::di::Deps<services::dynamic_assets::AddressableSpriteFactory>;
  using Interfaces = platform::di::Contracts<ui::IAvatarProvider, ui::IFlagProvider>;

  explicit DuelSpritesProvider(std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory);

  std::shared_ptr<platform::engine::Sprite> GetAvatar(int32_t id) override;
  std::shared_ptr<platform::engine::Sprite> GetFlag(int32_t id) override;
  std::shared_ptr<platform::engine::Sprite> GetAltFlag(int32_t id) override;
  // Ends once the four atlases have loaded, one after another.
  platform::engine::Routine Preload() override;

 private:
  // Starts the next atlas's load when the ones before it are done.
  bool AtlasesLoaded() const;
  std::shared_ptr<platform::engine::Sprite> Create(const char* atlas, std::string sprite) const;
  static std::string FlagName(int32_t id);

  const std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
};

}  // namespace game::features::duels
