/*
 * Builds the widget tree of the in-duel panels in code and wires each view's fields to the parts
 * it has just created. AddDuelInterfacePanels picks the Master or the Simple participant builder,
 * makes the player and opponent panels with it, then adds the opponent status and the scores under
 * the same root. Both participant builders share FillPanel and FillSlot, and the slot and banner
 * animators get their clips and timed events here as well. The result holds plain components,
 * which ParticipantFaceOf and ScoresFaceOf turn into the interfaces the duel states use.
 */
#include "game/features/duels/screens/duel_interface_panels.h"

#include <string>

#include "game/features/duels/screens/duel_scores.h"
#include "game/features/duels/screens/layout_parts.h"
#include "game/features/duels/screens/opponent_status_panel.h"
#include "game/features/duels/screens/participant_panels.h"
#include "game/ui/points_vfx_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::features::duels::screens {

namespace {

using parts::UiObject;
using parts::PartOn;

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::Transform;

constexpr int BoosterViews = 3;
constexpr float SidePanelDistance = 420;

std::shared_ptr<BoosterListController> Boosters(Transform* parent) {
  auto list = parts::BoosterList<BoosterListController>("Boosters", parent, BoosterViews);
  list->_background = list->gameObject().AddComponent<widgets::Image>();
  return list;
}

// Fills the fields that Simple and Master slots have in common. The parts become children of the
// slot's own transform, so the slot must already exist in the tree; what only one kind has is
// added by its panel builder.
void FillSlot(BaseFishPointsController& slot) {
  auto* at = &slot.transform();
  slot._fishImage = PartOn<widgets::Image>("FishImage", at);
  slot._pointsVfxController = parts::PointsCounter("Points", at);
  slot._pointsIcon = UiObject("PointsIcon", at)->GetComponent<engine::RectTransform>();
  slot._boosters = Boosters(at);
}

// The new score fades in a little after the slot's Best or NotBest starts;
// a claim that comes sooner waits for the fade, then settles the slot back.
void SlotAnimator(widgets::Animator& animator) {
  animator.AddState("Idle");
  // Best and NotBest get the same clip, so both raise the fade event at 0.1 s and reach Settled at
  // 0.4 s. Each trigger's name serves as its state's name too, which is why it appears twice in
  // AddTransition.
  for (const char* trigger : {FishPointsController::BestTrigger, FishPointsController::NotBestTrigger}) {
    widgets::Animator::Clip clip;
    clip.length = 0.4f;
    clip.events.push_back({0.1f, "NewFishScoreStartFadeAnimationEvent"});
    clip.next = "Settled";
    animator.SetClip(trigger, clip);
    animator.AddTransition("Idle", trigger, trigger);
  }
  // Claim leads out of Settled only. After its 0.3 s the slot is in Idle again, where the next
  // Best or NotBest can start.
  animator.AddTransition("Settled", FishPointsController::ClaimTrigger, FishPointsController::ClaimTrigger);
  widgets::Animator::Clip claim;
  claim.length = 0.3f;
  claim.next = "Idle";
  animator.SetClip(FishPointsController::ClaimTrigger, claim);
}

// A closed cycle: Hidden, show clip, Shown, hide clip, Hidden. Show is accepted only in Hidden and
// hide only in Shown, so neither clip has a transition that cuts into the other.
void BannerAnimator(widgets::Animator& animator) {
  animator.AddState("Hidden");
  widgets::Animator::Clip show;
  show.length = 0.5f;
  // ShowIdleReached sits at 0.5 s, exactly the clip's length, and HideIdleReached below likewise
  // at 0.3 s. When a length changes, its end event has to move along, or it no longer marks the
  // end of the clip.
  show.events = {{0, "ShowStarted"}, {0.5f, "ShowIdleReached"}};
  show.next = "Shown";
  animator.SetClip(DuelWinningStatusController::ShowTrigger, show);
  animator.AddState("Shown");
  widgets::Animator::Clip hide;
  hide.length = 0.3f;
  hide.events = {{0.3f, "HideIdleReached"}};
  hide.next = "Hidden";
  animator.SetClip(DuelWinningStatusController::HideTrigger, hide);
  animator.AddTransition("Hidden", DuelWinningStatusController::ShowTrigger, DuelWinningStatusController::ShowTrigger);
  animator.AddTransition("Shown", DuelWinningStatusController::HideTrigger, DuelWinningStatusController::HideTrigger);
}

// Must run before the rest of a participant panel is built: it puts the Movable rect into
// _movableObjects, and both builders then take front() of that list as the parent for their slots.
// Avatar and name hang under Movable too, so they travel with the panel, while the panel's own
// object stays in place.
void FillPanel(BaseParticipantController& panel, MoveDirection direction) {
  auto* at = &panel.transform();
  auto movable = UiObject("Movable", at);
  movable->AddComponent<widgets::CanvasGroup>();
  panel._movableObjects.push_back(movable->GetComponent<engine::RectTransform>());
  panel._avatar = PartOn<widgets::Image>("Avatar", &movable->transform());
  panel._name = PartOn<widgets::Text>("Name", &movable->transform());
  panel._moveDirection = direction;
  panel._moveDistance = SidePanelDistance;
}

std::shared_ptr<BaseParticipantController> SimplePanel(const std::string& name, Transform* parent, MoveDirection direction) {
  auto panel = PartOn<SimpleDuelParticipantController>(name, parent);
  FillPanel(*panel, direction);
  // The slot goes under Movable rather than the panel itself, so it slides together with the
  // avatar and the name.
  auto slot = PartOn<SimpleFishPointsController>("FishPoints", &panel->_movableObjects.front()->transform());
  FillSlot(*slot);
  slot->_fishCount = PartOn<widgets::Text>("FishCount", &slot->transform());
  slot->_fishImageBackground = PartOn<widgets::Image>("FishBackground", &slot->transform());
  panel->_fishPointsView = slot;
  return panel;
}

std::shared_ptr<BaseParticipantController> MasterPanel(const std::string& name, Transform* parent, MoveDirection direction) {
  auto panel = PartOn<DuelParticipantController>(name, parent);
  FillPanel(*panel, direction);
  auto* at = &panel->_movableObjects.front()->transform();
  for (int i = 0; i < 2; ++i) {
    // Names count from one: i = 0 gives "FishPoints1" and i = 1 gives "FishPoints2". The order of
    // _fishPointsViews is the order of creation.
    auto slot = PartOn<FishPointsController>("FishPoints" + std::to_string(i + 1), at);
    FillSlot(*slot);
    slot->_pointsVfxControllerOld = parts::PointsCounter("OldPoints", &slot->transform());
    slot->_backgroundCurrent = PartOn<widgets::Image>("BackgroundCurrent", &slot->transform());
    slot->_backgroundNew = PartOn<widgets::Image>("BackgroundNew", &slot->transform());
    slot->_animator = slot->gameObject().AddComponent<widgets::Animator>();
    SlotAnimator(*slot->_animator);
    panel->_fishPointsViews.push_back(slot);
  }
  panel->_totalFishesValue = PartOn<widgets::Text>("TotalFishes", at);
  panel->_bonusHolder = UiObject("Bonus", at);
  panel->_bonusValue = PartOn<widgets::Text>("Value", &panel->_bonusHolder->transform());
  return panel;
}

std::shared_ptr<OpponentStatusController> StatusPanel(Transform* parent) {
  auto panel = PartOn<OpponentStatusController>("OpponentStatus", parent);
  auto movable = UiObject("Movable", &panel->transform());
  panel->_movable = movable->GetComponent<engine::RectTransform>();
  panel->_canvasGroup = movable->AddComponent<widgets::CanvasGroup>();
  auto* at = &movable->transform();
  // Gives a content its animator and files it under its status. Every content goes through here,
  // so a new status needs one more call, with its widgets set on the content before or after,
  // since the list shares the same object.
  const auto add = [&panel](BotStatus status, std::shared_ptr<OpponentStatusContent> content) {
    content->_animator = content->gameObject().AddComponent<widgets::Animator>();
    panel->_contents.push_back({status, std::move(content)});
  };
  add(BotStatus::Thinks, PartOn<WaitingStatusContent>("Waiting", at, false));
  auto cast = PartOn<CastStatusContent>("Cast", at, false);
  cast->_title = PartOn<widgets::Text>("Title", &cast->transform());
  cast->_castResult = PartOn<widgets::Text>("CastResult", &cast->transform());
  cast->_fishImage = PartOn<widgets::Image>("FishImage", &cast->transform());
  add(BotStatus::Casting, cast);
  // Fishing and Escaped show the same two widgets and EscapedStatusContent converts to
  // FishingStatusContent, so one loop fills both and only the created type differs.
  for (const auto& [status, name] : {std::pair{BotStatus::Fishing, "Fishing"}, std::pair{BotStatus::Escaped, "Escaped"}}) {
    std::shared_ptr<FishingStatusContent> content;
    if (status == BotStatus::Fishing)
      content = PartOn<FishingStatusContent>(name, at, false);
    else
      content = PartOn<EscapedStatusContent>(name, at, false);
    content->_fishName = PartOn<widgets::Text>("FishName", &content->transform());
    content->_fishImage = PartOn<widgets::Image>("FishImage", &content->transform());
    add(status, content);
  }
  auto caught = PartOn<CaughtStatusContent>("Caught", at, false);
  caught->_fishName = PartOn<widgets::Text>("FishName", &caught->transform());
  caught->_points = PartOn<widgets::Text>("Points", &caught->transform());
  caught->_fishImage = PartOn<widgets::Image>("FishImage", &caught->transform());
  add(BotStatus::Caught, caught);
  auto surrendered = PartOn<SurrenderedStatusContent>("Surrendered", at, false);
  surrendered->_message = PartOn<widgets::Text>("Message", &surrendered->transform());
  add(BotStatus::Surrendered, surrendered);
  return panel;
}

// Only the Master scores carry bonuses, so those are filled while the pointer still has its
// concrete type. From there on both kinds are handled through BaseScores and get the same banner,
// colours and counters.
std::shared_ptr<BaseScores> ScoresPanel(Transform* parent, bool master) {
  std::shared_ptr<BaseScores> scores;
  if (master) {
    auto withBonus = PartOn<ScoresWithBonus>("Scores", parent);
    // The pairs hold addresses of the fields, so the loop assigns straight into the view; the same
    // trick fills the winning colours below.
    for (const auto& [bonus, name] : {std::pair{&withBonus->_playerBonus, "PlayerBonus"}, std::pair{&withBonus->_opponentBonus, "OpponentBonus"}}) {
      *bonus = PartOn<Bonus>(name, &withBonus->transform());
      (*bonus)->_animator = (*bonus)->gameObject().AddComponent<widgets::Animator>();
    }
    scores = withBonus;
  } else {
    scores = PartOn<Scores>("Scores", parent);
  }
  auto* at = &scores->transform();
  auto banner = PartOn<DuelWinningStatusController>("WinningStatus", at);
  banner->_winningBack = UiObject("WinningBack", &banner->transform(), false);
  banner->_losingBack = UiObject("LosingBack", &banner->transform(), false);
  banner->_winningText = PartOn<widgets::Text>("Text", &banner->_winningBack->transform());
  banner->_losingText = PartOn<widgets::Text>("Text", &banner->_losingBack->transform());
  banner->_animator = banner->gameObject().AddComponent<widgets::Animator>();
  BannerAnimator(*banner->_animator);
  scores->_winningStatus = banner;
  for (const auto& [color, name] : {std::pair{&scores->_playerWinningColor, "PlayerColor"}, std::pair{&scores->_opponentWinningColor, "OpponentColor"}}) {
    *color = PartOn<WinningColor>(name, at);
    (*color)->_signature = (*color)->gameObject().AddComponent<widgets::Image>();
  }
  scores->_playerScore = parts::PointsCounter("PlayerScore", at);
  scores->_opponentScore = parts::PointsCounter("OpponentScore", at);
  return scores;
}

}  // namespace

DuelInterfacePanels AddDuelInterfacePanels(GameObject& hudRoot, bool master) {
  auto* root = &hudRoot.transform();
  // Both builders have the same signature, so one function pointer covers the choice, and player
  // and opponent are sure to get the same kind of panel.
  const auto panel = master ? &MasterPanel : &SimplePanel;
  auto player = panel("PlayerPanel", root, MoveDirection::Left);
  auto opponent = panel("OpponentPanel", root, MoveDirection::Right);
  auto status = StatusPanel(root);
  auto scores = ScoresPanel(root, master);

  // The order must match the fields of DuelInterfacePanels. All four have the same type, so
  // swapped entries would still compile.
  return {player, opponent, status, scores};
}

// The view's own interface is tried first, so a wrapper is made only when needed. A wrapper is new
// on each call: two faces of one panel are different objects and cannot be compared by pointer. A
// null view fails every cast and gives null.
std::shared_ptr<ui::IDuelParticipantController> ParticipantFaceOf(const std::shared_ptr<engine::Component>& view) {
  if (auto face = std::dynamic_pointer_cast<ui::IDuelParticipantController>(view)) return face;
  if (auto panel = std::dynamic_pointer_cast<BaseParticipantController>(view)) return std::make_shared<ParticipantPanelFace>(panel);
  if (auto status = std::dynamic_pointer_cast<OpponentStatusController>(view)) return std::make_shared<OpponentStatusFace>(status);
  return nullptr;
}

std::shared_ptr<ui::IDuelScoresController> ScoresFaceOf(const std::shared_ptr<engine::Component>& view) {
  if (auto face = std::dynamic_pointer_cast<ui::IDuelScoresController>(view)) return face;
  if (auto scores = std::dynamic_pointer_cast<BaseScores>(view)) return std::make_shared<ScoresFace>(scores);
  return nullptr;
}

}  // namespace game::features::duels::screens
