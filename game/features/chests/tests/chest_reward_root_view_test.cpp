// The opening popup follows the readiness the opening model writes, with the
// presenters of its factory bound to each showing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/features/chests/opening/chest_reward_root_view.h"
#include "game/ui/testing/screens_test_rig.h"

namespace game::features::chests {
namespace {

using ui::testing::TestView;

// Adds to a counter owned by the factory, which must therefore outlive the presenters it creates.
// A binding is counted at SetView, not at creation.
class CountingPresenter final : public ui::IPresenter {
 public:
  explicit CountingPresenter(int& bound) : _bound(bound) {}
  void SetView(const std::shared_ptr<ui::IPopup>&) override { ++_bound; }

 private:
  int& _bound;
};
class CountingPresenters final : public ui::IPresenterFactory {
 public:
  std::shared_ptr<ui::IPresenter> Create() override { return std::make_shared<CountingPresenter>(bound); }
  int bound = 0;
};

class ChestRewardRootViewTest : public ui::testing::UiTest {};

// Walks the entry through shown, hidden and shown again, then repeats the write after disposal. No
// frame is stepped, so the popup has to react within each SetValue call.
TEST_F(ChestRewardRootViewTest, ThePopupShowsWhileAChestWaitsAndNoLongerOnceTheRootIsDisposed) {
  ui::testing::ScreensRig rig(log);
  auto entry = std::make_shared<ui::ChestRewardViewEntryData>();
  auto view = MakeView<TestView>("chest reward");
  // The view is registered before the root exists, so the first showing can find it.
  rig.popups.Provide(ui::QuellbayPopups::ChestReward, view);
  auto presenters = std::make_shared<CountingPresenters>();
  ChestRewardRootView root(entry, std::make_shared<ChestRewardVpFactory>(
                                      rig.service, std::vector<std::shared_ptr<ui::IPresenterFactory>>{presenters}));
  EXPECT_EQ(presenters->bound, 0) << "the entry starts disabled";

  entry->WriteState().SetValue({true});
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(presenters->bound, 1);
  entry->WriteState().SetValue({false});
  EXPECT_FALSE(view->gameObject().activeSelf());
  entry->WriteState().SetValue({true});
  EXPECT_EQ(presenters->bound, 2) << "each showing binds its presenters again";

  // Disabling the entry first hides the popup, which makes the next write of true a real change.
  // If the root were still subscribed, that write would show the view and raise the count to 3.
  entry->WriteState().SetValue({false});
  root.Dispose();
  entry->WriteState().SetValue({true});
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(presenters->bound, 2);
}

}  // namespace
}  // namespace game::features::chests
