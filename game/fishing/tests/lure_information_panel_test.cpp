// The bait-throwing screen's lure information panel over a real booster table
// and real atlases: its booster slots and its sonar area.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/fishing_state_settings.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/stand_ins/rewards_screens_scene_services.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/tween.h"
#include "game/fishing/tests/bait_screen_test_support.h"

namespace game::fishing::hud {
namespace {

// The shared parts and the aliases they use.
using namespace bait_screen_testing;

class FakePanelBoosters final : public ILureInformationBoosters {
 public:
  FakePanelBoosters() {
    using T = BoosterTypeEnum;
    int32_t id = 1;
    for (T type : {T::Weight, T::Chance, T::Speed, T::Sonar, T::Luck}) records.emplace_back("", type, id++);
  }
  std::vector<BoosterData> Boosters() const override { return records; }
  bool CheckBoosterActivated(BoosterType type) const override {
    for (const auto& record : records)
      if (record.BoosterType() == type) return record.Activated();
    return false;
  }
  void Activate(BoosterType type) {
    for (auto& record : records) {
      if (record.BoosterType() != type) continue;
      BoosterDataWriter::SetAmount(record, 1);
      BoosterDataWriter::SetAvailableAt(record, 2147483647);
    }
  }
  std::vector<BoosterData> records;
};

// Sprite keys of a lure's picture, never a path.
class FakeLureLoadData final : public da::ILureCardAddressablesLoadDataProvider {
 public:
  da::BaseSpriteLoadData GetData(int32_t locationId, int32_t fishId, bool) const override {
    return da::BaseSpriteLoadData("Area" + std::to_string(locationId) + "LureTextures.spriteatlas", "lure_" + std::to_string(fishId));
  }
};

class CountingPrefabs final : public fishing::testing::FishPrefabManagerDouble {
 public:
  platform::async::Task<> Preload(int16_t fishId) override {
    preloaded.push_back(fishId);
    if (fail) throw platform::InvalidOperationException("no fish object");
    co_return;
  }
  std::vector<int16_t> preloaded;
  bool fail = false;
};

// The equipped rod's handle factor for the sonar; none by default.
class SonarRod final : public player_state::IRodBoostersService {
 public:
  bool IsBoosterActive(BoosterType) const override { return false; }
  bool TryGetBoosterValue(BoosterType, float&) const override { return false; }
  bool TryGetTotalBoosterEffect(BoosterType, float&) const override { return false; }
  bool TryGetBoosterEffect(BoosterType type, float& value) const override {
    if (type != BoosterType::Sonar || !effect) return false;
    value = *effect;
    return true;
  }
  std::optional<float> effect;
};

class LurePanelTest : public BaitScreenTest {
 protected:
  void SetUp() override {
    BaitScreenTest::SetUp();
    LoadTables({{"BoosterGSI", Rows({{"1", {{"Type", "Weight"}, {"EffectValue", 1.125}}},
                                     {"2", {{"Type", "Chance"}, {"EffectValue", 1.25}}},
                                     {"3", {{"Type", "Speed"}, {"EffectValue", 1.5}}},
                                     {"4", {{"Type", "Sonar"}, {"EffectValue", 1.0}}},
                                     {"5", {{"Type", "Luck"}, {"EffectValue", 1.1}}}})}});
    root->SetActive(false);
    panel = root->AddComponent<CurrentLureInformationController>();
    panel->_resultGroup = Child(root, "Result");
    panel->_boostersGroup = Child(root, "Boosters");
    panel->_areaBonusGroup = Child(root, "AreaBonus");
    auto sonar = Child(root, "Sonar");
    panel->_sonarArea = sonar->AddComponent<SonarLureInfoViewController>();
    panel->_sonarArea->_nextButton = Part<platform::ui::Button>(sonar, "Next");
    panel->_sonarArea->_nextButtonText = Child(sonar, "NextText");
    panel->_sonarArea->_loadingIndicator = Child(sonar, "NextLoading");
    panel->_fishImage = Part<platform::ui::Image>(sonar, "Fish");
    panel->_fishName = Part<platform::ui::Text>(sonar, "Name");
    panel->_fishPoints = Part<platform::ui::Text>(sonar, "Points");
    panel->_nextFishButton = panel->_sonarArea->_nextButton;
    panel->_cancelFishingButton = Part<platform::ui::Button>(sonar, "Cancel");
    panel->_cancelButtonText = Child(sonar, "CancelText");
    panel->_loadingIndicator = Child(sonar, "CancelLoading");
    auto slotsObject = Child(root, "Slots");
    slots = slotsObject->AddComponent<CurrentLureInformationBoostersSlotViewController>();
    slots->_boostersRoot = Child(slotsObject, "List");
    slots->_noBoostersMessage = Child(slotsObject, "None");
    for (auto* slot : {&slots->_weight, &slots->_chance, &slots->_speed, &slots->_sonar, &slots->_luck}) {
      *slot = Part<CurrentLureInformationBoosterSlotViewController>(slots->_boostersRoot, "Slot");
      (*slot)->_icon = (*slot)->gameObject().AddComponent<platform::ui::Image>();
      (*slot)->Construct(sprites, localisation, facade);
    }
    slots->Construct();
    panel->_boostersSlotViewController = slots;
    auto score = Child(root, "Score");
    panel->_fishScoreBoosterPanelAnimator = score->AddComponent<platform::ui::Animator>();
    panel->_fishScoreBoosterPanelAnimationEvents = score->AddComponent<Quellbay::Utils::AnimationEvents>();
    panel->_areaExplore = Part<platform::ui::Text>(root, "AreaExplore");
    panel->_minigameResult = Part<platform::ui::Text>(root, "MinigameResult");
    area->Bonus = [] { return 15; };
    fishing->FishData.ItemId = 7;
    fishing->FishData.Points = 100;
    panel->Construct(boosters, facade, fishing, lures, spriteFactory, loadData, prefabs, localisation, settings, area, rod);
    root->SetActive(true);
  }

  std::shared_ptr<GameObject> root = GameObject::Create("Panel");
  std::shared_ptr<CurrentLureInformationController> panel;
  std::shared_ptr<CurrentLureInformationBoostersSlotViewController> slots;
  std::shared_ptr<FakePanelBoosters> boosters = std::make_shared<FakePanelBoosters>();
  std::shared_ptr<player_state::FishingStateModel> fishing =
      std::make_shared<player_state::FishingStateModel>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<fishing::radar::testing::FakeLureCards> lures = std::make_shared<fishing::radar::testing::FakeLureCards>();
  std::shared_ptr<da::ILureCardAddressablesLoadDataProvider> loadData = std::make_shared<FakeLureLoadData>();
  std::shared_ptr<da::AddressableSpriteFactory> spriteFactory = std::make_shared<da::AddressableSpriteFactory>(localisation, nullptr);
  std::shared_ptr<CountingPrefabs> prefabs = std::make_shared<CountingPrefabs>();
  std::shared_ptr<RadarFishSettings> settings = std::make_shared<RadarFishSettings>();
  std::shared_ptr<stand_ins::AreaUnlockProgressService> area = std::make_shared<stand_ins::AreaUnlockProgressService>();
  std::shared_ptr<SonarRod> rod = std::make_shared<SonarRod>();
};

TEST_F(LurePanelTest, BonusesRoundHalvesToEvenAndTheWeightShowsOnlyWhileOn) {
  EXPECT_EQ(panel->GetBoosterBonusValue(BoosterType::Chance), 125);
  EXPECT_EQ(panel->GetBoosterBonusValue(BoosterType::Weight), 12);
  EXPECT_EQ(panel->GetBoosterBonusValue(BoosterType::Speed), 50);
  EXPECT_EQ(panel->GetBoosterBonusValue(BoosterType::Sonar), 0);

  panel->Show();
  EXPECT_EQ(panel->_areaExplore->text(), "+15%");
  EXPECT_EQ(panel->_minigameResult->text(), "+0%");
  EXPECT_FALSE(panel->_boostersGroup->activeSelf());
  boosters->Activate(BoosterType::Weight);
  panel->UpdateMinigameResult(false);
  EXPECT_EQ(panel->_minigameResult->text(), "+12%");
  EXPECT_TRUE(panel->_fishScoreBoosterPanelAnimator->TriggerHistory().empty());
  panel->UpdateMinigameResult(true);
  EXPECT_EQ(panel->_fishScoreBoosterPanelAnimator->TriggerHistory(), std::vector<std::string>{"Boosters"});
  EXPECT_TRUE(slots->_boostersRoot->activeSelf());
  EXPECT_FALSE(slots->_noBoostersMessage->activeSelf());
}

TEST_F(LurePanelTest, OnlyActivatedBoostersKeepTheirSlotsAndAnUnmappedTypeLogs) {
  boosters->Activate(BoosterType::Chance);
  panel->UpdateBoosters();
  EXPECT_TRUE(panel->_boostersGroup->activeSelf());
  EXPECT_TRUE(slots->_chance->gameObject().activeSelf());
  EXPECT_FALSE(slots->_weight->gameObject().activeSelf());
  EXPECT_TRUE(slots->_boostersRoot->activeSelf());

  slots->UpdateBoosterData(BoosterData("", BoosterType::None, 0));
  EXPECT_EQ(log->Texts(engine::LogType::Error),
            std::vector<std::string>{"[BoostersSlotsViewController] Attempt to update unsupported booster type None"});
}

TEST_F(LurePanelTest, TheSonarRangeContainsTheFishPoints) {
  settings->MinPointsValue = settings->MaxPointsValue = 0.5f;
  panel->CheckForSonar();
  EXPECT_TRUE(prefabs->preloaded.empty()) << "the sonar is off";
  EXPECT_EQ(panel->_fishPoints->text(), "");

  fishing->SonarIsActive = true;
  struct Case {
    std::optional<float> rodEffect;
    const char* range;
  };
  for (const Case& c : {Case{std::nullopt, "85-115"}, Case{0.25f, "87-113"}}) {
    rod->effect = c.rodEffect;
    panel->_sonarArea->HideNextButton();
    panel->CheckForSonar();
    EXPECT_EQ(panel->_fishPoints->text(), c.range);
    EXPECT_EQ(panel->_fishName->text(), lures->GetLureCardById(7)->ItemName);
    EXPECT_TRUE(panel->_sonarArea->_nextButton->interactable());
    EXPECT_TRUE(panel->_sonarArea->gameObject().activeSelf());
  }
  EXPECT_EQ(prefabs->preloaded, (std::vector<int16_t>{7, 7}));

  // A failed preload is logged and reported; the update ends normally.
  platform::sdk::ScopedCrashReporter crashes;
  prefabs->fail = true;
  panel->CheckForSonar();
  EXPECT_EQ(prefabs->preloaded.size(), 3u);
  EXPECT_EQ(crashes->Exceptions().size(), 1u);
  const auto errors = log->Texts(engine::LogType::Error);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("no fish object"), std::string::npos) << errors.back();
}

TEST_F(LurePanelTest, CancelShowsLoadingUntilTheNextShow) {
  int next = 0, cancels = 0;
  panel->OnNextFishButtonClick.Add(platform::Action([&] { ++next; }));
  panel->OnCancelFishingButtonClick.Add(platform::Action([&] { ++cancels; }));
  panel->Show();
  panel->SetSonarAreaActive(true);
  panel->_nextFishButton->Click();
  EXPECT_EQ(next, 1);
  EXPECT_FALSE(panel->_sonarArea->_nextButton->interactable());
  EXPECT_TRUE(panel->_sonarArea->_loadingIndicator->activeSelf());

  panel->_cancelFishingButton->Click();
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(panel->_cancelButtonText->activeSelf());
  EXPECT_TRUE(panel->_loadingIndicator->activeSelf());
  panel->Hide(true);
  EXPECT_EQ(panel->_fishScoreBoosterPanelAnimator->TriggerHistory().back(), "Reset");
  panel->Show();
  EXPECT_TRUE(panel->_cancelButtonText->activeSelf());
  EXPECT_FALSE(panel->_loadingIndicator->activeSelf());
}

TEST(RadarFishSettingsTest, DefaultsAndDesignerValues) {
  const auto defaults = RadarFishSettings::FromJson(nlohmann::json::object());
  EXPECT_FLOAT_EQ(defaults->MinPointsValue, 0.2f);
  EXPECT_FLOAT_EQ(defaults->MaxPointsValue, 0.99f);
  EXPECT_FLOAT_EQ(defaults->AccuracyCoeficient, 0.3f);
  EXPECT_FLOAT_EQ(RadarFishSettings::FromJson({{"AccuracyCoeficient", 0.25}})->AccuracyCoeficient, 0.25f);
  EXPECT_THROW(RadarFishSettings::FromJson({{"MinPointsValue", "low"}}), platform::FormatException);
}

}  // namespace
}  // namespace game::fishing::hud
