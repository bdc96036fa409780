#pragma once
// The chest opening's currencies and boosters panels until the reward claim
// screens build theirs: each keeps the calls it was given and one target
// object per kind under a holder of its own, so the flights have an end.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/rewards_claim/claim_panel_faces.h"
#include "platform/engine/game_object.h"

namespace game::startup {

class RecordingCurrenciesClaimPanel final : public ui::ICurrenciesClaimPanel {
 public:
  explicit RecordingCurrenciesClaimPanel(platform::engine::Transform* parent);
  void ShowPanelFor(const std::vector<::Common::Base::Types::Structs::ItemValue>& rewards) override;
  void HidePanel() override { Calls.push_back("HidePanel"); }
  void ToggleIconHighlight(const ::Common::Base::Types::Structs::ItemValue& reward) override;
  std::shared_ptr<platform::engine::GameObject> GetTarget(player_state::CurrencyItemType currency) const override;

  std::vector<std::string> Calls;

 private:
  std::shared_ptr<platform::engine::GameObject> _holder;
  mutable std::map<int, std::shared_ptr<platform::engine::GameObject>> _targets;
};

class RecordingBoostersClaimPanel final : public ui::IBoostersClaimPanel {
 public:
  explicit RecordingBoostersClaimPanel(platform::engine::Transform* parent);
  void ShowPanel() override { Calls.push_back("ShowPanel"); }
  void HidePanel() override { Calls.push_back("HidePanel"); }
  void UpdateData(const std::vector<player_state::BoosterDataPtr>& boosters) override;
  std::shared_ptr<platform::engine::GameObject> GetTarget(player_state::BoosterTypeEnum type) const override;

  std::vector<std::string> Calls;

 private:
  std::shared_ptr<platform::engine::GameObject> _holder;
  mutable std::map<int, std::shared_ptr<platform::engine::GameObject>> _targets;
};

}  // namespace game::startup
