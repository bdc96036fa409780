/*
 * Presses the claim button of the duel result screen in view, once per showing. Update polls the
 * active scene's container each frame, and claimed_ holds back further presses until a frame finds
 * no result screen shown.
 */
#include "apps/client/duel_result_watch.h"

#include <memory>

#include "game/features/duels/screens/master_duel_result_screen.h"
#include "game/features/duels/screens/simple_duel_result_screen.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace client {

namespace fs = game::features::duels::screens;

void DuelResultWatch::Update() {
  auto* scene = platform::engine::SceneContextComponent::Active();
  if (!scene || !scene->HasRun() || !scene->Container()) return;
  auto& container = *scene->Container();
  std::shared_ptr<fs::BaseDuelResultScreenView> shown;
  if (const auto simple = container.TryResolve<fs::SimpleDuelResultScreenView>();
      simple && simple->gameObject().activeInHierarchy())
    shown = simple;
  // The composite view holds a won and a lost screen, so the button is taken from the active one.
  if (const auto master = container.TryResolve<fs::CompositeDuelResultScreenView>();
      master && master->gameObject().activeInHierarchy())
    for (const auto& screen : {master->_wonResultScreen, master->_lostResultScreen})
      if (screen && screen->gameObject().activeInHierarchy()) shown = screen;
  if (!shown) {
    claimed_ = false;
    return;
  }
  if (claimed_ || !shown->_claimButton || !shown->_claimButton->IsInteractable()) return;
  // A click that returns false leaves the flag clear, so the next frame tries again.
  claimed_ = shown->_claimButton->Click();
  if (claimed_) player_.Line("duel: the player claims the result");
}

}  // namespace client
