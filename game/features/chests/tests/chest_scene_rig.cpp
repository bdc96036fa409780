/*
 * Assembles a chest scene for tests and gives them handles to drive and inspect it. The
 * constructor registers the views as popups, activates the main page and starts the round's
 * machine, so the surroundings are ready before the mechanics exist. Start then builds the
 * mechanics from those parts and counts its events, while the remaining methods trigger a step or
 * read what is on screen. The destructor disposes the mechanics while the parts it was given are
 * still alive.
 */
#include "game/features/chests/tests/chest_scene_rig.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/features/chests/chest_scene_mechanics.h"
#include "game/features/chests/chests_service.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/services/ads/ads_service.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/page_data.h"
#include "game/ui/page_systems.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/scene_components.h"

namespace game::features::chests::testing {

// Every button type but MainButton gets null. The tracker is shared, so a test that flips
// main->unlocked changes what earlier callers read too.
std::shared_ptr<ui::IDuelUnlockStateTracker> SettableDuelUnlockStates::GetUnlockState(ButtonType type) {
  return type == ButtonType::MainButton ? main : nullptr;
}

void RecordingDuelFlow::RequestBeginDuel() { calls.push_back("request"); }

platform::async::Task<void> RecordingDuelFlow::BeginDuelWheneverPossible(::Common::Base::Types::Enums::DuelType duelType,
                                                                         ui::DuelStartSource source) {
  // Both enums are logged as their numbers, so a call with values 1 and 2 reads "begin 1 2".
  // Nothing is awaited, so the task ends in the same run that logs.
  calls.push_back("begin " + std::to_string(static_cast<int>(duelType)) + " " + std::to_string(static_cast<int>(source)));
  co_return;
}

// Members initialise in the order the header declares them, so sprites and duelUnlocks must stay
// above the view rigs, navigation above screens, and chestSlotsEntry above chestSlots.
ChestSceneRig::ChestSceneRig(ChestSceneParts given)
    : parts(std::move(given)),
      sprites(std::make_shared<ControlledSprites>()),
      duelUnlocks(std::make_shared<SettableDuelUnlockStates>()),
      strip{sprites},
      slots{sprites, duelUnlocks, false},
      popup{sprites, 0},
      screens{navigation},
      chestSlotsEntry(std::make_shared<ui::ChestSlotsViewEntryData>()),
      chestSlots(std::make_shared<ui::ChestSlotsViewEntrySystem>(chestSlotsEntry)),
      machine(std::make_shared<state_machine::FishingGameStateMachine>()),
      scene(engine::GameObject::Create("Scene")->AddComponent<fishing::SceneMonoController>()),
      overlay(engine::GameObject::Create("GameUiOverlay")->AddComponent<ui::GameUiOverlay>()),
      bar(ui::testing::MakeCurrenciesBar()),
      duelFlow(std::make_shared<RecordingDuelFlow>()),
      shop(std::make_shared<RecordingShopModel>()) {
  using S = state_machine::FishingGameStates;
  using P = ui::QuellbayPopups;
  screens.popups.Provide(P::ChestSlots, slots.screen);
  screens.popups.Provide(P::ChestPopup, popup.popup);
  auto notice = engine::GameObject::Create("PositionedPopup");
  notice->AddComponent<engine::RectTransform>();
  notice->SetActive(false);
  screens.popups.Provide(P::Positioned, notice->AddComponent<ui::testing::TestView>());
  popup.root->SetActive(false);

  // The page gets the same chestSlotsEntry that chestSlots holds; a fresh one here would cut the
  // two systems apart.
  page = std::make_shared<ui::MainGameScreenPageData>(
      std::make_shared<ui::AreaSelectorViewEntryData>(), std::make_shared<ui::AreaRewardViewEntryData>(),
      std::make_shared<ui::DailyChallengeViewEntryData>(), std::make_shared<ui::PlayerSettingsViewEntryData>(), chestSlotsEntry,
      std::make_shared<ui::RodSelectorViewEntryData>(), std::make_shared<ui::RateUsViewEntryData>());
  screens.layer->AddPage(page);
  pageSystem = std::make_shared<ui::MainGameScreenPageSystem>(screens.layer, screens.service);
  pageSystem->Init();
  screens.layer->ActivatePage(ui::ScreenPageType::MainGame);

  // The round's ceremonies have nothing to show: the hub follows at once.
  machine->Configure(S::PreFishingCeremonies).OnEntry(platform::Action([raw = machine.get()] {
    // The machine keeps this action, so capturing a shared pointer would make it own itself and
    // never be freed.
    raw->Fire(state_machine::FishingGameTriggers::PreFishingCeremoniesCompleted);
  }));
  screens.machines->SetInstance(machine);
  machine->StartGame();
  machine->StartGame();

  overlay->gameObject().SetActive(false);
  bar->gameObject().SetActive(false);
}

// A test may never call Start, which leaves mechanics null.
ChestSceneRig::~ChestSceneRig() {
  if (mechanics) mechanics->Dispose();
  sprites->EndAll();
}

// The destructor disposes only the mechanics stored last, so call this once per rig.
std::shared_ptr<ChestSceneMechanics> ChestSceneRig::Start() {
  mechanics = std::make_shared<ChestSceneMechanics>(
      parts.service, strip.strip, scene, parts.rewardModel, parts.rewardEvents, overlay, parts.localisation, parts.host,
      screens.service, chestSlots, duelUnlocks, duelFlow, bar, parts.balancing, loader.presenter, machine, shop, parts.ads);
  // The counters are attached before Initialize so that events raised during it count too.
  // Capturing this is sound because the rig can't be copied or moved.
  mechanics->OnPopupOpened.Add([this] { ++popupsOpened; });
  mechanics->OnPopupClosed.Add([this] { ++popupsClosed; });
  mechanics->OnRewardShown.Add([this] { ++rewardsShown; });
  mechanics->Initialize();
  return mechanics;
}

void ChestSceneRig::ShowSlotsScreen() { chestSlots->ShowChestSlots(); }
// Raises the clip's end event by hand, so the test decides when the show animation is over.
void ChestSceneRig::EndShowAnimation() { slots.screen->_showAnimationEvents->OnAnimationEvent("OnComplete"); }
bool ChestSceneRig::SlotsScreenShown() const { return slots.screenObject->activeSelf(); }
bool ChestSceneRig::PopupShown() const { return popup.root->activeSelf(); }
bool ChestSceneRig::LoaderShown() const { return loader.presenter->IsServerResponseLoaderShowed(); }

// Returns copies in logged order; an empty prefix returns the whole log.
std::vector<std::string> ChestSceneRig::Navigation(const std::string& prefix) const {
  std::vector<std::string> lines;
  for (const auto& line : navigation)
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

}  // namespace game::features::chests::testing
