/*
 * Takes a group from the pool, places it, fills it with icons and gives them their picture. Both
 * public spawners build the group through CreateIcons first. The currency one then sets the sprite
 * before it returns, while the booster one starts a coroutine that sets it after the asset load,
 * so its caller may already be flying icons that are not dressed yet. The coroutine holds the
 * group and its icons weakly, so a slow load does not keep them alive.
 */
#include "game/ui/rewards_claim/icon_spawners.h"

#include <utility>
#include <vector>

#include "game/ui/rewards_claim/fly_icons.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::ui {

namespace {

// Everything is taken by value so that it lives in the coroutine's frame during the load;
// references to the caller's locals would dangle after the first suspension.
platform::async::Task<> DressBoosterIcons(std::weak_ptr<FlyIconGroup> group, std::vector<std::weak_ptr<platform::engine::GameObject>> icons,
                                          player_state::BoosterTypeEnum type, std::shared_ptr<BoostersIconsSpawner::SpriteSource> sprites,
                                          std::shared_ptr<const player_state::IBoosterIconSettings> settings) {
  const auto sprite = co_await sprites->GetAssetAsync({type, services::dynamic_assets::BoosterVariant::Default});
  const auto material = settings ? settings->GetHighlightMaterial(type) : nullptr;
  // Tested after the wait, because the group can go away while the picture loads. Each icon is
  // then locked on its own, since one may be gone while the group remains.
  if (group.expired()) co_return;
  for (const auto& weak : icons)
    if (const auto icon = weak.lock())
      if (const auto flyIcon = icon->GetComponent<FlyIcon>()) flyIcon->UpdateData(sprite, material);
}

}  // namespace

std::shared_ptr<FlyIconGroup> IconsSpawner::CreateIcons(platform::engine::Transform& parent, platform::engine::Vector3 center, int count,
                                                        FlyIconGroupPool& groupPool, std::shared_ptr<FlyingIconPool> iconPool) {
  const auto object = groupPool.Spawn();
  auto group = object->GetComponent<FlyIconGroup>();
  object->transform().SetParent(&parent);
  // Set after the parent, so that the change of parent cannot move the group off `center`.
  object->transform().SetPosition(center);
  group->CreateIcons(count, std::move(iconPool));
  return group;
}

std::shared_ptr<FlyIconGroup> CurrenciesIconsSpawner::Spawn(platform::engine::Transform& parent, platform::engine::Vector3 center,
                                                            int count, FlyIconGroupPool& groupPool, std::shared_ptr<FlyingIconPool> iconPool,
                                                            player_state::CurrencyItemType currencyId,
                                                            const player_state::ICurrenciesIconSettings& settings) {
  auto group = CreateIcons(parent, center, count, groupPool, std::move(iconPool));
  const auto sprite = settings.GetCurrenciesSprite(currencyId);
  for (const auto& icon : group->Icons())
    if (const auto flyIcon = icon->GetComponent<FlyIcon>()) flyIcon->UpdateData(sprite, nullptr);
  return group;
}

std::shared_ptr<FlyIconGroup> BoostersIconsSpawner::Spawn(platform::engine::Transform& parent, platform::engine::Vector3 center, int count,
                                                          FlyIconGroupPool& groupPool, std::shared_ptr<FlyingIconPool> iconPool,
                                                          player_state::BoosterTypeEnum type, std::shared_ptr<SpriteSource> sprites,
                                                          std::shared_ptr<const player_state::IBoosterIconSettings> settings) {
  auto group = CreateIcons(parent, center, count, groupPool, std::move(iconPool));
  // A snapshot of the list as it is now: icons that join the group during the load are not dressed
  // by this call.
  std::vector<std::weak_ptr<platform::engine::GameObject>> icons(group->Icons().begin(), group->Icons().end());
  DressBoosterIcons(group, std::move(icons), type, std::move(sprites), std::move(settings)).Forget();
  return group;
}

}  // namespace game::ui
