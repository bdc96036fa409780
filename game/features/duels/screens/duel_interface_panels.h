#pragma once
// The in-duel panels of one duel type, laid out under the interface's root.
#include <memory>

#include "game/ui/duel_faces.h"

namespace platform::engine {
class Component;
class GameObject;
}  // namespace platform::engine

namespace game::features::duels::screens {

// The panel views: components, so a copy of the layout remaps them.
struct DuelInterfacePanels {
  std::shared_ptr<platform::engine::Component> player, opponent, opponentStatus, scores;
};
// The panels are components, injected with the interface.
DuelInterfacePanels AddDuelInterfacePanels(platform::engine::GameObject& hudRoot, bool master);

// The faces the duel states hold over a panel view: the view itself when it
// is one, else a wrapper over a participant, status or scores view; null for
// anything else.
std::shared_ptr<ui::IDuelParticipantController> ParticipantFaceOf(const std::shared_ptr<platform::engine::Component>& view);
std::shared_ptr<ui::IDuelScoresController> ScoresFaceOf(const std::shared_ptr<platform::engine::Component>& view);

}  // namespace game::features::duels::screens
