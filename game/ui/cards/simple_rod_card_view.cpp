/*
 * Fills a small rod card with a picture loaded asynchronously and a material for its rarity.
 * Construct receives the three services through injection and must have run before SetData, which
 * hands the work to a static coroutine.
 */
#include "game/ui/cards/simple_rod_card_view.h"

#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;

void SimpleRodCardView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &SimpleRodCardView::Construct, container, arguments);
}

void SimpleRodCardView::Construct(std::shared_ptr<services::dynamic_assets::RodCardSpriteLoadDataProvider> rodLoadDataProvider,
                                  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                                  std::shared_ptr<MaterialFactory> materialFactory) {
  _rodLoadDataProvider = std::move(rodLoadDataProvider);
  _spriteFactory = std::move(spriteFactory);
  _materialFactory = std::move(materialFactory);
}

void SimpleRodCardView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_rodIcon);
  map.Remap(_rarityIcon);
}

platform::async::Task<> SimpleRodCardView::SetData(player_state::RodInformation rodInformation,
                                                   platform::async::CancellationToken token) {
  return SetDataAsync(engine::SharedOf(*this), std::move(rodInformation), std::move(token));
}

// The coroutine holds a shared self and its own copy of the rod information, so both outlive the
// wait for the picture even if the caller drops the card meanwhile.
platform::async::Task<> SimpleRodCardView::SetDataAsync(std::shared_ptr<SimpleRodCardView> self,
                                                        player_state::RodInformation rodInformation,
                                                        platform::async::CancellationToken token) {
  // Thrown inside the coroutine, so the caller meets it through the task.
  if (!self->_spriteFactory || !self->_rodLoadDataProvider || !self->_materialFactory)
    throw platform::InvalidOperationException("The rod card was not made through a container");
  auto sprite = co_await self->_spriteFactory->CreateAsync(self->_rodLoadDataProvider->GetData(rodInformation.IconPath));
  if (self->_rodIcon) self->_rodIcon->SetSprite(std::move(sprite));
  // Tested only after the load: a token cancelled earlier does not stop the picture from being
  // requested and set, but it does keep the rarity material from changing.
  token.ThrowIfCancellationRequested();
  if (self->_rarityIcon) self->_rarityIcon->material = self->_materialFactory->Create(rodInformation.Rarity);
}

}  // namespace game::ui
