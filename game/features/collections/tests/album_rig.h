#pragma once
// The fish album in the location scene's container as its installer binds
// it, over its real layout, the real collection records and page system, and
// the overlay toolkit on a screen-sized canvas whose world units are pixels
// (the album's popup layer lies below the overlays, so taps go through the
// real raycaster and the input lock). The collection model, the star
// rewards, the hints and the tap sound are recorded. Built in its own unit
// so that the album's tests compile only what they reach.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/collections/collections_location_data.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "shared_model/structs/item_keys.h"

namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class GameObject;
class Material;
class RectTransform;
}  // namespace platform::engine
namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class ArrowsUiHighlightController;
class FishAlbumItemView;
class FishAlbumViewEntryData;
class FishAlbumViewEntrySystem;
class FishDemonstrationViewEntryData;
class FishDemonstrationViewEntrySystem;
class HintData;
class InputLockController;
class ShadowsUiHighlightController;
class StarProgressViewEntryData;
class StarProgressViewEntrySystem;
class TutorialNpcController;
namespace testing {
class CardViewServices;
class KeepingRedDotService;
}  // namespace testing
}  // namespace game::ui

namespace game::features::collections {
class FishCollectionsData;
class FishCollectionsPageSystem;
class FishCollectionsTutorialData;
namespace album {
class FishAlbumFirstTutorialPresenter;
class FishAlbumPresenter;
class FishAlbumTutorialPresenter;
class FishAlbumView;
}  // namespace album
}  // namespace game::features::collections

namespace game::features::collections::testing {

using ItemValue = ::Common::Base::Types::Structs::ItemValue;

class AlbumScreens;
class RecordedCollectionsModel;
class RecordedHints;
class RecordedTapSound;
class StarRewardsData;
class StarRewardsModel;

class AlbumTest : public services::balancing::testing::BalancingTest {
 protected:
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
  using Op = Orvendal::Logger::CapturingLogWriter::Op;

  AlbumTest();
  ~AlbumTest() override;
  // The tutorial texts "FishAlbumTitle" ("Fish album"), "FishAlbumRewardButton"
  // ("Rewards") and "StarTutorialScreenSecondSegmentTitle" ("Claim your
  // stars"); lure pictures of fish 11 to 13 in area 1, 21 to 24 in area 2
  // and 31 in area 3.
  void SetUp() override;
  void TearDown() override;

  static CollectionsFishData Fish(int16_t id, ItemRarity rarity, int32_t caught, int32_t stars, bool reward = false);
  // The reward count follows the fish's reward flags.
  static CollectionsLocationData Area(int32_t id, std::string name, std::vector<CollectionsFishData> fish);
  // The collection in this order, once a test; `current` is the player's own
  // area and the one shown, and need not be among them.
  void Collection(std::vector<CollectionsLocationData> areas, int32_t current);
  // The container with the album's installer, its presenters made.
  void Build();
  // The collections page opens on the album, which fills; then a frame.
  void Open();
  // The same without the frame.
  void ActivatePage();
  // `heard` runs when the star progress screen's entry opens.
  platform::DisposablePtr OnStarScreenOpened(std::function<void()> heard);
  // The album's close button.
  void PressClose();
  // Back to the album from another screen of the page.
  void ShowAlbumAgain();
  // The presenters and the view go as the scene's container goes.
  void DisposeContainer();

  void Frames(int count = 1);
  // In frames of 0.1 s.
  void Seconds(float seconds);

  album::FishAlbumView& View() const;
  std::vector<std::shared_ptr<ui::FishAlbumItemView>> Cells() const;
  std::shared_ptr<ui::FishAlbumItemView> Cell(int16_t fishId) const;
  std::vector<int16_t> CellIds() const;
  bool Grey(const ui::FishAlbumItemView& cell) const;
  std::shared_ptr<platform::engine::Material> Frame(ItemRarity rarity) const;
  int StarsOn(const ui::FishAlbumItemView& cell) const;
  // A cell's red dot as the player sees it.
  static bool Dotted(const ui::FishAlbumItemView& cell);
  bool DropdownDotted() const;
  bool RewardsButtonDotted() const;
  // The option indices whose open-list row carries a visible dot.
  std::vector<int32_t> DottedRows() const;
  void OpenList();
  void CloseList();
  void ChooseOption(int32_t index);

  // Taps and holds through the cell's own button.
  void TapCell(int16_t fishId);
  void HoldCell(int16_t fishId);
  void ReleaseCell(int16_t fishId);
  // The hint texts shown over a cell; empty when none.
  std::string HintOn(int16_t fishId) const;
  int HintsShown() const;
  // The last hint asked for.
  std::shared_ptr<ui::HintData> LastHint() const;

  // Taps at screen points through the raycaster: the rewards button's
  // centre, and a point beside everything.
  void TapRewardsButton();
  void TapOutside();
  std::shared_ptr<platform::engine::RectTransform> RewardsButtonRect() const;

  bool AlbumShown() const;
  bool StarScreenEnabled() const;
  bool CardEnabled() const;
  bool ShadowShown() const;
  bool GuideShown() const;
  std::string GuideText() const;
  bool ArrowLeftOf(const platform::engine::RectTransform& rect) const;
  bool HoleOver(const platform::engine::RectTransform& rect) const;
  bool LockActive() const;
  bool LockStateHeld() const;
  std::vector<std::string> Warnings() const { return log->Texts(Op::Warning); }

  platform::engine::FrameDriver frames;
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log;
  std::vector<std::exception_ptr> unhandled;

  std::shared_ptr<FishCollectionsData> data;
  std::shared_ptr<RecordedCollectionsModel> model;
  std::shared_ptr<StarRewardsData> stars;
  std::shared_ptr<StarRewardsModel> rewards;
  std::shared_ptr<FishCollectionsTutorialData> tutorial;
  std::shared_ptr<RecordedHints> hints;
  std::shared_ptr<RecordedTapSound> sound;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<ui::testing::CardViewServices> cardServices;
  std::shared_ptr<ui::testing::KeepingRedDotService> dots;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines;
  std::shared_ptr<AlbumScreens> screens;

  std::shared_ptr<platform::engine::RectTransform> canvas;
  std::shared_ptr<ui::InputLockController> lock;
  std::shared_ptr<ui::ShadowsUiHighlightController> shadow;
  std::shared_ptr<ui::ArrowsUiHighlightController> arrows;
  std::shared_ptr<ui::TutorialNpcController> guide;

  std::shared_ptr<platform::di::DiContainer> container;
  std::shared_ptr<album::FishAlbumView> view;
  std::shared_ptr<album::FishAlbumPresenter> presenter;
  std::shared_ptr<album::FishAlbumTutorialPresenter> locationTutorial;
  std::shared_ptr<album::FishAlbumFirstTutorialPresenter> firstTutorial;
};

// Star rewards read by the album: the stars, whether a step reward waits,
// the milestone and the next reward.
void SetStars(StarRewardsData& data, int32_t stars, bool stepRewardWaits);
void SetMilestone(StarRewardsModel& model, int32_t milestone, std::optional<ItemValue> next);
void FailMilestone(StarRewardsModel& model);
// The collection model's calls, as "select area 2", "select fish 11", "reset".
std::vector<std::string> Calls(const RecordedCollectionsModel& model);
int Taps(const RecordedTapSound& sound);

}  // namespace game::features::collections::testing
