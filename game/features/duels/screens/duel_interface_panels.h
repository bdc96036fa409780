#pragma once
#include <memory>
#include "game/ui/duel_faces.h"
namespace platform::engine { class GameObject; }
namespace game::features::duels::screens {
struct DuelInterfacePanels {
  std::shared_ptr<ui::IDuelParticipantController> player, opponent, opponentStatus;
  std::shared_ptr<ui::IDuelScoresController> scores;
};
// Adds the in-duel panels of one duel type under the HUD's root; the panels are components, injected with the HUD.
DuelInterfacePanels AddDuelInterfacePanels(platform::engine::GameObject& hudRoot, bool master);
}
