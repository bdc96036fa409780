#pragma once
// The area selector and the new-area announcement as the location scene runs
// them, by hand: a balance store with the test's areas, a real inventory fed
// at start-up, the real boosters service, location change and area rewards
// over the loopback server, the popup service over the real machinery (the
// generic popup included), the view entries, and the shipped layouts of both
// popups. The unlock progress is a fixed double; loads and page switches are
// recorded.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/reward_screens/areas/area_button_view.h"
#include "game/features/reward_screens/areas/area_screens_installers.h"
#include "game/features/reward_screens/areas/area_selector_data.h"
#include "game/features/reward_screens/areas/area_selector_presenter.h"
#include "game/features/reward_screens/areas/area_selector_view.h"
#include "game/features/reward_screens/areas/new_area_rewards_popup.h"
#include "game/features/reward_screens/tests/screens_store_fixture.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/player_state_model.h"
#include "game/services/area_progression/area_unlock_progress_service_face.h"
#include "game/services/location_loading/location_dependencies_loader.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/scene_components.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"

namespace game::features::reward_screens::testing {

namespace ll = ::game::services::location_loading;
namespace ap = ::game::services::area_progression;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using Code = ::Common::Protocol::CustomOperationCode;

// The progress of every button on the way is the stars given; last area when told.
class FixedProgress final : public ap::IAreaUnlockProgressService {
 public:
  ap::AreaUnlockProgressModel GetAreaUnlockProgress() const override { return GetAreaUnlockProgress(0); }
  ap::AreaUnlockProgressModel GetAreaUnlockProgress(int32_t stars) const override {
    ap::AreaUnlockProgressModel model;
    model.IsLastArea = lastArea;
    if (!lastArea) model.ProgressFrom = stars;
    return model;
  }
  int32_t GetBonus() const override { return 0; }
  int32_t GetBonus(int32_t) const override { return 0; }
  bool lastArea = false;
};

class RecordingLoader final : public ll::IScreenLocationLoaderStrategy {
 public:
  startup::ProgressStatePtr LoadLevel(int32_t levelId, std::function<void()>, bool checkLevel) override {
    loads.push_back("load " + std::to_string(levelId) + (checkLevel ? " checked" : ""));
    return nullptr;
  }
  startup::ProgressStatePtr LoadLevelDependencies(int32_t levelId, std::function<void()> onComplete) override {
    loads.push_back("download " + std::to_string(levelId));
    afterDownload = std::move(onComplete);
    return nullptr;
  }
  std::vector<std::string> loads;
  std::function<void()> afterDownload;
};

class RecordingScreens final : public ui::IScreensModel {
 public:
  void ActivatePage(ui::ScreenPageType page) override { pages.push_back(ui::ToString(page)); }
  void RemovePage(ui::ScreenPageType) override {}
  std::vector<std::string> pages;
};

// The far area's scene is still to be downloaded; every other one is on the device.
class Scenes final : public ll::ILocationSceneProvider {
 public:
  std::string GetLocationSceneName(int32_t locationId) const override { return locationId == far ? "far" : "near"; }
  int32_t far = 3;
};
class FishPaths final : public ll::IFishPathGetter {
 public:
  std::string GetPrefabPath(const ll::FishLoadData& data) const override { return "Fishes/" + std::to_string(data.FishId); }
};

class AreaScreensTest : public AreaStoreTest {
 protected:
  using Type = ps::BoosterTypeEnum;

  AreaScreensTest();
  ~AreaScreensTest() override;
  // The presenters go before the objects they drive.
  void TearDown() override;

  // The store with `areas` in this order, an inventory holding `items` (the
  // player in area 1 unless they say otherwise), the selector built and
  // initialised and the announcement's presenter.
  void Build(const std::vector<Area>& areas, std::vector<ResourcesItemDTO> items);

  // The selector as popup 10 opens it: the model, then the start.
  void Open(bool showLures = false) {
    view->UpdateModel(ui::AreaSelectorParams{showLures});
    presenter->Start(std::make_shared<state_machine::BasicStateCallbacks>(), view);
  }
  // Opened and shown to the end, the area name's animation done.
  void OpenShown(bool showLures = false) {
    Open(showLures);
    net.engine.Step(1);
    view->_showAreaNameCompleteAnimationEvents->OnComplete();
    ASSERT_TRUE(Until([&] { return view->CanBeHidden(); }));
  }
  bool Press(int32_t areaId) {
    for (const auto& button : view->AreaButtons())
      if (button->Model()->AreaId == areaId) return button->_locationButton->Click();
    return false;
  }
  bool PressLures(int32_t areaId) {
    for (const auto& button : view->AreaButtons())
      if (button->Model()->AreaId == areaId) return button->_activeLuresButton->Click() || button->_inactiveLuresButton->Click();
    return false;
  }
  std::shared_ptr<AreaButtonView> Button(int32_t areaId) const {
    for (const auto& button : view->AreaButtons())
      if (button->Model()->AreaId == areaId) return button;
    return nullptr;
  }
  std::vector<int> SentCodes() const {
    std::vector<int> codes;
    for (size_t i = 0; i < net.server.Requests().size(); ++i) codes.push_back(net.SentCode(i));
    return codes;
  }
  std::vector<std::string> Errors() const { return gameLog->Texts(CapturingLogWriter::Op::Error); }

  ui::testing::Log log;
  ui::testing::ScreensRig rig{log};
  std::shared_ptr<ps::PlayerStateModel> playerState;
  std::shared_ptr<networking::testing::CountingGameSession> session = std::make_shared<networking::testing::CountingGameSession>();
  std::shared_ptr<cards::BoostersService> boosters;
  std::shared_ptr<ll::LocationDependeciesLoader> dependencies;
  std::shared_ptr<Scenes> scenes = std::make_shared<Scenes>();
  std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
  std::shared_ptr<FixedProgress> progress = std::make_shared<FixedProgress>();
  std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
  std::shared_ptr<ui::CardMenuSharedData> cardMenu = std::make_shared<ui::CardMenuSharedData>();
  std::shared_ptr<ui::LuresMenuViewEntryData> luresEntryData = std::make_shared<ui::LuresMenuViewEntryData>();
  std::shared_ptr<ui::LuresMenuViewEntrySystem> luresEntry = std::make_shared<ui::LuresMenuViewEntrySystem>(luresEntryData);
  std::shared_ptr<ui::AreaSelectorViewEntryData> selectorEntryData = std::make_shared<ui::AreaSelectorViewEntryData>();
  std::shared_ptr<ui::AreaSelectorViewEntrySystem> selectorEntry = std::make_shared<ui::AreaSelectorViewEntrySystem>(selectorEntryData);
  std::shared_ptr<ui::AreaRewardViewEntryData> rewardEntryData = std::make_shared<ui::AreaRewardViewEntryData>();
  std::shared_ptr<ui::AreaRewardViewEntrySystem> rewardEntry = std::make_shared<ui::AreaRewardViewEntrySystem>(rewardEntryData);
  std::shared_ptr<platform::engine::GameObject> hubObject;
  std::shared_ptr<fishing::FishingGameInterfaceController> hub;
  std::shared_ptr<AreaSelectorView> view;
  std::shared_ptr<ui::GenericPopupController> generic;
  std::shared_ptr<AreaSelectorData> data;
  std::shared_ptr<AreaSelectorModel> model;
  std::shared_ptr<AreaSelectorPresenter> presenter;
  std::shared_ptr<ps::AreaRewardsData> areaRewardsData;
  std::shared_ptr<ps::AreaRewardsSystem> areaRewards;
  std::shared_ptr<NewAreaRewardsPopupView> rewardsView;
  std::shared_ptr<NewAreaRewardsPopupPresenter> rewardsPresenter;
};

}  // namespace game::features::reward_screens::testing
