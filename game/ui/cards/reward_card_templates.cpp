/*
 * Stores one building function for each reward card address; nothing is built while registering.
 * Register covers the steps common to the cards, which are the template object, its rectangle and
 * its view, and a small fill function for each card then adds the parts and points the view's
 * fields at them.
 */
#include "game/ui/cards/reward_card_templates.h"

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/ui/cards/reward_card_views.h"
#include "platform/assets/addressables.h"

namespace game::ui {

namespace {

namespace engine = platform::engine;

template <class TWidget>
std::shared_ptr<TWidget> Part(engine::GameObject& card, std::string name) {
  auto part = engine::GameObject::Create(std::move(name), &card.transform());
  part->AddComponent<engine::RectTransform>();
  return part->AddComponent<TWidget>();
}

template <class TView, class Fill>
void Register(std::string_view name, Fill fill) {
  // The name is copied into the stored function because the string_view may not outlive this call.
  // "SimpleCard" is registered as "SimpleCard.prefab", while the object itself is named without
  // the ending. The JSON argument is not used.
  platform::assets::Addressables::RegisterTemplate(std::string(name) + ".prefab", [name = std::string(name), fill](const nlohmann::json&) {
    auto card = engine::GameObject::CreateTemplate(name);
    card->AddComponent<engine::RectTransform>();
    fill(*card, *card->AddComponent<TView>());
    return card;
  });
}

}  // namespace

void RegisterRewardCardTemplates() {
  // Takes the base view type, so the currency, booster and rod part cards can share it for their
  // amount text.
  const auto simple = [](engine::GameObject& card, SimpleCardController& view) {
    view._amountText = Part<platform::ui::Text>(card, "Amount");
  };
  Register<SimpleCardController>("SimpleCard", simple);
  // The two currency addresses share one view type and one layout and differ only in name.
  Register<CurrencyCardController>("SoftCurrencyCard", simple);
  Register<CurrencyCardController>("HardCurrencyCard", simple);
  Register<BoosterCardController>("BoosterCard", [simple](engine::GameObject& card, BoosterCardController& view) {
    simple(card, view);
    view._icon = Part<platform::ui::Image>(card, "Icon");
    view._boosterName = Part<platform::ui::Text>(card, "Name");
  });
  Register<RodPartCardController>("RodPartCard", [simple](engine::GameObject& card, RodPartCardController& view) {
    // Made before the amount and the icon, so the background is the first part created under the
    // card.
    view._background = Part<platform::ui::Image>(card, "Background");
    simple(card, view);
    view._icon = Part<platform::ui::Image>(card, "Icon");
  });
  // This view does not derive from SimpleCardController, so it has a count text of its own in
  // place of the shared amount step.
  Register<LevelUpRewardCardController>("LevelUpRewardCard", [](engine::GameObject& card, LevelUpRewardCardController& view) {
    view._icon = Part<platform::ui::Image>(card, "Icon");
    view._countText = Part<platform::ui::Text>(card, "Count");
    view._titleText = Part<platform::ui::Text>(card, "Title");
  });
}

}  // namespace game::ui
