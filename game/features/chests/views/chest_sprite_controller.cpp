/*
 * Loads a chest's sprite in the background and shows it only if nothing newer was asked for
 * meanwhile. SetSprite gives each request the next number and starts a detached load, which
 * compares its number with the latest once the sprite arrives or the load fails. Both outcomes end
 * in SetActiveness, which shows or hides the picture's object.
 */
#include "game/features/chests/views/chest_sprite_controller.h"

#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::features::chests {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;

void ChestSpriteController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &ChestSpriteController::Construct, container, arguments);
}

// LoadAsync calls this inside its try block, so an unknown variation is logged and hides the
// picture instead of throwing at SetSprite's caller.
std::string ChestSpriteController::FolderOf(ChestVariation variation) {
  switch (variation) {
    case ChestVariation::Default: return "Sprites/Chests";
    case ChestVariation::Small: return "Sprites/ChestsSmall";
    case ChestVariation::WithReflection: return "Sprites/ChestsWithReflections";
    case ChestVariation::Reflection: return "Sprites/ChestsReflections";
  }
  throw platform::ArgumentOutOfRangeException("variation");
}

void ChestSpriteController::SetSprite(const std::optional<std::string>& spriteId, ChestVariation variation) {
  // Counts up for an empty id too: if load 1 is running when the id is cleared, the latest number
  // becomes 2 and load 1 can't bring the hidden picture back.
  const auto request = ++_lastRequest;
  if (!spriteId || spriteId->empty()) {
    SetActiveness(false);
    return;
  }
  LoadAsync(engine::SharedOf(*this), *spriteId, variation, request).Forget();
}

// Static, with its arguments held by value, so the component and the id outlive the await even if
// the caller lets go of them.
platform::async::Task<> ChestSpriteController::LoadAsync(std::shared_ptr<ChestSpriteController> self, std::string spriteId,
                                                         ChestVariation variation, uint64_t request) {
  std::exception_ptr failure;
  try {
    da::AssetIdentifier identifier(spriteId, {FolderOf(variation)});
    if (!self->_atlasSpriteProvider) throw platform::NullReferenceException("The chest picture has no sprite provider");
    auto sprite = co_await self->_atlasSpriteProvider->GetAssetAsync(std::move(identifier));
    if (request != self->_lastRequest || self->IsDestroyed()) co_return;
    if (self->_chestIcon) self->_chestIcon->SetSprite(std::move(sprite));
    self->SetActiveness(true);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // Comes before the check of the request number, so the failure of an outdated load is still
  // logged and reported.
  engine::EngineLog::LogError(platform::FormatText("{0}", failure));
  platform::sdk::CrashReporter::Current().RecordException(failure);
  // A failed older load leaves the newer one's picture alone.
  if (request == self->_lastRequest && !self->IsDestroyed()) self->SetActiveness(false);
}

// Prefers the image's own object and falls back to this component's; with neither it returns null
// and SetActiveness does nothing.
engine::GameObject* ChestSpriteController::PictureObject() const {
  if (_chestIcon && _chestIcon->HasOwner()) return &_chestIcon->gameObject();
  return HasOwner() ? &gameObject() : nullptr;
}

void ChestSpriteController::SetActiveness(bool value) {
  if (auto* object = PictureObject()) object->SetActive(value);
}

}  // namespace game::features::chests
