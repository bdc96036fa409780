/*
 * Turns the chest-related objects of the running game into a plain sight once per frame, and turns
 * the policy's answer back into button clicks. Update finds the services and views in the project
 * and scene containers and caches them until either container changes. It then runs Read, the
 * policy's Frame and Carry in that order within one frame, so a click lands on the state it was
 * decided from. The announcement of an opening arrives by event between those steps: its price
 * goes straight to the policy, while its name and source wait in the cache until the opening
 * screen is read.
 */
#include "apps/client/chest_flow_watch.h"

#include <fmt/format.h>

#include "game/features/chests/chests_service.h"
#include "game/features/chests/free_chest/free_chest_model.h"
#include "game/features/chests/opening/chest_reward_view.h"
#include "game/features/chests/views/chest_popup_controller.h"
#include "game/features/chests/views/chest_slots_view.h"
#include "game/features/chests/views/chests_slots_view_controller.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/startup/project_template.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/system_popups/server_response_loader.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/async/outside_work.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/ui/widgets.h"

namespace client {

namespace {

namespace fc = game::features::chests;
namespace ps = game::player_state;
namespace sm = game::state_machine;
template <class T>
using Provider = Quellbay::Utils::ICrossSceneProvider<T>;

// A null button counts as not live. This says nothing about being on screen, so Read pairs it with
// Shown where a hidden button could still be interactable.
bool Live(const std::shared_ptr<platform::ui::Button>& button) { return button && button->IsInteractable(); }
// The owner is tested before gameObject() is asked for, so the order of the conditions matters.
bool Shown(const std::shared_ptr<platform::ui::Button>& button) {
  return button && button->HasOwner() && button->gameObject().activeInHierarchy();
}

// "lure 1 x3 Common", "rod 2 x1 Rare", "soft 150", "hard 5", "booster 2 x1", "parts 17 x3".
std::string CardText(const fc::ChestCardComposition& card) {
  const int32_t amount = card.Amount.Value();
  if (card.BaseCardData) {
    // Only the rod type is tested for: a base card of any other type is written as a lure.
    const char* kind = dynamic_cast<const ps::RodCardData*>(card.BaseCardData.get()) ? "rod" : "lure";
    return fmt::format("{} {} x{} {}", kind, card.BaseCardData->ItemId, amount, card.BaseCardData->Rarity);
  }
  // A card with neither kind of data still gets a line, such as "card x3", so the count of cards
  // stays right.
  if (!card.SimpleCardData) return fmt::format("card x{}", amount);
  switch (card.SimpleCardData->CardType) {
    case ps::SimpleCardType::SoftCurrency:
      return fmt::format("soft {}", amount);
    case ps::SimpleCardType::HardCurrency:
      return fmt::format("hard {}", amount);
    case ps::SimpleCardType::Booster:
      return fmt::format("booster {} x{}", card.SimpleCardData->CardId, amount);
    case ps::SimpleCardType::RodPart:
      return fmt::format("parts {} x{}", card.SimpleCardData->CardId, amount);
    case ps::SimpleCardType::Unknown:
      break;
  }
  return fmt::format("card x{}", amount);
}

}  // namespace

// What was resolved for one pair of project and scene containers. The containers are held weakly,
// so this cache does not keep them alive and a replaced one can be noticed.
struct ChestFlowWatch::Objects {
  std::weak_ptr<platform::di::DiContainer> project;
  std::weak_ptr<platform::di::DiContainer> scene;
  std::shared_ptr<fc::ChestsService> chests;
  std::shared_ptr<fc::FreeChestModel> freeChest;
  std::shared_ptr<game::ui::IPopupStackManager> popups;
  std::shared_ptr<Provider<sm::FishingGameStateMachine>> machine;
  std::shared_ptr<Provider<game::fishing::FishingGameInterfaceController>> hub;
  std::shared_ptr<game::ui::ServerResponseLoaderPresenter> loader;
  std::shared_ptr<fc::ChestsSlotsViewController> strip;
  std::shared_ptr<game::ui::FreeChestTimerButtonView> freeButton;
  platform::DisposablePtr opened;
  // The last opening announced.
  std::string name;
  std::string source;
  // The popup on screen and the engine time it was first seen at.
  std::weak_ptr<fc::ChestPopupController> popup;
  // In promptClock_ seconds, the same clock that ShownSeconds is measured with.
  double popupSeen = 0;
  int showings = 0;
  // The event handler holds a raw pointer to this object, so the subscription has to end with it.
  ~Objects() {
    if (opened) opened->Dispose();
  }
};

ChestFlowWatch::ChestFlowWatch(HeadlessPlayer& player, HubFlowCounts& counts) : player_(player), policy_(player, counts) {}

// Defined here because the unique_ptr needs the complete Objects type to destroy it.
ChestFlowWatch::~ChestFlowWatch() = default;

bool ChestFlowWatch::Update(bool roundOpen) {
  if (player_.Exit()) return false;
  const auto project = game::startup::BuiltProjectContainer();
  auto* sceneContext = platform::engine::SceneContextComponent::Active();
  const auto scene = sceneContext && sceneContext->HasRun() ? sceneContext->Container() : nullptr;
  if (!project || !scene) {
    // Dropping the cache also ends the event subscription and releases the services while a
    // container is gone.
    objects_.reset();
    return false;
  }
  promptClock_.Tick();
  // An expired weak pointer locks to null, which never equals the live container, so a destroyed
  // container leads to a rebuild as well.
  if (!objects_ || objects_->project.lock() != project || objects_->scene.lock() != scene) {
    // The assignment destroys the former Objects first, so its handler is gone before the new one
    // is added and an opening is not announced twice.
    objects_ = std::make_unique<Objects>();
    Objects& o = *objects_;
    o.project = project;
    o.scene = scene;
    // Null when another implementation is bound; the check before Frame then leaves the chests
    // alone.
    o.chests = std::dynamic_pointer_cast<fc::ChestsService>(project->TryResolve<ps::IChestsService>());
    o.freeChest = project->TryResolve<fc::FreeChestModel>();
    o.popups = project->TryResolve<game::ui::IPopupStackManager>();
    o.machine = project->TryResolve<Provider<sm::FishingGameStateMachine>>();
    o.hub = project->TryResolve<Provider<game::fishing::FishingGameInterfaceController>>();
    // The loader, the strip and the free chest's button come from the scene container, which is
    // why a new scene alone forces a rebuild.
    o.loader = scene->TryResolve<game::ui::ServerResponseLoaderPresenter>();
    o.strip = scene->TryResolve<fc::ChestsSlotsViewController>();
    o.freeButton = scene->TryResolve<game::ui::FreeChestTimerButtonView>();
    if (const auto events = project->TryResolve<ps::IChestRewardModelEvents>()) {
      Objects* objects = &o;
      o.opened = events->OnChestOpened.Add(
          [this, objects](int16_t, const std::optional<std::string>& name, ps::ChestSource source, int32_t price) {
            objects->name = name.value_or("chest");
            objects->source = ps::ToString(source);
            policy_.ChestOpened(price);
          });
    }
  }
  Objects& o = *objects_;
  // Only these two are required. Read and Carry test the other objects for null and treat a
  // missing one as nothing to see or press.
  if (!o.chests || !o.popups) return false;
  const ChestDecision decision = policy_.Frame(Read(o, roundOpen), promptClock_.Seconds());
  Carry(decision, o);
  return decision.Acting;
}

ChestFlowSight ChestFlowWatch::Read(Objects& o, bool roundOpen) {
  ChestFlowSight sight;
  sight.Busy = platform::async::OutsideWork::UnderWay() || (o.loader && o.loader->IsServerResponseLoaderShowed());
  const auto machine = o.machine ? o.machine->Instance() : nullptr;
  const auto hub = o.hub ? o.hub->Instance() : nullptr;
  sight.InHub = !roundOpen && machine && machine->State() == sm::FishingGameStates::ReadyToFishing && hub &&
                Live(hub->_startFishingButton);
  sight.AccCurrent = o.chests->DuelsRewardedWins();
  sight.AccTotal = o.chests->TotalAccumulativeAmount();
  for (const auto& chest : o.chests->Chests()) {
    // The accumulative chest is reported by its progress above, not as a slot.
    if (!chest || chest->Id == fc::ChestsService::AccumulativeSlotId) continue;
    ChestSlotSight slot;
    slot.Id = chest->Id;
    slot.State = ps::ToString(chest->State);
    slot.SecondsLeft = chest->SecondsLeft();
    slot.AcceleratedOnly = chest->CanAcceleratedOnly;
    // Without a strip, or without an item for this slot, Tappable stays false.
    if (o.strip) {
      for (const auto& item : o.strip->Controllers())
        if (item && item->SlotId() == chest->Id) slot.Tappable = Live(item->_button);
    }
    sight.Slots.push_back(slot);
  }
  if (o.freeChest && o.freeChest->IsChestAvailable()) {
    const auto& offer = o.freeChest->ChestData();
    // The time left is tested before the ad: 0 seconds gives "ready" even if an ad could open it,
    // 42 seconds gives "ad" when one is available and "time" otherwise.
    if (offer.SecondsLeft() < 1)
      sight.FreeChest = "ready";
    else if (o.freeChest->GetFreeChestOpenType() == fc::FreeChestOpenType::ByAds && o.freeChest->IsAdAvailable().Value())
      sight.FreeChest = "ad";
    else
      sight.FreeChest = "time";
    sight.FreeChestSeconds = offer.SecondsLeft();
    // On screen with the hub, and taking presses.
    sight.FreeChestLive = o.freeButton && o.freeButton->HasOwner() && o.freeButton->gameObject().activeInHierarchy() &&
                          o.freeButton->_button && o.freeButton->_button->IsInteractable();
  }

  using Stack = game::ui::IPopupStackExtensions;
  const auto popup = Stack::GetFirstOrDefault<fc::ChestPopupController>(*o.popups);
  // A popup that animates in or out takes no press: one on its way out may
  // still show a live button.
  if (popup && popup->gameObject().activeInHierarchy() && popup->IsAnimating()) sight.Busy = true;
  if (popup && popup->gameObject().activeInHierarchy() && !popup->IsAnimating()) {
    // A showing is new when the controller differs or when the popup was away for a frame, since
    // the else branch forgets it. The same controller coming back after hiding therefore raises
    // Showing from 1 to 2 and restarts ShownSeconds at 0.
    if (o.popup.lock() != popup) {
      o.popup = popup;
      o.popupSeen = promptClock_.Seconds();
      ++o.showings;
    }
    auto& p = sight.Popup;
    p.Shown = true;
    const auto& model = popup->LastChestData();
    p.Slot = model.Id;
    // Id 0 alone does not mean the free chest: a chest marked isNonlisted is excluded.
    p.FreeChest = model.Id == 0 && !model.isNonlisted;
    const auto& ad = popup->AdAccelerateButton();
    p.AdLive = ad && Shown(ad->_button) && Live(ad->_button);
    // The cast drops the fraction, so 2.5 hours reads as 2; without settings AdHours stays 0.
    if (model.AdsAccelerationSettings)
      p.AdHours = static_cast<float>(static_cast<int32_t>(model.AdsAccelerationSettings->AccelerationAmount.TotalHours()));
    const auto& open = popup->OpenButtonController();
    p.OpenLive = open && Shown(open->_button) && Live(open->_button);
    p.CloseLive = Live(popup->_closeButton);
    p.ShownSeconds = promptClock_.Seconds() - o.popupSeen;
    p.Showing = o.showings;
  } else {
    // Also leaves Carry without a popup to press while it is hidden or animating.
    o.popup.reset();
  }

  if (const auto slots = Stack::GetFirstOrDefault<fc::ChestSlotsView>(*o.popups); slots && slots->gameObject().activeInHierarchy()) {
    sight.SlotsScreenShown = true;
    // While it animates the screen counts as shown but not closable, and unlike the chest popup it
    // does not make the sight busy.
    sight.SlotsScreenCloseLive = !slots->IsAnimating() && Live(slots->_closeButton);
  }
  const auto opening = Stack::GetFirstOrDefault<fc::ChestRewardView>(*o.popups);
  if (opening && opening->gameObject().activeInHierarchy()) {
    auto& s = sight.Opening;
    s.Shown = true;
    // The view is not asked for these: they are those of the last announced opening.
    s.Name = o.name;
    s.Source = o.source;
    if (const auto& data = opening->Data())
      for (const auto& card : data->Cards)
        if (card) s.Cards.push_back(CardText(*card));
    s.Opened = opening->OpenedCards();
    // A pack is two full rows, so four cards a row would give 8.
    s.PackSize = fc::ChestRewardView::CardsPerRow * 2;
    if (opening->_leftToOpenLabel) s.Counter = opening->_leftToOpenLabel->text();
    s.ContinueLive = Shown(opening->_continueButton) && Live(opening->_continueButton);
    // Kept apart from DoubleLive so that the policy can tell an offer not yet taking presses from
    // no offer at all.
    s.DoubleShown = Shown(opening->_doubleRewards);
    s.DoubleLive = s.DoubleShown && Live(opening->_doubleRewards);
    s.ClaimLive = Shown(opening->_claimRewards) && Live(opening->_claimRewards);
  }
  return sight;
}

// The chest popup is the one Read recorded this frame; the other screens are looked up on the
// stack again. If the screen is gone, the press is dropped.
void ChestFlowWatch::Carry(const ChestDecision& decision, Objects& o) {
  const auto popup = o.popup.lock();
  const auto opening = game::ui::IPopupStackExtensions::GetFirstOrDefault<fc::ChestRewardView>(*o.popups);
  switch (decision.Action) {
    case ChestAction::None:
      return;
    case ChestAction::TapSlot:
      // The item is matched by slot id, not by its position in the strip.
      if (o.strip)
        for (const auto& item : o.strip->Controllers())
          if (item && item->SlotId() == decision.Slot && item->_button) item->_button->Click();
      return;
    case ChestAction::TapFreeChest:
      if (o.freeButton && o.freeButton->_button) o.freeButton->_button->Click();
      return;
    case ChestAction::PressAdSpeedUp:
      if (popup && popup->AdAccelerateButton()) popup->AdAccelerateButton()->_button->Click();
      return;
    case ChestAction::PressOpen:
      if (popup && popup->OpenButtonController()) popup->OpenButtonController()->_button->Click();
      return;
    case ChestAction::ClosePopup:
      if (popup && popup->_closeButton) popup->_closeButton->Click();
      return;
    case ChestAction::TapOpening:
      if (opening) opening->_continueButton->Click();
      return;
    case ChestAction::PressDouble:
      if (opening) opening->_doubleRewards->Click();
      return;
    case ChestAction::PressClaim:
      if (opening) opening->_claimRewards->Click();
      return;
    case ChestAction::CloseSlotsScreen:
      if (const auto slots = game::ui::IPopupStackExtensions::GetFirstOrDefault<fc::ChestSlotsView>(*o.popups))
        slots->_closeButton->Click();
      return;
  }
}

}  // namespace client
