/*
 * Lets a test play the player and the scene to the selector's presenter and then read what it did.
 * A test sets up rods, duel or scene rod, calls Make, raises inputs through the entry system or
 * the wheel's event, and steps frames. The results are in the fakes: lines in the wheel and the
 * requests, the preview's override, the opened pages and the requested ids. The fixture and the
 * presenter hold the same objects, so a change made on one side is seen on the other.
 */
#pragma once
// The rod selector's presenter over fakes of its wheel, the scene's rod and
// its preview, and the rods system, beside the real entry states, duel model
// and current-area rods, on a frame driver. The fake wheel writes one line
// per call and turns for as many frames as a test gives the rod.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/rod_selector/rod_selector_presenter.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/game_rod_selection.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/screens_model.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/view_entry_systems.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::rod_selector::testing {

using Calls = std::vector<std::string>;
using player_state::RodCardPtr;

// Besides the lines, it keeps the latest state it was given, so a test can check either the order
// of calls or where they ended. SetPointOfInterest only stores its argument and MoveToRod does
// nothing, so neither adds a line.
class FakeWheel final : public IRodSelectorView {
 public:
  FakeWheel();
  platform::engine::RectTransform* RedDotTarget() const override;
  void SetPointOfInterest(std::shared_ptr<fishing::IGameRodPointOfInterest> rodPointOfInterest) override;
  void SetState(bool isOpened, bool isAnimated) override;
  void SetDuelUIActive(bool isInDuel) override { calls.push_back(isInDuel ? "Duel on" : "Duel off"); }
  void SetEquipEnabled(bool isEquipEnabled) override { calls.push_back(isEquipEnabled ? "Equip on" : "Equip off"); }
  platform::async::Task<> SetRodsAsync(std::vector<RodCardPtr> rods, platform::async::CancellationToken token = {}) override;
  platform::async::Task<> SetSelectedRodAsync(RodCardPtr rod, platform::async::CancellationToken token = {}) override;
  platform::async::Task<> MoveToRodAsync(RodCardPtr rod, platform::async::CancellationToken token = {}) override;
  void MoveToRod(RodCardPtr) override {}

  // Calls since the last Take.
  Calls Take() { return std::exchange(calls, {}); }

  Calls calls;
  // The details window's rod.
  RodCardPtr shown;
  // The argument of the last SetState, whether or not it was animated.
  bool opened = false;
  // Frames a turn to a rod takes (one when not given).
  std::map<int16_t, int> turnFrames;
  // The next list draw waits for this when set.
  std::optional<platform::async::TaskCompletionSource<void>> heldList;
  // Holds a share in the object it was last given, so it can keep a scene rod alive.
  std::shared_ptr<fishing::IGameRodPointOfInterest> pointOfInterest;

 private:
  std::shared_ptr<platform::engine::GameObject> _rodsButton;
};

// Keeps the override as an optional, so "no preview" differs from a preview of rod 0. SetRod is
// ignored.
class FakeRodPreview final : public fishing::IGameRodModel {
 public:
  void SetRod(int32_t) override {}
  void SetSelectedRodOverride(int32_t rodOverride) override { preview = rodOverride; }
  void ClearSelectedRodOverride() override {
    preview.reset();
    ++clears;
  }
  std::optional<int32_t> preview;
  // Counts each clear, including one made with no override set.
  int clears = 0;
};

// Only records: a request leaves rodCards as it was, so a test that needs the equipped or
// favourite flag to change puts in the changed rod itself with Replace.
class FakeRodRequests final : public cards::IRodCardsSystem {
 public:
  platform::async::Task<> EquipRodAsync(int16_t rodId) override;
  platform::async::Task<> SetRodFavoriteStatusAsync(int16_t rodId, bool isFavorite) override;
  Calls sent;
  // The equip request's answer waits for this when set.
  std::optional<platform::async::TaskCompletionSource<void>> heldEquip;
};

// A rod object of the scene: its centre and a line that counts its set-ups.
class SceneRod final : public fishing::IGameRod, public fishing::IGameRodPointOfInterest, public fishing::IRodLine {
 public:
  SceneRod();
  // The object, the line and the point of interest are real enough to use; the other parts of the
  // rod are null.
  std::shared_ptr<platform::engine::GameObject> RodObject() const override { return object; }
  std::shared_ptr<fishing::IGameRodDeformer> RodDeformer() const override { return nullptr; }
  std::shared_ptr<fishing::IGameRodAnimator> RodAnimator() const override { return nullptr; }
  std::shared_ptr<fishing::IGameHook> GameHook() const override { return nullptr; }
  std::shared_ptr<fishing::IGameRodRotator> RodRotator() const override { return nullptr; }
  std::shared_ptr<fishing::IGameReelRotator> ReelRotator() const override { return nullptr; }
  std::shared_ptr<fishing::IRodLine> RodLine() const override;
  std::shared_ptr<fishing::IGameReelModel> ReelModel() const override { return nullptr; }
  std::shared_ptr<fishing::IGameReelData> ReelData() const override { return nullptr; }
  std::shared_ptr<fishing::IGameRodRings> RodRings() const override { return nullptr; }
  std::shared_ptr<fishing::IGameLureCameraTracker> LureCameraTracker() const override { return nullptr; }
  std::shared_ptr<fishing::IGameRodPointOfInterest> PointOfInterest() const override;
  std::shared_ptr<fishing::RodRotateController> ConcreteRodRotator() const override { return nullptr; }
  platform::engine::Transform* CenterPointOfInterest() const override;

  platform::engine::Transform* Endpoint() const override { return nullptr; }
  void SetEndpoint(platform::engine::Transform*) override {}
  platform::engine::Transform* StartPoint() const override { return nullptr; }
  void SetStartPoint(platform::engine::Transform*) override {}
  platform::engine::Transform* StomachPoint() const override { return nullptr; }
  void SetStomachPoint(platform::engine::Transform*) override {}
  float Stretch() const override { return 1; }
  void SetStretch(float) override {}
  // Lets a test tell how many times the line was set up, without a line being drawn.
  void Initialize() override { ++lineSetUps; }

  std::shared_ptr<platform::engine::GameObject> object;
  std::shared_ptr<platform::engine::GameObject> centre;
  int lineSetUps = 0;
  // Lets the const getters hand out shared pointers to this object. MakeSceneRod sets it; without
  // it RodLine and PointOfInterest return null.
  std::weak_ptr<SceneRod> self;
};
// Use this in place of the constructor, which leaves self empty.
std::shared_ptr<SceneRod> MakeSceneRod();

// Starts without a rod. Tests write to the property directly, while the presenter sees it as
// read-only through the interface.
class SceneRods final : public fishing::IGameRodProvider {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<std::shared_ptr<fishing::IGameRod>>& CurrentRod() const override { return rod; }
  platform::reactive::ReactiveProperty<std::shared_ptr<fishing::IGameRod>> rod{nullptr};
};

// Fixes the current area at 1, the area WheelRod gives its rods, so that they count as rods of the
// current area.
class AreaOne final : public player_state::ILocationsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const override { return location; }
  int16_t PreviousLocation() const override { return 0; }
  platform::reactive::ReactiveProperty<int16_t> location{1};
};

// Keeps an empty request too, so a withdrawn request can be told from one never made.
class RequestedRods final : public ui::IRodsMenuModel {
 public:
  void SetRequestedItemId(std::optional<int16_t> itemId) override { requested.push_back(itemId); }
  std::vector<std::optional<int16_t>> requested;
};

// Records the pages activated, in order; removals leave no trace.
class Pages final : public ui::IScreensModel {
 public:
  void ActivatePage(ui::ScreenPageType pageType) override { pages.push_back(pageType); }
  void RemovePage(ui::ScreenPageType) override {}
  std::vector<ui::ScreenPageType> pages;
};

// Base for tests that need the presenter's surroundings, with or without the presenter. The
// members have defaults where they can; duel and areaRods are built in the constructor, as they
// need several objects put together. The frame driver is declared first and so is destroyed last,
// after everything that may rely on it.
class SelectorPresenter : public ::testing::Test {
 protected:
  SelectorPresenter();
  ~SelectorPresenter() override;

  // Call once, after any state the presenter should find at its start. Until then presenter is
  // null and the destructor skips it.
  void Make();
  // The area's rods: every rod given, in this order.
  void SetRods(const std::vector<RodCardPtr>& rods);
  // Changes a single rod and leaves the others in place, where SetRods empties the set first.
  void Replace(const RodCardPtr& rod) { rodCards->AddOrUpdateRod(rod); }
  void Remove(int16_t id) { rodCards->RemoveRod(id); }
  void Open();
  void Close();
  void Frames(int count = 1) { engine.Step(count); }
  // A sector's press on the wheel.
  void Press(const RodCardPtr& rod) { wheel->OnRodSelectedEvent(rod); }
  bool RedDotOn() const;
  // Errors that were logged; exceptions that reached the async sink are in unhandled instead.
  std::vector<std::string> Errors() const { return log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }

  platform::engine::FrameDriver engine;
  // Installed as the global logger, which the destructor removes again.
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  std::vector<std::exception_ptr> unhandled;
  std::shared_ptr<FakeWheel> wheel = std::make_shared<FakeWheel>();
  std::shared_ptr<SceneRods> sceneRods = std::make_shared<SceneRods>();
  std::shared_ptr<FakeRodPreview> preview = std::make_shared<FakeRodPreview>();
  std::shared_ptr<ui::RodSelectorViewEntryData> entry = std::make_shared<ui::RodSelectorViewEntryData>();
  // Writes to the entry above, so a test drives the selector through the system and reads the
  // outcome from the data.
  std::shared_ptr<ui::RodSelectorViewEntrySystem> entrySystem = std::make_shared<ui::RodSelectorViewEntrySystem>(entry);
  std::shared_ptr<ui::RodsMenuViewEntryData> rodsMenu = std::make_shared<ui::RodsMenuViewEntryData>();
  std::shared_ptr<player_state::DuelStateModel> duel;
  std::shared_ptr<RequestedRods> requested = std::make_shared<RequestedRods>();
  std::shared_ptr<Pages> pages = std::make_shared<Pages>();
  std::shared_ptr<FakeRodRequests> requests = std::make_shared<FakeRodRequests>();
  // Every rod there is; areaRods is the current area's view of this same set, so tests edit only
  // this one.
  std::shared_ptr<cards::RodCardsData> rodCards = std::make_shared<cards::RodCardsData>();
  std::shared_ptr<cards::LocationRodCardsData> areaRods;
  std::shared_ptr<player_state::testing::FakeRodCardsRedDotSystem> redDots =
      std::make_shared<player_state::testing::FakeRodCardsRedDotSystem>();
  std::shared_ptr<ui::testing::KeepingRedDotService> dots = std::make_shared<ui::testing::KeepingRedDotService>();
  std::shared_ptr<platform::async::CancellationTokenSource> lifetime = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<RodSelectorPresenter> presenter;
};

}  // namespace game::features::rod_selector::testing
