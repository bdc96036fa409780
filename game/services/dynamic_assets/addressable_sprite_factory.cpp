/*
 * Finds the atlas by name among the tracked handles, loads it if needed, and takes the sprite from
 * it. Both the blocking and the waiting path end in the same check, which warns about a missing
 * sprite but still returns the null.
 */
#include "game/services/dynamic_assets/addressable_sprite_factory.h"

#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace game::services::dynamic_assets {

using platform::engine::EngineLog;

AddressableSpriteFactory::Sprite AddressableSpriteFactory::Create(const IAddressablesSpriteLoadData& data) {
  // Held until the return, so the lookup, the load and the marking form one step for others taking
  // this monitor.
  std::lock_guard lock(HandlesMonitor());
  auto handle = TryGetHandle(data.Atlas());
  if (!handle) return PostProcessSprite(PreloadSync(data.Atlas()), data.Atlas(), data.Sprite(), data.ToString());
  if (auto atlas = ResultOf(*handle)) return CheckSprite(atlas->GetSprite(data.Sprite()), data.ToString());
  LogAtlasLoadError(*handle, data.Atlas());
  return nullptr;
}

Task<AddressableSpriteFactory::Sprite> AddressableSpriteFactory::CreateAsync(const IAddressablesSpriteLoadData& data) {
  // Copies the names and the text, so the caller's data need not outlive the wait.
  return CreateAsyncFor(BaseSpriteLoadData(data.Atlas(), data.Sprite()), data.ToString());
}

Task<AddressableSpriteFactory::Sprite> AddressableSpriteFactory::CreateAsyncFor(BaseSpriteLoadData data, std::string text) {
  // Keeps the factory alive while the coroutine is suspended.
  auto keep = shared_from_this();
  // A handle still loading is not used here; it falls through to the wait below.
  if (auto handle = TryGetHandle(data.Atlas()); handle && handle->IsDone()) {
    if (auto atlas = ResultOf(*handle)) co_return CheckSprite(atlas->GetSprite(data.Sprite()), text);
    LogAtlasLoadError(*handle, data.Atlas());
    co_return nullptr;
  }
  auto atlas = co_await PreloadAsync(data.Atlas());
  co_return PostProcessSprite(atlas, data.Atlas(), data.Sprite(), text);
}

AddressableSpriteFactory::Sprite AddressableSpriteFactory::PostProcessSprite(
    const std::shared_ptr<platform::assets::SpriteAtlas>& atlas, const std::string& atlasName, const std::string& sprite,
    const std::string& text) {
  if (!atlas) return nullptr;
  // Marked before the sprite is looked up, so an atlas lacking the sprite is still released later.
  AddExtra(atlasName);
  return CheckSprite(atlas->GetSprite(sprite), text);
}

AddressableSpriteFactory::Sprite AddressableSpriteFactory::CheckSprite(Sprite sprite, const std::string& text) {
  if (!sprite) EngineLog::LogWarning(std::string(LogPrefix) + " cant find sprite. " + text);
  return sprite;
}

void AddressableSpriteFactory::LogAtlasLoadError(const AssetHandle& handle, const std::string& atlas) {
  const auto error = handle.OperationException();
  EngineLog::LogWarning(std::string(LogPrefix) + " Atlas wasn't loaded correctly. " + atlas +
                        ". Exception: " + (error ? platform::ExceptionToString(error) : std::string()));
}

}  // namespace game::services::dynamic_assets
