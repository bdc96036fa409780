#pragma once
// What the chest opening asks of the currencies and boosters panels, which
// the reward claim screens build: show, light up, hide, refresh and the
// point each reward flies to.
#include <memory>
#include <vector>

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/rewards_claim_settings.h"
#include "shared_model/structs/item_keys.h"

namespace platform::engine {
class GameObject;
}

namespace game::ui {

class ICurrenciesClaimPanel {
 public:
  virtual ~ICurrenciesClaimPanel() = default;
  virtual void ShowPanelFor(const std::vector<::Common::Base::Types::Structs::ItemValue>& rewards) = 0;
  virtual void HidePanel() = 0;
  virtual void ToggleIconHighlight(const ::Common::Base::Types::Structs::ItemValue& reward) = 0;
  virtual std::shared_ptr<platform::engine::GameObject> GetTarget(player_state::CurrencyItemType currency) const = 0;
};

class IBoostersClaimPanel {
 public:
  virtual ~IBoostersClaimPanel() = default;
  virtual void ShowPanel() = 0;
  virtual void HidePanel() = 0;
  virtual void UpdateData(const std::vector<player_state::BoosterDataPtr>& boosters) = 0;
  virtual std::shared_ptr<platform::engine::GameObject> GetTarget(player_state::BoosterTypeEnum type) const = 0;
};

}  // namespace game::ui
