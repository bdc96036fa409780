#pragma once
// The star progress screen over its real parts, installed as the location
// scene installs it: the screen's layout and installer over the star track's
// services, the real rewards data and model over the inventory (stars, step
// and last viewed stars are the player's items; claims wait until the test
// answers them), the real fish collections and shop pages over the popup
// machinery, the real tutorial state and model, the real resources bar,
// current lure card, boosters strip and tutorial overlays; the chest opening
// and the flights are recorded. Time is the frame clock: 0.1 s frames.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/collections/tests/star_track_rig.h"
#include "game/ui/testing/popup_test_support.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/sdk/crash_reporter.h"
#include "shared_model/enums/item_type.h"

namespace platform::async {
class CancellationTokenSource;
}
namespace game::player_state {
class IChestRewardModel;
class IChestRewardModelEvents;
class TutorialStateModel;
class UserInventory;
}  // namespace game::player_state
namespace game::features::shop {
class ShopMenuPageSystem;
}
namespace game::services::collection_rewards {
class CollectionRewardsData;
class CollectionRewardsModel;
}  // namespace game::services::collection_rewards
namespace game::services::balancing {
struct StarProgressAnimationConfig;
}
namespace game::state_machine {
class FishingGameStateMachine;
}
namespace game::ui {
class IShopModel;
class IUiItemsFlyMechanicsService;
class ArrowsUiHighlightController;
class InputLockController;
class ResourcesModelViewController;
class ShadowsUiHighlightController;
class StarProgressViewEntryData;
class StarProgressViewEntrySystem;
class FishAlbumViewEntryData;
namespace testing {
struct ScreensRig;
}
}  // namespace game::ui
namespace game::fishing {
class CurrentLureCardView;
}
namespace game::features::cards {
class BoostersStatusView;
}
namespace game::features::collections {
class FishCollectionsPageSystem;
class FishCollectionsTutorialData;
class FishCollectionsTutorialModel;
namespace star_progress {
class StarProgressFirstTutorialPresenter;
class StarProgressPresenter;
class StarProgressTutorialPresenter;
class StarProgressView;
}  // namespace star_progress
}  // namespace game::features::collections

namespace game::features::collections::testing {

using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemType = ::Common::Base::Types::Enums::ItemType;

class StarSteps;
class HeldClaims;
class RecordedFlights;
class RecordedChests;
class RecordedShop;
class TutorialPasses;

struct StarEntry {
  int32_t Stars = 0;
  std::vector<ItemValue> Rewards;
};

// What the chest opening was handed.
struct HandedChest {
  int16_t ChestId = 0;
  std::vector<ItemValue> Contents;
  int32_t Source = 0;
  std::optional<int32_t> FishingState;
  int32_t Price = 0;
  int32_t OpenSource = 0;
};

// A tailed flight onto a point, or a card's flight to the lures button.
struct RecordedFlight {
  std::string Kind;
  const platform::engine::RectTransform* Prototype = nullptr;
  const platform::engine::RectTransform* Destination = nullptr;
  const void* ElementType = nullptr;
  const platform::engine::Component* Card = nullptr;
};

class StarScreenTest : public StarTrackTest {
 protected:
  StarScreenTest();
  ~StarScreenTest() override;
  void SetUp() override;
  void TearDown() override;

  // Entries 1 to N of the track, in order; the table's last row lies
  // `beyond` stars past the last entry.
  void Track(std::vector<StarEntry> entries, int32_t beyond = 1000);
  // The player's items, as the server sends them.
  void Player(int32_t stars, int32_t starStep, int32_t lastViewedStars);
  void Pend(int16_t step);
  void Unpend(int16_t step);
  void Fishings(int32_t count);
  // Installs the screen as the location scene does and makes its roots.
  void Install();
  // As the album's rewards button does, then frames until the data is
  // applied and the visible entries' pictures asked for.
  void Open();
  // The exit button.
  void Close();
  // Presses entry `step`'s claim button; false when it is not pressable.
  bool Press(int32_t step);
  // Answers the oldest claim the server got: a grant of `items`, or a refusal.
  void Grant(std::vector<ItemValue> items);
  void Refuse();
  std::vector<int16_t> ClaimsSent() const;
  std::vector<int32_t> LastViewedReports() const;
  std::size_t ClaimsWaiting() const;
  const std::vector<HandedChest>& Chests() const;
  void ChestOpeningClaimed();
  const std::vector<RecordedFlight>& Flights() const;
  void ClearFlights();
  // Something waits for the chest opening to report its claim.
  bool ChestOpeningHeard() const;
  std::vector<std::string> ShopCategoriesOpened() const;
  int TutorialPassesSent() const;
  void Seconds(float seconds);
  std::vector<std::string> Warnings() const;
  // A warning starting with `start` was logged.
  bool Warned(const std::string& start) const;
  star_progress::StarsProgressStepState StateOf(int32_t step) const;
  bool LoaderOn(int32_t step) const;
  // The content's x position and the entry at the visible area's left edge.
  int32_t LeftmostEntry() const;

  ui::testing::Log log;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logs;
  platform::sdk::ScopedCrashReporter crashes;
  std::shared_ptr<StarSteps> steps;
  std::shared_ptr<HeldClaims> claims;
  std::shared_ptr<RecordedFlights> flights;
  std::shared_ptr<RecordedChests> chests;
  std::shared_ptr<RecordedShop> shop;
  std::shared_ptr<TutorialPasses> passes;
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<services::collection_rewards::CollectionRewardsData> rewardsData;
  std::shared_ptr<services::collection_rewards::CollectionRewardsModel> rewardsModel;
  std::shared_ptr<player_state::TutorialStateModel> tutorialState;
  std::shared_ptr<FishCollectionsTutorialData> tutorialData;
  std::shared_ptr<FishCollectionsTutorialModel> tutorialModel;
  std::shared_ptr<ui::testing::ScreensRig> screens;
  std::shared_ptr<ui::StarProgressViewEntryData> entry;
  std::shared_ptr<ui::FishAlbumViewEntryData> album;
  std::shared_ptr<FishCollectionsPageSystem> pages;
  std::shared_ptr<state_machine::FishingGameStateMachine> machine;
  std::shared_ptr<ui::ResourcesModelViewController> bar;
  std::shared_ptr<fishing::CurrentLureCardView> lureCard;
  std::shared_ptr<cards::BoostersStatusView> strip;
  std::shared_ptr<ui::ShadowsUiHighlightController> shadows;
  std::shared_ptr<ui::InputLockController> inputLock;
  std::shared_ptr<ui::ArrowsUiHighlightController> arrows;
  std::shared_ptr<platform::async::CancellationTokenSource> appLifetime;
  std::shared_ptr<services::balancing::StarProgressAnimationConfig> delays;
  std::shared_ptr<star_progress::StarProgressView> view;
  std::shared_ptr<star_progress::StarProgressPresenter> presenter;
  std::shared_ptr<star_progress::StarProgressFirstTutorialPresenter> firstTutorial;
  std::shared_ptr<star_progress::StarProgressTutorialPresenter> areaTutorial;
  std::shared_ptr<shop::ShopMenuPageSystem> shopPages;
  // The recorded flights and chest opening as the screen sees them.
  std::shared_ptr<ui::IUiItemsFlyMechanicsService> flightsFace;
  std::shared_ptr<player_state::IChestRewardModel> chestModelFace;
  std::shared_ptr<player_state::IChestRewardModelEvents> chestEventsFace;
  std::shared_ptr<ui::IShopModel> shopFace;

 private:
  // The fish collections and shop pages over the popup machinery, with
  // the album's view.
  void MakePages();
  void DisposePages();
  // The resources bar, current lure card, boosters strip and overlays.
  void MakeSceneParts();
  struct Parts;
  struct PageParts;
  std::unique_ptr<Parts> _parts;
  // Shared: made and dropped where it is complete.
  std::shared_ptr<PageParts> _pageParts;
};

}  // namespace game::features::collections::testing
