/*
 * Plays fishing rounds from the hub's start button to the result and reports how they ended.
 * Update attaches to the project container, then runs WatchRound and WatchRewards. WatchRound
 * keeps a listener on the state machine whose transitions write flags into the current Round; the
 * frame code reads these flags to aim, fight, claim or give up, and EndRound hands the outcome to
 * the player. A Round lives from StartRound to EndRound, or until the container changes. The
 * project's callbacks outlive a single round, so they check round_ before they use it.
 */
#include "apps/client/round_watch.h"

#include "apps/client/radar_policy.h"
#include <charconv>

#include <fmt/format.h>

#include "game/features/reward_screens/results/fishing_result_screens.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/startup/project_template.h"
#include "game/startup/round_stand_ins.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/main_screen/resources_model_view_controller.h"
#include "game/ui/popup_service.h"
#include "game/ui/results/fishing_result_fa_badge.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/result_tags.h"
#include "game/ui/results/stars_list_controller.h"
#include "game/ui/results/upper_combo_counter.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "platform/ui/widgets.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"

namespace client {

namespace gs = game::startup;
namespace sm = game::state_machine;
namespace radar = game::fishing::radar;
using States = sm::FishingGameStates;
template <class T>
using Provider = Quellbay::Utils::ICrossSceneProvider<T>;

// What was resolved from one project container, with the subscriptions made on it. The container
// is held weakly, so that a rebuilt one can be told from it by comparison without keeping the old
// one alive. The destructor disposes the subscriptions, because their callbacks capture the
// RoundWatch.
struct RoundWatch::Project {
  std::weak_ptr<platform::di::DiContainer> container;
  std::shared_ptr<Provider<sm::FishingGameStateMachine>> machine;
  std::shared_ptr<Provider<game::fishing::FishingGameInterfaceController>> hub;
  std::shared_ptr<game::player_state::FishingStateModel> fishing;
  std::shared_ptr<gs::RoundControls> controls;
  std::shared_ptr<radar::IRadarResultData> radarResult;
  std::shared_ptr<game::player_state::UserInventory> inventory;
  std::shared_ptr<game::services::collection_rewards::ICollectionRewardsData> rewards;
  std::shared_ptr<game::services::collection_rewards::ICollectionRewardsModel> rewardsModel;
  // The pending collection rewards already seen: a new one is announced.
  std::vector<int16_t> starStepsSeen, fishSeen;
  std::vector<platform::DisposablePtr> subscriptions;
  // The machine the transitions are read from.
  std::weak_ptr<sm::FishingGameStateMachine> watched;
  // Kept apart from the other subscriptions because it is replaced whenever the provider gives a
  // new machine.
  platform::DisposablePtr transitions;
  ~Project() {
    for (const auto& s : subscriptions) s->Dispose();
    if (transitions) transitions->Dispose();
  }
};

// The location scene's radar as the player sees it, and the hand on the reel
// for one aiming game.
struct RoundWatch::AimingGame {
  AimingGame(std::shared_ptr<game::fishing::pulling::ReelInputController> reel,
             const std::shared_ptr<platform::di::DiContainer>& scene)
      : input(std::move(reel)),
        policy(*input),
        unlock(scene->Resolve<radar::IRadarUnlockData>()),
        marker(scene->Resolve<radar::IMarkerData>()),
        targets(scene->Resolve<radar::ITargetsCollectionData>()) {}
  std::shared_ptr<game::fishing::pulling::ReelInputController> input;
  // Holds a reference to *input, so input must be declared before it: members are built in order
  // of declaration, and input keeps the controller alive as long as the policy.
  RadarPolicy policy;
  std::shared_ptr<radar::IRadarUnlockData> unlock;
  std::shared_ptr<radar::IMarkerData> marker;
  std::shared_ptr<radar::ITargetsCollectionData> targets;
  // Empty until a first frame is read, so that frame cannot count as movement.
  std::optional<float> lastMarkerPosition;
  bool markerShown = false;
  bool markerMoved = false;
  bool locked = false;
};

// What the player has seen of the round in progress.
struct RoundWatch::Round {
  // Tells a claimed round's outcome: Caught when set, PullRefused when not.
  bool pulledUp = false;
  // Set by an escape outside the pull; it turns a give-up into CastRefused instead of LineBroke.
  bool castFailed = false;
  // Stays true from entering Pulling until the next StartCast, so an escape told after the fight's
  // state has been left is still not taken for a failed cast.
  bool pulling = false;
  bool claimed = false;
  bool gaveUp = false;
  // Keeps the reel button to one press for the time it is shown.
  bool reelPressed = false;
  // The aiming game handed its result to the cast.
  bool aimed = false;
  // The machine has left the round for the ceremonies or the hub.
  bool movedOn = false;
  // The last destination other than Screen; ReadyToFishing here means the round has not left the
  // hub yet.
  States lastState = States::ReadyToFishing;
  States leftFrom = States::ReadyToFishing;
  // The aiming game in progress.
  std::optional<AimingGame> aiming;
  // The result screens as read: the success screen's first result, its
  // numbers once its show has played, and the claim's coins still flying.
  bool resultRead = false;
  bool lostRead = false;
  std::optional<RoundOutcome> shown;
  bool coinsSeenFlying = false;
  int framesSinceLeaving = 0;
  platform::DisposablePtr failureShown;
  ~Round() {
    if (failureShown) failureShown->Dispose();
  }
};


namespace {

namespace rs = game::features::reward_screens;

// Both forms give an empty text for a missing widget, so callers need no null check.
std::string TextOf(const std::shared_ptr<platform::ui::Text>& text) { return text ? EscapeControl(text->text()) : std::string(); }
std::string TextOf(const std::shared_ptr<game::ui::ResizableText>& text) {
  return text ? EscapeControl(text->text()) : std::string();
}

// The leading number of a counter's text ("2/3" gives 2), or `otherwise`.
int NumberIn(const std::string& text, int otherwise) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "40" gives 40; an empty text, one that starts with a letter or a value too big for int sets
  // the error and gives `otherwise`.
  return error == std::errc() && end != text.data() ? value : otherwise;
}

// "Perch (Common) [Night]": the name, the rarity tag and the tags shown.
std::string FishPart(const rs::FishingResultController& screen) {
  std::string line = TextOf(screen._name);
  if (screen._rarity) line += " (" + TextOf(screen._rarity->_text) + ")";
  if (screen._tagsList) {
    // Gathered apart so that the brackets appear only when at least one tag is active; two active
    // tags A and B give " [A, B]".
    std::string tags;
    for (const auto& tag : screen._tagsList->_tags)
      if (tag && tag->gameObject().activeSelf()) tags += (tags.empty() ? "" : ", ") + TextOf(tag);
    if (!tags.empty()) line += " [" + tags + "]";
  }
  return line;
}

// "1,234Kg, 40 gold, 120 points, stars 2/3"
std::string StatsPart(const rs::SuccessfulFishingController& screen) {
  return fmt::format("{}, {} gold, {} points, stars {}", TextOf(screen._weightText), TextOf(screen._coinsText),
                     TextOf(screen._pointsText), TextOf(screen._starsText));
}

std::string GradeName(radar::RadarResultType grade) {
  switch (grade) {
    case radar::RadarResultType::Perfect:
      return "Perfect";
    case radar::RadarResultType::Great:
      return "Great";
    case radar::RadarResultType::Nice:
      return "Nice";
    case radar::RadarResultType::None:
      break;
  }
  return "ungraded";
}

// The location's resources bar as it reads now: its amounts, its Default
// avatar's level bar and, while allowed, its stars; none without a bar.
std::optional<BarReading> ReadBar() {
  auto* scene = platform::engine::SceneContextComponent::Active();
  if (!scene || !scene->HasRun()) return std::nullopt;
  const auto container = scene->Container();
  if (!container || !container->HasBinding<game::ui::ResourcesModelViewController>()) return std::nullopt;
  const auto bar = container->TryResolve<game::ui::ResourcesModelViewController>();
  if (!bar) return std::nullopt;
  // From here on a missing label gives an empty text and a missing avatar leaves its level fields
  // untouched, so one absent widget does not cost the whole reading.
  BarReading reading;
  reading.Soft = bar->_softCurrency ? bar->_softCurrency->text() : std::string();
  reading.Hard = bar->_hardCurrency ? bar->_hardCurrency->text() : std::string();
  const auto* avatar = bar->GetAvatar(game::ui::AvatarTypes::Default);
  if (avatar && avatar->PlayerInfo && avatar->PlayerInfo->ProgressBar()) {
    const auto& level = *avatar->PlayerInfo->ProgressBar();
    reading.Level = level.Level;
    reading.Xp = level.Progress();
    reading.MaxXp = level.MaxProgress();
  }
  // Stars is left unset when the bar is missing or not allowed, which keeps that case apart from a
  // bar whose label is missing.
  if (const auto& stars = bar->GetStarsBar(); stars && stars->Allowed())
    reading.Stars = stars->_progressLabel ? stars->_progressLabel->text() : std::string();
  return reading;
}

}  // namespace

RoundWatch::RoundWatch(HeadlessPlayer& player, std::function<double()> clock)
    : player_(player), clock_(std::move(clock)) {}

RoundWatch::~RoundWatch() = default;

// The members taken with Resolve are used later without a null check. The three taken with
// TryResolve may be null, and code that uses them must check first.
void RoundWatch::Attach(const std::shared_ptr<platform::di::DiContainer>& container) {
  project_ = std::make_unique<Project>();
  Project& p = *project_;
  p.container = container;
  p.machine = container->Resolve<Provider<sm::FishingGameStateMachine>>();
  p.hub = container->Resolve<Provider<game::fishing::FishingGameInterfaceController>>();
  p.fishing = container->Resolve<game::player_state::FishingStateModel>();
  p.controls = container->Resolve<gs::RoundControls>();
  p.radarResult = container->Resolve<radar::IRadarResultData>();
  p.inventory = container->TryResolve<game::player_state::UserInventory>();
  p.rewards = container->TryResolve<game::services::collection_rewards::ICollectionRewardsData>();
  p.rewardsModel = container->TryResolve<game::services::collection_rewards::ICollectionRewardsModel>();
  if (p.rewards) {
    // Rewards already pending at this point are noted without a line, so that WatchRewards
    // announces only the ones that come later.
    for (const auto& reward : p.rewards->PendingRewardStarSteps()) p.starStepsSeen.push_back(reward.StepId);
    for (const auto& reward : p.rewards->PendingRewardNewFishes()) p.fishSeen.push_back(reward.FishId);
  }
  p.subscriptions.push_back(p.fishing->FishPulledUp.Add([this] {
    if (round_) round_->pulledUp = true;
  }));
  // With pulling set, an escape is a lost fight and leaves castFailed alone, so giving up then
  // reads as LineBroke.
  p.subscriptions.push_back(p.fishing->FishEscaped.Add([this] {
    if (round_ && !round_->pulling) round_->castFailed = true;
  }));
}

// Takes the outcome by value and frees the Round at once, so a caller's Round reference is dead
// after this call and must not be touched again.
void RoundWatch::EndRound(RoundOutcome outcome) {
  round_.reset();
  // A refused cast has no fish to fight.
  const bool fought = outcome.Outcome != RoundOutcome::Kind::CastRefused && outcome.Outcome != RoundOutcome::Kind::Cancelled;
  // Taken from the fight watcher in every case; a refused or cancelled round then drops it.
  outcome.Fight = fight_.Take();
  if (!fought) outcome.Fight.reset();
  outcome.Bar = ReadBar();
  player_.RoundEnded(outcome, clock_());
}

// Returns false, with nothing changed, while a round is open or the hub cannot take the press.
// ReadyToFish is asked last, so only when the state and the button already allow a start.
bool RoundWatch::StartRound() {
  if (!project_ || round_) return false;
  const auto machine = project_->machine->Instance();
  // The round starts when the hub's start button takes the press: it is
  // on screen and usable only once the hub state has shown it.
  const auto hub = project_->hub->Instance();
  if (!machine || machine->State() != States::ReadyToFishing || !hub || !hub->_startFishingButton->IsInteractable() ||
      !player_.ReadyToFish(clock_()))
    return false;
  // The Round must exist before the click: a transition that the click sets off within the call
  // finds round_ set and is recorded.
  round_ = std::make_unique<Round>();
  fight_.Reset();
  hub->_startFishingButton->Click();
  return true;
}

// Gives null until a project is attached and its hub exists, so callers must check.
std::shared_ptr<platform::ui::Button> RoundWatch::HubStartButton() const {
  if (!project_) return nullptr;
  const auto hub = project_->hub->Instance();
  return hub ? hub->_startFishingButton : nullptr;
}

// Needs project_ set, which Update checks. The order decides what a frame does: a round that has
// moved on is only finished, the aiming game returns early, and what remains goes to the fight,
// the reel button and the result screens.
void RoundWatch::WatchRound(const TutorialGate& gate) {
  Project& p = *project_;
  const auto machine = p.machine->Instance();
  if (!machine) return;
  // A new machine needs a new listener. The old one is disposed first, so that transitions of a
  // machine no longer in use cannot write into the round.
  if (p.watched.lock() != machine) {
    if (p.transitions) p.transitions->Dispose();
    p.watched = machine;
    p.transitions = machine->OnTransitionHappen.Add([this](const auto& t) {
      if (!round_) return;
      Round& r = *round_;
      if (t.Destination == States::Pulling) r.pulling = true;
      if (t.Destination == States::StartCast) r.pulling = false;
      // Only the step from the mini game to the cast counts as aimed; if the mini game is left
      // another way, EndAiming reports nothing.
      if (t.Source == States::BaitThrowingMiniGame && t.Destination == States::StartCast) r.aimed = true;
      // lastState still holds the state before this transition, as it is updated further down. A
      // round whose last destination was StartCast and which now goes to PreFishingCeremonies has
      // moved on; one still at ReadyToFishing has not begun, so the same destination ends nothing.
      if (!r.movedOn && r.lastState != States::ReadyToFishing &&
          (t.Destination == States::PreFishingCeremonies || t.Destination == States::ReadyToFishing)) {
        r.movedOn = true;
        r.leftFrom = t.Source;
      }
      // Screen is passed over, so going from the hub to a screen and back does not look like a
      // round that was played and left.
      if (t.Destination != States::Screen) r.lastState = t.Destination;
    });
  }
  const States state = machine->State();
  player_.InState(sm::ToString(state));
  const auto& fishing = *p.fishing;

  if (!round_) {
    // Tried again on each frame without a round, but held back while the tutorial acts.
    if (!gate.Acting) StartRound();
    return;
  }
  Round& r = *round_;
  if (r.movedOn) {
    const auto& fish = fishing.FishData;
    // A claimed round stays open until the pull is reported and the coins have landed, so the
    // wallet and star totals are read after both. Returning without EndRound means the same test
    // runs again next frame.
    if (r.claimed && fishing.PullReported) {
      if (!CoinsLanded(r)) return;
      RoundOutcome outcome = r.shown.value_or(RoundOutcome{});
      outcome.Outcome = r.pulledUp ? RoundOutcome::Kind::Caught : RoundOutcome::Kind::PullRefused;
      outcome.FishId = fish.ItemId;
      if (!r.shown) {
        outcome.Stars = fish.CurrentItemLevel;
        outcome.Points = fish.Points;
        outcome.Gold = fish.GoldReward;
      }
      if (outcome.Outcome == RoundOutcome::Kind::Caught && p.inventory) {
        outcome.TotalStars = p.inventory->GetStars();
        outcome.NextMilestone = p.rewardsModel ? p.rewardsModel->GetStarsToNextMilestone() : 0;
      }
      EndRound(outcome);
    } else if (r.gaveUp && fishing.PullReported) {
      RoundOutcome outcome;
      // Both kinds end with a give-up on the failure screen, so only castFailed tells them apart.
      outcome.Outcome = r.castFailed ? RoundOutcome::Kind::CastRefused : RoundOutcome::Kind::LineBroke;
      outcome.FishId = fish.ItemId;
      EndRound(outcome);
    } else if (!r.claimed && !r.gaveUp) {
      // Left with neither a claim nor a give-up: the outcome keeps its default kind and carries
      // the state the round was left from. A claimed or given-up round whose pull is not yet
      // reported matches no branch and waits.
      RoundOutcome outcome;
      outcome.State = sm::ToString(r.leftFrom);
      EndRound(outcome);
    }
    return;
  }

  if (state == States::BaitThrowingMiniGame) {
    // Called even when pressing is not allowed, so that the marker's movement and the lock are
    // still followed.
    Aim(r, gate.RadarMayShoot && !gate.Acting);
    return;
  }
  // The first frame outside the mini game closes the aiming game, which lifts the reel before the
  // fight or the reel button below uses it.
  if (r.aiming) EndAiming(r);

  const auto controls = p.controls;
  if (state == States::Pulling) {
    // The fight is stepped while the tutorial acts or holds the reel too; the last argument is
    // false then.
    fight_.Frame(*controls, fishing, platform::engine::Time::time(), !gate.HoldsReel && !gate.Acting);
  } else if (gate.Acting) {
    // The tutorial's prompt comes first; the round's presses wait for it.
    return;
  } else if (const auto reelButton = controls->ReelButton.lock()) {
    // A button that is hidden or has no owner arms the press again; while it stays shown, the
    // frames after the first press do nothing.
    if (!reelButton->HasOwner() || !reelButton->gameObject().activeSelf()) {
      r.reelPressed = false;
    } else if (!r.reelPressed) {
      r.reelPressed = true;
      if (const auto input = controls->ReelInput.lock()) {
        input->OnPointerDown();
        input->OnPointerUp();
      }
    }
  }
  if (const auto success = controls->SuccessScreen.lock(); success && !r.claimed) ReadSuccess(r, *success);
  if (const auto failure = controls->FailureScreen.lock(); failure && !r.gaveUp) {
    if (!r.failureShown) {
      // A raw pointer, because a shared one captured by a handler on the screen's own event could
      // keep the screen alive through itself. The subscription is made once a round, and ~Round
      // disposes it.
      rs::UnsuccessfulFishingController* screen = failure.get();
      r.failureShown = failure->OnShown.Add([this, screen] {
        if (!round_ || round_->lostRead) return;
        round_->lostRead = true;
        player_.Line(fmt::format("  result: lost {}: {}, stars {}, retry {}", FishPart(*screen), TextOf(screen->_chance),
                                 screen->_starsText ? TextOf(screen->_starsText->_text) : std::string(),
                                 TextOf(screen->_retryText)));
      });
    }
    const auto& giveUp = failure->_giveUpButton;
    if (giveUp && giveUp->gameObject().activeInHierarchy() && giveUp->IsInteractable()) {
      // Spends the give-up for this round: the failure screen is not looked at again, and the
      // outcome then waits for the pull to be reported.
      r.gaveUp = true;
      giveUp->Click();
    }
  }
}

// The result as the screen presents it, then its combo and its stars once
// the show has played; Claim after that, once the claim's loader is off.
void RoundWatch::ReadSuccess(Round& r, rs::SuccessfulFishingController& screen) {
  if (!screen.gameObject().activeInHierarchy() || !screen.IsResultPresented.Value()) return;
  if (!r.resultRead) {
    // The result line is printed once, while later frames pass on to wait for the show and the
    // loader.
    r.resultRead = true;
    std::string line = fmt::format("  result: {}: {}", FishPart(screen), StatsPart(screen));
    if (screen._newFishIcon && screen._newFishIcon->activeSelf()) line += ", new fish";
    player_.Line(line);
  }
  if (screen.ShowSequencePlaying() || (screen._claimButtonLoader && screen._claimButtonLoader->LoaderActive())) return;
  // From here on runs once a round, since claimed is set below and WatchRound then stops calling.
  // That is why these lines need no flag of their own.
  if (screen.ComboAchieved()) {
    std::string multiplier, percent;
    if (const auto& counter = project_->controls->ComboCounter.lock()) {
      multiplier = TextOf(counter->_comboText);
      percent = TextOf(counter->_comboPercentText);
    }
    player_.Line(fmt::format("  combo {} (+{}): {}", multiplier, percent, StatsPart(screen)));
  }
  if (screen._faBadge && project_->fishing->FishData.BestStars > 0)
    player_.Line(fmt::format("  stars: {}/{}", screen._faBadge->CurrentStars(), screen._faBadge->NextStepStars()));
  // Parsed from the screen's texts, so the outcome reports what was displayed; a text that cannot
  // be read counts as 0.
  RoundOutcome shown;
  shown.Gold = NumberIn(TextOf(screen._coinsText), 0);
  shown.Points = NumberIn(TextOf(screen._pointsText), 0);
  shown.Stars = NumberIn(TextOf(screen._starsText), 0);
  r.shown = shown;
  r.claimed = true;
  screen.Claim();
}

// The claim's coins have landed in the wallet (or none flew).
bool RoundWatch::CoinsLanded(Round& r) {
  // If the screen or its mover is gone, nothing counts as flying, so a closed screen cannot hold
  // the round open for good.
  const auto success = project_->controls->SuccessScreen.lock();
  const auto& mover = success ? success->_coinsMover : nullptr;
  const bool flying = mover && !mover->GetMovingIcons().empty();
  // Remembered because an empty mover means "landed" only after coins were seen; before that it
  // may mean "not started".
  r.coinsSeenFlying = r.coinsSeenFlying || flying;
  // A flight that has not started within a second of frames never will.
  constexpr int kFramesToStart = 60;
  // With 40 gold shown and no coin seen, calls 1 to 59 wait and the 60th passes. Once coins were
  // seen, the first call with none left passes. With 0 gold there is no wait unless coins do fly.
  if (flying || (!r.coinsSeenFlying && ++r.framesSinceLeaving < kFramesToStart && r.shown && r.shown->Gold > 0)) return false;
  if (r.shown && project_->inventory)
    player_.Line(fmt::format("  +{} gold landed; soft {}", r.shown->Gold, project_->inventory->GetSoftCurrency()));
  return true;
}

// New pending collection rewards, as the player would see their red dots.
void RoundWatch::WatchRewards() {
  // Runs with or without a round open, so rewards that arrive between rounds are announced as
  // well.
  Project& p = *project_;
  if (p.inventory)
    player_.Wallet(p.inventory->GetSoftCurrency(), p.inventory->GetStars(),
                   p.rewards ? static_cast<int>(p.rewards->PendingRewardStarSteps().Count()) : 0);
  if (!p.rewards) return;
  for (const auto& reward : p.rewards->PendingRewardStarSteps())
    if (std::find(p.starStepsSeen.begin(), p.starStepsSeen.end(), reward.StepId) == p.starStepsSeen.end()) {
      // Ids are added and not taken out, so a step is announced once for as long as this project
      // stays attached.
      p.starStepsSeen.push_back(reward.StepId);
      player_.Line(fmt::format("  star reward waiting: step {}", reward.StepId));
    }
  for (const auto& reward : p.rewards->PendingRewardNewFishes())
    if (std::find(p.fishSeen.begin(), p.fishSeen.end(), reward.FishId) == p.fishSeen.end()) {
      p.fishSeen.push_back(reward.FishId);
      player_.Line(fmt::format("  first-catch reward waiting: fish {}", reward.FishId));
    }
}

// Once the marker sweeps (a press while the field appears is lost), the
// policy presses by the grade of the target's chance.
void RoundWatch::Aim(Round& r, bool mayShoot) {
  if (!r.aiming) {
    const auto input = project_->controls->ReelInput.lock();
    auto* scene = platform::engine::SceneContextComponent::Active();
    // Opening the aiming game can fail while the scene is not ready yet; r.aiming then stays empty
    // and the next frame tries again.
    if (!input || !scene || !scene->HasRun()) return;
    const auto container = scene->Container();
    if (!container || !container->HasBinding<radar::IRadarUnlockData>()) return;
    r.aiming.emplace(input, container);
  }
  AimingGame& a = *r.aiming;
  a.locked = !a.unlock->Unlocked().Value();
  const bool shown = a.marker->Shown().Value();
  const float position = a.marker->Position().Value();
  // Moved from one shown frame to the next: the reset before the field
  // appears happens while the marker is hidden.
  if (!shown) a.markerMoved = false;
  else if (a.markerShown && a.lastMarkerPosition && *a.lastMarkerPosition != position) a.markerMoved = true;
  // Stored after the comparison, so the first shown frame only sets the base: positions 0.2, 0.2,
  // 0.3 on three shown frames in a row give movement on the third.
  a.markerShown = shown;
  a.lastMarkerPosition = position;
  RadarSight sight;
  sight.Locked = a.locked;
  sight.MarkerMoving = a.markerMoved;
  // Only the target at index 0 is aimed at. Without one the grade stays None, and the policy
  // presses by time alone, from 6 s on.
  if (const auto target = a.targets->TryGetTarget(0)) sight.ShownGrade = target->Data->ProbabilityResult().Value().ResultType;
  // The policy's sweep time starts at the first allowed frame with a moving marker, so time spent
  // held back before it does not count toward the 3 s and 6 s.
  if (mayShoot) a.policy.Frame(sight, platform::engine::Time::time());
}

void RoundWatch::EndAiming(Round& r) {
  // Lifts a press still down: the mini game can end right after the press, before the policy's
  // next frame would have released it.
  r.aiming->policy.Reset();
  if (r.aimed) {
    RadarOutcome outcome;
    outcome.Locked = r.aiming->locked;
    const auto result = project_->radarResult->ProbabilityResult();
    outcome.Chance = result.Probability;
    outcome.Grade = GradeName(result.ResultType);
    player_.AimingEnded(outcome);
  }
  r.aiming.reset();
}

void RoundWatch::Update(const TutorialGate& gate) {
  if (player_.Exit()) return;
  const auto container = gs::BuiltProjectContainer();
  if (project_ && project_->container.lock() != container) {
    // What is held was resolved from the old container, so it goes as a whole, and an open round
    // ends here without an outcome being reported.
    project_.reset();
    round_.reset();
  }
  // Attaches in the same call that dropped the old project, so a rebuilt container is watched
  // without losing a frame.
  if (!project_ && container) Attach(container);
  if (!project_) return;
  WatchRound(gate);
  if (project_) WatchRewards();
}

}  // namespace client
