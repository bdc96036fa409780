#pragma once
// The cards, rods and boosters subsystem in the project and location scene
// containers: the rod and booster services, the card systems and catalogue
// providers, then the card data holders, card-view factories and pools.
#include "platform/di/di_container.h"

namespace game::startup {

class CardsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

namespace bindings {
// Its settings assets: the cards, rod parts and boosters settings.
void BindCardsSettings(platform::di::DiContainer& container);
void BindCards(platform::di::DiContainer& container);
// The card data holders and their records' factories, which the cards
// installer binds first.
void BindCardData(platform::di::DiContainer& container);
// The card views' factories, which it binds next.
void BindCardViewFactories(platform::di::DiContainer& container);
// The location scene's part: the boosters scene mechanics.
void BindCardsScene(platform::di::DiContainer& container);
// The card views that fly to the lures button: lure and rod cards from
// their pools; the compact rod card, which has none, is refused.
void BindFlyingCardKinds(platform::di::DiContainer& container);
}  // namespace bindings

}  // namespace game::startup
