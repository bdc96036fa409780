#include "game/features/duels/screens/duel_interface_panels.h"

#include <string>

#include "game/player_state/duel_participants.h"
#include "game/player_state/duel_state_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::features::duels::screens {

namespace {

// Holds what it is given and shows nothing.
class InertParticipantPanel final : public platform::engine::Component, public ui::IDuelParticipantController {
 public:
  void AssignData(std::shared_ptr<player_state::IDuelParticipantModel> participant) override { _participant = std::move(participant); }
  void ClearData() override { _participant = nullptr; }

 private:
  std::shared_ptr<player_state::IDuelParticipantModel> _participant;
};

class InertScoresPanel final : public platform::engine::Component, public ui::IDuelScoresController {
 public:
  void AssignData(std::shared_ptr<player_state::DuelStateModel> duelStateModel) override { _duel = std::move(duelStateModel); }
  void ClearData() override { _duel = nullptr; }

 private:
  std::shared_ptr<player_state::DuelStateModel> _duel;
};

template <class T>
std::shared_ptr<T> Panel(platform::engine::GameObject& root, const std::string& name) {
  auto object = platform::engine::GameObject::Create(name, &root.transform());
  object->AddComponent<platform::engine::RectTransform>();
  return object->AddComponent<T>();
}

}  // namespace

DuelInterfacePanels AddDuelInterfacePanels(platform::engine::GameObject& hudRoot, bool) {
  return {Panel<InertParticipantPanel>(hudRoot, "PlayerPanel"), Panel<InertParticipantPanel>(hudRoot, "OpponentPanel"),
          Panel<InertParticipantPanel>(hudRoot, "OpponentStatusPanel"), Panel<InertScoresPanel>(hudRoot, "ScoresPanel")};
}

}  // namespace game::features::duels::screens
