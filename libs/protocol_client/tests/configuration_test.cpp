/*
 * Checks that networking config assets load from the test data with the expected values, that they
 * copy into the runner's configuration, and that unusable assets are refused with an error naming
 * the file. The fixture first points the process-wide resources path at the test data and puts an
 * application key in the environment, since the loads depend on both. Afterwards it restores the
 * path and removes the variable, so later tests do not see them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "libs/protocol_client/networking_config.h"
#include "platform/engine/application_paths.h"
#include "platform/system/exceptions.h"

namespace {

namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;
using RR::Config::DecompressionMethods;
using RR::Config::NetworkingConfig;
using RR::Configuration::NetworkingConfiguration;

std::filesystem::path Data() { return ORV_TEST_DATA_DIR; }

class ConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = platform::engine::ApplicationPaths::resourcesPath();
    platform::engine::ApplicationPaths::SetResourcesPath(Data() / "resources");
    ::setenv(RR::Config::kAppKeyVariable, "dummy-app-key", 1);
  }
  void TearDown() override {
    platform::engine::ApplicationPaths::SetResourcesPath(previous_);
    ::unsetenv(RR::Config::kAppKeyVariable);
  }
  std::filesystem::path previous_;
};

TEST_F(ConfigurationTest, AssetsLoadInFileNameOrderAndCopyAsTheBuilderNeeds) {
  // AdsCfg.json, an asset of another type, is not one of them.
  const auto configs = NetworkingConfig::LoadAll();
  // The checks below go by index, so adding a config asset to the folder, or renaming one, can
  // shift them.
  ASSERT_EQ(configs.size(), 3u);
  EXPECT_EQ(configs[0].Environment(), "prod");
  EXPECT_EQ(configs[1].Environment(), "prod");  // NetCfg.json
  const NetworkingConfig& staging = configs[2];
  EXPECT_EQ(staging.Environment(), "staging");
  EXPECT_EQ(staging.Transport, RR::Config::TransportType::Http2);
  EXPECT_EQ(staging.Runner, RR::Config::RunnerType::TaskRunner);
  EXPECT_EQ(staging.Reachability, RR::Config::ReachabilityType::None);
  EXPECT_EQ(staging.Diagnostics, RR::Config::DiagnosticsType::OrvendalLog);
  // Two flags give both names joined by a comma and a space, a single flag gives its name alone,
  // and no flag gives "None".
  EXPECT_EQ(staging.ContentEncoding(), "GZip, Deflate");
  EXPECT_EQ(configs[0].ContentEncoding(), "GZip");
  EXPECT_EQ(RR::Config::ContentEncodingName(DecompressionMethods::None), "None");
  // The argument does not choose the address: the staging asset answers "prod" with its own, and
  // {version} is still unfilled.
  EXPECT_EQ(staging.GetServerUrl("prod"), "https://staging.test/{version}/");
  EXPECT_EQ(staging.AppKey(), "dummy-app-key");

  const auto copy = NetworkingConfiguration::FromConfig(staging);
  EXPECT_EQ(copy->DefaultTimeout, 30000);
  EXPECT_EQ(copy->DefaultRetryCount, 3);
  EXPECT_FALSE(copy->IgnoreTLS);
  EXPECT_EQ(copy->MaxConnections, 64);
  EXPECT_EQ(copy->AppKey(), "dummy-app-key");
  EXPECT_EQ(copy->ContentEncoding(), "GZip, Deflate");
  EXPECT_EQ(copy->GetServerUrl("anything"), "https://staging.test/{version}/");
  // 2^32 keeps its low 32 bits: 0, which cancels at once.
  EXPECT_EQ(NetworkingConfiguration::FromConfig(configs[0])->DefaultTimeout, 0);
  EXPECT_EQ(NetworkingConfig::Current().Environment(), "prod");
}

// The value 4294967295 is 2^32 - 1; its low 32 bits read as a signed number are -1, hence the
// refusal as negative.
TEST_F(ConfigurationTest, AssetsTheRunnerCouldNotUseAreRefusedByName) {
  const struct {
    const char* File;
    // A prefix of the message, so the text may go on with details after it.
    const char* Says;
  } cases[] = {
      {"negative_timeout.json", "Networking config 'negative_timeout.json': '_defaultTimeout' 4294967295 is negative"},
      {"app_key.json", "Networking config 'app_key.json': '_appKey' belongs to the deployment"},
      {"wrong_enum.json", "Networking config 'wrong_enum.json': '_transport' is not a TransportType value"},
      {"missing.json", "Networking config 'missing.json': cannot be read"},
      {"ads.json", "Networking config 'ads.json': is not a NetworkingConfig asset"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    try {
      NetworkingConfig::Load(Data() / "bad" / c.File);
      // Does not end the test, so the remaining files are still tried when one loads.
      ADD_FAILURE() << "loaded";
    } catch (const platform::InvalidOperationException& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.Says)) << e.what();
    }
  }
}

}  // namespace
