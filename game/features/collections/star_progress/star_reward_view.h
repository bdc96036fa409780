#pragma once
// One star reward as a picture: a currency, chest, booster or area icon, or
// a lure, rod or rod-part card. It keeps the last reward it showed and
// reloads nothing when the same reward comes again; a reward of a kind it
// does not know shows nothing. The album's rewards button shows the next
// star reward with it too.
#include <memory>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"
#include "shared_model/structs/item_keys.h"

namespace platform::engine {
class RectTransform;
}
namespace game::player_state {
class ICardsSystem;
class IGameRulesBalancing;
class RodCardData;
}  // namespace game::player_state
namespace game::services::dynamic_assets {
class StarProgressSpriteProvider;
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

namespace game::features::collections::star_progress {

class RewardIcon;

class StarRewardView final : public platform::engine::Component {
 public:
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;
  using RodCardFactory = cards::AbstractCardDataFactory<player_state::RodCardData>;
  using Dependencies = platform::di::Deps<player_state::ICardsSystem, RodCardFactory,
                                          services::dynamic_assets::StarProgressSpriteProvider,
                                          player_state::IGameRulesBalancing>;
  using Interfaces = platform::di::Contracts<>;

  // Set in the layout.
  std::shared_ptr<RewardIcon> _locationRewardIcon;
  std::shared_ptr<RewardIcon> _currencyRewardIcon;
  std::shared_ptr<RewardIcon> _chestRewardIcon;
  std::shared_ptr<RewardIcon> _boosterRewardIcon;
  std::shared_ptr<ui::LureCardView> _lureCard;
  std::shared_ptr<ui::RodCardView> _rodCard;
  std::shared_ptr<ui::RodPartCardController> _rodPartCard;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Setup(std::shared_ptr<player_state::ICardsSystem> lureCardsSystem, std::shared_ptr<RodCardFactory> rodCardDataFactory,
             std::shared_ptr<services::dynamic_assets::StarProgressSpriteProvider> starProgressSpriteProvider,
             std::shared_ptr<player_state::IGameRulesBalancing> gameBalancingProvider);

  // A card reward is shown as the lure or rod it stands for. The same kind
  // and id as the reward shown changes nothing, not even the amount. An
  // icon's sprite load fails or is cancelled through the task; the same
  // reward given again then loads its picture anew.
  platform::async::Task<> SetRewardAsync(ItemValue reward, platform::async::CancellationToken token);
  // The shown icon's image or card; none for a kind without one.
  std::shared_ptr<platform::engine::RectTransform> GetRewardRectTransform() const;

  bool IsSet() const { return _isSet; }
  const ItemValue& Reward() const { return _reward; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> LoadIconAsync(std::shared_ptr<StarRewardView> self, std::shared_ptr<RewardIcon> icon,
                                               ItemValue reward, platform::async::CancellationToken token);
  std::shared_ptr<RewardIcon> IconFor(::Common::Base::Types::Enums::ItemType type) const;
  void HidePrevious();

  std::shared_ptr<player_state::ICardsSystem> _lureCardsSystem;
  std::shared_ptr<RodCardFactory> _rodCardDataFactory;
  std::shared_ptr<services::dynamic_assets::StarProgressSpriteProvider> _starProgressSpriteProvider;
  std::shared_ptr<player_state::IGameRulesBalancing> _gameBalancingProvider;
  ItemValue _reward{};
  bool _isSet = false;
  // The shown icon's sprite failed to load or its load was cancelled.
  bool _pictureMissing = false;
};

}  // namespace game::features::collections::star_progress
