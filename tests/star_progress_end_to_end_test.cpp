// The star progress screen in the real project and location scene against
// the local server, with a new player who starts with 30 stars, so that the
// track's first two steps wait from the start: both are claimed from the
// screen, each grant reaches the inventory once, both markers leave the
// server's file, the collections button's flag clears, and reopening the
// screen reports nothing viewed a second time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/collections/fish_collections_page.h"
#include "game/features/collections/star_progress/star_progress_presenter.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_steps_view.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/fishing/hub/collections_button_face.h"
#include "game/player_state/user_inventory.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/ui/screens_model.h"
#include "libs/storage_builder/store_builder.h"
#include "platform/ui/widgets.h"
#include "shared_model/protocol/custom_operation_code.h"
#include "tests/player_file.h"
#include "tests/scene_end_to_end_fixture.h"
#include "tools/local_server/testing/test_stores.h"

namespace EndToEnd {
namespace {

namespace cr = game::services::collection_rewards;
namespace sp = game::features::collections::star_progress;
using Code = Common::Protocol::CustomOperationCode;
using ItemType = ::Common::Base::Types::Enums::ItemType;

class StarProgressEndToEnd : public SceneEndToEnd {
 protected:
  // The shipped balance, but a new player starts with 30 stars and the
  // tutorial passed, so nothing guides the hub.
  std::vector<std::string> ServerArguments() override {
    nlohmann::json description = StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description;
    auto& defaults = description["tables"]["DefaultResourcesItemDGSI"]["rows"];
    defaults.push_back({{"key", "Personal,24"}, {"values", {{"DefaultValue", 30}}}});
    defaults.push_back({{"key", "Personal,22"}, {"values", {{"DefaultValue", 1}}}});
    const auto resources = folder_.Path() / "server-resources";
    LocalServerTesting::WriteStore(resources, description);
    return {"--resources", resources.string()};
  }
  void SetUp() override {
    SceneEndToEnd::SetUp();
    if (HasFatalFailure()) return;
    data = Project()->Resolve<cr::CollectionRewardsData>();
    model = Project()->Resolve<cr::CollectionRewardsModel>();
    button = Scene()->Resolve<game::fishing::ICollectionsButtonView>();
    view = location.collectionsLayouts.at(1)->GetComponentInChildren<sp::StarProgressView>(true);
    presenter = Scene()->Resolve<sp::StarProgressPresenter>();
  }
  std::vector<int16_t> Pending() const {
    std::vector<int16_t> steps;
    for (const auto& reward : data->PendingRewardStarSteps()) steps.push_back(reward.StepId);
    return steps;
  }
  // The album by its page, then the track by the album's way there, until the
  // screen has applied its data.
  void OpenScreen() {
    Scene()->Resolve<game::ui::IScreensModel>()->ActivatePage(game::ui::ScreenPageType::FishAlbum);
    Scene()->Resolve<game::features::collections::FishCollectionsPageSystem>()->ShowStarsProgressScreen();
    ASSERT_TRUE(Play([&] { return presenter->IsActive(); }));
  }
  void Claim(int16_t step) {
    const auto claimButton = view->_stepsView->StepViews.at(static_cast<size_t>(step))->_claimButton;
    ASSERT_TRUE(claimButton->gameObject().activeInHierarchy()) << "step " << step << " shows its claim";
    ASSERT_TRUE(claimButton->Click());
    ASSERT_TRUE(Play([&] {
      const auto pending = Pending();
      return std::find(pending.begin(), pending.end(), step) == pending.end();
    })) << "step " << step;
  }
  int32_t Soft() const {
    return Project()->Resolve<game::player_state::UserInventory>()->GetInventoryAmount(ItemType::Currency, 1);
  }

  std::shared_ptr<cr::CollectionRewardsData> data;
  std::shared_ptr<cr::CollectionRewardsModel> model;
  std::shared_ptr<game::fishing::ICollectionsButtonView> button;
  std::shared_ptr<sp::StarProgressView> view;
  std::shared_ptr<sp::StarProgressPresenter> presenter;
};

TEST_F(StarProgressEndToEnd, BothWaitingStepsAreClaimedFromTheScreenOnceAndTheButtonsFlagClears) {
  ASSERT_EQ(Pending(), (std::vector<int16_t>{1, 2}));
  EXPECT_TRUE(button->RedDotActive());
  int32_t expectedSoft = Soft();
  for (const int16_t step : {1, 2})
    for (const auto& item : model->GetStepRewards(step))
      if (item.Type == ItemType::Currency && item.Id == 1) expectedSoft += item.Value;

  OpenScreen();
  // The bar filled from the last viewed stars, and said so once.
  ASSERT_TRUE(Play([&] { return Count(static_cast<int>(Code::LastViewedStarsUpdate)) == "1"; }));
  Claim(1);
  Claim(2);
  EXPECT_EQ(Count(static_cast<int>(Code::UserStarsRewardReceive)), "2");
  EXPECT_EQ(Soft(), expectedSoft) << "each grant once";
  ASSERT_TRUE(Play([&] { return !button->RedDotActive(); })) << "the button's flag clears";
  const auto player = OnlyPlayer(folder_.Path() / "server");
  ASSERT_TRUE(player.has_value());
  for (const auto& marker : player->Achievements.value_or(std::vector<::Common::Protocol::Data::AchievementDTO>{}))
    EXPECT_NE(marker.Type, ::Common::Base::Types::Enums::AchievementType::StepStars) << "marker " << marker.AchievementId;

  // Closed to the album and opened again: the track starts where it is.
  ASSERT_TRUE(view->_exitButton->Click());
  ASSERT_TRUE(Play([&] { return !presenter->IsActive(); }));
  OpenScreen();
  engine.Step(60, 0.02f);
  EXPECT_EQ(Count(static_cast<int>(Code::LastViewedStarsUpdate)), "1");
}

}  // namespace
}  // namespace EndToEnd
