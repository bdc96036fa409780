#pragma once
// The base of every booster slot view (the fishing screen's panel, the lure
// panel's strip, the reward claim): it shows a slot only for a booster type
// the booster table has a row of, draws the booster's small picture, lit
// while the booster is on, and gives derived slots the effect's text.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/player_state/cards/boosters_faces.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::services::dynamic_assets {
class BoosterSpriteProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::ui {

class BaseBoosterSlotViewController : public platform::engine::Component {
 public:
  using BoosterTypeEnum = ::Common::Base::Types::Enums::BoosterTypeEnum;
  using BoosterData = player_state::BoosterData;
  static constexpr const char* SonarActiveText = "active";

  // Set in the layout.
  std::shared_ptr<platform::ui::Image> _icon;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Reads every booster row once; two rows of one type throw ArgumentException.
  void Construct(std::shared_ptr<services::dynamic_assets::BoosterSpriteProvider> boosterSpriteProvider,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider);

  // Hides the slot of a type without a booster row; otherwise shows it and
  // updates its visuals.
  void SetData(const BoosterData& data);
  bool IsAvailable(BoosterTypeEnum type) const { return _boostersTypeId.contains(type); }
  // The small picture, lit while the booster is on.
  virtual void UpdateVisuals(const BoosterData& data);

 protected:
  // "active" for the sonar; the chance's percent of v + 100; "+" and the
  // percent of v for the rest, v being the effect's percent gain rounded
  // halves to even. Empty for a type without a row.
  std::string GetEffectValue(BoosterTypeEnum type) const;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_icon); }

  std::shared_ptr<services::dynamic_assets::BoosterSpriteProvider> _boosterSpriteProvider;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  std::map<BoosterTypeEnum, int16_t> _boostersTypeId;

 private:
  static platform::async::Task<> ShowIconAsync(std::shared_ptr<BaseBoosterSlotViewController> self, BoosterTypeEnum type,
                                               bool activated);
};

}  // namespace game::ui
