#pragma once
// The lure selection screens' header: the player and the opponent, each by
// avatar and name.
#include <memory>

#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class DuelStateModel;
}
namespace game::ui {
class PlayerInfoController;
}

namespace game::features::duels {

class ParticipantsInfo final : public ui::BaseViewController {
 public:
  ParticipantsInfo() = default;
  ParticipantsInfo(const ParticipantsInfo& other);
  void OnCloned(const platform::engine::CloneMap& map) override;
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel) { _duelStateModel = std::move(duelStateModel); }

  void Show() override;

  std::shared_ptr<ui::PlayerInfoController> _playerInfo;
  std::shared_ptr<ui::PlayerInfoController> _opponentInfo;

 private:
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
};

// The header's objects under `parent`: "ParticipantsInfo" with the two widgets.
std::shared_ptr<ParticipantsInfo> AddParticipantsInfo(platform::engine::GameObject& parent);

}  // namespace game::features::duels
