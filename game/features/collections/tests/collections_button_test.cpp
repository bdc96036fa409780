// The main screen's collections button over the real pending rewards (fed by
// the server's markers) and the real star track answers: the progress text,
// the shine and the red-dot flag at once and after each change, the press,
// and nothing left listening once the scene's container is disposed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/collections/collections_button/collection_button_installer.h"
#include "game/features/collections/collections_button/collections_button_layout.h"
#include "game/features/collections/collections_button/collections_button_presenter.h"
#include "game/features/collections/collections_button/collections_button_view.h"
#include "game/features/collections/tests/collections_fixture.h"
#include "game/fishing/hub/collections_button_face.h"
#include "game/player_state/currency_accounting.h"
// The model and the localisation bound by instance still name their
// constructors' dependencies, whose types must be complete.
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/services/collection_rewards/testing/marker_sets.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/screens_model.h"
#include "game/ui/widgets/button_effects.h"
#include "platform/di/assert_exception.h"
#include "platform/di/di_container.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::features::collections::testing {
namespace {

namespace cr = services::collection_rewards;
namespace Data = ::Common::Protocol::Data;
using ::Common::Base::Types::Enums::AchievementType;
using player_state::ItemType;
using player_state::ItemValue;
using player_state::PersonalItemType;

// Holds its rewards, an empty list, as a member because Rewards returns a reference that must
// outlive the call.
class ButtonTrackStep final : public services::balancing::IUserStarProgressionStep {
 public:
  explicit ButtonTrackStep(int32_t stars) : _stars(stars) {}
  int32_t StarsForNextStep() const override { return _stars; }
  const std::vector<ItemValue>& Rewards() const override { return _rewards; }

 private:
  int32_t _stars;
  std::vector<ItemValue> _rewards;
};

// Steps 1, 2 and 3 need 10, 25 and 50 stars.
class ButtonTrack final : public services::balancing::ICollectionRewardsBalancingProvider {
 public:
  int32_t GetStarStepByStarsCount(int32_t) const override { return -1; }
  std::optional<std::vector<ItemValue>> GetUnlockedFishRewards(int16_t) const override { return std::nullopt; }
  std::vector<std::shared_ptr<const services::balancing::IUserStarProgressionStep>> GetStarProgressionStepsList() const override {
    return {};
  }
  // An id outside the table, such as 4, gives null and not some default step. The thresholds can
  // be found only through this lookup, since the step list above is empty.
  std::shared_ptr<const services::balancing::IUserStarProgressionStep> GetStarProgressionStep(int16_t stepId) const override {
    const auto found = steps.find(stepId);
    return found == steps.end() ? nullptr : found->second;
  }
  std::map<int16_t, std::shared_ptr<const ButtonTrackStep>> steps{{1, std::make_shared<ButtonTrackStep>(10)},
                                                                  {2, std::make_shared<ButtonTrackStep>(25)},
                                                                  {3, std::make_shared<ButtonTrackStep>(50)}};
};

// Keeps the activated pages in order, repeats included, so comparing the whole list also shows how
// many times a page was asked for. Removals are not recorded.
class PageLog final : public ui::IScreensModel {
 public:
  void ActivatePage(ui::ScreenPageType pageType) override { activated.push_back(pageType); }
  void RemovePage(ui::ScreenPageType) override {}
  std::vector<ui::ScreenPageType> activated;
};

// A server marker: a step marker N is pending step N - 1.
Data::AchievementDTO StepMarker(int16_t serverStep) { return {AchievementType::StepStars, serverStep}; }
// A fish marker carries the fish's own id, without the shift by one that step markers have.
Data::AchievementDTO FishMarker(int16_t fishId) { return {AchievementType::NewUnlockedFish, fishId}; }

// Joins the real rewards model to a small star track and to server markers that a test sends.
// Stars and the current step come in as personal items through Give, pending rewards through
// Delta, and Install then puts the button on top. A test may set values before Install to check
// the first fill, or after it to check that the button follows.
class CollectionsButton : public CollectionsTest {
 protected:
  void SetUp() override {
    CollectionsTest::SetUp();
    // The base set-up has to run first, because the model is built on the rewards it provides.
    // Claims in these tests arrive as marker deltas and are not made through the model.
    rewardsModel = std::make_shared<cr::CollectionRewardsModel>(rewards, nullptr, track, nullptr, markers);
  }
  void TearDown() override {
    // The container goes first, so that the presenter is released while the view it writes to
    // still exists; the hub's objects are destroyed next. Both checks are needed, since one test
    // does not call Install and another has already dropped the container.
    if (container) container->Disposables().Dispose();
    container.reset();
    if (hud) platform::engine::Object::DestroyImmediate(hud.get());
    hud.reset();
    rewardsModel.reset();
    CollectionsTest::TearDown();
  }

  void Stars(int32_t stars) { Give(ItemType::Personal, static_cast<int16_t>(PersonalItemType::Stars), stars); }
  void CurrentStep(int32_t step) { Give(ItemType::Personal, static_cast<int16_t>(PersonalItemType::StepStars), step); }
  // Additions and deletions travel in one change, so a test can swap one waiting reward for
  // another in a single update.
  void Delta(std::vector<Data::AchievementDTO> added, std::vector<Data::AchievementDTO> deleted) {
    Data::ChangePropertiesDTO delta;
    delta.AchievementsAdded = std::move(added);
    delta.AchievementsDeleted = std::move(deleted);
    markers->UpdateRewards(delta);
  }

  // The hub's button laid out while the hub is hidden, installed into a
  // scene container of its own, then shown.
  void Install() {
    container = std::make_shared<platform::di::DiContainer>();
    // The rewards data and the model are the fixture's own objects, so a later Stars or Delta call
    // reaches the installed button without any further wiring.
    container->Bind<cr::ICollectionRewardsData>().FromInstance(std::static_pointer_cast<cr::ICollectionRewardsData>(rewards));
    container->Bind<cr::CollectionRewardsModel>().FromInstance(rewardsModel);
    container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
    container->Bind<ui::IScreensModel>().FromInstance(std::static_pointer_cast<ui::IScreensModel>(screens));
    hud = platform::engine::GameObject::Create("Hub");
    // The hub stays inactive until the view is built, the installer has run and the roots are
    // resolved; showing it is the last step of Install.
    hud->SetActive(false);
    auto button = platform::engine::GameObject::Create("CollectionsButton", &hud->transform());
    button->AddComponent<platform::engine::RectTransform>();
    button->AddComponent<platform::ui::Button>();
    view = BuildCollectionsButtonLayout(*button);
    installer = button->AddComponent<CollectionButtonInstaller>();
    // The field is filled by hand, as a scene would have it filled. Left empty, Install throws an
    // AssertException, which the last test checks.
    installer->_collectionsButtonView = view;
    installer->Install(*container);
    // Makes the presenter without anyone asking for it. Without this call the button would keep
    // its unfilled text, as no test resolves the presenter before reading it.
    container->ResolveRoots();
    hud->SetActive(true);
  }

  std::string Text() const { return view->_progress->text(); }
  // The shine and the red dot flag are read separately because they differ: a waiting first catch
  // sets the flag but does not start the shine.
  bool Shines() const { return view->_blink->IsPlaying(); }
  bool Flag() const { return view->RedDotActive(); }

  std::shared_ptr<ButtonTrack> track = std::make_shared<ButtonTrack>();
  std::shared_ptr<cr::testing::MarkerSets> markers = std::make_shared<cr::testing::MarkerSets>();
  std::shared_ptr<cr::CollectionRewardsModel> rewardsModel;
  std::shared_ptr<PageLog> screens = std::make_shared<PageLog>();
  std::shared_ptr<platform::di::DiContainer> container;
  std::shared_ptr<platform::engine::GameObject> hud;
  // The fixture's own share of the view lets a test read the button after the container has been
  // dropped.
  std::shared_ptr<CollectionsButtonView> view;
  std::shared_ptr<CollectionButtonInstaller> installer;
};

// With 7 stars on step 1, whose threshold is 10, the text is 7/10. No reward waits, so the button
// neither shines nor carries the flag.
TEST_F(CollectionsButton, IsFilledAtOnceWithTheStarsOverTheMilestoneInViewAndFollowsTheStars) {
  Stars(7);
  CurrentStep(1);
  Install();
  // The interface must lead to the very view laid out in the hub, not to a second one made by the
  // container.
  EXPECT_EQ(container->Resolve<fishing::ICollectionsButtonView>().get(), view.get());
  EXPECT_NE(container->TryResolve<ICollectionsButtonPresenter>(), nullptr);
  EXPECT_EQ(Text(), "7/10") << "no one asked for the presenter: it is made at once";
  EXPECT_FALSE(Shines());
  EXPECT_FALSE(Flag());

  // The step first: only the stars refresh the text.
  CurrentStep(2);
  // The change of stars refreshes the text, and that refresh also picks up step 2 with its
  // threshold of 25.
  Stars(12);
  EXPECT_EQ(Text(), "12/25");

  // The lowest waiting step's stars are in view until it is claimed.
  Delta({StepMarker(2), StepMarker(3)}, {});
  // Markers 2 and 3 stand for pending steps 1 and 2. The lower one, step 1, needs 10 stars, so the
  // text falls back from 12/25 to 12/10 although the current step is 2.
  EXPECT_EQ(Text(), "12/10");
}

// One row of the table: the markers that arrive and what the button must then show. The shine and
// the flag have fields of their own because a case may set only one of them.
struct WaitingCase {
  const char* name;
  std::vector<Data::AchievementDTO> markers;
  const char* text;
  bool shines;
  bool flag;
};

class CollectionsButtonWaiting : public CollectionsButton, public ::testing::WithParamInterface<WaitingCase> {};

// The button starts with a step and a first catch waiting; one delta
// deletes both and brings the case's markers.
TEST_P(CollectionsButtonWaiting, ShineAndFlagFollowWhatWaits) {
  Stars(30);
  CurrentStep(3);
  Delta({StepMarker(2), FishMarker(22)}, {});
  Install();
  // These stop the test if the starting state is wrong. Otherwise the case that expects neither
  // shine nor flag could pass on a button that had never shown them.
  ASSERT_TRUE(Shines());
  ASSERT_TRUE(Flag());
  Delta(GetParam().markers, {StepMarker(2), FishMarker(22)});
  EXPECT_EQ(Text(), GetParam().text);
  EXPECT_EQ(Shines(), GetParam().shines);
  EXPECT_EQ(Flag(), GetParam().flag);
}

// The thresholds follow from the markers: step marker 3 is pending step 2, which needs 25 stars,
// and without a step marker the current step 3 counts, which needs 50. The case names become part
// of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Button, CollectionsButtonWaiting,
    ::testing::Values(WaitingCase{"AMilestone", {StepMarker(3)}, "30/25", true, true},
                      WaitingCase{"Nothing", {}, "30/50", false, false},
                      WaitingCase{"OnlyAFirstCatch", {FishMarker(21)}, "30/50", false, true},
                      WaitingCase{"AMilestoneAndAFirstCatch", {StepMarker(3), FishMarker(21)}, "30/25", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts with steps 1 and 2 waiting while step 3 is current, and removes them one at a time. The
// threshold in view climbs from 10 to 25 to 50, and the shine ends only with the last of them.
TEST_F(CollectionsButton, ClaimingTheLastWaitingStepRefreshesTheButton) {
  Stars(30);
  CurrentStep(3);
  Delta({StepMarker(2), StepMarker(3)}, {});
  Install();
  EXPECT_EQ(Text(), "30/10");
  // The claims' deltas delete the markers one after the other.
  Delta({}, {StepMarker(2)});
  // Step 2 still waits, so its 25 stars are in view and the shine goes on.
  EXPECT_EQ(Text(), "30/25");
  EXPECT_TRUE(Shines());
  Delta({}, {StepMarker(3)});
  EXPECT_EQ(Text(), "30/50");
  EXPECT_FALSE(Shines());
  EXPECT_FALSE(Flag());
}

// No stars or steps are given, since a press must work whatever the progress is. The comparison
// with a one-element list also rules out a second activation from the same press.
TEST_F(CollectionsButton, APressOpensTheAlbum) {
  Install();
  view->_button->Click();
  EXPECT_EQ(screens->activated, std::vector<ui::ScreenPageType>{ui::ScreenPageType::FishAlbum});
}

// The scene unloads: its container is disposed and let go, the button's view
// stays with the hub's objects until they are destroyed.
TEST_F(CollectionsButton, AfterTheContainersDisposalNothingReachesThePresenterOrTheView) {
  Stars(7);
  CurrentStep(1);
  Install();
  // Disposal has to end the subscriptions by itself: the fixture still holds the view, the markers
  // and the rewards model, so all of them can go on sending changes.
  container->Disposables().Dispose();
  container.reset();
  // Shows directly that the presenter has let go of the view's click event; the steps below check
  // the same from the outside.
  EXPECT_FALSE(view->Clicked().HasSubscribers());

  // A presenter that was still listening would turn the text into 40/10, because marker 2 is
  // pending step 1, and would set both the shine and the flag. The old 7/10 therefore proves that
  // nothing got through.
  Stars(40);
  Delta({StepMarker(2), FishMarker(21)}, {});
  // The button itself still takes the click, but no subscriber is left to open a page.
  view->_button->Click();
  EXPECT_EQ(Text(), "7/10");
  EXPECT_FALSE(Shines());
  EXPECT_FALSE(Flag());
  EXPECT_TRUE(screens->activated.empty());
}

// Uses an object and a container of its own, without the fixture's Install, so that the
// installer's view field stays empty.
TEST_F(CollectionsButton, AnInstallerWithoutItsViewFailsNamingTheField) {
  auto holder = platform::engine::GameObject::Create("CollectionsButton");
  auto empty = holder->AddComponent<CollectionButtonInstaller>();
  platform::di::DiContainer other;
  try {
    empty->Install(other);
    // Reached only if Install returns normally, which would let an unfilled scene field pass
    // unnoticed.
    ADD_FAILURE() << "an empty field installed";
  } catch (const platform::di::AssertException& failure) {
    // The message must name both the component and the field, so that the empty slot can be found
    // in the scene. This is why the exception is caught and read here and not merely expected.
    EXPECT_NE(std::string(failure.what()).find("CollectionButtonInstaller._collectionsButtonView"), std::string::npos);
  }
  // TearDown destroys only the hub, so this object has to be destroyed here.
  platform::engine::Object::DestroyImmediate(holder.get());
}

}  // namespace
}  // namespace game::features::collections::testing
