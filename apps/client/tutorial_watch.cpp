#include "apps/client/tutorial_watch.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/services/location_loading/location_loading_strategy.h"
#include "game/ui/quest_events_button_face.h"
#include "game/startup/project_template.h"
#include "game/startup/round_stand_ins.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/tutorial/lessons/first_duel_chest.h"
#include "game/ui/duel_faces.h"
#include "game/ui/main_screen/tutorial_screens.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/serializer/enum_decl.h"
#include "platform/async/outside_work.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/ui/widgets.h"

namespace client {

namespace sm = game::state_machine;
namespace ps = game::player_state;
using Common::Base::Types::Enums::TutorialPassingType;
using Common::Base::Types::Enums::TutorialStepsEnum;

namespace {

// The records a lesson leaves on the player that have no step of their own,
// by the name of the server call that keeps them.
struct Milestone {
  const char* Name;
  bool (*Reached)(const ps::UserInventory&);
};
constexpr Milestone kMilestones[] = {
    {"LureMenuVisit", [](const ps::UserInventory& i) { return i.GetLureMenuVisited(); }},
    {"StarsTutorialPass", [](const ps::UserInventory& i) { return i.GetStarsTutorCompleted(); }},
    {"LureUpgradeTutorialPass", [](const ps::UserInventory& i) { return i.GetLureUpgradeTutorCompleted(); }},
    {"QuestEventTutorialPass", [](const ps::UserInventory& i) { return i.GetQuestsTutorCompleted(); }},
    {"DailyChallengeTutorialPass", [](const ps::UserInventory& i) { return i.GetDailyChallengeFirstPlaceTutorCompleted(); }},
    {"TutorialPassed", [](const ps::UserInventory& i) { return i.GetTutorialPassed(); }},
};
constexpr TutorialPassingType kPassFlags[] = {TutorialPassingType::FirstRewardClaim, TutorialPassingType::SelectorRodPopUp,
                                              TutorialPassingType::UpgradeRodParts, TutorialPassingType::ChampionshipEvent};

// The passes `inventory` holds, in a fixed order.
std::vector<std::string> PassesOf(const ps::UserInventory& inventory) {
  std::vector<std::string> passes;
  const auto progress = static_cast<uint16_t>(inventory.GetTutorialProgress());
  for (const auto flag : kPassFlags)
    if (progress & static_cast<uint16_t>(flag)) passes.push_back(Orvendal::EnumToString(flag));
  for (const auto& milestone : kMilestones)
    if (milestone.Reached(inventory)) passes.push_back(milestone.Name);
  return passes;
}

std::string StepName(TutorialStepsEnum step) {
  return static_cast<int>(step) == 0 ? std::string("none") : Orvendal::EnumToString(step);
}

}  // namespace

// A row as last printed: the strategy seen and whether it was in force.
struct TutorialWatch::RowSeen {
  std::weak_ptr<game::fishing::IOverrideState> strategy;
  bool armed = false;
};

// What has been printed of the player's records and of what the lessons say.
struct TutorialWatch::Records {
  std::weak_ptr<ps::UserInventory> inventory;
  std::string step = "none";
  int highestStep = 0;
  std::vector<std::string> passes;
  std::string guide;
  std::vector<std::string> hints;
  std::string slotOne;
  RowSeen chestSlotsRow;
  RowSeen chestHubRow;
  bool mainDuelUnlockDue = false;
};

float AimThreshold(platform::di::DiContainer& project) {
  // Before the sync the row is missing and asking throws; no aiming lesson
  // runs before it either. Every frame of the start-up's exchanges passes
  // here, so the sync is checked instead of the throw caught.
  const auto events = project.TryResolve<game::startup::AppEventsData>();
  if (!events || !events->OnStorageSynced.Triggered()) return 0;
  if (const auto radar = project.TryResolve<game::services::balancing::IRadarTutorialBalancingProvider>()) {
    try {
      return radar->GetRadarTutorialConfig()->CastingTutorialResultThreshold();
    } catch (const std::exception&) {
      // A sync that left no row: no lesson reads a threshold either.
    }
  }
  return 0;
}

TutorialWatch::TutorialWatch(HeadlessPlayer& player)
    : player_(player), responder_(player), records_(std::make_unique<Records>()) {}

TutorialWatch::~TutorialWatch() = default;

TutorialGate TutorialWatch::Update() {
  if (player_.Exit()) return {};
  const auto project = game::startup::BuiltProjectContainer();
  if (!project) return {};
  TutorialScreen screen;
  screen.model = project->TryResolve<ps::TutorialStateModel>();
  screen.inventory = project->TryResolve<ps::UserInventory>();
  screen.chests = project->TryResolve<ps::IChestsService>();
  if (const auto unlocks = project->TryResolve<game::ui::IDuelUnlockStates>())
    screen.mainDuelUnlock = unlocks->GetUnlockState(::Common::Base::Types::Enums::ButtonType::MainButton);
  TutorialMoment moment;
  moment.EngineSeconds = promptClock_.Tick();
  using Provider = Quellbay::Utils::ICrossSceneProvider<sm::FishingGameStateMachine>;
  std::shared_ptr<sm::FishingGameStateMachine> machine;
  if (const auto provider = project->TryResolve<Provider>()) machine = provider->Instance();
  if (machine) {
    moment.State = sm::ToString(machine->State());
    moment.InPulling = machine->State() == sm::FishingGameStates::Pulling;
    moment.InAiming = machine->State() == sm::FishingGameStates::BaitThrowingMiniGame;
  }
  screen.aimThreshold = AimThreshold(*project);
  if (const auto controls = project->TryResolve<game::startup::RoundControls>()) {
    screen.reel = controls->ReelInput.lock();
    // A location change leaves the old scene's button without its object until the new scene publishes its own.
    if (const auto button = controls->ReelButton.lock(); button && button->HasOwner())
      screen.reelButtonRect = game::ui::HighlightRectHolderUtils::GetHighlightRect(*button);
  }
  auto* scene = platform::engine::SceneContextComponent::Active();
  if (scene && scene->HasRun()) {
    if (const auto container = scene->Container()) {
      auto& c = *container;
      screen.lock = c.TryResolve<game::ui::InputLockController>();
      screen.shadows = c.TryResolve<game::ui::ShadowsUiHighlightController>();
      screen.okButton = c.TryResolve<game::ui::ButtonUiHighlightController>();
      screen.guide = c.TryResolve<game::ui::TutorialNpcController>();
      screen.hints = std::dynamic_pointer_cast<game::ui::HintService>(c.TryResolve<game::ui::IHintService>());
      screen.targets = c.TryResolve<game::fishing::radar::ITargetsCollectionData>();
      screen.questButton = c.TryResolve<game::ui::IQuestEventsButtonView>();
      screen.duelTutorial = c.TryResolve<game::ui::DuelTutorialScreenController>();
      screen.expTutorial = c.TryResolve<game::ui::ExpTutorialScreenController>();
      screen.starTutorial = c.TryResolve<game::ui::StarTutorialScreenController>();
      if (const auto duels = c.TryResolve<sm::DuelStateMachine>()) moment.DuelState = sm::ToString(duels->State());
      if (const auto duel = c.TryResolve<game::player_state::DuelStateModel>())
        moment.DuelType = std::string(Orvendal::EnumName(duel->DuelType).value_or("None"));
      // The location's rows are made when it has loaded; asked earlier, the
      // container would make them before their time.
      using Loading = game::services::location_loading::ILocationLoadingStrategy;
      if (c.HasBinding<game::tutorial::FIshDuelChestSlotsActivationStrategy>()) {
        if (const auto loading = project->TryResolve<Loading>(); loading && loading->SceneLoaded()) {
          screen.chestSlotsRow = c.TryResolve<game::tutorial::FIshDuelChestSlotsActivationStrategy>();
          screen.chestHubRow = c.TryResolve<game::tutorial::FirstDuelChestActivationStrategy>();
        }
      }
    }
  }
  return Frame(screen, moment);
}

TutorialGate TutorialWatch::Frame(const TutorialScreen& screen, const TutorialMoment& moment) {
  if (player_.Exit()) return {};
  Report(screen, moment);
  const TutorialSight sight = Read(screen, moment);
  const TutorialDecision decision = responder_.Frame(sight, moment.EngineSeconds);
  Carry(decision, screen);
  // A page covers the screen: the player reads it until its close button is
  // on, then taps it away, and plays nothing meanwhile.
  bool reading = false;
  for (const auto& [page, name] : {std::pair{screen.duelTutorial.get(), "the duel's how-to"},
                                   std::pair{screen.expTutorial.get(), "the experience page"},
                                   std::pair{screen.starTutorial.get(), "the star page"}}) {
    if (!page || !page->HasOwner() || !page->gameObject().activeInHierarchy()) continue;
    if (!page->IsClosable()) {
      reading = true;
      continue;
    }
    player_.Line(std::string("tutorial: tap ") + name);
    page->_closeButton->Click();
  }
  TutorialGate gate;
  // The duel's own rounds are fished while it runs; the states around it
  // keep the hub's start for after them.
  const bool aroundDuel = !moment.DuelState.empty() && moment.DuelState != "Idle" && moment.DuelState != "Duel";
  player_.InDuel(moment.DuelState == "Duel");
  gate.Acting = !sight.OkButton.empty() || sight.Locked || sight.TapToContinue || aroundDuel || reading;
  gate.HoldsReel = decision.HoldsReel;
  gate.RadarMayShoot = TutorialResponder::RadarMayShoot(sight);
  return gate;
}

void TutorialWatch::ReportChests(const TutorialScreen& screen) {
  Records& r = *records_;
  // Slot 1's chest at each change of its state.
  if (screen.chests) {
    if (const auto slot = screen.chests->GetChest(1)) {
      const std::string state = ps::ToString(slot->State);
      if (state != r.slotOne) player_.Line("chests: slot 1 " + state);
      r.slotOne = state;
    }
  }
  ReportRow(28, screen.chestSlotsRow, r.chestSlotsRow);
  ReportRow(29, screen.chestHubRow, r.chestHubRow);
}

// A row's line when the watch first sees its strategy (a location's load
// makes a new one) and at each change of whether it is in force.
void TutorialWatch::ReportRow(int number, const std::shared_ptr<game::fishing::IOverrideState>& row, RowSeen& seen) {
  if (!row) return;
  const bool armed = row->OverrideAdded().Value();
  if (seen.strategy.lock() == row && seen.armed == armed) return;
  player_.Line("tutorial: row " + std::to_string(number) + (armed ? " armed" : " unarmed"));
  seen.strategy = row;
  seen.armed = armed;
}

void TutorialWatch::Report(const TutorialScreen& screen, const TutorialMoment& moment) {
  ReportChests(screen);
  Records& r = *records_;
  // The hub's ceremony clears the due unlock once it has shown it; the
  // initial state clears it unseen.
  if (screen.mainDuelUnlock) {
    const bool due = screen.mainDuelUnlock->NeedToShowUnlock();
    if (r.mainDuelUnlockDue && !due && moment.State == "PreFishingCeremonies")
      player_.Line(screen.mainDuelUnlock->IsUnlocked() ? "hub: the duel button unlocks" : "hub: the duel button's first stage is met");
    r.mainDuelUnlockDue = due;
  }
  // The player's records count from the location on: before it, the start-up
  // is still filling them in from the server.
  if (screen.inventory && !moment.State.empty()) {
    const bool attached = r.inventory.lock() == screen.inventory;
    const auto stepValue = static_cast<int>(screen.inventory->GetTutorialStep());
    auto passes = PassesOf(*screen.inventory);
    // A reply may carry the server's older step for a moment: a step is
    // recorded when the player's step first goes past the highest seen.
    if (stepValue > r.highestStep) {
      if (attached) responder_.StepRecorded(StepName(screen.inventory->GetTutorialStep()));
      r.highestStep = stepValue;
      r.step = StepName(screen.inventory->GetTutorialStep());
    }
    if (attached) {
      for (const auto& pass : passes)
        if (std::find(r.passes.begin(), r.passes.end(), pass) == r.passes.end()) responder_.PassRecorded(pass);
    }
    r.inventory = screen.inventory;
    r.passes = std::move(passes);
  }
  std::string guide;
  if (screen.guide && screen.guide->gameObject().activeSelf() && screen.guide->_text) guide = screen.guide->_text->text();
  if (!guide.empty() && guide != r.guide) responder_.Guide(guide);
  r.guide = guide;
  std::vector<std::string> hints = screen.hints ? screen.hints->ActiveTexts() : std::vector<std::string>{};
  for (const auto& hint : hints)
    if (!hint.empty() && std::find(r.hints.begin(), r.hints.end(), hint) == r.hints.end()) responder_.Hint(hint);
  r.hints = std::move(hints);
}

TutorialSight TutorialWatch::Read(const TutorialScreen& screen, const TutorialMoment& moment) {
  TutorialSight sight;
  if (screen.okButton && screen.okButton->gameObject().activeSelf() && screen.okButton->ShownModel())
    sight.OkButton = screen.okButton->ShownModel()->StepId;
  const auto* model = screen.model.get();
  if (model && moment.InPulling) {
    sight.InPulling = true;
    sight.HoldHintShown = model->HoldHintShown.Value();
    sight.HeldReelButton = model->HeldReelButton.Value();
  }
  sight.TimeScale = platform::engine::Time::timeScale();
  sight.AimingLesson = moment.InAiming && model && model->CastingTutorialShown.Value() && !model->MinigameHintsConfirmed.Value();
  if (sight.AimingLesson && screen.targets) {
    bool any = false;
    for (const auto& target : screen.targets->Targets()) {
      if (!target.Data) continue;
      const float chance = target.Data->ProbabilityResult().Value().Probability;
      sight.BestChance = any ? std::max(sight.BestChance, chance) : chance;
      any = true;
    }
    sight.AimThreshold = screen.aimThreshold;
  }
  // In the aiming lesson the lock's one hole is the reel, which the radar's
  // shot presses once the aim is good enough.
  if (screen.lock && screen.lock->IsActive() && !sight.AimingLesson) {
    sight.Locked = true;
    if (const auto& holes = screen.lock->ActiveRects())
      for (const auto& entry : holes->Entries())
        if (const auto target = entry.target.lock()) sight.Holes.push_back(target->gameObject().name());
  }
  sight.TapToContinue = screen.shadows && screen.shadows->gameObject().activeSelf() && screen.shadows->_tapToContinue &&
                        screen.shadows->_tapToContinue->gameObject().activeSelf();
  sight.Progress = moment.State + "|" + moment.DuelState + "|" + records_->step + "|" + std::to_string(records_->passes.size()) +
                   "|" + records_->guide;
  return sight;
}

void TutorialWatch::Carry(const TutorialDecision& decision, const TutorialScreen& screen) {
  switch (decision.Action) {
    case TutorialAction::None:
      return;
    case TutorialAction::PressOk:
      if (screen.okButton && screen.okButton->_button && screen.okButton->_button->Button())
        screen.okButton->_button->Button()->Click();
      return;
    case TutorialAction::HoldReel:
      if (screen.reel) screen.reel->OnPointerDown();
      return;
    case TutorialAction::ReleaseReel:
      if (screen.reel) screen.reel->OnPointerUp();
      return;
    case TutorialAction::PressControl: {
      if (!screen.lock || !screen.lock->ActiveRects()) return;
      const auto& entries = screen.lock->ActiveRects()->Entries();
      for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (auto target = it->target.lock()) return Press(target, screen);
      return;
    }
    case TutorialAction::TapOutside: {
      if (!screen.lock) return;
      // A point beside every hole: the lock covers the screen, the holes
      // follow controls on it.
      platform::ui::PointerEventData tap;
      tap.position = tap.pressPosition = {-100000, -100000};
      screen.lock->OnPointerClick(tap);
      return;
    }
  }
}

void TutorialWatch::Press(const std::shared_ptr<platform::engine::RectTransform>& target, const TutorialScreen& screen) {
  if (screen.reelButtonRect && target == screen.reelButtonRect) {
    if (screen.reel) {
      screen.reel->OnPointerDown();
      screen.reel->OnPointerUp();
    }
    return;
  }
  if (screen.questButton && screen.questButton->Rect() == target) {
    // The anchor sits inside the button: the press goes to the button itself.
    if (const auto button = target->gameObject().GetComponentInParent<platform::ui::Button>()) button->Click();
    return;
  }
  auto& object = target->gameObject();
  auto button = object.GetComponent<platform::ui::Button>();
  if (!button) button = object.GetComponentInChildren<platform::ui::Button>();
  if (!button) button = object.GetComponentInParent<platform::ui::Button>();
  if (!button) return;
  if (PressButton && PressButton(*button)) return;
  button->Click();
}

void TutorialWatch::Summary() {
  const Records& r = *records_;
  if (r.inventory.expired() && r.step == "none" && r.passes.empty()) return;
  responder_.Summary(r.step, r.passes);
}

}  // namespace client
