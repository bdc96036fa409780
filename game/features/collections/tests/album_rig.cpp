/*
 * Builds the stage on which the fish album is tested and gives tests the means to act on it and
 * look at it. SetUp creates the recorded services and a canvas with the popup layer, input lock,
 * shadow, arrows and guide. A test then fills the data with Collection, calls Open, acts through
 * the tap, hold and list helpers and reads the outcome back. Several helpers step `frames`
 * themselves, while others, such as TapCell and ChooseOption, leave that to the test. TearDown
 * takes the stage apart and fails the test when a task's failure went unobserved.
 */
#include "game/features/collections/tests/album_rig.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/features/collections/album/fish_album_location_item_view.h"
#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/album/rewards_button_view.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/tests/album_rig_doubles.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/collections/fish_album_item_view.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/stars_list_controller.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/widgets/interactive_widgets.h"
#include "game/ui/widgets/small_widgets.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/error_sink.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/transform.h"
#include "platform/ui/layout.h"
#include "platform/ui/raycast.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::testing {

namespace engine = platform::engine;
namespace pa = platform::async;
namespace da = services::dynamic_assets;
using services::balancing::testing::json;
using services::balancing::testing::Rows;

void SetStars(StarRewardsData& data, int32_t stars, bool stepRewardWaits) {
  data.starsCount.SetValue(stars);
  data.stepWaits = stepRewardWaits;
}
void SetMilestone(StarRewardsModel& model, int32_t milestone, std::optional<ItemValue> next) {
  model.milestone = milestone;
  model.next = next;
}
void FailMilestone(StarRewardsModel& model) { model.fail = true; }
// Returned by value: a list taken earlier does not grow with later calls.
std::vector<std::string> Calls(const RecordedCollectionsModel& model) { return model.calls; }
int Taps(const RecordedTapSound& sound) { return sound.taps; }

namespace {

// `make` is handed over to the pool, so whatever it captures has to outlive the pool.
template <class Pool, class Make>
std::shared_ptr<Pool> AlbumPool(Make make) {
  auto pool = std::make_shared<Pool>();
  pool->Configure({3, std::numeric_limits<std::size_t>::max(), platform::di::PoolExpandMethods::OneAtATime}, std::move(make));
  return pool;
}

// While the anchors share one point, the size delta is the size itself; with stretched anchors it
// is a difference from the parent's size.
std::shared_ptr<engine::RectTransform> ScreenRect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  auto rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

json TutorialTextRows() {
  return Rows({{"55", {{"Text", {{"EN", "Claim your stars"}}}, {"Priority", 1}}},
               {"87", {{"Text", {{"EN", "Fish album"}}}, {"Priority", 1}}},
               {"88", {{"Text", {{"EN", "Rewards"}}}, {"Priority", 1}}}});
}

// Calls the button's handlers directly, past the raycaster, so an overlay lying over the button
// does not stop the press. Down and up are separate so that a press can be held.
void Press(ui::ExtendedButton& button, bool down) {
  platform::ui::PointerEventData pointer;
  if (down)
    button.OnPointerDown(pointer);
  else
    button.OnPointerUp(pointer);
}

}  // namespace

AlbumTest::AlbumTest() = default;
AlbumTest::~AlbumTest() = default;

void AlbumTest::SetUp() {
  BalancingTest::SetUp();
  Load({{"TutorialFishingGSI", TutorialTextRows()}});
  // Installed before the services are created, so that what they log is captured from the start.
  log = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  // Captures `this`, so TearDown has to take the sink away before the fixture is gone.
  pa::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
      nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  cardServices = std::make_shared<ui::testing::CardViewServices>(ui::testing::CardViewServices::Atlases{
      {"area1LureTextures.spriteatlas", {"lure_11", "lure_12", "lure_13"}},
      {"area2LureTextures.spriteatlas", {"lure_21", "lure_22", "lure_23", "lure_24"}},
      {"area3LureTextures.spriteatlas", {"lure_31"}}});
  // Loaded now: the cells' pictures then come within the fill.
  for (const char* atlas : {"area1LureTextures.spriteatlas", "area2LureTextures.spriteatlas", "area3LureTextures.spriteatlas"})
    cardServices->sprites->Create(da::BaseSpriteLoadData(atlas, "none"));
  data = std::make_shared<FishCollectionsData>();
  model = std::make_shared<RecordedCollectionsModel>(data);
  stars = std::make_shared<StarRewardsData>();
  rewards = std::make_shared<StarRewardsModel>();
  tutorial = std::make_shared<FishCollectionsTutorialData>();
  hints = std::make_shared<RecordedHints>();
  sound = std::make_shared<RecordedTapSound>();
  dots = std::make_shared<ui::testing::KeepingRedDotService>();
  coroutines = std::make_shared<Quellbay::Utils::CoroutineManager>();
  screens = MakeAlbumScreens();

  auto canvasObject = engine::GameObject::Create("Canvas");
  canvas = canvasObject->AddComponent<engine::RectTransform>();
  canvas->SetSizeDelta({1920, 1080});
  // Centred at (960, 540), the 1920 by 1080 canvas spans (0, 0) to (1920, 1080), so world
  // positions serve directly as screen points for the taps.
  canvas->SetPosition({960, 540, 0});
  canvasObject->AddComponent<platform::ui::Canvas>();
  canvasObject->AddComponent<platform::ui::GraphicRaycaster>();
  // The popups' layer first: every overlay is drawn above it.
  PopupLayer(*screens).SetParent(canvas.get(), false);

  auto lockRect = ScreenRect("InputLock", canvas.get(), {0, 0});
  // Anchors from (0, 0) to (1, 1) with a size delta of zero make the lock as large as the canvas,
  // 1920 by 1080.
  lockRect->SetAnchorMin({0, 0});
  lockRect->SetAnchorMax({1, 1});
  lock = lockRect->gameObject().AddComponent<ui::InputLockController>();
  lock->Construct(AlbumPool<ui::HoleRectsPool>([this] {
                    auto hole = ScreenRect("hole", canvas.get(), {0, 0});
                    hole->gameObject().SetActive(false);
                    return hole;
                  }),
                  std::make_shared<ui::HoleRects>());
  lockRect->gameObject().SetActive(false);

  auto shadowRect = ScreenRect("Shadow", canvas.get(), {1920, 1080});
  shadow = shadowRect->gameObject().AddComponent<ui::ShadowsUiHighlightController>();
  shadow->_overlay = shadowRect->gameObject().AddComponent<platform::ui::Image>();
  // The shadow is as large as the canvas; as a raycast target it would take the taps meant for
  // what lies beneath it.
  shadow->_overlay->SetRaycastTarget(false);
  shadow->_tapToContinue = ScreenRect("TapToContinue", shadowRect.get(), {200, 40})->gameObject().AddComponent<platform::ui::Text>();
  // Seconds(0.2f) covers this in two frames of 0.1.
  shadow->_appearingTime = 0.2f;
  shadow->_poolRoot = engine::SharedOf(ScreenRect("CutOuts", canvas.get(), {0, 0})->transform());
  shadow->Construct(AlbumPool<ui::MaskBridgePool>([this] {
    auto cutOut = ScreenRect("cut-out", canvas.get(), {0, 0});
    auto bridge = cutOut->gameObject().AddComponent<ui::ImageMaskBridge>();
    bridge->_image = cutOut->gameObject().AddComponent<platform::ui::Image>();
    bridge->_image->SetRaycastTarget(false);
    cutOut->gameObject().AddComponent<platform::ui::SoftMask>()->source = bridge->_image;
    cutOut->gameObject().SetActive(false);
    return bridge;
  }));
  // Switched off once built. ShadowShown reads this flag, so true later means that something
  // turned the shadow on during the test; the arrows and the guide are treated the same way.
  shadowRect->gameObject().SetActive(false);

  auto arrowsRect = ScreenRect("Arrows", canvas.get(), {0, 0});
  arrows = arrowsRect->gameObject().AddComponent<ui::ArrowsUiHighlightController>();
  arrows->_arrowBoundsRect = ScreenRect("ArrowBounds", arrowsRect.get(), {40, 60});
  // A raw pointer, because the pool goes to a component on this very object: a shared pointer in
  // the lambda could keep the object alive through itself.
  auto* arrowsParent = arrowsRect.get();
  arrows->Construct(AlbumPool<ui::ArrowsPool>([arrowsParent] {
    auto arrow = ScreenRect("arrow", arrowsParent, {40, 60});
    arrow->gameObject().SetActive(false);
    return arrow->gameObject().AddComponent<ui::ArrowViewController>();
  }));
  arrowsRect->gameObject().SetActive(false);

  auto guideRect = ScreenRect("Guide", canvas.get(), {0, 0});
  guide = guideRect->gameObject().AddComponent<ui::TutorialNpcController>();
  guide->_text = ScreenRect("text", guideRect.get(), {400, 100})->gameObject().AddComponent<platform::ui::Text>();
  guide->Construct({}, "Guide");
  guideRect->gameObject().SetActive(false);
}

void AlbumTest::TearDown() {
  DisposeContainer();
  if (canvas) engine::Object::Destroy(&canvas->gameObject());
  // Lets the destruction finish, so that failures raised on the way still reach the sink before
  // the check below.
  frames.Step();
  EXPECT_TRUE(unhandled.empty()) << unhandled.size() << " unobserved failures";
  pa::SetErrorSink({});
  Orvendal::Logger::Log::SetLogger(nullptr);
  BalancingTest::TearDown();
}

CollectionsFishData AlbumTest::Fish(int16_t id, ItemRarity rarity, int32_t caught, int32_t starCount, bool reward) {
  CollectionsFishData fish;
  fish.ID = id;
  fish.Name = "fish " + std::to_string(id);
  fish.ItemRarity = rarity;
  fish.CaughtNum = caught;
  fish.Stars = starCount;
  fish.HasReward = reward;
  return fish;
}

CollectionsLocationData AlbumTest::Area(int32_t id, std::string name, std::vector<CollectionsFishData> fish) {
  CollectionsLocationData area;
  area.ID = id;
  area.LocationName = std::move(name);
  area.IsOpened = true;
  // Counted from the fish so that the area's number agrees with their flags: three fish, two with
  // a reward, give 2. It has to precede the move below, which empties `fish`.
  area.UncollectedFirstCatchRewardsCount =
      static_cast<int32_t>(std::count_if(fish.begin(), fish.end(), [](const CollectionsFishData& f) { return f.HasReward; }));
  area.FishData = std::make_shared<const std::vector<CollectionsFishData>>(std::move(fish));
  return area;
}

// The areas go in before the current one is named, and the model gets the same id as the data.
// Call it before Open to have the album filled from the start.
void AlbumTest::Collection(std::vector<CollectionsLocationData> areas, int32_t current) {
  data->UpdateCollectionsData(areas);
  model->own = current;
  data->TryUpdateCurrenLocation(current);
  data->UpdateCurrentLocation(current);
}

void AlbumTest::Open() {
  ActivatePage();
  frames.Step();
}



std::shared_ptr<ui::HintData> AlbumTest::LastHint() const { return hints->last; }

void AlbumTest::PressClose() {
  // A failed ASSERT leaves only this helper: the frame below is skipped, but the test itself runs
  // on.
  ASSERT_TRUE(View()._closeButton->Click());
  frames.Step();
}


void AlbumTest::Frames(int count) { frames.Step(count); }
// Rounds to whole frames of 0.1: 1.26 gives 12.6 + 0.5, cut to 13 frames, and 0.04 gives none.
void AlbumTest::Seconds(float seconds) { frames.Step(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

album::FishAlbumView& AlbumTest::View() const { return *view; }

std::vector<std::shared_ptr<ui::FishAlbumItemView>> AlbumTest::Cells() const { return view->FishItems(); }

// `cell` starts null and stays so unless the view fills it in, so the call's own result is not
// needed.
std::shared_ptr<ui::FishAlbumItemView> AlbumTest::Cell(int16_t fishId) const {
  std::shared_ptr<ui::FishAlbumItemView> cell;
  view->TryGetFishItemViewById(fishId, cell);
  return cell;
}

std::vector<int16_t> AlbumTest::CellIds() const {
  std::vector<int16_t> ids;
  for (const auto& cell : Cells()) ids.push_back(cell->FishId);
  return ids;
}

// Without the null test, a cell with neither material set would compare equal and pass for grey.
bool AlbumTest::Grey(const ui::FishAlbumItemView& cell) const {
  return cell._icon->material != nullptr && cell._icon->material == cell._grayscaleMaterial;
}

int AlbumTest::StarsOn(const ui::FishAlbumItemView& cell) const {
  return static_cast<int>(std::count_if(cell._stars.begin(), cell._stars.end(),
                                        [](const auto& star) { return star->_active->activeSelf(); }));
}

bool AlbumTest::Dotted(const ui::FishAlbumItemView& cell) { return cell.RedDot() && ui::testing::Visible(*cell.RedDot()); }
bool AlbumTest::DropdownDotted() const { return ui::testing::Visible(*view->LocationsDropdownRedDot()); }
bool AlbumTest::RewardsButtonDotted() const { return ui::testing::Visible(*view->RewardRedDot()); }

std::vector<int32_t> AlbumTest::DottedRows() const {
  std::vector<int32_t> rows;
  const auto* list = view->_locationsDropdown->transform().Find("Template(Clone)");
  if (!list) return rows;
  const auto items = list->gameObject().GetComponentsInChildren<album::FishAlbumLocationItemView>(true);
  // A dot belongs to the row whose dot parent it was given. With visible dots on the first and
  // third rows the answer is {0, 2}, in row order.
  for (size_t i = 0; i < items.size(); ++i)
    for (const auto& dot : view->DropdownItemsRedDots())
      if (ui::testing::Visible(*dot) && ui::testing::Fake(dot).parent == items[i]->RedDotParent().get())
        rows.push_back(static_cast<int32_t>(i));
  return rows;
}

void AlbumTest::OpenList() {
  view->_locationsDropdown->Show();
  frames.Step();
}

void AlbumTest::CloseList() {
  view->_locationsDropdown->Hide();
  frames.Step();
}

// Sets the value without opening the list and steps no frame; the test steps one itself when it
// needs later effects.
void AlbumTest::ChooseOption(int32_t index) { view->_locationsDropdown->SetValue(index); }

// Press and release follow each other with no frame between, so the hold threshold cannot pass in
// the meantime.
void AlbumTest::TapCell(int16_t fishId) {
  const auto cell = Cell(fishId);
  ASSERT_TRUE(cell) << "no cell of fish " << fishId;
  Press(*cell->_button, true);
  Press(*cell->_button, false);
}

void AlbumTest::HoldCell(int16_t fishId) {
  const auto cell = Cell(fishId);
  ASSERT_TRUE(cell) << "no cell of fish " << fishId;
  Press(*cell->_button, true);
  // Goes 0.1 past the threshold: 0.5 becomes 0.6, which is 6 frames. The button stays pressed
  // until ReleaseCell.
  Seconds(cell->_button->_holdThreshold + 0.1f);
}

void AlbumTest::ReleaseCell(int16_t fishId) {
  const auto cell = Cell(fishId);
  ASSERT_TRUE(cell) << "no cell of fish " << fishId;
  Press(*cell->_button, false);
}

std::string AlbumTest::HintOn(int16_t fishId) const {
  const auto cell = Cell(fishId);
  return cell ? hints->Text(*cell->RectTransform()) : std::string();
}

int AlbumTest::HintsShown() const { return static_cast<int>(hints->shown.size()); }

std::shared_ptr<engine::RectTransform> AlbumTest::RewardsButtonRect() const { return view->RewardsButtonView()->RectTransform(); }

// Goes through the raycaster, unlike TapCell, so whatever lies above the button and takes raycasts
// gets the tap instead.
void AlbumTest::TapRewardsButton() {
  const auto at = RewardsButtonRect()->position();
  platform::ui::UiRaycaster::Tap({at.x, at.y});
  frames.Step();
}

void AlbumTest::TapOutside() {
  platform::ui::UiRaycaster::Tap({100, 900});
  frames.Step();
}

bool AlbumTest::AlbumShown() const { return view->gameObject().activeSelf(); }
bool AlbumTest::ShadowShown() const { return shadow->gameObject().activeSelf(); }
bool AlbumTest::GuideShown() const { return guide->gameObject().activeSelf(); }
std::string AlbumTest::GuideText() const { return guide->_text->text(); }

// Only the horizontal places are compared: an arrow at x 300 is left of a rect at x 400 whatever
// their heights. Arrows that are switched off do not count.
bool AlbumTest::ArrowLeftOf(const engine::RectTransform& rect) const {
  if (!arrows->gameObject().activeSelf()) return false;
  const auto arrow = arrows->ArrowOf(rect);
  return arrow && arrow->gameObject().activeSelf() && arrow->transform().position().x < rect.position().x;
}

// A null set of active rects means no hole; whether the lock itself is on is asked separately with
// LockActive.
bool AlbumTest::HoleOver(const engine::RectTransform& rect) const {
  return lock->ActiveRects() && lock->ActiveRects()->Find(rect) != nullptr;
}

bool AlbumTest::LockActive() const { return lock->IsActive(); }

bool AlbumTest::LockStateHeld() const { return lock->IsStateLocked(); }

}  // namespace game::features::collections::testing
