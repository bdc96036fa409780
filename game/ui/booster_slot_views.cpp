/*
 * Fills a booster slot from a booster record and supplies the effect text that derived slots can
 * show. Construct must run first: it turns the booster table into a map from type to item id, and
 * that map decides both whether SetData shows the slot and which id GetEffectValue passes to the
 * balancing provider. The picture comes through a coroutine, so SetData can return before the icon
 * has changed.
 */
#include "game/ui/booster_slot_views.h"

#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/numbers_extensions.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::ui {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;
namespace Grids = ::Common::Storage::GridStorageItems;

void BaseBoosterSlotViewController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &BaseBoosterSlotViewController::Construct, container, arguments);
}

void BaseBoosterSlotViewController::Construct(std::shared_ptr<da::BoosterSpriteProvider> boosterSpriteProvider,
                                              std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                              std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider) {
  _boosterSpriteProvider = std::move(boosterSpriteProvider);
  _localisation = std::move(localisation);
  _gameBalancingProvider = std::move(gameBalancingProvider);
  // Built aside and moved in at the end, so a duplicate type throws before the member map is
  // touched.
  std::map<BoosterTypeEnum, int16_t> ids;
  for (const auto& [key, row] : Grids::BoosterGSI::Instance()->Values()) {
    if (!ids.emplace(row->Type(), key.ItemId).second)
      throw platform::ArgumentException("An item with the same key has already been added. Key: " +
                                        Orvendal::EnumToString(row->Type()));
  }
  _boostersTypeId = std::move(ids);
}

void BaseBoosterSlotViewController::SetData(const BoosterData& data) {
  // Before Construct the map is empty, so every type counts as unavailable and the slot hides.
  if (!IsAvailable(data.BoosterType())) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  UpdateVisuals(data);
}

void BaseBoosterSlotViewController::UpdateVisuals(const BoosterData& data) {
  // The shared pointer keeps the component's memory valid until the load completes.
  ShowIconAsync(engine::SharedOf(*this), data.BoosterType(), data.Activated()).Forget();
}

platform::async::Task<> BaseBoosterSlotViewController::ShowIconAsync(std::shared_ptr<BaseBoosterSlotViewController> self,
                                                                     BoosterTypeEnum type, bool activated) {
  if (!self->_boosterSpriteProvider) throw platform::InvalidOperationException("The slot was not constructed");
  const auto variant = activated ? da::BoosterVariant::Small : da::BoosterVariant::SmallDisabled;
  auto sprite = co_await self->_boosterSpriteProvider->GetAssetAsync({type, variant});
  // The component can be destroyed while the load runs even though `self` still holds its memory,
  // hence the check after the await.
  if (!self->IsDestroyed() && self->_icon) self->_icon->SetSprite(std::move(sprite));
}

std::string BaseBoosterSlotViewController::GetEffectValue(BoosterTypeEnum type) const {
  // The sonar shows a fixed text, so it returns before the lookup and needs no row.
  if (type == BoosterTypeEnum::Sonar) return _localisation->GetLocalisedKey(SonarActiveText);
  const auto id = _boostersTypeId.find(type);
  if (id == _boostersTypeId.end()) return {};
  const int32_t value =
      Quellbay::Utils::NumbersExtensions::RoundToInt(_gameBalancingProvider->GetCalculatedBoosterEffectValue(id->second));
  // With a rounded value of 25 the chance booster passes 125 to the percent text; another type
  // passes 25 and gets a leading plus.
  if (type == BoosterTypeEnum::Chance) return _localisation->GetLocalisedIntPercent(value + 100);
  return "+" + _localisation->GetLocalisedIntPercent(value);
}

}  // namespace game::ui
