// The client program as a player runs it: it starts its own local server on
// a fresh data folder, plays the start-up to Play and exits; a second run on
// the folder is the same guest with the store unchanged. Against a server
// that fails, or a port nobody listens on, the headless player gives up; a
// configuration that cannot be read stops it before it writes anything.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/features/system_popups/screen_recording/screen_recording_service.h"
#include "platform/storage/data_folder.h"
#include "platform/testing/program_run.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/operations/collection_operations.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "tests/end_to_end_fixture.h"
#include "tests/player_file.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "libs/storage_builder/store_builder.h"
#include "tools/local_server/testing/server_test_api.h"
#include "tools/local_server/testing/test_stores.h"

namespace {

namespace fs = std::filesystem;
using Code = Common::Protocol::CustomOperationCode;
namespace CO = ::Common::Protocol::CustomOperations;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using Common::Protocol::CustomErrorCode;

// A loopback port that was free a moment ago: a connect to it is refused.
int ClosedPort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return ntohs(address.sin_port);
}

class ClientEndToEnd : public platform::test_data::ProgramTest {
 protected:
  ClientEndToEnd() : ProgramTest("client_e2e") {}
  void TearDown() override {
    ::unsetenv(Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable);
    api_.reset();
    server_.reset();
    ProgramTest::TearDown();
  }

  enum class Pace { Fast, Paced };
  // The client's exit code; what it printed in `output_`. Frames run back to
  // back unless the pace is what a test looks at.
  int Run(const std::string& arguments, const fs::path& program = CLIENT_PATH, Pace pace = Pace::Fast) {
    return RunCommand("'" + program.string() + "' --data-dir '" + Data().string() + "' --rounds 0 " +
                      (pace == Pace::Fast ? "--fast " : "") + arguments + " </dev/null");
  }
  fs::path Data() const { return root_ / "data"; }
  // Lines of the output that start with `prefix`.
  int Count(std::string_view prefix) const { return static_cast<int>(Lines(prefix).size()); }
  bool Printed(std::string_view text) const { return output_.find(text) != std::string::npos; }
  // A local server still running on this test's data folder.
  bool ServerAlive() const {
    // The bracket keeps the pattern from matching the shell that runs pgrep.
    const std::string command = "pgrep -f -- '[l]ocal_server .*" + (Data() / "local-server").string() + "' >/dev/null";
    return std::system(command.c_str()) == 0;
  }
  std::vector<std::string> Lines(std::string_view prefix) const {
    std::vector<std::string> found;
    std::istringstream lines(output_);
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with(prefix)) found.push_back(line);
    return found;
  }
  // Popups since the last start-up step ended: the give-up's count starts
  // again at each step's end.
  int PopupsAfterLastStep() const {
    int popups = 0;
    std::istringstream lines(output_);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("step ")) popups = 0;
      if (line.starts_with("popup ")) ++popups;
    }
    return popups;
  }
  // Seconds from start to Play as the client printed them; -1 when it did not.
  double SecondsToPlay() const {
    const auto line = Lines("time to Play: ");
    return line.empty() ? -1 : std::stod(line.front().substr(std::string_view("time to Play: ").size()));
  }
  std::string Guest() const {
    constexpr std::string_view step = "step AuthStep: guest ";
    const size_t at = output_.find(step);
    if (at == std::string::npos) return {};
    return output_.substr(at + step.size(), output_.find('\n', at) - at - step.size());
  }

  // The test build of the server, with its test API, for `--server`; the
  // client signs with its key.
  std::string StartTestServer(const std::vector<std::string>& extra = {}) {
    LocalServer::LaunchOptions options;
    options.Program = LOCAL_SERVER_PATH;
    options.Arguments = {"--data-dir", (root_ / "test-server").string()};
    options.Arguments.insert(options.Arguments.end(), extra.begin(), extra.end());
    server_ = LocalServer::LocalServerProcess::Launch(options);
    api_.emplace(*server_);
    ::setenv(Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable, server_->AppKey().c_str(), 1);
    return server_->Url();
  }

  std::unique_ptr<LocalServer::LocalServerProcess> server_;
  std::optional<LocalServerTesting::ServerTestApi> api_;
};

TEST_F(ClientEndToEnd, AFreshFolderReachesPlayAndTheSecondRunIsTheSameGuestWithNoServerLeft) {
  ASSERT_EQ(Run(""), 0) << output_;
  EXPECT_EQ(Count("step "), 18) << output_;
  EXPECT_TRUE(Printed("100.00 %")) << output_;
  EXPECT_TRUE(Printed("\nPlay\n")) << output_;
  EXPECT_TRUE(Printed("Entered the game")) << output_;
  // The loading screen's page, then the main page once Play is pressed.
  const size_t play = output_.find("\nPlay\n");
  EXPECT_LT(output_.find("\npage Startup\n"), play) << output_;
  const size_t mainPage = output_.find("\npage MainGame\n");
  EXPECT_GT(mainPage, play) << output_;
  EXPECT_LT(mainPage, output_.find("Entered the game")) << output_;
  // The whole start-up, the location load among it, ends before the game is
  // entered, and the run exits after that.
  const size_t entered = output_.find("\nEntered the game\n");
  ASSERT_NE(entered, std::string::npos) << output_;
  for (const std::string& step : Lines("step ")) EXPECT_LT(output_.find(step), entered) << step;
  EXPECT_LT(output_.find("100.00 %"), entered) << output_;
  EXPECT_LT(output_.find("step LoadLocationStrategy"), entered) << output_;
  // The engine console's own lines are not the player's, at the default level.
  EXPECT_FALSE(Printed("Detached Object")) << output_;
  EXPECT_FALSE(Printed("[Game state machine]")) << output_;
  EXPECT_FALSE(Printed("[InAppMessageReceiver]")) << output_;
  // Nothing of the popup service opens before the first round's ceremonies.
  for (const std::string& popup : Lines("popup ")) EXPECT_FALSE(popup.ends_with(" shown")) << popup;
  const std::string guest = Guest();
  ASSERT_FALSE(guest.empty()) << output_;
  EXPECT_FALSE(ServerAlive());

  ASSERT_EQ(Run("--log-level Info"), 0) << output_;
  EXPECT_EQ(Guest(), guest) << output_;
  EXPECT_TRUE(Printed("unchanged")) << output_;
  EXPECT_TRUE(Printed("Detached Object added")) << output_;
  EXPECT_TRUE(Printed("[InAppMessageReceiver]")) << output_;
  EXPECT_FALSE(ServerAlive());
}

// The development log reaches the analytics SDK's stand-in when the sign-in
// completes, with the run's reload count: a new guest's first sign-in clears
// the preferences, the stored count with them, so the second run counts from
// the start again and only the third is a reload.
TEST_F(ClientEndToEnd, EachRunLogsTheCompletedSignInWithItsReloadCount) {
  for (const char* reload : {"0", "0", "1"}) {
    ASSERT_EQ(Run("--log-level Info"), 0) << output_;
    EXPECT_TRUE(Printed("\nPlay\n")) << output_;
    EXPECT_EQ(Count(std::string("[AnalyticsSdk] Log Log Msg=\"auth_completed\" Reload=") + reload), 1) << output_;
  }
}

// The build's two versions are logged as the project is built, the server's
// with the headless platform number 0, and each game entry asks the store
// once for an update, whose headless answer sends one update event after
// Play. A fresh folder has no stored build, so the build counts as new; a new
// guest's first sign-in clears the preferences, the stored build with them,
// so the second run counts it as new again and only the third starts the
// build it finds stored.
TEST_F(ClientEndToEnd, EachRunLogsTheBuildsVersionsAndSendsOneUpdateEventAfterPlay) {
  ASSERT_EQ(RunCommand("'" + fs::path(CLIENT_PATH).string() + "' --version"), 0) << output_;
  ASSERT_TRUE(output_.starts_with("client ")) << output_;
  const std::string version = output_.substr(7, output_.find('\n') - 7);
  ASSERT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
  for (const bool newBuild : {true, true, false}) {
    SCOPED_TRACE(newBuild ? "a new build" : "the stored build");
    ASSERT_EQ(Run("--log-level Info"), 0) << output_;
    EXPECT_EQ(Count("[VersioningService] New version detected:"), newBuild ? 1 : 0) << output_;
    if (newBuild) {
      EXPECT_TRUE(Printed("\n[VersioningService] New version detected: ->" + version + "\n")) << output_;
    }
    EXPECT_TRUE(Printed("\n[VersioningService] VisibleVersion:" + version + " ServerOrientedVersion:" + version + ".0\n"))
        << output_;
    const size_t play = output_.find("\nPlay\n");
    ASSERT_NE(play, std::string::npos) << output_;
    EXPECT_EQ(Count("[AnalyticsSdk] Log tc_appUpdateInfo "), 1) << output_;
    EXPECT_GT(output_.find("\n[AnalyticsSdk] Log tc_appUpdateInfo "), play) << output_;
  }
}

// Stored settings are applied at start-up and kept: a muted music group and
// automatic quality start the performance tracking, and neither the audio,
// the settings nor the quality code reports an error. (A new guest's first
// sign-in clears the preferences, so the settings are stored after it.)
TEST_F(ClientEndToEnd, StoredSettingsReachPlayAndStayStored) {
  ASSERT_EQ(Run(""), 0) << output_;
  const auto file = Data() / "preferences.json";
  nlohmann::json preferences = nlohmann::json::parse(std::ifstream(file));
  preferences["Music_Muted"] = 1;
  preferences["CurrentQualityLevel"] = 3;
  std::ofstream(file) << preferences.dump();
  ASSERT_EQ(Run("--log-level Info"), 0) << output_;
  EXPECT_TRUE(Printed("Entered the game")) << output_;
  EXPECT_TRUE(Printed("[PerformanceMonitor] Performance tracking started")) << output_;
  for (const auto& line : Lines("Error"))
    for (const char* tag : {"[PerformanceMonitor]", "[QualityManager]", "[PlayerSettings]", "Audio", "Quality"})
      EXPECT_EQ(line.find(tag), std::string::npos) << line;
  const auto values = nlohmann::json::parse(std::ifstream(file));
  EXPECT_EQ(values.value("Music_Muted", -1), 1);
  EXPECT_EQ(values.value("CurrentQualityLevel", -1), 3);
}

// At the debug level the fishing round's transitions are printed: its
// machine starts in the location the start-up loads, and that load ends only
// once the round's initial state has announced itself.
TEST_F(ClientEndToEnd, TheLocationLoadEndsAfterTheFishingRoundEnteredItsInitialState) {
  ASSERT_EQ(Run("--log-level Debug"), 0) << output_;
  const size_t transition = output_.find(
      "[Game state machine] Transition source: <b>Idle</b>, destination: <b><color=cyan>Initial</color></b>, trigger: "
      "StartGame, reentry: False");
  const size_t loaded = output_.find("step LoadLocationStrategy");
  ASSERT_NE(transition, std::string::npos) << output_;
  ASSERT_NE(loaded, std::string::npos) << output_;
  EXPECT_LT(transition, loaded) << output_;
  EXPECT_TRUE(Printed("Entered the game")) << output_;
}

// The pace changes when things happen, not what happens: with one seed, a
// run paced at 60 frames a second and one with frames back to back end the
// same steps with the same results, the second on the folder the same guest
// as the first, whichever pace runs first. Paced, the boot's fades and pause
// (2 s of engine time) take their wall time.
TEST_F(ClientEndToEnd, PacedAndBackToBackRunsEndTheSameStepsAsTheSameGuest) {
  const std::pair<const char*, std::array<Pace, 2>> orders[] = {{"paced first", {Pace::Paced, Pace::Fast}},
                                                                {"back to back first", {Pace::Fast, Pace::Paced}}};
  for (const auto& [name, paces] : orders) {
    SCOPED_TRACE(name);
    fs::remove_all(Data());
    std::vector<std::vector<std::string>> steps;
    std::vector<std::string> guests;
    for (const Pace pace : paces) {
      ASSERT_EQ(Run("--seed 7", CLIENT_PATH, pace), 0) << output_;
      // Play is offered before the location has loaded; the game is entered once both are done.
      const size_t play = output_.find("\nPlay\n");
      ASSERT_NE(play, std::string::npos) << output_;
      EXPECT_NE(output_.find("\nEntered the game\ntime to Play: ", play), std::string::npos) << output_;
      steps.push_back(Lines("step "));
      guests.push_back(Guest());
      if (pace == Pace::Paced) {
        EXPECT_GE(SecondsToPlay(), 2.0) << output_;
      }
    }
    EXPECT_EQ(steps[0].size(), 18u);
    // Steps of the two chains that end in one frame are listed in table
    // order, and which frame that is depends on the pace (the atlas and
    // scene loads read their files on the worker pool): the same steps end
    // with the same results, not always grouped into the same frames.
    std::sort(steps[0].begin(), steps[0].end());
    std::sort(steps[1].begin(), steps[1].end());
    EXPECT_EQ(steps[0], steps[1]);
    ASSERT_FALSE(guests[0].empty());
    EXPECT_EQ(guests[0], guests[1]);
  }
}

// The four ways a start-up that gets nowhere ends: each exits 2 with one
// give-up line and never enters the game.
TEST_F(ClientEndToEnd, AStartUpThatGetsNowhereEndsInOneGiveUpLine) {
  struct Case {
    std::string name;
    // Scripts the test server; the server's URL for --server, or empty for a closed port.
    std::function<std::string()> server;
    std::string giveUp;
    int reloads;
    int popups;
    // A time limit the give-up waits out; none: 60 s, far off.
    std::optional<int> limit = std::nullopt;
    // The text every popup shows, as the shipped store words it.
    std::string popupText = {};
  };
  const std::vector<Case> cases = {
      // A failed Startup fails the session: the game reloads, with no retry at the start-up level.
      {"every Startup fails",
       [&] {
         const std::string url = StartTestServer();
         api_->FailWith(Code::Startup, CustomErrorCode::StartupFailed, 100);
         return url;
       },
       "gave up: 3 hard reloads without reaching Play", 3, -1},
      // A lost connection is the transport handler's: its popup's Retry sends again.
      {"every sign-in loses its connection",
       [&] {
         const std::string url = StartTestServer();
         api_->FailWith(Code::Authenticate, CustomErrorCode::ConnectionLost, 100);
         return url;
       },
       "gave up: 5 popups with no start-up step ending in between", 0, 5, std::nullopt,
       "Bad Connection, please fix your network and try again"},
      // A refused connect answers the ping, so the gate passes; the engine
      // transport's failure is no HTTP client's, so no popup resends it and
      // the sign-in's failure reloads the game.
      {"a closed port", [] { return std::string(); }, "gave up: 3 hard reloads without reaching Play", 3, 0},
      // The limit is wall time, frames back to back or not: the sign-in's
      // real-time limits stay far off, so no popup comes first.
      {"a sign-in the server holds",
       [&] {
         const std::string url = StartTestServer();
         EXPECT_EQ(api_->Command("hold " + std::to_string(static_cast<int>(Code::Authenticate))), "ok");
         return url;
       },
       "gave up: no Play within 1 s", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string url = c.server();
    if (url.empty()) url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    fs::remove_all(Data());
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(Run("--server " + url + " --timeout " + std::to_string(c.limit.value_or(60))), 2) << output_;
    if (c.limit) {
      EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::seconds(*c.limit));
    }
    EXPECT_EQ(Count("gave up: "), 1) << output_;
    EXPECT_TRUE(Printed("\n" + c.giveUp + "\n")) << output_;
    EXPECT_EQ(Count("hard reload "), c.reloads) << output_;
    if (c.popups >= 0) {
      // The sign-in runs beside the loading steps: on a busy machine its
      // first failure can come before they end, and that popup counts
      // towards no give-up.
      EXPECT_EQ(PopupsAfterLastStep(), c.popups) << output_;
      if (c.popups == 0) {
        EXPECT_EQ(Count("popup "), 0) << output_;
      }
    }
    EXPECT_EQ(Count("Entered the game"), 0) << output_;
    // Each start-up passed the gate before it failed.
    EXPECT_EQ(Count("step StartupBaseInitStep"), c.reloads == 0 ? 1 : c.reloads) << output_;
    if (c.popups > 0) {
      // Every popup but the last was answered with Retry, and each sent the
      // sign-in again; the last closes with the game and sends nothing.
      const int popups = Count("popup ");
      EXPECT_EQ(Count("  pressed Retry"), popups - 1) << output_;
      // Texts read from the store, not their keys nor the built-in fallbacks.
      for (const std::string& popup : Lines("popup ")) EXPECT_TRUE(popup.ends_with(" | " + c.popupText)) << popup;
      EXPECT_FALSE(Printed("Backup localisation used")) << output_;
      EXPECT_EQ(api_->ReceivedCount(Code::Authenticate), popups) << output_;
    }
    api_.reset();
    server_.reset();
  }
}

// A configuration file that is missing or does not parse: one line naming
// it, exit 1, and the data folder never made. The client reads its resources
// beside its program, so it runs from a copy of the tree.
TEST_F(ClientEndToEnd, AConfigurationThatCannotBeReadStopsTheClientBeforeItWritesAnything) {
  const fs::path built = fs::path(CLIENT_PATH).parent_path();
  fs::create_directories(root_ / "bin");
  for (const char* program : {"client", "local_server"}) fs::create_hard_link(built / program, root_ / "bin" / program);
  const fs::path config = root_ / "resources" / "ActiveConfig";
  struct Case {
    std::string name;
    std::string file;
    std::optional<std::string> text;  // none: the file is missing
    std::string named;
  };
  const std::vector<Case> cases = {
      {"networking unparsable", "NetCfg.json", R"({"$type": "NetworkingConfig", broken)", "NetCfg.json"},
      {"advertisement unparsable", "AdsCfg.json", "{broken", "AdsCfg.json"},
      {"networking missing", "NetCfg.json", std::nullopt, "networking configuration for the environment \"prod\""},
      {"advertisement missing", "AdsCfg.json", std::nullopt, "advertisement configuration for the environment \"prod\""},
      {"advertisement provider unknown", "AdsCfg.json",
       R"({"$type": "AdvertisementConfiguration", "environment": "prod", "Providers": [{"AdvertisementProvider": 7}]})",
       "Configuration for the 7 privider is not supported. Add it to the AdvertisementAdapterFactory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "resources");
    fs::copy(built.parent_path() / "resources", root_ / "resources", fs::copy_options::recursive);
    if (c.text) {
      std::ofstream(config / c.file) << *c.text;
    } else {
      fs::remove(config / c.file);
    }
    EXPECT_EQ(Run("", root_ / "bin" / "client"), 1) << output_;
    EXPECT_EQ(std::count(output_.begin(), output_.end(), '\n'), 1) << output_;
    EXPECT_TRUE(Printed(c.named)) << output_;
    EXPECT_FALSE(fs::exists(Data())) << output_;
  }
}

// A catalogue that lacks one interface template: the location load fails
// with one line naming the address, well inside the time-out, and no server
// is left; the shipped catalogue still reaches Play.
TEST_F(ClientEndToEnd, AMissingInterfaceTemplateFailsTheLocationLoadInsteadOfHanging) {
  const fs::path built = fs::path(CLIENT_PATH).parent_path();
  fs::create_directories(root_ / "bin");
  for (const char* program : {"client", "local_server"}) fs::create_hard_link(built / program, root_ / "bin" / program);
  fs::copy(built.parent_path() / "resources", root_ / "resources", fs::copy_options::recursive);
  const std::string address = "Assets/UI/Prefabs/Shop/Shop.prefab";
  const fs::path catalogPath = root_ / "resources" / "AssetCatalog" / "catalog.json";
  nlohmann::json catalog = nlohmann::json::parse(std::ifstream(catalogPath));
  auto& entries = catalog["entries"];
  const auto before = entries.size();
  entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const nlohmann::json& e) { return e.value("address", "") == address; }),
                entries.end());
  ASSERT_EQ(entries.size(), before - 1);
  std::ofstream(catalogPath) << catalog.dump();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Run("--timeout 60", root_ / "bin" / "client"), 1) << output_;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << output_;
  EXPECT_FALSE(Printed("Entered the game")) << output_;
  int naming = 0;
  std::istringstream lines(output_);
  for (std::string line; std::getline(lines, line);)
    if (line.find(address) != std::string::npos) ++naming;
  EXPECT_EQ(naming, 1) << output_;
  EXPECT_FALSE(ServerAlive());
}

// The ten asset preloads run against the shipped catalogue without a
// warning; one atlas missing from it is one warning and the client still
// plays, while a base audio object that cannot load stops the audio step,
// which the failure line names.
TEST_F(ClientEndToEnd, TheAssetPreloadsWarnOnlyOfWhatTheCatalogueLacks) {
  ASSERT_EQ(Run("--log-level Warn"), 0) << output_;
  EXPECT_TRUE(Printed("step PreloadDynamicAssetsStep: done")) << output_;
  EXPECT_TRUE(Printed("step InitAudioSystemStep: done")) << output_;
  EXPECT_TRUE(Printed("Entered the game")) << output_;
  EXPECT_FALSE(Printed("not found")) << output_;
  EXPECT_FALSE(Printed("Was not able to load")) << output_;

  const fs::path built = fs::path(CLIENT_PATH).parent_path();
  fs::create_directories(root_ / "bin");
  for (const char* program : {"client", "local_server"}) fs::create_hard_link(built / program, root_ / "bin" / program);
  const auto catalogueWithout = [&](const std::string& address, const std::string& replacement) {
    fs::remove_all(root_ / "resources");
    fs::remove_all(Data());
    fs::copy(built.parent_path() / "resources", root_ / "resources", fs::copy_options::recursive);
    const fs::path path = root_ / "resources" / "AssetCatalog" / "catalog.json";
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string entry = "\"address\": \"" + address + "\"";
    const size_t at = text.find(entry);
    ASSERT_NE(at, std::string::npos);
    const size_t lineStart = text.rfind('\n', at) + 1;
    const size_t lineEnd = text.find('\n', at);
    text.replace(lineStart, lineEnd - lineStart, replacement);
    std::ofstream(path) << text;
  };
  catalogueWithout("Sprites/BoostersGrey", R"(    {"address": "Sprites/Unused", "type": "spriteatlas"},)");
  ASSERT_EQ(Run("--log-level Warn", root_ / "bin" / "client"), 0) << output_;
  size_t warnings = 0;
  for (size_t at = output_.find("backing asset SpriteAtlas at address Sprites/BoostersGrey not found"); at != std::string::npos;
       at = output_.find("backing asset SpriteAtlas at address Sprites/BoostersGrey not found", at + 1))
    ++warnings;
  // The preload's, and one for each of the fishing screen's five booster
  // slots, which draw their switched-off pictures from that atlas.
  EXPECT_EQ(warnings, 6u) << output_;
  EXPECT_TRUE(Printed("Entered the game")) << output_;

  catalogueWithout("BigWave", R"(    {"address": "BigWave", "type": "asset", "class": "AudioObject", "file": "Audio/Missing.json", "labels": ["BaseAudio"]},)");
  EXPECT_EQ(Run("", root_ / "bin" / "client"), 1) << output_;
  EXPECT_TRUE(Printed("InitAudioSystemStep")) << output_;
  EXPECT_FALSE(Printed("Entered the game")) << output_;
}

// The server the client starts for itself: the same program and arguments,
// started again once the client is done, refuse the developer cheats'
// operations, as a server started without its developer flag does.
class ClientEndToEndChildServer : public EndToEnd::EndToEndTest {};

TEST_F(ClientEndToEndChildServer, RefusesTheDeveloperOperations) {
  const fs::path programs = fs::path(CLIENT_PATH).parent_path();
  const fs::path wrapper = folder_.Path() / "server-wrapper";
  const fs::path recorded = folder_.Path() / "server-arguments";
  std::ofstream(wrapper) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << recorded.string() << "'\nexec '"
                         << (programs / "local_server").string() << "' \"$@\"\n";
  fs::permissions(wrapper, fs::perms::owner_all);
  const std::string command = "'" + std::string(CLIENT_PATH) + "' --fast --rounds 0 --data-dir '" + (folder_.Path() / "data").string() +
                              "' --server-binary '" + wrapper.string() + "' </dev/null >'" +
                              (folder_.Path() / "output").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);

  LocalServer::LaunchOptions options;
  options.Program = programs / "local_server";
  std::ifstream in(recorded);
  for (std::string argument; std::getline(in, argument);)
    if (argument != "--child") options.Arguments.push_back(argument);
  ASSERT_FALSE(options.Arguments.empty());
  server_ = LocalServer::LocalServerProcess::Launch(options);
  auto network = Network();
  ASSERT_TRUE(SignIn(*network).Success());
  RAR::LocationUnlockRequest unlock;
  unlock.LocationId = 2;
  const auto unlocked = Await(network->SendRequestAsync([](const CO::Operations& o) { return o.LocationUnlockOp; }, unlock));
  const auto completed = Await(network->SendRequestAsync([](const CO::Operations& o) { return o.GenerateCompletedTutorialOp; },
                                                         RAR::GenerateCompletedTutorialRequest{}));
  ASSERT_FALSE(unlocked.Success());
  EXPECT_EQ(unlocked.Error()->ErrorCode, CustomErrorCode::LocationUnlockFailed);
  ASSERT_FALSE(completed.Success());
  EXPECT_EQ(completed.Error()->ErrorCode, CustomErrorCode::GenerateCompletedTutorialFailed);
}

}  // namespace

namespace {

// The client playing rounds, against the test server or its own child.
class ClientRounds : public ClientEndToEnd {
 protected:
  // What a round line says of its radar: "locked", "aimed, graded" for a
  // percent from 0 to 100 with a grade, else the text found.
  static std::string RadarPart(const std::string& line) {
    const auto start = line.find(": radar ");
    if (start == std::string::npos) return "none";
    const auto from = start + 8;
    const auto end = line.find(", ", from);
    const std::string part = line.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (part == "locked") return part;
    const auto percent = part.find("% ");
    if (percent == std::string::npos || percent == 0 || percent > 3) return part;
    if (part.find_first_not_of("0123456789") != percent) return part;
    if (std::stoi(part.substr(0, percent)) > 100) return part;
    const std::string grade = part.substr(percent + 2);
    return grade == "Perfect" || grade == "Great" || grade == "Nice" ? "aimed, graded" : part;
  }
  // For each round line, whether a radar lesson cast that round with its own
  // press of the reel, at whatever chance the marker showed then.
  std::vector<bool> LessonCasts(const std::vector<std::string>& rounds) const {
    std::vector<bool> casts;
    size_t roundStart = 0;
    for (const auto& line : rounds) {
      const size_t roundEnd = output_.find(line, roundStart);
      casts.push_back(output_.substr(roundStart, roundEnd - roundStart).find("tutorial: press ReelButton") !=
                      std::string::npos);
      roundStart = roundEnd + line.size();
    }
    return casts;
  }
  int Play(const std::string& arguments, const fs::path& data) {
    return RunCommand("'" + std::string(CLIENT_PATH) + "' --data-dir '" + data.string() + "' --fast " + arguments +
                      " </dev/null");
  }
  // The round lines and the summary, in order.
  std::vector<std::string> RoundLines() const { return Lines("round"); }
  // The successful-fishing counter of the test server's one player, read
  // from its file as the server reads it; -1 when there is not exactly one
  // readable player file.
  int SuccessCounter() const {
    const auto player = EndToEnd::OnlyPlayer(root_ / "test-server");
    return player ? EndToEnd::SuccessCount(*player) : -1;
  }
};

TEST_F(ClientRounds, ThreeRoundsAgainstTheTestServerSendWhatEachRoundsCountAsksFor) {
  const std::string url = StartTestServer({"--seed", "7"});
  ASSERT_EQ(Play("--server " + url + " --rounds 3 --seed 7", Data()), 0) << output_;
  EXPECT_TRUE(Printed("Entered the game")) << output_;
  const auto rounds = Lines("round ");
  ASSERT_EQ(rounds.size(), 3u) << output_;
  const auto summary = Lines("rounds: ");
  ASSERT_EQ(summary.size(), 1u) << output_;
  EXPECT_TRUE(output_.ends_with(summary.front() + "\n")) << output_;
  // The first catch comes from the server; the next three are scripted.
  std::vector<Code> expected;
  int caught = 0;
  const auto lessonCasts = LessonCasts(rounds);
  for (size_t i = 0; i < rounds.size(); ++i) {
    const auto& line = rounds[i];
    if (caught == 0) {
      expected.push_back(Code::RodThrow);
      expected.push_back(Code::RodPull);
    } else {
      expected.push_back(Code::HardcodeRodPull);
    }
    // Each round aimed first: on the locked radar, or at a graded chance.
    if (!lessonCasts[i]) {
      EXPECT_TRUE(RadarPart(line) == "locked" || RadarPart(line) == "aimed, graded") << line;
    }
    if (line.find(", caught fish ") != std::string::npos) ++caught;
  }
  std::vector<Code> fishing;
  for (const Code code : api_->Received())
    if (code == Code::RodThrow || code == Code::RodPull || code == Code::HardcodeRodPull || code == Code::UserRodThrowRetry)
      fishing.push_back(code);
  EXPECT_EQ(fishing, expected) << output_;
  EXPECT_THAT(summary.front(), ::testing::StartsWith("rounds: 3 played, " + std::to_string(caught) + " caught, " +
                                                     std::to_string(3 - caught) + " lost, chests opened "));
  EXPECT_EQ(SuccessCounter(), caught) << "the server counted other catches than the client printed";
}

// A fresh player's radar is locked until the first fishing has succeeded
// (the default balance unlocks it for the aiming lesson of round 2); from
// then on the player aims and the line names the shot's chance and grade,
// unless a radar lesson cast for the player.
TEST_F(ClientRounds, TheRadarPlaysOnceTheFirstFishingHasSucceeded) {
  ASSERT_EQ(Play("--rounds 5 --seed 7", Data()), 0) << output_;
  const auto rounds = Lines("round ");
  ASSERT_EQ(rounds.size(), 5u) << output_;
  int caught = 0;
  const auto lessonCasts = LessonCasts(rounds);
  for (size_t i = 0; i < rounds.size(); ++i) {
    const auto& line = rounds[i];
    SCOPED_TRACE(line);
    if (!lessonCasts[i]) {
      EXPECT_EQ(RadarPart(line), caught < 1 ? "locked" : "aimed, graded");
    }
    if (line.find(", caught fish ") != std::string::npos) ++caught;
  }
  EXPECT_GE(caught, 3) << "no round played the radar: " << output_;
}

// A fresh player's start-up makes its card pools from the shipped lure, rod
// and compact rod card templates, and the round is played on top of them.
TEST_F(ClientRounds, AFreshStartFillsTheCardPoolsFromTheShippedTemplates) {
  const std::string url = StartTestServer({"--seed", "7"});
  ASSERT_EQ(Play("--server " + url + " --rounds 1 --log-level All", Data()), 0) << output_;
  EXPECT_TRUE(Printed("Entered the game")) << output_;
  for (const char* card : {"LureCard", "RodCard", "CompactRodCard"}) {
    SCOPED_TRACE(card);
    EXPECT_EQ(Count(std::string("Loading successful ") + card + ", exception: "), 1) << output_;
  }
  EXPECT_FALSE(Printed("Error while loading card:")) << output_;
  EXPECT_FALSE(Printed("No Location found for Key=")) << output_;
  EXPECT_EQ(Lines("round ").size(), 1u) << output_;
  EXPECT_EQ(Lines("rounds: 1 played").size(), 1u) << output_;
}

// The fight draws from the engine's generator, which the loading hints (on
// frames that wait for the server) and the radar's targets (on the device
// clock) draw from too, so a seeded binary run repeats its rounds only up
// to the wall time those take: here a seed is only shown to play its rounds
// through, twice, each run's server gone with it. The line-for-line
// comparison runs the client in-process, on frames in lockstep with its
// server (the client's own tests).
TEST_F(ClientRounds, OneSeedPlaysItsRoundsTwiceAndLeavesNoServer) {
  ASSERT_EQ(Play("--rounds 3 --seed 7", root_ / "first"), 0) << output_;
  ASSERT_EQ(RoundLines().size(), 4u) << output_;
  ASSERT_EQ(Play("--rounds 3 --seed 7", root_ / "second"), 0) << output_;
  EXPECT_EQ(RoundLines().size(), 4u) << output_;
  const std::string command = "pgrep -f -- '[l]ocal_server .*" + root_.string() + "' >/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0) << "a server outlived its client";
}

TEST_F(ClientRounds, EachRoundStartsFromTheHubsStartButtonAndEndsPastTheResultBanner) {
  // The player presses the hub's button itself; a round that landed its fish
  // waited for the result banner before its screen.
  ASSERT_EQ(Play("--rounds 2 --seed 7", Data()), 0) << output_;
  EXPECT_TRUE(Printed("Entered the game")) << output_;
  const auto rounds = Lines("round ");
  ASSERT_EQ(rounds.size(), 2u) << output_;
  EXPECT_EQ(rounds[0].rfind("round 1/2: ", 0), 0u) << output_;
  EXPECT_EQ(rounds[1].rfind("round 2/2: ", 0), 0u) << output_;
  EXPECT_TRUE(Printed("rounds: 2 played, ")) << output_;
}

// What the analytics SDK hears of two runs on one folder: the start-up's
// milestones once a run, numbered loadings, the day's first Play once, each
// round's three events, and the onboarding steps once per installation
// (the second run's Play is refused as sent, and warned of).
TEST_F(ClientRounds, TheAnalyticsSdkHearsEachMilestoneOnceARunAndEachStepOncePerInstallation) {
  const auto steps = [this] {
    std::vector<std::string> names;
    for (const auto& line : Lines("[AnalyticsSdk] Log tutorial_step ")) names.push_back(line.substr(0, line.find(" time=")));
    return names;
  };
  ASSERT_EQ(Play("--rounds 2 --seed 7 --log-level Info", Data()), 0) << output_;
  for (const char* milestone : {"storage_sync", "base_data_sync", "other_data_sync", "addressables_init", "game_entered"})
    EXPECT_EQ(Count(std::string("[AnalyticsSdk] Log ") + milestone + " "), 1) << milestone;
  EXPECT_EQ(Lines("[AnalyticsSdk] Log tc_loadingStarted loading_id=0 ").size(), 1u) << output_;
  EXPECT_EQ(Lines("[AnalyticsSdk] Log tc_loadingCompleted loading_id=0 ").size(), 1u) << output_;
  EXPECT_EQ(Lines("[AnalyticsSdk] Log tap_play").size(), 1u) << output_;
  for (const char* round : {"gp_rodThrow", "gp_fishingStart", "gp_fishingEnd"})
    EXPECT_EQ(Count(std::string("[AnalyticsSdk] Log ") + round + " "), 2) << round;
  const auto first = steps();
  ASSERT_FALSE(first.empty()) << output_;
  EXPECT_EQ(first.front(), "[AnalyticsSdk] Log tutorial_step name=\"PlayNow_Tap\"") << output_;
  std::ifstream preferences(Data() / "preferences.json");
  const std::string stored((std::istreambuf_iterator<char>(preferences)), std::istreambuf_iterator<char>());
  EXPECT_NE(stored.find("\"PlayNow_Tap\""), std::string::npos) << stored;

  ASSERT_EQ(Play("--rounds 1 --seed 7 --log-level Info", Data()), 0) << output_;
  EXPECT_EQ(Lines("[AnalyticsSdk] Log tc_loadingStarted loading_id=1 ").size(), 1u) << output_;
  EXPECT_TRUE(Lines("[AnalyticsSdk] Log tap_play").empty()) << output_;
  for (const auto& step : steps()) EXPECT_EQ(std::count(first.begin(), first.end(), step), 0) << step;
  EXPECT_TRUE(Printed("[FistUserFlowEventsModel] Trying to send the event PlayNow_Tap, but it has been already sent")) << output_;
}

// The resources bar as the player reads it after each round: a fresh
// player's first bar shows what the Startup reply gave the inventory (the
// server's starting rows) plus the round's gold, the second the wallet its
// round's gold landed in; the stars bar counts the stars the round line
// names, its maximum being none.
TEST_F(ClientRounds, EachRoundLineIsFollowedByTheResourcesBarAsTheInventoryHoldsIt) {
  ASSERT_EQ(Play("--rounds 2 --seed 7", Data()), 0) << output_;
  // The starting rows of a fresh player, by item kind and id.
  const auto defaults = nlohmann::json::parse(std::ifstream(fs::path(BALANCE_SOURCES) / "DefaultResourcesItemDGSI.json"));
  const auto starting = [&](const std::string& key) {
    for (const auto& row : defaults.at("rows"))
      if (row.at("key") == key) return row.at("values").at("DefaultValue").get<int>();
    return 0;
  };
  // The bar's amount text below ten thousand: thousands apart by a space.
  const auto amount = [](int value) {
    EXPECT_LT(value, 10000);
    if (value < 1000) return std::to_string(value);
    const std::string rest = std::to_string(value % 1000);
    return std::to_string(value / 1000) + " " + std::string(3 - rest.size(), '0') + rest;
  };
  const auto number = [](const std::string& line, const std::regex& pattern) {
    std::smatch match;
    return std::regex_search(line, match, pattern) ? std::stoi(match[1]) : -1;
  };
  const std::regex barPattern(R"(^bar: soft (.+) \| hard (.+) \| level (\d+) (\d+)/(\d+)(?: \| stars (.*))?$)");
  std::vector<std::string> lines;
  std::istringstream text(output_);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  int bars = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with("round ") || lines[i].starts_with("rounds: ")) {
      EXPECT_FALSE(lines[i].starts_with("bar: ") && (i == 0 || !lines[i - 1].starts_with("round "))) << lines[i];
      continue;
    }
    SCOPED_TRACE(lines[i]);
    ASSERT_LT(i + 1, lines.size());
    std::smatch bar;
    ASSERT_TRUE(std::regex_match(lines[i + 1], bar, barPattern)) << output_;
    ++bars;
    const int gold = number(lines[i], std::regex(R"(, \+(\d+) gold)"));
    ASSERT_GE(gold, 0);
    if (bars == 1) {
      EXPECT_EQ(bar[1], amount(starting("Currency,1") + gold));
      EXPECT_EQ(bar[2], amount(starting("Currency,2")));
      EXPECT_EQ(std::stoi(bar[3]), starting("Personal,1"));
      EXPECT_EQ(std::stoi(bar[4]), starting("Personal,2"));
    } else {
      // The line before the round's names its gold and the wallet it landed in.
      ASSERT_TRUE(lines[i - 1].starts_with("  +" + std::to_string(gold) + " gold landed; soft ")) << output_;
      EXPECT_EQ(bar[1], amount(number(lines[i - 1], std::regex(R"(; soft (\d+)$)"))));
    }
    EXPECT_LE(std::stoi(bar[4]), std::stoi(bar[5]));
    EXPECT_GT(std::stoi(bar[5]), 0);
    const int stars = number(lines[i], std::regex(R"(; stars (\d+), next milestone)"));
    if (stars >= 0 && bar[6].matched) {
      EXPECT_EQ(bar[6], std::to_string(stars));
    }
  }
  EXPECT_EQ(bars, 2) << output_;
}

// A fight line's 40-cell bar: filled and empty cells up to the red zone's
// marker, then the ones beyond it.
bool WellFormedBar(const std::string& line) {
  const auto open = line.find(" [");
  const auto close = line.find("] ", open);
  if (open == std::string::npos || close == std::string::npos) return false;
  const std::string bar = line.substr(open + 2, close - open - 2);
  const auto marker = bar.find('|');
  if (bar.size() != 41 || marker == std::string::npos || bar.find('|', marker + 1) != std::string::npos) return false;
  for (size_t i = 0; i < bar.size(); ++i) {
    const char c = bar[i];
    if (i < marker && c != '#' && c != '.') return false;
    if (i > marker && c != '!' && c != '_') return false;
  }
  return line.find("  energy ") != std::string::npos && line.find("%  fish ") != std::string::npos;
}

TEST_F(ClientRounds, EachRoundFightsWithBarLinesAndEndsWithTheFightsOutcome) {
  ASSERT_EQ(Play("--rounds 3 --seed 7", Data()), 0) << output_;
  std::istringstream lines(output_);
  int bars = 0;
  int rounds = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("  ") && line.find("s [") != std::string::npos) {
      EXPECT_TRUE(WellFormedBar(line)) << line;
      ++bars;
    } else if (line.starts_with("round ")) {
      EXPECT_GT(bars, 0) << "a round without bar lines: " << line;
      const bool caught = line.find(" caught fish ") != std::string::npos;
      // A catch's line says so twice; a broken line lost its fish.
      EXPECT_EQ(line.find("; caught after ") != std::string::npos, caught) << line;
      EXPECT_EQ(line.find("; line broke after ") != std::string::npos, !caught) << line;
      bars = 0;
      ++rounds;
    }
  }
  EXPECT_EQ(rounds, 3) << output_;
}

// The server handles the first pull and cuts its reply: the player sees
// the fatal popup with the transport's text and presses Retry, the pull goes
// again and gets the reply the server kept, and the server counts one catch.
TEST_F(ClientRounds, APullWhoseReplyIsCutIsResentAfterThePopupAndCountedOnce) {
  const std::string url = StartTestServer({"--seed", "7"});
  api_->CutReplies(Code::RodPull, 1);
  ASSERT_EQ(Play("--server " + url + " --rounds 1 --seed 7", Data()), 0) << output_;
  EXPECT_EQ(Lines("popup Generic: "), (std::vector<std::string>{"popup Generic: Error Fatal | Error Occured\\r\\nOk: RodPull - "
                                                                "HttpRequestException: transfer closed with 1 bytes remaining to read"}))
      << output_;
  EXPECT_EQ(Count("  pressed Retry"), 1) << output_;
  EXPECT_EQ(api_->ReceivedCount(Code::RodPull), 2);
  const auto rounds = Lines("round ");
  ASSERT_EQ(rounds.size(), 1u) << output_;
  EXPECT_NE(rounds[0].find(", caught fish "), std::string::npos) << output_;
  EXPECT_EQ(SuccessCounter(), 1) << output_;
}

TEST_F(ClientRounds, ARefusedCastEndsItsRoundAndTheNextPlaysOn) {
  const std::string url = StartTestServer();
  EXPECT_EQ(api_->Command("result 4 32390 1"), "ok");
  ASSERT_EQ(Play("--server " + url + " --rounds 2", Data()), 0) << output_;
  const auto rounds = Lines("round ");
  ASSERT_EQ(rounds.size(), 2u) << output_;
  EXPECT_EQ(rounds[0], "round 1/2: radar locked, cast refused, no fish, no retry") << output_;
  EXPECT_TRUE(Printed("rounds: 2 played, ")) << output_;
}

// The round-end screens as the player reads them.
class ResultScreensEndToEnd : public ClientRounds {
 protected:
  static int32_t Held(const LocalServer::PlayerState& player, ::Common::Base::Types::Enums::ItemType type, int16_t id) {
    return EndToEnd::HeldCount(player, type, id);
  }
  static int32_t Soft(const LocalServer::PlayerState& player) {
    namespace Enums = ::Common::Base::Types::Enums;
    return Held(player, Enums::ItemType::Currency, static_cast<int16_t>(Enums::CurrencyItemType::Soft));
  }
  static int32_t Stars(const LocalServer::PlayerState& player) {
    namespace Enums = ::Common::Base::Types::Enums;
    return Held(player, Enums::ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::Stars));
  }
  // The shipped balance, one version on, whose new players start with `stars`
  // and own a lure of area 2, equipped there: fish 4 moves to area 2, as its
  // lure's row says, so that the aiming lesson of a round there has a lure's
  // zone to aim at.
  fs::path StoreWithStartingStars(int stars) const {
    auto description = StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description;
    description["version"] = description["version"].get<int32_t>() + 1;
    for (auto& fish : description["tables"]["FishGSI"]["rows"])
      if (fish["key"] == "4") fish["values"]["LocationId"] = 2;
    auto& defaults = description["tables"]["DefaultResourcesItemDGSI"]["rows"];
    defaults.push_back({{"key", "Personal,24"}, {"values", {{"DefaultValue", stars}}}});
    defaults.push_back({{"key", "Lure,4"}, {"values", {{"DefaultValue", 1}}}});
    defaults.push_back({{"key", "LocationLure,2"}, {"values", {{"DefaultValue", 4}}}});
    const fs::path resources = root_ / "server-resources";
    LocalServerTesting::WriteStore(resources, description);
    return resources;
  }
  int CurrentArea() const {
    const auto player = EndToEnd::OnlyPlayer(root_ / "test-server");
    using Enums = ::Common::Base::Types::Enums::ItemType;
    constexpr auto current = static_cast<int16_t>(::Common::Base::Types::Enums::PersonalItemType::CurrentLocation);
    return player ? EndToEnd::HeldCount(*player, Enums::Personal, current) : -1;
  }
};

// Each round's result comes before its round line (a catch's with its
// landed coins); what the summary says the run moved is what the server
// stored: the player's file before and after the run differ by it.
TEST_F(ResultScreensEndToEnd, ResultsPrecedeTheirRoundsAndTheSummedGoldAndStarsAreTheServers) {
  const std::string url = StartTestServer({"--seed", "7"});
  ASSERT_EQ(Play("--server " + url + " --rounds 0", Data()), 0) << output_;
  const auto before = EndToEnd::OnlyPlayer(root_ / "test-server");
  ASSERT_TRUE(before);
  ASSERT_EQ(Play("--server " + url + " --rounds 3 --seed 7", Data()), 0) << output_;
  const auto after = EndToEnd::OnlyPlayer(root_ / "test-server");
  ASSERT_TRUE(after);

  std::istringstream lines(output_);
  bool result = false, landed = false;
  int rounds = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("  result: ")) result = true;
    if (line.starts_with("  +") && line.find(" gold landed; soft ") != std::string::npos) landed = true;
    if (!line.starts_with("round ")) continue;
    ++rounds;
    SCOPED_TRACE(line);
    const bool caught = line.find(", caught fish ") != std::string::npos;
    if (caught || line.find("line broke") != std::string::npos) {
      EXPECT_TRUE(result);
    }
    if (caught) {
      EXPECT_TRUE(landed);
      EXPECT_NE(line.find(", next milestone "), std::string::npos);
    }
    result = landed = false;
  }
  EXPECT_EQ(rounds, 3) << output_;

  const auto summary = Lines("rounds: ");
  ASSERT_EQ(summary.size(), 1u) << output_;
  std::smatch moved;
  const std::regex pattern("; ([+-][0-9]+) gold, ([+-][0-9]+) stars, ([0-9]+) star rewards waiting$");
  ASSERT_TRUE(std::regex_search(summary.front(), moved, pattern)) << summary.front();
  EXPECT_EQ(std::stoi(moved[1]), Soft(*after) - Soft(*before)) << output_;
  EXPECT_EQ(std::stoi(moved[2]), Stars(*after) - Stars(*before)) << output_;
}

// The collection rewards as `make run` claims them, against the test server
// on the shipped balance one version on, whose new players start with 10
// stars: the track's first milestone, so step 1 waits from the start. They
// start past the tutorial's steps too: a fresh player's first cast is the
// guided lesson's, which holds the hub until it is pressed.
class CollectionsMakeRun : public ResultScreensEndToEnd {
 protected:
  fs::path StoreWithTenStars() const {
    auto description = StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description;
    description["version"] = description["version"].get<int32_t>() + 1;
    auto& defaults = description["tables"]["DefaultResourcesItemDGSI"]["rows"];
    defaults.push_back({{"key", "Personal,24"}, {"values", {{"DefaultValue", 10}}}});
    defaults.push_back({{"key", "Personal,22"}, {"values", {{"DefaultValue", 1}}}});
    const fs::path resources = root_ / "server-resources";
    LocalServerTesting::WriteStore(resources, description);
    return resources;
  }
  // The collection markers the server's file still holds: the rewards
  // that wait, which set the collections button's flag.
  static int Markers(const LocalServer::PlayerState& player) {
    using Type = ::Common::Base::Types::Enums::AchievementType;
    int markers = 0;
    for (const auto& marker : player.Achievements.value_or(std::vector<::Common::Protocol::Data::AchievementDTO>{}))
      if (marker.Type == Type::StepStars || marker.Type == Type::NewUnlockedFish) ++markers;
    return markers;
  }
  // Where `line` is printed; npos when it is not.
  size_t At(const std::string& line) const {
    const size_t at = output_.find("\n" + line + "\n");
    return at == std::string::npos ? at : at + 1;
  }
};

// Step 1 is claimed before round 1 and the first catch of round 1 before
// round 2 (the one of round 2 after it), each once; the summary counts them
// and its gold is the server's; nothing is left waiting, so a restart opens
// no album before its round and claims nothing but its own round's catch.
TEST_F(CollectionsMakeRun, EachWaitingRewardIsClaimedOnceBeforeTheNextRoundAndARestartClaimsNothingOfIt) {
  const std::string url = StartTestServer({"--resources", StoreWithTenStars().string(), "--seed", "7"});
  ASSERT_EQ(Play("--server " + url + " --rounds 0", Data()), 0) << output_;
  const auto before = EndToEnd::OnlyPlayer(root_ / "test-server");
  ASSERT_TRUE(before);
  ASSERT_EQ(Markers(*before), 1) << "the player starts with step 1 waiting";

  ASSERT_EQ(Play("--server " + url + " --rounds 2 --seed 7", Data()), 0) << output_;
  const auto rounds = Lines("round ");
  ASSERT_EQ(rounds.size(), 2u) << output_;
  const size_t round1 = At(rounds[0]), round2 = At(rounds[1]);
  const size_t step = At("  collections: claimed star step 1: 400 soft");
  ASSERT_NE(step, std::string::npos) << output_;
  EXPECT_LT(step, round1) << output_;
  const auto waiting = Lines("  first-catch reward waiting: fish ");
  ASSERT_FALSE(waiting.empty()) << output_;
  ASSERT_LT(At(waiting.front()), round1) << "round 1 catches a new fish: " << output_;
  const std::string fish = waiting.front().substr(std::string_view("  first-catch reward waiting: fish ").size());
  const size_t firstCatch = At("  collections: claimed first catch of fish " + fish + ": 50 soft");
  ASSERT_NE(firstCatch, std::string::npos) << output_;
  EXPECT_GT(firstCatch, round1) << output_;
  EXPECT_LT(firstCatch, round2) << output_;

  const auto claims = Lines("  collections: claimed ");
  EXPECT_EQ(Lines("  collections: claimed star step ").size(), 1u) << output_;
  EXPECT_EQ(Lines("  collections: claimed first catch of fish ").size(), waiting.size()) << "each first catch once: " << output_;
  EXPECT_TRUE(Lines("  collections: claim refused").empty()) << output_;
  EXPECT_EQ(api_->ReceivedCount(Code::UserStarsRewardReceive), 1) << output_;
  EXPECT_EQ(api_->ReceivedCount(Code::NewUnlockedFishRewardsReceive), static_cast<int>(waiting.size())) << output_;
  const auto after = EndToEnd::OnlyPlayer(root_ / "test-server");
  ASSERT_TRUE(after);
  EXPECT_EQ(Markers(*after), 0) << "nothing waits: the button's flag is cleared";
  const auto summary = Lines("rounds: ");
  ASSERT_EQ(summary.size(), 1u) << output_;
  EXPECT_THAT(summary.front(), ::testing::HasSubstr(", " + std::to_string(claims.size()) + " collection rewards claimed; ")) << output_;
  std::smatch moved;
  ASSERT_TRUE(std::regex_search(summary.front(), moved, std::regex("; ([+-][0-9]+) gold, "))) << summary.front();
  EXPECT_EQ(std::stoi(moved[1]), Soft(*after) - Soft(*before)) << "the grants are in the summed gold: " << output_;

  ASSERT_EQ(Play("--server " + url + " --rounds 1 --seed 7", Data()), 0) << output_;
  const auto restart = Lines("round ");
  ASSERT_EQ(restart.size(), 1u) << output_;
  const std::string beforeRound = output_.substr(0, At(restart.front()));
  EXPECT_EQ(beforeRound.find("popup FishAlbum shown"), std::string::npos) << output_;
  EXPECT_EQ(beforeRound.find("  collections: "), std::string::npos) << output_;
  EXPECT_EQ(api_->ReceivedCount(Code::UserStarsRewardReceive), 1) << output_;
  const auto caughtNow = Lines("  first-catch reward waiting: fish ");
  EXPECT_EQ(Lines("  collections: claimed ").size(), caughtNow.size()) << output_;
  for (const auto& line : caughtNow)
    EXPECT_TRUE(Printed("  collections: claimed first catch of fish " +
                        line.substr(std::string_view("  first-catch reward waiting: fish ").size()) + ": "))
        << output_;
}

// A first catch the server refuses stays waiting: its card prints the
// refusal and the next visit, which a new catch brings, claims it once.
TEST_F(CollectionsMakeRun, ARefusedFirstCatchIsPrintedAndClaimedOnceAtTheNextVisit) {
  const std::string url = StartTestServer({"--resources", StoreWithTenStars().string(), "--seed", "7"});
  api_->FailWith(Code::NewUnlockedFishRewardsReceive, CustomErrorCode::UnlockedFishAchievementIsNotAvailable, 1);
  ASSERT_EQ(Play("--server " + url + " --rounds 2 --seed 7", Data()), 0) << output_;
  const auto rounds = Lines("round ");
  ASSERT_EQ(rounds.size(), 2u) << output_;
  const auto waiting = Lines("  first-catch reward waiting: fish ");
  ASSERT_EQ(waiting.size(), 2u) << output_;
  const std::string fish = waiting.front().substr(std::string_view("  first-catch reward waiting: fish ").size());
  const size_t refused = At("  collections: claim refused: fish " + fish);
  ASSERT_NE(refused, std::string::npos) << output_;
  EXPECT_GT(refused, At(rounds[0])) << output_;
  EXPECT_LT(refused, At(rounds[1])) << output_;
  const size_t claimed = At("  collections: claimed first catch of fish " + fish + ": 50 soft");
  ASSERT_NE(claimed, std::string::npos) << output_;
  EXPECT_GT(claimed, At(rounds[1])) << output_;
  EXPECT_EQ(Lines("  collections: claimed first catch of fish ").size(), 2u) << output_;
  EXPECT_EQ(api_->ReceivedCount(Code::NewUnlockedFishRewardsReceive), 3) << output_;
  const auto player = EndToEnd::OnlyPlayer(root_ / "test-server");
  ASSERT_TRUE(player);
  EXPECT_EQ(Markers(*player), 0) << output_;
}

// Four days on, the championship and the daily challenge the first run
// joined have both ended: the second run's start-up reads the finished
// challenge and starts the next, and the hub pays both rankings' rewards
// through their screens.
TEST_F(ClientRounds, FourDaysLaterTheHubClaimsTheRewardsOfBothRankings) {
  const std::string url = StartTestServer();
  ASSERT_EQ(Play("--server " + url + " --rounds 1", Data()), 0) << output_;
  const size_t firstRun = api_->Received().size();
  ASSERT_EQ(api_->Command("clock advance 345600"), "ok");
  ASSERT_EQ(Play("--server " + url + " --rounds 1", Data()), 0) << output_;
  const auto received = api_->Received();
  const std::vector<Code> second(received.begin() + static_cast<std::ptrdiff_t>(firstRun), received.end());
  std::vector<Code> challenge;
  for (const Code code : second)
    if (code == Code::DailyChallengeGet || code == Code::DailyChallengeStateUpdate) challenge.push_back(code);
  EXPECT_THAT(challenge, ::testing::ElementsAre(Code::DailyChallengeGet, Code::DailyChallengeStateUpdate,
                                                Code::DailyChallengeGet))
      << output_;
  EXPECT_EQ(std::count(second.begin(), second.end(), Code::ChampionshipPointsRewardsReceive), 1) << output_;
  EXPECT_EQ(std::count(second.begin(), second.end(), Code::DailyChallengeRewardsReceive), 1) << output_;
  for (const char* line : {"championship: claimed ", "daily: claimed "})
    EXPECT_EQ(Lines(line).size(), 1u) << line << "\n" << output_;
}

// The tutorial a fresh player meets in the first rounds, played headless:
// the steps and passes reach the server in the road's order and print as
// they are recorded.
class ClientTutorial : public ClientRounds {
 protected:
  // Whether `wanted` occurs in `codes` in this order, other codes between.
  static bool InOrder(const std::vector<Code>& codes, const std::vector<Code>& wanted) {
    size_t next = 0;
    for (const Code code : codes)
      if (next < wanted.size() && code == wanted[next]) ++next;
    return next == wanted.size();
  }
  // Where `line` starts a line of the output; npos when it does not.
  size_t LineAt(const std::string& line) const {
    if (output_.starts_with(line + "\n")) return 0;
    const size_t at = output_.find("\n" + line + "\n");
    return at == std::string::npos ? at : at + 1;
  }
};

TEST_F(ClientTutorial, AFreshPlayersSevenRoundsPlayTheRoadInOrder) {
  const std::string url = StartTestServer({"--seed", "7"});
  // The first duel, which the tutorial forces at five catches, runs for ten
  // seconds.
  ASSERT_EQ(api_->Command("duel seconds 10"), "ok");
  ASSERT_EQ(Play("--server " + url + " --rounds 7 --seed 7", Data()), 0) << output_;
  // Step 1 (guided pull) and step 2 (next hub); the lure upgraded in the
  // radar and its hub hint passed; Chance switched on; the duel's lure
  // selection records step 4; round 7 opens with the quests lesson once
  // six fish are caught. The fights are real and a run of the binary is not
  // frame-exact, so a line may break before: then the lesson waits.
  const auto rounds = Lines("round ");
  ASSERT_EQ(rounds.size(), 7u) << output_;
  const bool sixCaught =
      std::all_of(rounds.begin(), rounds.begin() + 6, [](const std::string& r) { return r.find(", caught fish ") != r.npos; });
  std::vector<Code> road = {Code::TutorialStepDone,        Code::TutorialStepDone,    Code::LureUpgrade,
                            Code::LureUpgradeTutorialPass, Code::UserBoosterActivate, Code::TutorialStepDone};
  if (sixCaught) road.push_back(Code::QuestEventTutorialPass);
  EXPECT_TRUE(InOrder(api_->Received(), road)) << output_;
  // Entering the game started the fresh player's first quest event, once.
  EXPECT_EQ(api_->ReceivedCount(Code::QuestEventCreate), 1) << output_;
  // The duel against the server: the opponent, the lures, the pick (which
  // ends step 4 as the lure selection is left), the start and the finish.
  EXPECT_TRUE(InOrder(api_->Received(), {Code::DuelOpponentFind, Code::UserDuelLuresGet, Code::DuelLureSelect,
                                         Code::TutorialStepDone, Code::DuelStart, Code::DuelFinish}))
      << output_;
  const size_t step1 = LineAt("tutorial: step EndFishing1 recorded");
  const size_t step2 = LineAt("tutorial: step EndFishing2 recorded");
  const size_t step4 = LineAt("tutorial: step EndFishing4 recorded");
  ASSERT_NE(step1, std::string::npos) << output_;
  ASSERT_NE(step2, std::string::npos) << output_;
  ASSERT_NE(step4, std::string::npos) << output_;
  EXPECT_LT(step1, step2);
  EXPECT_LT(step2, step4);
  // The guided pull of round 1: its "Ok" button, then the hold; the catch's
  // claim records step 1.
  const size_t ok = LineAt("tutorial: ok Step_3a");
  ASSERT_NE(ok, std::string::npos) << output_;
  EXPECT_LT(ok, LineAt("tutorial: hold the reel")) << output_;
  EXPECT_LT(LineAt("tutorial: hold the reel"), step1) << output_;
  EXPECT_LT(step1, output_.find("round 2/7: ")) << output_;
  // The duel as its screens show it: the bot found, the lure, the scores as
  // they settle, and the result the server gave.
  const auto opponent = Lines("duel: Simple vs ");
  ASSERT_FALSE(opponent.empty()) << output_;
  EXPECT_NE(opponent.front().find(" (rank "), std::string::npos) << opponent.front();
  EXPECT_FALSE(Lines("duel lure: lure ").empty()) << output_;
  EXPECT_FALSE(Lines("  0:").empty()) << output_;
  const auto results = Lines("duel result: ");
  ASSERT_FALSE(results.empty()) << output_;
  const bool firstDuelWon = results.front().starts_with("duel result: won ");
  EXPECT_EQ(Count("tutorial stuck at "), 0) << output_;
  // The main duel button opens with enough catches and the area's lures
  // upgraded; the hub's ceremony shows that once.
  EXPECT_LE(Count("hub: the duel button unlocks"), 1) << output_;
  // The starter chest in slot 1 counts down from the player's creation and
  // never waits for a tap: the first duel chest's slots and hub rows, seen at
  // each location's load, arm only once it is ready to open.
  const auto slotOne = Lines("chests: slot 1 ");
  ASSERT_FALSE(slotOne.empty()) << output_;
  EXPECT_EQ(slotOne.front(), "chests: slot 1 Waiting") << output_;
  const size_t slotOneReady = LineAt("chests: slot 1 Available");
  for (const std::string row : {"28", "29"}) {
    EXPECT_FALSE(Lines("tutorial: row " + row + " ").empty()) << "row " << row << " never seen: " << output_;
    const size_t armed = LineAt("tutorial: row " + row + " armed");
    if (armed != std::string::npos) {
      EXPECT_TRUE(slotOneReady != std::string::npos && slotOneReady < armed) << output_;
    }
  }
  const auto summary = Lines("tutorial: last step ");
  ASSERT_EQ(summary.size(), 1u) << output_;
  // The road goes past step 4 only as far as the first duel takes it: a lost
  // one leaves it there; after a won one the hint sends the player to the
  // next duel, which completes the chest step. The summary names the last
  // step recorded.
  const auto recorded = Lines("tutorial: step ");
  ASSERT_FALSE(recorded.empty()) << output_;
  const std::string last = recorded.back().substr(std::string("tutorial: step ").size(),
                                                  recorded.back().find(" recorded") - std::string("tutorial: step ").size());
  EXPECT_TRUE(last == "EndFishing4" || last == "EndDuel1" || last == "OpenChest") << output_;
  EXPECT_EQ(last != "EndFishing4", firstDuelWon) << output_;
  EXPECT_TRUE(summary.front().starts_with("tutorial: last step " + last + ", passes: ")) << summary.front();
  // The lesson needs six fish caught: with the first six rounds caught it
  // opens round 7; a sixth catch only in round 7 opens it on the way back to
  // the hub, which the run may or may not reach before it ends.
  const auto caught = std::count_if(rounds.begin(), rounds.end(), [](const std::string& r) { return r.find(", caught fish ") != r.npos; });
  const bool questPass = summary.front().find("QuestEventTutorialPass") != std::string::npos;
  if (sixCaught) {
    EXPECT_TRUE(questPass) << output_;
  }
  if (caught < 6) {
    EXPECT_FALSE(questPass) << output_;
  }
}

// A fresh player's one round records step 1 at the claim and step 2 at the
// hub just after, before step 1's reply lands with the server's step 1 of
// that moment: each step reaches the server once.
TEST_F(ClientTutorial, AOneRoundRunSendsEachOfItsTwoStepsOnce) {
  const std::string url = StartTestServer();
  ASSERT_EQ(Play("--server " + url + " --rounds 1", Data()), 0) << output_;
  ASSERT_NE(LineAt("tutorial: step EndFishing1 recorded"), std::string::npos) << output_;
  ASSERT_NE(LineAt("tutorial: step EndFishing2 recorded"), std::string::npos) << output_;
  EXPECT_EQ(api_->ReceivedCount(Code::TutorialStepDone), 2) << output_;
}

// Killed after step 1's first hints, the player meets step 1 again at the
// next start; once it has been played, a start shows none of it. The server
// holds the first catch's pull, so the kill comes after the guided pull's
// hints and before the claim that records the step.
TEST_F(ClientTutorial, AKilledFirstStepIsPlayedAgainAndOncePlayedNotAgain) {
  const std::string url = StartTestServer();
  EXPECT_EQ(api_->Command("hold " + std::to_string(static_cast<int>(Code::RodPull))), "ok");
  const fs::path pid = root_ / "pid";
  const std::string client = "'" + std::string(CLIENT_PATH) + "' --data-dir '" + Data().string() + "' --fast --server " + url +
                             " --rounds 1 </dev/null >'" + (root_ / "killed").string() + "' 2>&1 & echo $! >'" + pid.string() + "'";
  ASSERT_EQ(std::system(client.c_str()), 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (api_->ReceivedCount(Code::RodPull) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_EQ(api_->ReceivedCount(Code::RodPull), 1);
  // The signal only starts the exit: the data folder's lock goes with the
  // process's files, which its last thread lets go of, after the leader may
  // already read as a zombie. So wait until the lock can be taken.
  ASSERT_EQ(std::system(("kill -9 $(cat '" + pid.string() + "')").c_str()), 0);
  bool freed = false;
  while (!freed && std::chrono::steady_clock::now() < deadline) {
    try {
      platform::storage::DataFolderLock probe(Data());
      freed = true;
    } catch (const platform::IOException&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ASSERT_TRUE(freed) << "the killed client still holds its data folder";
  EXPECT_EQ(api_->ReceivedCount(Code::TutorialStepDone), 0);
  api_->Reset();

  ASSERT_EQ(Play("--server " + url + " --rounds 1", Data()), 0) << output_;
  EXPECT_NE(LineAt("tutorial: ok Step_3a"), std::string::npos) << output_;
  EXPECT_NE(LineAt("tutorial: step EndFishing1 recorded"), std::string::npos) << output_;
  const int stepsDone = api_->ReceivedCount(Code::TutorialStepDone);
  EXPECT_GE(stepsDone, 1);

  ASSERT_EQ(Play("--server " + url + " --rounds 1", Data()), 0) << output_;
  EXPECT_EQ(LineAt("tutorial: ok Step_3a"), std::string::npos) << output_;
  EXPECT_EQ(LineAt("tutorial: hold the reel"), std::string::npos) << output_;
  EXPECT_EQ(LineAt("tutorial: step EndFishing1 recorded"), std::string::npos) << output_;
}

// A run that is done lets the calls it has sent land before it exits: the
// server holds the first step's reply past the run's last line, and the
// client waits for it and for the step queued behind it.
TEST_F(ClientTutorial, ADoneRunWaitsForTheStepsItSentBeforeItExits) {
  const std::string url = StartTestServer();
  EXPECT_EQ(api_->Command("hold " + std::to_string(static_cast<int>(Code::TutorialStepDone))), "ok");
  const fs::path out = root_ / "held", rc = root_ / "rc", pid = root_ / "pid";
  const std::string client = "('" + std::string(CLIENT_PATH) + "' --data-dir '" + Data().string() + "' --fast --server " + url +
                             " --rounds 1 </dev/null >'" + out.string() + "' 2>&1; echo $? >'" + rc.string() + "') & echo $! >'" +
                             pid.string() + "'";
  ASSERT_EQ(std::system(client.c_str()), 0);
  const auto read = [](const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (read(out).find("\nrounds: 1 played") == std::string::npos && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_NE(read(out).find("\nrounds: 1 played"), std::string::npos) << read(out);
  // The step may still be on its way to the server: a release before it is
  // held frees nothing, and the held step would keep the run until its bound.
  while (api_->Command("held") != "1" && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(api_->Command("held"), "1") << read(out);
  EXPECT_FALSE(fs::exists(rc)) << read(out);
  EXPECT_EQ(api_->Command("release"), "ok");
  while (read(rc).empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(read(rc), "0\n") << read(out);
  EXPECT_GE(api_->ReceivedCount(Code::TutorialStepDone), 2) << read(out);
}

// A server that refuses every step: the steps still print, recorded on the
// client first, and the next start plays step 1 again from the server's
// step 0.
TEST_F(ClientTutorial, RefusedStepsStillPrintAndTheNextStartPlaysStepOneAgain) {
  const std::string url = StartTestServer();
  api_->FailWith(Code::TutorialStepDone, CustomErrorCode::TutorialStepDoneFailed, 99);
  for (const char* run : {"first", "second"}) {
    SCOPED_TRACE(run);
    ASSERT_EQ(Play("--server " + url + " --rounds 1", Data()), 0) << output_;
    EXPECT_NE(LineAt("tutorial: ok Step_3a"), std::string::npos) << output_;
    EXPECT_NE(LineAt("tutorial: step EndFishing1 recorded"), std::string::npos) << output_;
  }
  // Each run sends its step, and a run that is done lets it land before it exits.
  EXPECT_GE(api_->ReceivedCount(Code::TutorialStepDone), 2);
}

// Between rounds a fresh player opens the starter chest (its one ad
// speed-up ends the timer and the quick open charges the least price), the
// free chest by ad, and upgrades a rod part with what they gave; one seed
// deals the same chests and packs in two runs on fresh folders.
class ClientHubFlows : public ClientTutorial {
 protected:
  std::vector<std::string> ChestLines() const {
    std::vector<std::string> lines;
    for (const std::string prefix : {"chest ", "pack ", "free chest: ", "doubled: ", "claimed: "})
      for (auto& line : Lines(prefix)) lines.push_back(std::move(line));
    return lines;
  }
};

TEST_F(ClientHubFlows, AFreshRunOpensTheStarterAndFreeChestsAndUpgradesARodPart) {
  const std::string url = StartTestServer({"--seed", "7"});
  ASSERT_EQ(Play("--server " + url + " --rounds 3 --seed 7", Data()), 0) << output_;
  for (const std::string line : {"chest 1: ad speed-up, 1 h", "chest 1: quick open, 1 hard", "free chest: opened by ad"})
    EXPECT_NE(LineAt(line), std::string::npos) << line << "\n" << output_;
  EXPECT_LT(LineAt("chest 1: ad speed-up, 1 h"), LineAt("chest 1: quick open, 1 hard")) << output_;
  EXPECT_EQ(Count("chest opened: Starter Chest "), 1) << output_;
  EXPECT_EQ(Count("claimed: "), 2) << output_;
  EXPECT_EQ(Count("rods tab: rod 1 "), 1) << output_;
  EXPECT_EQ(Count("chest flow stuck"), 0) << output_;
  EXPECT_EQ(Count("cards menu stuck"), 0) << output_;
  EXPECT_TRUE(InOrder(api_->Received(), {Code::ChestAdsSpeedUp, Code::UserChestQuickOpen, Code::UserFreeChestOpen,
                                         Code::RodParameterUpgrade}))
      << output_;
  const auto summary = Lines("rounds: ");
  ASSERT_EQ(summary.size(), 1u) << output_;
  EXPECT_THAT(summary.front(), ::testing::HasSubstr(", chests opened 2, cards ")) << output_;
}

TEST_F(ClientHubFlows, OneSeedDealsTheSameChestsAndPacksOnFreshFolders) {
  ASSERT_EQ(Play("--rounds 3 --seed 7", root_ / "first"), 0) << output_;
  const auto first = ChestLines();
  ASSERT_GE(first.size(), 4u) << output_;
  ASSERT_EQ(Play("--rounds 3 --seed 7", root_ / "second"), 0) << output_;
  EXPECT_EQ(ChestLines(), first) << output_;
}

// Duels against the bot on a test server whose duels last 10 s: the
// tutorial's, then the one the player asks for with --duel.
class ClientDuels : public ClientHubFlows {
 protected:
  std::string StartDuelServer() {
    const std::string url = StartTestServer({"--seed", "7"});
    EXPECT_EQ(api_->Command("duel seconds 10"), "ok");
    return url;
  }
  // Each "duel result: won" line's slot holds a chest on the server.
  void ExpectTheWonChestsInTheServersSlots() const {
    const auto player = EndToEnd::OnlyPlayer(root_ / "test-server");
    ASSERT_TRUE(player.has_value());
    const auto slots = player->Slots.value_or(std::vector<Common::Protocol::Data::ChestSlotDTO>{});
    for (const auto& line : Lines("duel result: won ")) {
      const size_t at = line.find("chest to slot ");
      ASSERT_NE(at, std::string::npos) << line;
      const int index = std::stoi(line.substr(at + std::string("chest to slot ").size()));
      const auto slot = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.Index == index; });
      ASSERT_NE(slot, slots.end()) << line;
      EXPECT_NE(slot->ChestStorageId, 0) << line;
    }
  }
  int32_t DuelsPlayed() const {
    namespace Enums = ::Common::Base::Types::Enums;
    const auto player = EndToEnd::OnlyPlayer(root_ / "test-server");
    if (!player) return -1;
    return EndToEnd::HeldCount(*player, Enums::ItemType::Counter, static_cast<int16_t>(Enums::CounterItemType::SimpleDuel)) +
           EndToEnd::HeldCount(*player, Enums::ItemType::Counter, static_cast<int16_t>(Enums::CounterItemType::Duel));
  }
};

TEST_F(ClientDuels, TheAskedForDuelIsPlayedAfterTheTutorialsAndItsResultReachesTheServersSlots) {
  const std::string url = StartDuelServer();
  ASSERT_EQ(Play("--server " + url + " --rounds 7 --duel simple --seed 7", Data()), 0) << output_;
  EXPECT_EQ(Count("duel: the player presses the simple duel button"), 1) << output_;
  const auto opponents = Lines("duel: Simple vs ");
  const auto results = Lines("duel result: ");
  ASSERT_GE(opponents.size(), 2u) << output_;
  EXPECT_EQ(results.size(), opponents.size()) << output_;
  EXPECT_EQ(Lines("duel lure: lure ").size(), opponents.size()) << output_;
  EXPECT_FALSE(Lines("  0:").empty()) << output_;
  EXPECT_EQ(Count("duel: the player claims the result"), static_cast<int>(results.size())) << output_;
  EXPECT_EQ(DuelsPlayed(), static_cast<int32_t>(results.size())) << output_;
  ExpectTheWonChestsInTheServersSlots();
}

TEST_F(ClientDuels, OneSeedMeetsTheSameFirstBotOnFreshFolders) {
  const std::string first = StartDuelServer();
  ASSERT_EQ(Play("--server " + first + " --rounds 7 --duel simple --seed 7", root_ / "first"), 0) << output_;
  const auto bots = Lines("duel: Simple vs ");
  ASSERT_FALSE(bots.empty()) << output_;
  api_.reset();
  server_.reset();
  std::filesystem::remove_all(root_ / "test-server");
  const std::string second = StartDuelServer();
  ASSERT_EQ(Play("--server " + second + " --rounds 7 --duel simple --seed 7", root_ / "second"), 0) << output_;
  // The first duel's bot comes from the seed alone; later ones follow the
  // player's rank, which each result moves by how many fish the player
  // landed in the time, and that follows the machine.
  const auto again = Lines("duel: Simple vs ");
  ASSERT_FALSE(again.empty()) << output_;
  EXPECT_EQ(again.front(), bots.front()) << output_;
}

TEST_F(ClientDuels, AFinishWhoseReplyIsCutIsSentAgainAndGrantsOnce) {
  const std::string url = StartDuelServer();
  const std::string finish = std::to_string(static_cast<int>(Code::DuelFinish));
  ASSERT_EQ(api_->Command("cut " + finish + " 1"), "ok");
  ASSERT_EQ(Play("--server " + url + " --rounds 7 --seed 7", Data()), 0) << output_;
  const auto results = Lines("duel result: ");
  ASSERT_FALSE(results.empty()) << output_;
  // The cut reply showed the fatal-error popup, which the player closed; the
  // same finish went again and was answered from the kept reply: one result
  // screen for each duel, one grant.
  EXPECT_NE(output_.find("  pressed "), std::string::npos) << output_;
  EXPECT_EQ(api_->Command("count " + finish), std::to_string(results.size() + 1)) << output_;
  EXPECT_EQ(Count("duel: the player claims the result"), static_cast<int>(results.size())) << output_;
  EXPECT_EQ(DuelsPlayed(), static_cast<int32_t>(results.size())) << output_;
  ExpectTheWonChestsInTheServersSlots();
}

// The shop as the headless player visits it: through the hub's shop button
// and the shop state, one item bought in each tab, the lure offers refreshed
// by an ad whose reply is cut once on the way back.
class ClientShopScreen : public ClientHubFlows {};

TEST_F(ClientShopScreen, AVisitBuysInEveryTabAndARefreshWhoseReplyIsCutIsSentAgainAndCountedOnce) {
  const std::string url = StartTestServer({"--seed", "7"});
  const std::string regenerate = std::to_string(static_cast<int>(Code::UserLureOffersRegenerate));
  ASSERT_EQ(api_->Command("cut " + regenerate + " 1"), "ok");
  ASSERT_EQ(Play("--server " + url + " --rounds 2 --seed 7 --visit-shop", Data()), 0) << output_;

  EXPECT_EQ(Lines("shop: Offers, Lures, Packs, Boosters, Currencies").size(), 1u) << output_;
  for (const std::string section : {"Offers", "Lures", "Packs", "Boosters", "Currencies"})
    EXPECT_EQ(Count("shop: buy " + section + " "), 1) << section << "\n" << output_;
  EXPECT_EQ(Count("shop visit stuck"), 0) << output_;
  EXPECT_EQ(Count("shop: close"), 1) << output_;
  EXPECT_TRUE(InOrder(api_->Received(), {Code::OfferBuy, Code::UserShopLureOfferBuy, Code::UserLureOffersRegenerate,
                                         Code::UserShopItemBuy, Code::UserShopItemBuy, Code::UserShopItemBuy}))
      << output_;

  // The cut reply showed the fatal-error popup; once it was closed the same
  // request went again, the server answered it from the reply it kept, and
  // the new offers were shown.
  EXPECT_EQ(api_->Command("count " + regenerate), "2") << output_;
  const size_t refresh = output_.find("shop: refresh the lure offers");
  ASSERT_NE(refresh, std::string::npos) << output_;
  const size_t popup = output_.find("\npopup ", refresh);
  ASSERT_NE(popup, std::string::npos) << output_;
  EXPECT_NE(output_.find("  pressed ", popup), std::string::npos) << output_;
  EXPECT_LT(popup, output_.rfind("shop tab Lures: ")) << "the popup came before the new offers\n" << output_;
  const auto lures = Lines("shop tab Lures: ");
  ASSERT_GE(lures.size(), 3u) << output_;
  EXPECT_NE(lures.back(), lures[lures.size() - 2]) << "the new offers are shown\n" << output_;
  const auto player = EndToEnd::OnlyPlayer(root_ / "test-server");
  ASSERT_TRUE(player.has_value());
  namespace Enums = ::Common::Base::Types::Enums;
  // After each purchase the wallet the client shows; after the last, the server's.
  const auto wallets = Lines("shop: wallet ");
  ASSERT_EQ(wallets.size(), 5u) << output_;
  EXPECT_EQ(wallets.back(), "shop: wallet " + std::to_string(EndToEnd::HeldCount(*player, Enums::ItemType::Currency, 1)) +
                                " soft, " + std::to_string(EndToEnd::HeldCount(*player, Enums::ItemType::Currency, 2)) +
                                " hard")
      << output_;
  EXPECT_EQ(EndToEnd::HeldCount(*player, Enums::ItemType::Counter, static_cast<int16_t>(Enums::CounterItemType::LureOfferRefresh)), 1)
      << "one refresh counted";
}

}  // namespace

namespace {

// The three live events followed by the headless player: with --events it
// waits in the hub after its rounds until each has run, ended and paid out.
class LiveEvents : public ClientRounds {
 protected:
  // A schedule whose events all end within the run's first half minute.
  std::string ShortSchedule() {
    const fs::path file = root_ / "schedule.json";
    std::ofstream(file) << R"({"Championship": {"DelaySeconds": 0, "DurationSeconds": 20},
                             "DailyChallenge": {"DurationSeconds": 30, "RushAfterSeconds": 10},
                             "QuestEvent": {"DelaySeconds": 0, "DurationSeconds": 20}})";
    return file.string();
  }
  // The codes of `wanted` as they were received, in order, others left out.
  std::vector<Code> Only(const std::vector<Code>& received, std::initializer_list<Code> wanted) const {
    std::vector<Code> kept;
    for (const Code code : received)
      if (std::find(wanted.begin(), wanted.end(), code) != wanted.end()) kept.push_back(code);
    return kept;
  }
  // Whether `wanted` occurs in `codes` in this order, other codes between.
  static bool InOrder(const std::vector<Code>& codes, const std::vector<Code>& wanted) {
    size_t next = 0;
    for (const Code code : codes)
      if (next < wanted.size() && code == wanted[next]) ++next;
    return next == wanted.size();
  }
  // The quest event's claim-all popup, answered in every run: once shown it
  // closes, its claims sent.
  void ExpectClaimAllAnswered(const std::vector<Code>& received) const {
    if (!Printed("popup QuestEventsRewards shown")) return;
    EXPECT_TRUE(Printed("popup QuestEventsRewards closed")) << output_;
    EXPECT_GE(std::count(received.begin(), received.end(), Code::QuestPointsRewardsReceive) +
                  std::count(received.begin(), received.end(), Code::QuestCompletedRewardsReceive),
              1)
        << output_;
  }
  void ExpectEveryEventsEnd() const {
    EXPECT_EQ(Count("championship: ended, place "), 1) << output_;
    EXPECT_GE(Count("daily: ended, place "), 1) << output_;
    const auto quest = Lines("quest: event ");
    EXPECT_TRUE(std::any_of(quest.begin(), quest.end(), [](const std::string& line) { return line.ends_with(" ended"); }))
        << output_;
  }
};

TEST_F(LiveEvents, WithEventsTheHubWaitsUntilEachEventHasRunEndedAndPaidOut) {
  const std::string url = StartTestServer({"--event-schedule", ShortSchedule()});
  ASSERT_EQ(Play("--server " + url + " --rounds 1 --events --timeout 90", Data()), 0) << output_;
  for (const char* started : {"championship: event ", "daily: challenge ", "quest: event "}) EXPECT_GE(Count(started), 1) << started;
  EXPECT_TRUE(Printed("' started, 20 s, ")) << output_;
  ExpectEveryEventsEnd();
  EXPECT_EQ(Count("championship: claimed "), 1) << output_;
  // The summary, then the rounds' line that ends the run.
  const auto summary = Lines("events: ");
  ASSERT_EQ(summary.size(), 1u) << output_;
  EXPECT_EQ(summary.front(), "events: championship 1, daily 1, quest 1");
  EXPECT_LT(output_.find("events: championship"), output_.find("rounds: ")) << output_;

  const auto received = api_->Received();
  EXPECT_TRUE(InOrder(Only(received, {Code::ChampionshipEventCreate, Code::ChampionshipLeaderboardAchievementCreate,
                                      Code::ChampionshipPointsRewardsReceive}),
                      {Code::ChampionshipEventCreate, Code::ChampionshipLeaderboardAchievementCreate,
                       Code::ChampionshipPointsRewardsReceive}))
      << output_;
  EXPECT_TRUE(InOrder(Only(received, {Code::DailyChallengeGet, Code::DailyChallengeStateUpdate}),
                      {Code::DailyChallengeGet, Code::DailyChallengeStateUpdate, Code::DailyChallengeGet}))
      << output_;
  ExpectClaimAllAnswered(received);
  const auto quest = Only(received, {Code::QuestEventCreate, Code::QuestCompletedRewardsReceive, Code::QuestPointsRewardsReceive});
  ASSERT_FALSE(quest.empty());
  EXPECT_EQ(quest.front(), Code::QuestEventCreate);
  // Claimed from the screen while the event ran, or a track reward claimed:
  // each went to the server.
  const auto sent = [&](Code code) { return std::find(quest.begin(), quest.end(), code) != quest.end(); };
  const size_t claimed = output_.find("quest: claimed quest ");
  const size_t ended = output_.find(" ended\n", output_.find("quest: event "));
  if (claimed != std::string::npos && claimed < ended) {
    EXPECT_TRUE(sent(Code::QuestCompletedRewardsReceive)) << output_;
  }
  if (Printed("quest: reward ")) {
    EXPECT_TRUE(sent(Code::QuestPointsRewardsReceive)) << output_;
  }
}

TEST_F(LiveEvents, WithoutEventsTheRunEndsAfterItsRounds) {
  const std::string url = StartTestServer({"--event-schedule", ShortSchedule()});
  ASSERT_EQ(Play("--server " + url + " --rounds 1", Data()), 0) << output_;
  EXPECT_EQ(Count("events: "), 0) << output_;
  EXPECT_EQ(Count("round 2"), 0) << output_;
  EXPECT_FALSE(Printed("championship: ended")) << "no wait for a 20 s event\n" << output_;
}

// On the tables' own lengths: eight days on, everything the first run joined
// has ended, and the second run prints the three ends and pays what they earned.
TEST_F(LiveEvents, EightDaysLaterTheNextRunSeesEveryEventEndAndClaimsWhatItEarned) {
  const std::string url = StartTestServer();
  ASSERT_EQ(Play("--server " + url + " --rounds 1", Data()), 0) << output_;
  ASSERT_EQ(api_->Command("clock advance 691200"), "ok");
  const size_t firstRun = api_->Received().size();
  ASSERT_EQ(Play("--server " + url + " --rounds 1", Data()), 0) << output_;
  ExpectEveryEventsEnd();
  EXPECT_EQ(Count("championship: claimed "), 1) << output_;
  const auto received = api_->Received();
  ExpectClaimAllAnswered(std::vector<Code>(received.begin() + static_cast<std::ptrdiff_t>(firstRun), received.end()));
}

// A new player one star short of area 2: the next catch announces the area,
// the selector moves there, and the second location scene of the session
// plays the next round.
TEST_F(ResultScreensEndToEnd, TheCatchThatReachesAnAreasStarsAnnouncesItOnceAndTheSelectorMovesThere) {
  const std::string url = StartTestServer({"--resources", StoreWithStartingStars(29).string(), "--seed", "7"});
  ASSERT_EQ(Play("--server " + url + " --rounds 2 --seed 7", Data()), 0) << output_;
  const auto announced = Lines("  area 2 ");
  ASSERT_EQ(announced.size(), 1u) << output_;
  EXPECT_THAT(announced.front(), ::testing::MatchesRegex("  area 2 \".+\" announced, reported")) << output_;
  EXPECT_EQ(Count("  area selector: switched to area 2"), 1) << output_;
  EXPECT_EQ(api_->ReceivedCount(Code::LocationChange), 1) << output_;
  // Announced after the first catch's result, and the second round played in the new area.
  const auto rounds = RoundLines();
  ASSERT_GE(rounds.size(), 2u) << output_;
  EXPECT_LT(output_.find("  result: "), output_.find(announced.front())) << output_;
  EXPECT_LT(output_.find("  area selector: switched to area 2"), output_.find(rounds[1])) << output_;
  EXPECT_EQ(CurrentArea(), 2) << output_;

  ASSERT_EQ(Play("--server " + url + " --rounds 1 --seed 7", Data()), 0) << output_;
  EXPECT_FALSE(Printed(" announced, reported")) << output_;
  EXPECT_EQ(api_->ReceivedCount(Code::LocationChange), 1) << output_;
}

// The prompts a run meets once in its folder's life: the recording consent
// after Play and the rate-us prompt after the fourth round, each answered by
// the headless player and not asked again on the next run.
class ClientOnceOnlyPrompts : public ClientRounds {
 protected:
  // The shipped balance, one version on, whose new players start past the
  // tutorial, so no lesson holds the hub, with `config` over the global
  // configuration's row.
  fs::path StorePastTheTutorial(const nlohmann::json& config = nlohmann::json::object()) const {
    auto description = StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description;
    description["version"] = description["version"].get<int32_t>() + 1;
    description["tables"]["DefaultResourcesItemDGSI"]["rows"].push_back(
        {{"key", "Personal,22"}, {"values", {{"DefaultValue", 1}}}});
    for (const auto& [key, value] : config.items()) description["tables"]["GlobalConfigGSI"]["rows"][0]["values"][key] = value;
    const fs::path resources = root_ / "server-resources";
    LocalServerTesting::WriteStore(resources, description);
    return resources;
  }
  // The folder's stored preferences.
  nlohmann::json Preferences() const {
    std::ifstream file(Data() / "preferences.json");
    return file ? nlohmann::json::parse(file, nullptr, false) : nlohmann::json();
  }
  // Where `line` starts a line of the output; npos when it does not.
  size_t LineAt(const std::string& line) const {
    if (output_.starts_with(line + "\n")) return 0;
    const size_t at = output_.find("\n" + line + "\n");
    return at == std::string::npos ? at : at + 1;
  }
};

// With the server's recording switch on, the consent is asked once the game
// is entered, with its texts as written, and its first button stores the
// answer; the next run asks nothing.
TEST_F(ClientOnceOnlyPrompts, WithRecordingSwitchedOnTheConsentIsAskedOnceAfterPlayAndItsAnswerKept) {
  const std::string url =
      StartTestServer({"--resources", StorePastTheTutorial({{"ScreenRecording", true}}).string(), "--seed", "7"});
  // A round, so that the run goes on past the frame the game is entered in.
  ASSERT_EQ(Play("--server " + url + " --rounds 1 --seed 7", Data()), 0) << output_;
  std::string text = game::features::system_popups::ScreenRecordingService::PermissionTextKey;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.replace(at, 1, "\\n");
  const std::string consent = "popup Generic: Permission | " + text;
  EXPECT_EQ(Lines("popup Generic: Permission |"), std::vector<std::string>{consent}) << output_;
  const size_t asked = LineAt(consent);
  ASSERT_NE(asked, std::string::npos) << output_;
  EXPECT_LT(LineAt("Play"), asked) << output_;
  EXPECT_LT(asked, LineAt(Lines("round ").at(0))) << output_;
  EXPECT_EQ(output_.find("\n", asked) + 1, LineAt("  pressed Confirm")) << "the player confirms at once\n" << output_;
  EXPECT_EQ(Preferences().value("recordingPermission", -1), 1) << output_;

  ASSERT_EQ(Play("--server " + url + " --rounds 1 --seed 7", Data()), 0) << output_;
  EXPECT_EQ(Count("popup Generic: Permission"), 0) << output_;
  EXPECT_EQ(Preferences().value("recordingPermission", -1), 1) << output_;
}

// A new player's fourth round brings the rate-us prompt after its result,
// through the ceremonies that end it; the player rates, the review
// completes, the prompt is stored as done and the hub comes back, which ends
// a four-round run. The next run's first round is the one that would bring
// the prompt again (a player with four rounds is due after the next one):
// it shows none.
TEST_F(ClientOnceOnlyPrompts, TheFourthRoundBringsTheRateUsPromptOnceAndARatedPromptNeverReturns) {
  const std::string url = StartTestServer({"--resources", StorePastTheTutorial().string(), "--seed", "7"});
  ASSERT_EQ(Play("--server " + url + " --rounds 4 --seed 7", Data()), 0) << output_;
  const auto rounds = Lines("round ");
  ASSERT_EQ(rounds.size(), 4u) << output_;
  EXPECT_EQ(Count("popup RateUs shown"), 1) << output_;
  const size_t shown = LineAt("popup RateUs shown");
  ASSERT_NE(shown, std::string::npos) << output_;
  EXPECT_LT(LineAt(rounds[2]), shown) << output_;
  // After the fourth round's result.
  std::vector<size_t> results;
  for (size_t at = output_.find("\n  result: "); at != std::string::npos; at = output_.find("\n  result: ", at + 1))
    results.push_back(at + 1);
  ASSERT_EQ(results.size(), 4u) << output_;
  EXPECT_LT(results[3], shown) << output_;
  EXPECT_EQ(output_.find("\n", shown) + 1, LineAt("  pressed Rate (5 stars)")) << output_;
  EXPECT_LT(shown, LineAt("popup RateUs closed")) << output_;
  EXPECT_LT(LineAt("popup RateUs closed"), LineAt(Lines("rounds: ").at(0))) << output_;
  EXPECT_EQ(Preferences().value("RateUsShown", 0), 1) << output_;

  ASSERT_EQ(Play("--server " + url + " --rounds 1 --seed 7", Data()), 0) << output_;
  EXPECT_EQ(Lines("round ").size(), 1u) << output_;
  EXPECT_EQ(Count("popup RateUs"), 0) << output_;
}

}  // namespace
