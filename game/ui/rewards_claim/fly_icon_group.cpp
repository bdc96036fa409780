/*
 * Fills the group from a pool and later returns the icons to that same pool, which it keeps for
 * this purpose.
 */
#include "game/ui/rewards_claim/fly_icon_group.h"

#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::ui {

std::vector<UiObject>& FlyIconGroup::CreateIcons(int count, std::shared_ptr<FlyingIconPool> iconPool) {
  if (!iconPool) throw platform::ArgumentNullException("iconPool");
  // The old list is dropped without returning its icons, so return them first.
  _icons = {};
  _iconPool = std::move(iconPool);
  for (int i = 0; i < count; ++i) {
    auto icon = _iconPool->Spawn();
    // A reused icon still has its last parent and position; the pool resets only scale.
    icon->transform().SetParent(&transform());
    icon->transform().SetLocalPosition({0, 0, 0});
    _icons.push_back(std::move(icon));
  }
  return _icons;
}

void FlyIconGroup::DespawnIcon(const UiObject& icon) {
  if (_iconPool) _iconPool->Despawn(icon);
}

void FlyIconGroup::DespawnAllIcons() {
  if (!_iconPool) return;
  for (const auto& icon : _icons) {
    if (const auto inner = icon->GetComponent<FlyIconGroup>()) inner->DespawnAllIcons();
    _iconPool->Despawn(icon);
  }
}

}  // namespace game::ui
