/*
 * Checks how a version string and an operating system become the server's version, and when a
 * build counts as new. Start sets the application's global values and constructs a service, whose
 * constructor does all the work. Within one test the stored preferences carry over from start to
 * start while the log is cleared, so a service sees its predecessor's version but the assertions
 * see just its own lines.
 */
#include "game/services/app_services/versioning_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::services::app_services {
namespace {

using platform::engine::Application;
using platform::engine::LogType;
using platform::engine::OperatingSystemKind;
using Strings = std::vector<std::string>;

class Versioning : public ::testing::Test {
 protected:
  // The version and the system kind are global to the application, not members, so they are put
  // back by hand or they would leak into the next test.
  ~Versioning() override {
    Application::SetVersion("");
    Application::SetOperatingSystemKind(OperatingSystemKind::Other);
  }
  VersioningService Start(const std::string& version, OperatingSystemKind kind = OperatingSystemKind::Other) {
    // Has to happen before the constructor runs, because that is where the lines under test are
    // logged.
    console->Clear();
    Application::SetVersion(version);
    Application::SetOperatingSystemKind(kind);
    return VersioningService();
  }

  std::shared_ptr<platform::storage::MemoryPreferences> preferences =
      std::make_shared<platform::storage::MemoryPreferences>();
  // Declared after `preferences`, since members are initialised in order and this one takes that
  // pointer.
  platform::storage::ScopedPreferences installed{preferences};
  platform::engine::ScopedLogCapture console;
};

TEST_F(Versioning, ServerVersionIsTheMainVersionAndThePlatformNumber) {
  struct Case {
    std::string version;
    OperatingSystemKind kind;
    std::string serverVersion;
    bool unparsable;
  };
  const std::vector<Case> cases = {
      {"1.4.2", OperatingSystemKind::Other, "1.4.2.0", false},
      {"1.4.2.17", OperatingSystemKind::Other, "1.4.2.0", false},
      {"1.4.2", OperatingSystemKind::Ios, "1.4.2.1", false},
      {"1.4.2", OperatingSystemKind::Android, "1.4.2.2", false},
      {"1.4.2.17", OperatingSystemKind::Android, "1.4.2.2", false},
      {"1.4", OperatingSystemKind::Other, "1.4.0", true},
      {"1.4.2.17.3", OperatingSystemKind::Other, "1.4.2.17.3.0", true},
      {"", OperatingSystemKind::Android, ".2", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const auto service = Start(c.version, c.kind);
    EXPECT_EQ(service.ServerOrientedVersion(), c.serverVersion);
    EXPECT_EQ(service.VisibleVersion(), c.version);
    const Strings errors =
        c.unparsable ? Strings{"[VersioningService] Can't parse current version:" + c.version} : Strings{};
    EXPECT_EQ(console->Texts(LogType::Error), errors);
    // Only the last line is compared because the cases share preferences: a "New version detected"
    // line comes first when the version differs from the previous case's, and is absent when it
    // repeats, as in the third and fourth cases.
    EXPECT_EQ(console->Texts(LogType::Log).back(),
              "[VersioningService] VisibleVersion:" + c.version + " ServerOrientedVersion:" + c.serverVersion);
  }
}

TEST_F(Versioning, SignInReadsTheServerVersionThroughItsInterface) {
  Application::SetVersion("2.5.1.9");
  Application::SetOperatingSystemKind(OperatingSystemKind::Android);
  const std::shared_ptr<networking::IVersioningService> service = std::make_shared<VersioningService>();
  EXPECT_EQ(service->ServerOrientedVersion(), "2.5.1.2");
}

TEST_F(Versioning, AFirstStartAndANewBuildAreDetectedAndTheSameBuildAgainIsNot) {
  const auto first = Start("1.4.2");
  EXPECT_TRUE(first.BuildVersionChangeDetected());
  // Nothing is stored before the first start, so the old version left of the arrow is empty.
  EXPECT_EQ(console->Texts(LogType::Log),
            (Strings{"[VersioningService] New version detected: ->1.4.2",
                     "[VersioningService] VisibleVersion:1.4.2 ServerOrientedVersion:1.4.2.0"}));
  EXPECT_EQ(preferences->GetString("PrevVersion"), "1.4.2");
  EXPECT_EQ(preferences->SaveCount(), 1);

  const auto again = Start("1.4.2");
  EXPECT_FALSE(again.BuildVersionChangeDetected());
  EXPECT_EQ(console->Texts(LogType::Log),
            (Strings{"[VersioningService] VisibleVersion:1.4.2 ServerOrientedVersion:1.4.2.0"}));

  // The build's full version is what is compared and stored, not the part the server reads.
  const auto update = Start("1.4.2.18", OperatingSystemKind::Android);
  EXPECT_TRUE(update.BuildVersionChangeDetected());
  EXPECT_EQ(console->Texts(LogType::Log).front(), "[VersioningService] New version detected: 1.4.2->1.4.2.18");
  EXPECT_EQ(preferences->GetString("PrevVersion"), "1.4.2.18");
  // Three starts give three saves: the constructor saves even when the version has not changed.
  EXPECT_EQ(preferences->SaveCount(), 3);
}

}  // namespace
}  // namespace game::services::app_services
