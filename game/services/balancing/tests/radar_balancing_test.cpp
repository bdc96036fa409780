// The radar's layouts and target splash from their editor assets, its common,
// unlock and tutorial values from the tables at the first sync, and the
// shipped layouts.
#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <string>

#include "game/services/balancing/radar/radar_balancing_provider.h"
#include "game/services/balancing/radar/radar_settings_assets.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing::testing {
namespace {

// Checks the radar's settings along two paths: layouts and splash values read from designer JSON,
// and table values that become available at OnStorageSynced. Fixture tests load the tables, build
// a container around chosen layouts and query the facade, while a capturing logger records
// warnings. The plain tests parse JSON directly, either inline or from the balance sources, and
// check properties that the content must keep. Hand-made layouts set the field's edges and marker
// position and leave the other layout members at their defaults.
std::shared_ptr<RadarConfig> Layout(float left, float right, float position) {
  auto config = std::make_shared<RadarConfig>();
  config->_fieldSize = {left, right, 1, 0};
  config->_defaultMarkerPosition = position;
  return config;
}

class RadarBalancingTest : public BalancingTest {
 protected:
  // The logger is set after the base set-up, so the capturing one is in force when the test body
  // runs. Level All keeps warnings from being filtered out before they reach gameLog_.
  void SetUp() override {
    BalancingTest::SetUp();
    gameLog_ = std::make_shared<Orvendal::Logger::CapturingLogWriter>();
    Orvendal::Logger::Log::SetLogger(std::make_shared<Orvendal::Logger::BasicLog>(Orvendal::Logger::LogLevel::All, gameLog_));
  }
  // Undoes SetUp in reverse: the process-wide logger is cleared first, then the base fixture is
  // torn down.
  void TearDown() override {
    Orvendal::Logger::Log::SetLogger(nullptr);
    BalancingTest::TearDown();
  }
  // Replaces container_, so each call gives a facade built around the layouts passed in. Storage
  // content is loaded separately, through Load.
  std::shared_ptr<IRadarBalancingProvider> Radar(std::shared_ptr<RadarLocationConfigs> layouts = LocationOneRadar()) {
    container_ = ProjectContainer(appEvents_, std::move(layouts));
    return Facade();
  }
  // The radar's own warnings, beside whatever else the game logs.
  std::vector<std::string> RadarWarnings() const {
    // rfind with position 0 can match just at the start of the text, which makes it a prefix test.
    // Changing the wording of the warning's opening would leave this list empty.
    std::vector<std::string> warnings;
    for (const auto& text : gameLog_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning))
      if (text.rfind("No radar configs", 0) == 0) warnings.push_back(text);
    return warnings;
  }
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> gameLog_;
};

TEST_F(RadarBalancingTest, TheMarkerStartsInsideItsField) {
  // The position is held between the edges when it is read: -3 becomes -2, 5 becomes 2, and 0.5 is
  // already inside and stays.
  EXPECT_EQ(Layout(-2, 2, -3)->DefaultMarkerPosition(), -2);
  EXPECT_EQ(Layout(-2, 2, 5)->DefaultMarkerPosition(), 2);
  EXPECT_EQ(Layout(-2, 2, 0.5f)->DefaultMarkerPosition(), 0.5f);
}

TEST_F(RadarBalancingTest, AnUnknownLocationWarnsAtEveryCallAndGetsLocationOnesLayout) {
  Load({});
  auto layouts = LocationOneRadar();
  // The added layout sits at index 1 under id 2, so a look-up by id can be told from the fallback,
  // which is index 0.
  layouts->_configs.emplace_back(2, Layout(-1, 1, 0));
  const auto radar = Radar(layouts);
  EXPECT_EQ(radar->GetRadarConfig(2), layouts->_configs[1].second);
  EXPECT_TRUE(RadarWarnings().empty());
  // Id 9 has no entry. Both calls return the very same layout object, and the list below expects
  // the warning twice, so it must not be limited to one per id.
  const auto first = radar->GetRadarConfig(9);
  EXPECT_EQ(radar->GetRadarConfig(9), first);
  EXPECT_EQ(first, layouts->_configs[0].second);
  const std::string warning = "No radar configs found for the location with id 9. Returning a config for the first location";
  EXPECT_EQ(RadarWarnings(), (std::vector<std::string>{warning, warning}));

  try {
    // With no layouts there is nothing to fall back on, so even location 1 throws instead of
    // returning null.
    Radar(std::make_shared<RadarLocationConfigs>())->GetRadarConfig(1);
    ADD_FAILURE() << "no error";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "There are no radar settings set up");
  }
}

TEST_F(RadarBalancingTest, TheTableConfigsExistFromTheFirstSyncOn) {
  // The fractions 3.7 and 2.9 are chosen to show truncation: the whole-number getters below read 3
  // and 2, where rounding would give 4 and 3.
  Load({{"AimConfigGSI", Rows({{"1", {{"MaxAimProbability", 0.9}, {"MinAimProbability", 0.1}, {"EndAimProbability", 0.3},
                                      {"AimSpeedCoefficient", 1.5}}}})},
        {"FishingConfigGSI", ShippedRows("FishingConfigGSI", {{"FishZoneRegeneratesTime", {{"Value", 4.5}}}})},
        {"TutorialConfigGSI", ShippedRows("TutorialConfigGSI", {{"FishingNumberThrowTheBaitMiniGameUnlock", {{"Value", 3.7}}},
                                                                 {"FishingNumberBoostersMiniGameUnlock", {{"Value", 8.0}}},
                                                                 {"CastingTutorResult", {{"Value", 0.65}}},
                                                                 {"FishingNumberCastingTutor", {{"Value", 2.9}}}})},
        {"BaitRadarGSI", Rows({{"1", {{"Text", {{"EN", "Close!"}}}}}})}});
  const auto radar = Radar();
  const std::shared_ptr<IRadarTutorialBalancingProvider> tutorial = Facade();
  // Takes any reader and expects the not-synced error from it. A reader that returns normally
  // reaches ADD_FAILURE, so a silent default would not pass.
  const auto notSynced = [](const auto& read) {
    try {
      read();
      ADD_FAILURE() << "no error";
    } catch (const platform::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Storage has not been synced yet");
    }
  };
  // These calls must stay ahead of the Trigger below. The same radar and tutorial pointers are
  // used again after it, which shows that an existing provider picks up the sync.
  notSynced([&] { radar->GetCommonRadarConfig(); });
  notSynced([&] { radar->GetRadarUnlockConfig(); });
  notSynced([&] { tutorial->GetRadarTutorialConfig(); });
  appEvents_->OnStorageSynced.Trigger();

  const auto common = radar->GetCommonRadarConfig();
  EXPECT_FLOAT_EQ(common->MaxZoneProbability(), 0.9f);
  // The columns do not map by name: EndAimProbability (0.3) becomes the minimum zone probability,
  // while MinAimProbability (0.1) becomes the zero zone's minimum.
  EXPECT_FLOAT_EQ(common->MinZoneProbability(), 0.3f);
  EXPECT_FLOAT_EQ(common->MinZeroZoneProbability(), 0.1f);
  EXPECT_FLOAT_EQ(common->MarkerSpeedCoefficient(), 1.5f);
  EXPECT_FLOAT_EQ(common->FishZoneRegenerationTime(), 4.5f);
  // Pointer comparison: the config is built once and shared, not rebuilt at each call.
  EXPECT_EQ(radar->GetCommonRadarConfig(), common);
  EXPECT_EQ(radar->GetRadarUnlockConfig()->RadarSystemUnlockValue(), 3);
  EXPECT_EQ(radar->GetRadarUnlockConfig()->RadarBoostersUnlockValue(), 8);
  EXPECT_FLOAT_EQ(tutorial->GetRadarTutorialConfig()->CastingTutorialResultThreshold(), 0.65f);
  EXPECT_EQ(tutorial->GetRadarTutorialConfig()->CastingTutorialSuccessfulFishingNumber(), 2);

  // Drops errors logged so far, so the emptiness check at the end covers just the three text
  // look-ups. Ids 0 and -1 have no row and must give an empty text without logging a storage
  // error.
  ClearStorageErrors();
  EXPECT_EQ(common->GetResultText(1), "Close!");
  EXPECT_EQ(common->GetResultText(0), "");
  EXPECT_EQ(common->GetResultText(-1), "");
  EXPECT_TRUE(StorageErrors().empty());
}

TEST(RadarSettingsAssetsTest, DesignerValuesFillTheAssetsAndAWrongKindRefusesTheAssetNamingIt) {
  const auto layouts = ReadRadarLocationConfigs(json::parse(R"({"_configs": [
      {"Key": 2, "Value": {"_fieldSize": {"LeftEdge": -3, "RightEdge": 3, "Height": 2, "VerticalPositionOffset": 0.5},
                           "_markerSpeed": 1.5, "_defaultMarkerDirection": -1, "_defaultMarkerPosition": 9}}]})"));
  const auto config = layouts->Configs().at(2);
  EXPECT_EQ(config->FieldSize(), (MinigameFieldSize{-3, 3, 2, 0.5f}));
  EXPECT_EQ(config->MarkerSpeed(), 1.5f);
  EXPECT_EQ(config->DefaultMarkerDirection(), -1);
  // The file's 9 lies beyond the right edge of 3, so 3 is read: the clamp applies to loaded
  // layouts as well as hand-made ones.
  EXPECT_EQ(config->DefaultMarkerPosition(), 3);
  EXPECT_EQ(ReadTargetSplashConfig(json::parse(R"({"_timeRange": {"MinTime": 1, "MaxTime": 4}})"))->TimeRange(), (TimeRange{1, 4}));

  try {
    ReadRadarLocationConfigs(json::parse(R"({"_configs": [{"Key": 1, "Value": {"_markerSpeed": "fast"}}]})"));
    ADD_FAILURE() << "no error";
  } catch (const platform::FormatException& e) {
    // The message gives the asset, the list index and the field, enough to find the bad value in
    // the designer file.
    EXPECT_STREQ(e.what(), "RadarLocationConfigs: _configs[0].Value._markerSpeed is not a number");
  }
  EXPECT_THROW(ReadRodButtonSettings(json::parse(R"({"_effectPeriod": true})")), platform::FormatException);
}

TEST(RadarShippedContentTest, TheShippedLayoutsHoldLocationOneAndEveryImplementedArea) {
  const auto root = std::filesystem::path(ORV_BALANCE_SOURCES);
  const json designerValues = json::parse(std::ifstream(root / ".." / "AssetCatalog" / "ProjectContext.json"));
  const auto layouts = ReadRadarLocationConfigs(designerValues.at("_radarLocationConfigs"));
  const auto& configs = layouts->Configs();
  EXPECT_TRUE(configs.count(1));
  const json areas = json::parse(std::ifstream(root / "LocationGSI.json"));
  for (const auto& row : areas["rows"]) {
    // A row without the column counts as not implemented and needs no layout.
    if (!row["values"].value("IsImplemented", false)) continue;
    const auto id = static_cast<int16_t>(std::stoi(row["key"].get<std::string>()));
    SCOPED_TRACE(id);
    // ASSERT stops here when an area has no layout, since at(id) below would throw for it.
    ASSERT_TRUE(configs.count(id));
    const auto field = configs.at(id)->FieldSize();
    EXPECT_LT(field.LeftEdge, field.RightEdge);
  }
  EXPECT_GT(ReadTargetSplashConfig(designerValues.at("_targetSplashConfig"))->TimeRange().MaxTime, 0);
}

// The marker is graded Perfect only inside the dead zone: a frame's step
// (1/60 s) wider than the starter lure's dead zone could jump over it.
TEST(RadarShippedContentTest, AFramesMarkerStepStaysBelowTheStarterLuresDeadZoneInEveryLocation) {
  const auto root = std::filesystem::path(ORV_BALANCE_SOURCES);
  const json designerValues = json::parse(std::ifstream(root / ".." / "AssetCatalog" / "ProjectContext.json"));
  const auto layouts = ReadRadarLocationConfigs(designerValues.at("_radarLocationConfigs"));
  const json aim = json::parse(std::ifstream(root / "AimConfigGSI.json"));
  const float coefficient = aim["rows"][0]["values"].at("AimSpeedCoefficient").get<float>();
  // Stays unset until the matching row is found, so a missing row is reported as such and not
  // mistaken for a dead zone of 0.
  std::optional<float> deadZone;
  const json defaults = json::parse(std::ifstream(root / "DefaultResourcesItemDGSI.json"));
  std::string starterLure;
  // Keys have the form "Lure,<id>", and substr(5) drops the prefix: "Lure,7" gives "7". If several
  // rows match, the last one wins.
  for (const auto& row : defaults["rows"])
    if (row["key"].get<std::string>().rfind("Lure,", 0) == 0) starterLure = row["key"].get<std::string>().substr(5);
  ASSERT_FALSE(starterLure.empty());
  const json upgrades = json::parse(std::ifstream(root / "LureUpgradeGSI.json"));
  // Upgrade keys are "<lure>,<level>", so lure "7" at its first level is "7,1".
  for (const auto& row : upgrades["rows"])
    if (row["key"].get<std::string>() == starterLure + ",1") deadZone = row["values"].at("FishingDiameterDeadZone").get<float>();
  ASSERT_TRUE(deadZone) << "no first level of lure " << starterLure;
  // Without this an empty map would skip the loop and the test would pass having compared nothing.
  ASSERT_FALSE(layouts->Configs().empty());
  for (const auto& [location, config] : layouts->Configs()) {
    SCOPED_TRACE(location);
    // For example, speed 3 with coefficient 2 moves 3 * 2 / 60 = 0.1 in a frame, so the dead zone
    // must be wider than 0.1; equal is not enough. Raising either factor in the data can break
    // this.
    EXPECT_LT(config->MarkerSpeed() * coefficient / 60.0f, *deadZone);
  }
}

}  // namespace
}  // namespace game::services::balancing::testing
