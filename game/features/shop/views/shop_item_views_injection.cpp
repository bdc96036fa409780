// The tiles' services as the container holds them: the sprite providers by
// their own types, handed over through their provider faces, so that only
// this unit compiles the providers.
#include "game/features/shop/views/shop_item_views.h"

#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "platform/engine/container_contexts.h"

namespace game::features::shop {

namespace {

namespace da = services::dynamic_assets;
using services::localisation::LocalisationDataProvider;

// Callers write out TServices by hand, while TParams is deduced from the pointer to Construct. Two
// separate lists let the type looked up in the container differ from the type Construct accepts,
// as with a concrete sprite provider passed as its face. When Construct of a tile changes its
// parameters, the service list in that tile's Inject has to change with it.
template <class TView, class... TServices, class... TParams>
void InjectTile(TView& view, void (TView::*construct)(TParams...), platform::di::DiContainer& container,
                platform::di::detail::Arguments& arguments) {
  // The call names the base class because a plain view.Inject would reach the tile's own override,
  // which calls this function again without end. The shared part goes first, so a tile's Construct
  // runs on a view whose base is already injected.
  view.ShopItemView::Inject(container, arguments);
  using Deps = platform::di::Deps<TServices...>;
  // The null pointer only carries the Deps type, so that the service list can be deduced from it.
  platform::engine::InjectMethodWith(view, static_cast<Deps*>(nullptr), construct, container, arguments);
}

}  // namespace

void BoosterShopItemView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // Boosters take their pictures from ItemSpriteProvider, unlike the pack, purchase and offer
  // tiles, which ask for ShopItemSpriteProvider.
  InjectTile<BoosterShopItemView, LocalisationDataProvider, da::ItemSpriteProvider>(
      *this, &BoosterShopItemView::Construct, container, arguments);
}

void PackShopItemView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  InjectTile<PackShopItemView, LocalisationDataProvider, da::ShopItemSpriteProvider>(*this, &PackShopItemView::Construct,
                                                                                     container, arguments);
}

void PurchaseShopItemView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  InjectTile<PurchaseShopItemView, LocalisationDataProvider, da::ShopItemSpriteProvider>(
      *this, &PurchaseShopItemView::Construct, container, arguments);
}

void OfferShopItemView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  InjectTile<OfferShopItemView, LocalisationDataProvider, da::ShopItemSpriteProvider>(*this, &OfferShopItemView::Construct,
                                                                                      container, arguments);
}

// The lure cards through their face: LureCardsSystem is bound to it.
void LureShopItemView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // No sprite provider is requested for this tile, and the localisation comes last here, not first
  // as in the other tiles.
  InjectTile<LureShopItemView, player_state::ICardsSystem, player_state::ICardsSettingsAccessor, LocalisationDataProvider>(
      *this, &LureShopItemView::Construct, container, arguments);
}

}  // namespace game::features::shop
