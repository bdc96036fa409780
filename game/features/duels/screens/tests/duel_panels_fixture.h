/*
 * Gives the panel tests a duel whose points, panels and catch screen are real enough to drive by
 * hand. Play builds the duel state, lays out the panels under one root and injects them from a
 * local container, so it must come before AssignAll, Scores, Status or View. After that a test
 * claims a catch, steps frames and reads the counters or the recorded flights. The state,
 * settings, success screen and routine host are shared between the fixture and the injected
 * panels, so a test can act on the same objects the panels use.
 */
#pragma once
// Both sides of a real duel's points with the in-duel panels laid out and
// injected as the interface does, over a catch screen that records what it
// is asked to fly; routines on a host stepped by hand.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/screens/duel_interface_panels.h"
#include "game/features/duels/screens/duel_scores.h"
#include "game/features/duels/screens/opponent_status_panel.h"
#include "game/features/duels/screens/participant_panels.h"
#include "game/features/duels/tests/duels_fixture.h"
#include "game/fishing/states/result_screens.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/points_vfx_controller.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/ui/widgets.h"

namespace game::features::duels::screens::testing {

// Of all the calls, MovePoints alone leaves a trace; the rest do nothing. A flight is recorded but
// not played, so tests check its target and amount without waiting for an animation.
class RecordingSuccessScreen final : public fishing::SuccessfulFishingController {
 public:
  void ShowAndUpdate(const player_state::FishingStateModel&) override {}
  void Hide() override {}
  void BlockClaimButton() override {}
  void UnblockClaimButton() override {}
  bool StarsAnimationPlayed() const override { return false; }
  void MoveCoins(platform::engine::RectTransform*, int32_t) override {}
  void MovePoints(platform::engine::RectTransform* target, int32_t amount) override {
    moved.push_back({target, amount});
  }
  struct Moved {
    // Not owned: it points into the panels' hierarchy and is valid while that exists.
    platform::engine::RectTransform* target;
    int32_t amount;
  };
  std::vector<Moved> moved;
};

class DuelPanelsTest : public duels::testing::DuelsTest {
 protected:
  DuelPanelsTest() {
    // Changed here, before Play binds this same object, so a test can still set its own values
    // ahead of Play.
    settings->PointsIncreaseProcessSteps = 0;
    settings->DelayBeforeFishesPointsUpdate = 4;
  }
  ~DuelPanelsTest() override {
    // The root is null when a test never called Play. Destroying it here takes the panels down
    // while the frame driver, the host and the duel state still exist, since members are destroyed
    // after this body.
    if (root) platform::engine::Object::DestroyImmediate(root.get());
  }

  // The duel of `type` over `lures`, the panels laid out and injected with
  // what `more` binds besides.
  void Play(DuelType type, const std::vector<int16_t>& lures,
            const std::function<void(platform::di::DiContainer&)>& more = {}) {
    Build({10, 25, 30, 30}, 0, 5);
    duelState = std::make_shared<player_state::DuelStateModel>(player, bot, Facade());
    duelState->DuelType = type;
    duelState->InitializePoints();
    player->SetAvailableLures(lures);
    bot->SetAvailableLures(lures);
    root = platform::engine::GameObject::Create("Hud");
    root->AddComponent<platform::engine::RectTransform>();
    // The second argument is true for a master duel, so the duel type decides the panel layout as
    // well as the scoring state.
    const auto views = AddDuelInterfacePanels(*root, type == DuelType::Master);
    panels = {ParticipantFaceOf(views.player), ParticipantFaceOf(views.opponent), ParticipantFaceOf(views.opponentStatus),
              ScoresFaceOf(views.scores)};
    platform::di::DiContainer container;
    container.Bind<fishing::SuccessfulFishingController>().FromInstance(success);
    container.Bind<ui::DuelParticipantViewControllerSettings>().FromInstance(settings);
    container.Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
    // Needs the duel state made above, and is kept in the fixture so that tests can reach the same
    // instance the panels were given.
    flyTargets = std::make_shared<DuelScoresFlyTargets>(duelState);
    container.Bind<DuelScoresFlyTargets>().FromInstance(flyTargets);
    container.Bind<FlyPointsFromEndFishingToScoresVfx>().FromInstance(
        std::make_shared<FlyPointsFromEndFishingToScoresVfx>(success, nullptr));
    // Runs after the standard bindings and before the injection, so what it binds is available to
    // the panels. An empty function is skipped, since calling it would throw.
    if (more) more(container);
    platform::di::detail::Arguments none;
    // Comes last because the panels take their dependencies from the container here; the container
    // itself is gone when Play returns.
    platform::engine::InjectGameObject(container, *root, none, nullptr);
  }
  // Leaves the opponent's status panel without data; a test that needs it assigns it separately.
  void AssignAll() {
    panels.player->AssignData(player);
    panels.opponent->AssignData(bot);
    panels.scores->AssignData(duelState);
  }

  // Reaches the concrete view behind a face. The static cast holds because Play makes these faces
  // with ParticipantFaceOf, while the dynamic cast gives null if the view is not a `T`.
  template <class T>
  std::shared_ptr<T> View(const std::shared_ptr<ui::IDuelParticipantController>& face) const {
    return std::dynamic_pointer_cast<T>(std::static_pointer_cast<ParticipantPanelFace>(face)->View());
  }
  std::shared_ptr<BaseScores> Scores() const { return std::static_pointer_cast<ScoresFace>(panels.scores)->View(); }
  std::shared_ptr<OpponentStatusController> Status() const {
    return std::static_pointer_cast<OpponentStatusFace>(panels.opponentStatus)->View();
  }
  static std::string TextOf(const std::shared_ptr<ui::PointsVfxController>& counter) { return counter->_points->text(); }
  void Frames(int count) { engine.Step(count); }
  // Raises the screen's claim event directly, as a press of the claim button would.
  void Claim() { success->ClaimClicked(); }

  // Declared ahead of the host, so the driver exists before the first game object is created and
  // goes away after it.
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host =
      platform::engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<RecordingSuccessScreen> success = std::make_shared<RecordingSuccessScreen>();
  std::shared_ptr<ui::DuelParticipantViewControllerSettings> settings =
      std::make_shared<ui::DuelParticipantViewControllerSettings>();
  std::shared_ptr<player_state::DuelStateModel> duelState;
  std::shared_ptr<platform::engine::GameObject> root;
  std::shared_ptr<DuelScoresFlyTargets> flyTargets;
  // What the duel states hold of them.
  struct {
    std::shared_ptr<ui::IDuelParticipantController> player, opponent, opponentStatus;
    std::shared_ptr<ui::IDuelScoresController> scores;
  } panels;
};

// A catch of the duel's `fishId`, the player's when `isUserAction`.
inline PointsEntry Catch(int16_t fishId, int32_t points, bool isUserAction) {
  // A single catch with no booster; just the fish, the points and the side vary.
  return PointsEntry(fishId, 1, points, BoosterTypeEnum::None, isUserAction);
}

}  // namespace game::features::duels::screens::testing
