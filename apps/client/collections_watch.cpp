/*
 * Connects the collections policy to the running game. Each Update finds the game's objects in the
 * project and scene containers, has Read turn them into a plain sight, asks the policy for a
 * decision and lets Carry press the matching button. Grants and casts do not wait for that: they
 * come through subscriptions kept in Objects, which are renewed when the project container or the
 * state machine is replaced. The count of casts is the stay number by which the policy tells one
 * visit from the next.
 */
#include "apps/client/collections_watch.h"
#include "apps/client/ranking_rewards_watch.h"
#include "apps/client/screen_checks.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/album/rewards_button_view.h"
#include "game/features/collections/collections_button/collections_button_view.h"
#include "game/features/collections/fish_card/fish_demonstration_data.h"
#include "game/features/collections/fish_card/fish_demonstration_view.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/fishing/hub/collections_button_face.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/startup/project_template.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/collections/fish_album_item_view.h"
#include "game/ui/popup_stack.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/screens_model.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/widgets/interactive_widgets.h"
#include "game/ui/widgets/small_widgets.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/async/outside_work.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"
#include "shared_model/enums/item_type.h"

namespace client {

namespace {

namespace fc = game::features::collections;
namespace cr = game::services::collection_rewards;
namespace sm = game::state_machine;
using States = sm::FishingGameStates;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
template <class T>
using Provider = Quellbay::Utils::ICrossSceneProvider<T>;

// "400 soft", "5 hard", else the items' own text ("Chests/3 x1"), in the
// order granted.
std::string GrantText(const std::vector<ItemValue>& items) {
  using ItemType = ::Common::Base::Types::Enums::ItemType;
  using Currency = ::Common::Base::Types::Enums::CurrencyItemType;
  // A grant without items still gives the printed line something to say.
  if (items.empty()) return "nothing";
  std::string text;
  for (const auto& item : items) {
    if (!text.empty()) text += ", ";
    if (item.Type == ItemType::Currency && item.Id == static_cast<int16_t>(Currency::Soft))
      text += fmt::format("{} soft", item.Value);
    else if (item.Type == ItemType::Currency && item.Id == static_cast<int16_t>(Currency::Hard))
      text += fmt::format("{} hard", item.Value);
    else
      text += ItemText(item);
  }
  return text;
}

// A view of the page on view with its show or hide played out.
bool Settled(const game::ui::BaseViewController* view) { return Shown(view) && !view->IsAnimating(); }

}  // namespace

// What stays from frame to frame: the containers looked in, the grants
// heard and the casts counted.
struct CollectionsWatch::Objects {
  // Held weakly: it serves only to notice that the project container was replaced, and must not
  // keep the old one alive.
  std::weak_ptr<platform::di::DiContainer> project;
  std::shared_ptr<cr::ICollectionRewardsData> rewards;
  std::shared_ptr<fc::IFishDemonstrationData> card;
  std::shared_ptr<Provider<sm::FishingGameStateMachine>> machine;
  std::shared_ptr<Provider<game::fishing::FishingGameInterfaceController>> hub;
  // The machine that transitions belongs to; comparing it with the current one shows when to
  // subscribe again.
  std::weak_ptr<sm::FishingGameStateMachine> watched;
  platform::DisposablePtr transitions;
  platform::DisposablePtr stepGranted;
  platform::DisposablePtr fishGranted;
  // The callbacks capture the watch itself, so they are taken off whenever these objects are
  // dropped: when the project container is gone or replaced, and when the watch is destroyed.
  ~Objects() {
    for (auto* subscription : {&transitions, &stepGranted, &fishGranted}) platform::DisposeOf(*subscription);
  }
};

// The objects of one frame; any may be missing.
struct CollectionsWatch::Screen {
  // Tells a machine that was found from the default state below, which stands when there is none.
  bool machine = false;
  States state = States::Initial;
  game::ui::ScreenPageType page = game::ui::ScreenPageType::None;
  bool popups = false;
  std::shared_ptr<game::fishing::FishingGameInterfaceController> hub;
  std::shared_ptr<fc::CollectionsButtonView> button;
  std::shared_ptr<game::ui::InputLockController> lock;
  std::shared_ptr<fc::album::FishAlbumView> album;
  std::shared_ptr<fc::star_progress::StarProgressView> stars;
  std::shared_ptr<fc::FishDemonstrationView> card;
  std::shared_ptr<cr::ICollectionRewardsData> rewards;
  std::shared_ptr<fc::IFishDemonstrationData> cardData;
};

CollectionsWatch::CollectionsWatch(HeadlessPlayer& player, HubFlowCounts& counts) : player_(player), policy_(player, counts) {}

// Defined here, where Objects is a complete type, because the owning pointer to it needs that to
// delete it.
CollectionsWatch::~CollectionsWatch() = default;

// Returns true while the collections hold the hub, waits included. The order matters:
// subscriptions are brought up to date first, and only then may mayAct or an unready scene end the
// frame early.
bool CollectionsWatch::Update(bool roundOpen, bool mayAct) {
  if (player_.Exit()) return false;
  const auto project = game::startup::BuiltProjectContainer();
  if (!project) {
    // Dropping the objects also ends their subscriptions; the next container built gets new ones.
    objects_.reset();
    return false;
  }
  // Ticked ahead of the mayAct check, so frames in which the player may not act reach the clock as
  // well.
  promptClock_.Tick();
  // An expired container locks to null and so differs from the current one, just as a replaced
  // container does.
  if (!objects_ || objects_->project.lock() != project) {
    objects_ = std::make_unique<Objects>();
    Objects& o = *objects_;
    o.project = project;
    o.rewards = project->TryResolve<cr::ICollectionRewardsData>();
    o.card = project->TryResolve<fc::IFishDemonstrationData>();
    o.machine = project->TryResolve<Provider<sm::FishingGameStateMachine>>();
    o.hub = project->TryResolve<Provider<game::fishing::FishingGameInterfaceController>>();
    // Subscribed once per container. Doing it every frame would print and count one grant many
    // times over.
    if (const auto model = project->TryResolve<cr::ICollectionRewardsModel>()) {
      o.stepGranted = model->OnStepRewardClaimed().Add(
          [this](int32_t step, const std::vector<ItemValue>& items) { policy_.StepGranted(step, GrantText(items)); });
      o.fishGranted = model->OnNewFishRewardClaimed().Add(
          [this](int32_t fish, const std::vector<ItemValue>& items) { policy_.FishGranted(fish, GrantText(items)); });
    }
  }
  Objects& o = *objects_;
  Screen screen;
  // Looked up every frame, because the machine can change while the project container stays the
  // same.
  if (const auto machine = o.machine ? o.machine->Instance() : nullptr) {
    screen.machine = true;
    screen.state = machine->State();
    if (o.watched.lock() != machine) {
      // The old subscription goes first, so that casts_ is raised by one machine only.
      platform::DisposeOf(o.transitions);
      o.watched = machine;
      o.transitions = machine->OnTransitionHappen.Add([this](const auto& t) {
        // Read passes this count on as Visit: each move into StartCast makes the policy forget
        // what it pressed in the stay before.
        if (t.Destination == States::StartCast) ++casts_;
      });
    }
  }
  // Grants and casts are heard even in frames that stop here; the policy is simply not asked for a
  // decision.
  if (!mayAct) return false;
  auto* sceneContext = platform::engine::SceneContextComponent::Active();
  // The views below are resolved from the scene's container, so nothing is read until the scene
  // context has run and has one.
  if (!sceneContext || !sceneContext->HasRun() || !sceneContext->Container()) return false;
  auto& c = *sceneContext->Container();
  screen.hub = o.hub ? o.hub->Instance() : nullptr;
  screen.rewards = o.rewards;
  screen.cardData = o.card;
  // Without the layer the page stays None, which counts neither as the hub nor as the open album.
  if (const auto layer = c.TryResolve<game::ui::IScreenDataLayer>()) screen.page = layer->ActivePageType().Value();
  if (const auto stack = c.TryResolve<game::ui::IPopupStackManager>()) screen.popups = !stack->Popups().empty();
  // The concrete view is needed for its button and its dot. If the cast fails the button stays
  // empty, and the sight shows no flag and nothing to press.
  screen.button = std::dynamic_pointer_cast<fc::CollectionsButtonView>(c.TryResolve<game::fishing::ICollectionsButtonView>());
  screen.lock = c.TryResolve<game::ui::InputLockController>();
  // Resolved only where the view is bound; otherwise it stays empty and Read passes over that
  // screen.
  if (c.HasBinding<fc::album::FishAlbumView>()) screen.album = c.TryResolve<fc::album::FishAlbumView>();
  if (c.HasBinding<fc::star_progress::StarProgressView>()) screen.stars = c.TryResolve<fc::star_progress::StarProgressView>();
  screen.card = std::dynamic_pointer_cast<fc::FishDemonstrationView>(c.TryResolve<fc::IFishDemonstrationView>());

  // Read and Carry share one Screen, so a press lands on the very objects the decision was based
  // on.
  const CollectionsDecision decision = policy_.Frame(Read(screen, roundOpen), promptClock_.Seconds());
  Carry(decision, screen);
  return decision.Acting();
}

CollectionsSight CollectionsWatch::Read(const Screen& s, bool roundOpen) const {
  CollectionsSight sight;
  sight.Visit = casts_;
  const bool hubState = s.machine && s.state == States::ReadyToFishing;
  // All of it must hold at once: no round open, the machine ready to fish, the main page without
  // popups, and a start button that is live.
  sight.InHub = !roundOpen && hubState && s.page == game::ui::ScreenPageType::MainGame && !s.popups && s.hub &&
                Live(s.hub->_startFishingButton.get());
  if (s.button) {
    sight.ButtonFlag = s.button->RedDotActive();
    sight.ButtonLive = Live(s.button->_button.get());
  }
  if (s.rewards) {
    // Steps 2 and 3 with fish 7 give "s2 s3 f7 ". The policy compares this text as a whole, so a
    // change of order also counts as different rewards.
    for (const auto& reward : s.rewards->PendingRewardStarSteps()) sight.Waiting += fmt::format("s{} ", reward.StepId);
    for (const auto& reward : s.rewards->PendingRewardNewFishes()) sight.Waiting += fmt::format("f{} ", reward.FishId);
  }
  sight.PageOpen = s.page == game::ui::ScreenPageType::FishAlbum;
  // Either one is enough: work outside the frames still under way, or an active input lock.
  sight.Busy = platform::async::OutsideWork::UnderWay() || (s.lock && s.lock->IsActive());

  // The first settled view in the order album, star progress, card names the screen. With none
  // settled it stays None, and the policy waits if the page is open.
  if (s.album && Settled(s.album.get())) {
    sight.Screen = CollectionsScreen::Album;
    const auto& view = *s.album;
    if (const auto& button = view.RewardsButtonView()) sight.RewardsLive = Live(button->_button.get());
    sight.RewardsDot = view.RewardRedDot() && view.RewardRedDot()->Shown();
    sight.AlbumCloseLive = Live(view._closeButton.get());
    // A dotted cell that cannot take a tap is left out, so the policy never picks it; it joins the
    // list in a later frame once its button is live.
    for (const auto& cell : view.FishItems())
      if (cell && Shown(cell.get()) && cell->RedDot() && cell->RedDot()->Shown() && Live(cell->_button.get()))
        sight.DottedFish.push_back(cell->FishId);
  } else if (s.stars && Settled(s.stars.get())) {
    sight.Screen = CollectionsScreen::StarProgress;
    const auto& view = *s.stars;
    const auto& data = view.Data().Steps;
    const auto steps = view.GetSteps();
    // Data and views are paired by position, and the loop stops at the shorter of the two, so a
    // track with fewer views than data is not read past its end.
    for (size_t i = 0; i < data.size() && i < steps.size(); ++i) {
      const auto& step = steps[i];
      StarEntrySight entry;
      entry.Step = data[i].StepId;
      // Both the drawn state and the rewards data must agree; an entry still drawn as available
      // after its reward was taken does not count.
      entry.Waiting = data[i].State == fc::star_progress::StarsProgressStepState::Available && s.rewards &&
                      s.rewards->HasPendingStarStepReward(static_cast<int16_t>(entry.Step));
      const bool loading = step && step->LoaderButton() && step->LoaderButton()->LoaderActive();
      const auto* claim = step ? step->_claimButton.get() : nullptr;
      // A running loader turns the same button from claimable to claiming: shown and loading gives
      // ClaimLive false and Claiming true.
      entry.ClaimLive = Live(claim) && !loading;
      entry.Claiming = Shown(claim) && loading;
      // A claiming entry is kept even when it no longer waits, so that the policy sees the claim
      // through before it leaves the track.
      if (entry.Waiting || entry.Claiming) sight.Entries.push_back(entry);
    }
    sight.BackLive = Live(view._fishAlbumButton.get());
  } else if (s.card && Settled(s.card.get())) {
    sight.Screen = CollectionsScreen::FishCard;
    const auto& view = *s.card;
    // Without the card's data the fish stays 0.
    if (s.cardData) sight.CardFish = s.cardData->Fish().Value().ID;
    sight.CardClaimShown = Shown(view._claimButton.get());
    sight.CardClaimLive = Live(view._claimButton.get());
    sight.CardCloseLive = Live(view._closeButton.get());
  }
  // A screen of the page on its way in or out takes no press.
  for (const game::ui::BaseViewController* view :
       {static_cast<const game::ui::BaseViewController*>(s.album.get()), static_cast<const game::ui::BaseViewController*>(s.stars.get()),
        static_cast<const game::ui::BaseViewController*>(s.card.get())})
    if (view && Shown(view) && view->IsAnimating()) sight.Busy = true;
  return sight;
}

// Each target is checked again before its press, and a missing one means no press; the policy then
// decides anew from the next sight.
void CollectionsWatch::Carry(const CollectionsDecision& decision, const Screen& s) {
  switch (decision.Action) {
    case CollectionsAction::None:
    case CollectionsAction::Wait:
      return;
    case CollectionsAction::OpenAlbum:
      if (s.button && s.button->_button) s.button->_button->Click();
      return;
    case CollectionsAction::OpenStarProgress:
      if (s.album && s.album->RewardsButtonView() && s.album->RewardsButtonView()->_button)
        s.album->RewardsButtonView()->_button->Click();
      return;
    case CollectionsAction::TapFish:
      if (!s.album) return;
      // The first cell that carries the fish and has a button takes the tap, and the search ends
      // there.
      for (const auto& cell : s.album->FishItems()) {
        if (!cell || cell->FishId != decision.Target || !cell->_button) continue;
        // The tap is sent as a pointer down and up on the cell's object, where the other buttons
        // are pressed through Click.
        auto& object = cell->_button->gameObject();
        platform::ui::EventSystem::SendPointerDown(object);
        platform::ui::EventSystem::SendPointerUp(object);
        return;
      }
      return;
    case CollectionsAction::ShowStep:
    case CollectionsAction::ClaimStep: {
      if (!s.stars) return;
      const auto steps = s.stars->GetSteps();
      // Target is used as a position among the track's views; one that is negative, past the end
      // or without a view does nothing.
      if (decision.Target < 0 || static_cast<size_t>(decision.Target) >= steps.size() || !steps[static_cast<size_t>(decision.Target)]) return;
      const auto& step = steps[static_cast<size_t>(decision.Target)];
      // Showing only brings the entry into focus. The claim is a separate decision, made from a
      // later sight.
      if (decision.Action == CollectionsAction::ShowStep)
        s.stars->FocusStep(step);
      else if (step->_claimButton)
        step->_claimButton->Click();
      return;
    }
    case CollectionsAction::BackToAlbum:
      if (s.stars && s.stars->_fishAlbumButton) s.stars->_fishAlbumButton->Click();
      return;
    case CollectionsAction::ClaimFish:
      if (s.card && s.card->_claimButton) s.card->_claimButton->Click();
      return;
    case CollectionsAction::CloseCard:
      if (s.card && s.card->_closeButton) s.card->_closeButton->Click();
      return;
    case CollectionsAction::CloseAlbum:
      if (s.album && s.album->_closeButton) s.album->_closeButton->Click();
      return;
  }
}

}  // namespace client
