#pragma once
// A small rod card, picture and rarity frame, filled from a rod's short
// record; the duel result rows and the leaderboard rows show it.
#include <memory>

#include "game/player_state/rod_part_upgrades.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
class Image;
}
namespace game::services::dynamic_assets {
class AddressableSimpleRodCardsRarityMaterialFactory;
class AddressableSpriteFactory;
class RodCardSpriteLoadDataProvider;
}  // namespace game::services::dynamic_assets

namespace game::ui {

class SimpleRodCardView : public platform::engine::Component {
 public:
  using MaterialFactory = services::dynamic_assets::AddressableSimpleRodCardsRarityMaterialFactory;

  // Set in the template.
  std::shared_ptr<platform::ui::Image> _rodIcon;
  std::shared_ptr<platform::ui::Image> _rarityIcon;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::RodCardSpriteLoadDataProvider> rodLoadDataProvider,
                 std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                 std::shared_ptr<MaterialFactory> materialFactory);

  // The picture once loaded, then the rarity's frame. A token cancelled
  // meanwhile fails the task after the picture is set, the frame unset.
  platform::async::Task<> SetData(player_state::RodInformation rodInformation,
                                  platform::async::CancellationToken token = {});

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> SetDataAsync(std::shared_ptr<SimpleRodCardView> self,
                                              player_state::RodInformation rodInformation,
                                              platform::async::CancellationToken token);

  std::shared_ptr<services::dynamic_assets::RodCardSpriteLoadDataProvider> _rodLoadDataProvider;
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  std::shared_ptr<MaterialFactory> _materialFactory;
};

}  // namespace game::ui
