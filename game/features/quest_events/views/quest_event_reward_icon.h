#pragma once
// One reward shown as a lure card, a rod card, a rod-part card or a plain
// icon, with an optional glow tinted by the card's rarity. The first item of
// the list decides the kind; the plain icon stands for the whole list.
#include <memory>
#include <vector>

#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"
#include "shared_model/structs/item_keys.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Animator;
class Image;
}  // namespace platform::ui
namespace game::player_state {
class ICardsSettingsAccessor;
class ICardsSystem;
class IGameRulesBalancing;
class RodCardData;
}  // namespace game::player_state
namespace game::services::dynamic_assets {
class MultipleItemSpriteProvider;
}
namespace game::features::cards {
template <class T>
class AbstractCardDataFactory;
}
namespace game::ui {
class LureCardView;
class RodCardView;
class RodPartCardController;
}  // namespace game::ui

namespace game::features::quest_events {

class QuestEventRewardIcon final : public platform::engine::Component {
 public:
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;
  using RodCardFactory = cards::AbstractCardDataFactory<player_state::RodCardData>;
  static constexpr const char* VfxPlayTrigger = "Glow";
  static constexpr const char* NoActiveContent = "There is no active content before you set it";
  using Dependencies = platform::di::Deps<services::dynamic_assets::MultipleItemSpriteProvider, player_state::ICardsSystem,
                                          RodCardFactory, player_state::IGameRulesBalancing,
                                          player_state::ICardsSettingsAccessor>;
  using Interfaces = platform::di::Contracts<>;

  // Set in the layout.
  std::shared_ptr<platform::ui::Image> _icon;
  std::shared_ptr<ui::LureCardView> _lureCard;
  std::shared_ptr<ui::RodCardView> _rodCard;
  std::shared_ptr<ui::RodPartCardController> _rodPartCard;
  std::shared_ptr<platform::ui::Image> _glowImage;
  std::shared_ptr<platform::ui::Animator> _glowAnimator;
  std::shared_ptr<platform::engine::GameObject> _shineObject;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::MultipleItemSpriteProvider> multipleItemSpriteProvider,
                 std::shared_ptr<player_state::ICardsSystem> cardsSystem, std::shared_ptr<RodCardFactory> rodCardDataFactory,
                 std::shared_ptr<player_state::IGameRulesBalancing> gameBalancingProvider,
                 std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings);

  // An unsupported list for the plain icon faults the task with the icon
  // shown, its previous sprite kept, no content and the glow off.
  platform::async::Task<> SetContent(std::vector<ItemValue> rewards, bool shouldEnableVFX);
  // InvalidOperationException NoActiveContent while none is set.
  std::shared_ptr<platform::engine::RectTransform> GetActiveContent() const;
  void PlayVFX();
  void ToggleVfx(bool value);
  void ResetPreviousContent();

 protected:
  void OnDisable() override { ResetPreviousContent(); }
  // A copy (a reward view made from its template) shows its own parts.
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> SetContentAsync(std::shared_ptr<QuestEventRewardIcon> self, std::vector<ItemValue> rewards,
                                                 bool shouldEnableVFX);
  void TintGlow(int rarity);

  std::shared_ptr<services::dynamic_assets::MultipleItemSpriteProvider> _multipleItemSpriteProvider;
  std::shared_ptr<player_state::ICardsSystem> _cardsSystem;
  std::shared_ptr<RodCardFactory> _rodCardDataFactory;
  std::shared_ptr<player_state::IGameRulesBalancing> _gameBalancingProvider;
  std::shared_ptr<player_state::ICardsSettingsAccessor> _cardsSettings;
  std::shared_ptr<platform::engine::RectTransform> _activeContent;
};

}  // namespace game::features::quest_events
