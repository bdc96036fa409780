#include "apps/client/round_watch.h"

#include "apps/client/radar_policy.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/player_state/fishing_state_model.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/startup/project_template.h"
#include "game/startup/round_stand_ins.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/popup_service.h"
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

struct RoundWatch::Project {
  std::weak_ptr<platform::di::DiContainer> container;
  std::shared_ptr<Provider<sm::FishingGameStateMachine>> machine;
  std::shared_ptr<Provider<game::fishing::FishingGameInterfaceController>> hub;
  std::shared_ptr<game::player_state::FishingStateModel> fishing;
  std::shared_ptr<gs::RoundControls> controls;
  std::shared_ptr<radar::IRadarResultData> radarResult;
  std::vector<platform::DisposablePtr> subscriptions;
  // The machine the transitions are read from.
  std::weak_ptr<sm::FishingGameStateMachine> watched;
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
  RadarPolicy policy;
  std::shared_ptr<radar::IRadarUnlockData> unlock;
  std::shared_ptr<radar::IMarkerData> marker;
  std::shared_ptr<radar::ITargetsCollectionData> targets;
  std::optional<float> lastMarkerPosition;
  bool markerShown = false;
  bool markerMoved = false;
  bool locked = false;
};

// What the player has seen of the round in progress.
struct RoundWatch::Round {
  bool pulledUp = false;
  bool castFailed = false;
  bool pulling = false;
  bool claimed = false;
  bool gaveUp = false;
  bool reelPressed = false;
  // The aiming game handed its result to the cast.
  bool aimed = false;
  // The machine has left the round for the ceremonies or the hub.
  bool movedOn = false;
  States lastState = States::ReadyToFishing;
  States leftFrom = States::ReadyToFishing;
  // The aiming game in progress.
  std::optional<AimingGame> aiming;
};


namespace {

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

}  // namespace

RoundWatch::RoundWatch(HeadlessPlayer& player, std::function<double()> clock)
    : player_(player), clock_(std::move(clock)) {}

RoundWatch::~RoundWatch() = default;

void RoundWatch::Attach(const std::shared_ptr<platform::di::DiContainer>& container) {
  project_ = std::make_unique<Project>();
  Project& p = *project_;
  p.container = container;
  p.machine = container->Resolve<Provider<sm::FishingGameStateMachine>>();
  p.hub = container->Resolve<Provider<game::fishing::FishingGameInterfaceController>>();
  p.fishing = container->Resolve<game::player_state::FishingStateModel>();
  p.controls = container->Resolve<gs::RoundControls>();
  p.radarResult = container->Resolve<radar::IRadarResultData>();
  p.subscriptions.push_back(p.fishing->FishPulledUp.Add([this] {
    if (round_) round_->pulledUp = true;
  }));
  p.subscriptions.push_back(p.fishing->FishEscaped.Add([this] {
    if (round_ && !round_->pulling) round_->castFailed = true;
  }));
}

void RoundWatch::EndRound(RoundOutcome outcome) {
  round_.reset();
  // A refused cast has no fish to fight.
  const bool fought = outcome.Outcome != RoundOutcome::Kind::CastRefused && outcome.Outcome != RoundOutcome::Kind::Cancelled;
  outcome.Fight = fight_.Take();
  if (!fought) outcome.Fight.reset();
  player_.RoundEnded(outcome, clock_());
}

bool RoundWatch::StartRound() {
  if (!project_ || round_) return false;
  const auto machine = project_->machine->Instance();
  // The round starts when the hub's start button takes the press: it is
  // on screen and usable only once the hub state has shown it.
  const auto hub = project_->hub->Instance();
  if (!machine || machine->State() != States::ReadyToFishing || !hub || !hub->_startFishingButton->IsInteractable() ||
      !player_.ReadyToFish(clock_()))
    return false;
  round_ = std::make_unique<Round>();
  fight_.Reset();
  hub->_startFishingButton->Click();
  return true;
}

std::shared_ptr<platform::ui::Button> RoundWatch::HubStartButton() const {
  if (!project_) return nullptr;
  const auto hub = project_->hub->Instance();
  return hub ? hub->_startFishingButton : nullptr;
}

void RoundWatch::WatchRound(const TutorialGate& gate) {
  Project& p = *project_;
  const auto machine = p.machine->Instance();
  if (!machine) return;
  if (p.watched.lock() != machine) {
    if (p.transitions) p.transitions->Dispose();
    p.watched = machine;
    p.transitions = machine->OnTransitionHappen.Add([this](const auto& t) {
      if (!round_) return;
      Round& r = *round_;
      if (t.Destination == States::Pulling) r.pulling = true;
      if (t.Destination == States::StartCast) r.pulling = false;
      if (t.Source == States::BaitThrowingMiniGame && t.Destination == States::StartCast) r.aimed = true;
      if (!r.movedOn && r.lastState != States::ReadyToFishing &&
          (t.Destination == States::PreFishingCeremonies || t.Destination == States::ReadyToFishing)) {
        r.movedOn = true;
        r.leftFrom = t.Source;
      }
      if (t.Destination != States::Screen) r.lastState = t.Destination;
    });
  }
  const States state = machine->State();
  player_.InState(sm::ToString(state));
  const auto& fishing = *p.fishing;

  if (!round_) {
    if (!gate.Acting) StartRound();
    return;
  }
  Round& r = *round_;
  if (r.movedOn) {
    const auto& fish = fishing.FishData;
    if (r.claimed && fishing.PullReported) {
      RoundOutcome outcome;
      outcome.Outcome = r.pulledUp ? RoundOutcome::Kind::Caught : RoundOutcome::Kind::PullRefused;
      outcome.FishId = fish.ItemId;
      outcome.Stars = fish.CurrentItemLevel;
      outcome.Points = fish.Points;
      outcome.Gold = fish.GoldReward;
      EndRound(outcome);
    } else if (r.gaveUp && fishing.PullReported) {
      RoundOutcome outcome;
      outcome.Outcome = r.castFailed ? RoundOutcome::Kind::CastRefused : RoundOutcome::Kind::LineBroke;
      outcome.FishId = fish.ItemId;
      EndRound(outcome);
    } else if (!r.claimed && !r.gaveUp) {
      RoundOutcome outcome;
      outcome.State = sm::ToString(r.leftFrom);
      EndRound(outcome);
    }
    return;
  }

  if (state == States::BaitThrowingMiniGame) {
    Aim(r, gate.RadarMayShoot && !gate.Acting);
    return;
  }
  if (r.aiming) EndAiming(r);

  const auto controls = p.controls;
  if (state == States::Pulling) {
    fight_.Frame(*controls, fishing, platform::engine::Time::time(), !gate.HoldsReel && !gate.Acting);
  } else if (gate.Acting) {
    // The tutorial's prompt comes first; the round's presses wait for it.
    return;
  } else if (const auto reelButton = controls->ReelButton.lock()) {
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
  if (const auto success = controls->SuccessScreen.lock(); success && !r.claimed && success->ClaimUsable()) {
    r.claimed = true;
    success->ClaimButton->Click();
  }
  if (const auto failure = controls->FailureScreen.lock(); failure && !r.gaveUp && failure->GiveUpShown()) {
    r.gaveUp = true;
    failure->GiveUpButton->Click();
  }
}

// Once the marker sweeps (a press while the field appears is lost), the
// policy presses by the grade of the target's chance.
void RoundWatch::Aim(Round& r, bool mayShoot) {
  if (!r.aiming) {
    const auto input = project_->controls->ReelInput.lock();
    auto* scene = platform::engine::SceneContextComponent::Active();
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
  a.markerShown = shown;
  a.lastMarkerPosition = position;
  RadarSight sight;
  sight.Locked = a.locked;
  sight.MarkerMoving = a.markerMoved;
  if (const auto target = a.targets->TryGetTarget(0)) sight.ShownGrade = target->Data->ProbabilityResult().Value().ResultType;
  if (mayShoot) a.policy.Frame(sight, platform::engine::Time::time());
}

void RoundWatch::EndAiming(Round& r) {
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
    project_.reset();
    round_.reset();
  }
  if (!project_ && container) Attach(container);
  if (!project_) return;
  WatchRound(gate);
}

}  // namespace client
