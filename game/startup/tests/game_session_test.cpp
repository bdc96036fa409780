/*
 * Drives a game session into failure and checks the hard reload that follows. Invalidating the
 * session changes the shared session data; the reloading system reacts by disposing the project
 * context, destroying detached objects, clearing static systems and loading the start-up scene.
 * The first test replaces the outside steps with a recording port whose scene loads finish when
 * the test says so, which lets it examine overlapping failures, cancellation and errors. The last
 * test runs the real port against a small catalogue and counts the project contexts left alive.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "libs/game_utils/app_events_data.h"
#include "game/startup/cancellation_service.h"
#include "game/startup/hard_reloading_system.h"
#include "game/startup/tests/startup_test_support.h"
#include "game/startup/time_limited_game_session_system.h"
#include "game/networking/testing/fake_global_config.h"
#include "libs/game_utils/detached_objects.h"
#include "platform/assets/addressables.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/testing/temp_folder.h"

namespace game::startup::testing {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::async::CancellationTokenSource;
using platform::async::Task;
using platform::async::TaskCompletionSource;

// The clock stands still at 10:00 UTC unless a test moves it, which makes the session times in the
// expected texts exact. It is declared before the scoped installation that takes it.
class HardReload : public StartupTest {
 protected:
  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(DateTime(2024, 5, 1, 10, 0, 0, 0, DateTimeKind::Utc));
  platform::ScopedDeviceClock installedClock{clock};
};

// Records what the reload does; each scene load waits for the test.
class RecordingPort final : public IHardReloadPort {
 public:
  void DisposeProjectContext() override { calls.push_back("DisposeProjectContext"); }
  // The call is recorded before the throw, so a failing step still appears in the list.
  void DestroyDetachedObjects() override {
    calls.push_back("DestroyDetachedObjects");
    if (failDetached) throw platform::InvalidOperationException("detached objects");
  }
  // Every load gets its own completion source, and its task stays pending until the test completes
  // the entry in loads. A test can therefore hold a reload open and look at the state in between.
  Task<> LoadSceneSingle(const std::string& address, int priority) override {
    calls.push_back("Load " + address + " " + std::to_string(priority));
    loads.emplace_back();
    return loads.back().Task();
  }

  std::vector<std::string> calls;
  std::vector<TaskCompletionSource<>> loads;
  bool failDetached = false;
};

// What the application-lifetime container holds of the session.
struct SessionContainer {
  explicit SessionContainer(std::shared_ptr<CancellationTokenSource> lifetime,
                            std::shared_ptr<RecordingPort> recording = std::make_shared<RecordingPort>())
      : port(std::move(recording)), source(std::move(lifetime)) {
    // Built in the body, after the members it is given. Being declared last, it is also released
    // first when the container goes away.
    reloading = std::make_shared<HardReloadingSystem>(provider, source, data, port);
  }

  std::shared_ptr<GameSessionData> data = std::make_shared<GameSessionData>();
  std::shared_ptr<GameSessionSystem> system = std::make_shared<GameSessionSystem>(data);
  std::shared_ptr<CountingRequestHandlerProvider> provider = std::make_shared<CountingRequestHandlerProvider>();
  std::shared_ptr<RecordingPort> port;
  std::shared_ptr<CancellationTokenSource> source;
  std::shared_ptr<HardReloadingSystem> reloading;
};

// Each call makes a new exception object, and exception pointers compare by object rather than by
// message. A test that needs the same error twice must keep one result.
std::exception_ptr Error(const std::string& message) {
  return std::make_exception_ptr(platform::InvalidOperationException(message));
}

const std::vector<std::string> kOneReload = {"DisposeProjectContext", "DestroyDetachedObjects", "Load Startup.scene 100"};

TEST_F(HardReload, SessionAndReload) {
  auto lifetime = std::make_shared<CancellationTokenSource>();
  {
    SCOPED_TRACE("one invalidation, one reload with its steps in order");
    SessionContainer app(lifetime);
    logWriter->Clear();
    // No frame is stepped before the checks below, so the reload is expected to run within this
    // call up to its pending scene load.
    app.system->InvalidateSession(Error("boom"));
    // Four steps are logged but the port sees three calls: clearing the static systems does not go
    // through it.
    EXPECT_EQ(Lines(CapturingLogWriter::Op::Debug),
              (std::vector<std::string>{"HardReloadingSystem DisposeProjectContext",
                                        "HardReloadingSystem DisposeDetachedObjects",
                                        "HardReloadingSystem ClearStaticSystems",
                                        "HardReloadingSystem ReloadStartupSceneAsync"}));
    const std::string session =
        "State: Failed, StartTime: 2024-05-01T10:00:00.0000000+00:00, LastSuspendTime: , LastResumeTime: , "
        "LastFatalException: :(InvalidOperationException) boom";
    EXPECT_EQ(Lines(CapturingLogWriter::Op::Warning),
              (std::vector<std::string>{"[GameSessionSystem] Session Failed\r\n\t" + session,
                                        "Reloading project because session is failed due to the fatal exception:\r\n"
                                        "InvalidOperationException: boom"}));
    EXPECT_EQ(app.port->calls, kOneReload);
    EXPECT_EQ(app.provider->resets, 1);
    EXPECT_TRUE(app.reloading->IsReloading());
    app.port->loads.at(0).SetResult();
    EXPECT_FALSE(app.reloading->IsReloading());
    // Extra frames give a wrongly queued second reload the chance to show itself.
    engine.Step(3);
    EXPECT_EQ(app.port->calls.size(), 3u);
  }
  {
    SCOPED_TRACE("the same error object twice makes one value");
    SessionContainer app(lifetime);
    int failed = 0;
    auto subscription = GameSessionDataExtensions::SubscribeFailedSession(*app.data, [&failed](const GameSession&) { ++failed; });
    const auto error = Error("once");
    app.system->InvalidateSession(error);
    // The first reload is completed before the error is repeated, so a pending reload cannot be
    // what holds back a second one. The session value is simply unchanged, and subscribers are not
    // told again.
    app.port->loads.at(0).SetResult();
    app.system->InvalidateSession(error);
    engine.Step(3);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(app.port->calls, kOneReload);
    subscription->Dispose();
  }
  {
    SCOPED_TRACE("a second error reloads after the first reload, also once the first container is gone");
    // Held by pointer so the container can be destroyed midway. The port and provider are copied
    // out first because the checks go on using them afterwards.
    auto app = std::make_unique<SessionContainer>(lifetime);
    auto port = app->port;
    auto provider = app->provider;
    app->system->InvalidateSession(Error("first"));
    app->system->InvalidateSession(Error("second"));
    EXPECT_EQ(port->calls, kOneReload);
    app.reset();
    engine.Step(3);
    EXPECT_EQ(port->calls, kOneReload);
    // Completing the first load does not start the waiting reload at once: the call count stays at
    // 3 until the next frame, then reaches 6.
    port->loads.at(0).SetResult();
    EXPECT_EQ(port->calls.size(), 3u);
    engine.Step();
    ASSERT_EQ(port->calls.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(port->calls.begin() + 3, port->calls.end()), kOneReload);
    EXPECT_EQ(provider->resets, 2);
    EXPECT_EQ(Lines(CapturingLogWriter::Op::Warning).back(),
              "Reloading project because session is failed due to the fatal exception:\r\nInvalidOperationException: second");
    port->loads.at(1).SetResult();
    EXPECT_TRUE(unhandled.empty());
  }
  {
    SCOPED_TRACE("cancelling the lifetime token ends a waiting handler without a reload");
    // This block cancels its source, so it takes one of its own and leaves the shared lifetime
    // usable for the blocks that follow.
    auto ending = std::make_shared<CancellationTokenSource>();
    SessionContainer app(ending);
    app.system->InvalidateSession(Error("first"));
    app.system->InvalidateSession(Error("second"));
    ending->Cancel();
    // The first reload may still finish after the cancellation and clears its mark. The second
    // error's handler, which was waiting for that, must add no calls.
    app.port->loads.at(0).SetResult();
    engine.Step(3);
    EXPECT_EQ(app.port->calls, kOneReload);
    EXPECT_FALSE(app.reloading->IsReloading());
    EXPECT_TRUE(unhandled.empty());
  }
  {
    SCOPED_TRACE("a failing step clears the mark and reaches the unhandled-error sink");
    auto port = std::make_shared<RecordingPort>();
    port->failDetached = true;
    SessionContainer app(lifetime, port);
    // Destroying the detached objects throws, so the reload ends before the request handlers are
    // reset and the reset count stays 0. The mark has to be cleared even so, or the second error
    // below could not start its reload.
    app.system->InvalidateSession(Error("first"));
    EXPECT_FALSE(app.reloading->IsReloading());
    ASSERT_EQ(unhandled.size(), 1u);
    EXPECT_EQ(MessageOf(unhandled[0]), "detached objects");
    EXPECT_EQ(app.provider->resets, 0);
    port->failDetached = false;
    app.system->InvalidateSession(Error("second"));
    EXPECT_EQ(app.provider->resets, 1);
    EXPECT_TRUE(app.reloading->IsReloading());
    port->loads.at(0).SetResult();
    unhandled.clear();
  }
  {
    SCOPED_TRACE("a failure without an error");
    SessionContainer app(lifetime);
    // A null error is accepted: the session still fails and reloads, with a different warning and
    // nothing after LastFatalException.
    app.system->InvalidateSession(nullptr);
    EXPECT_EQ(Lines(CapturingLogWriter::Op::Warning).back(),
              "Reloading project because session is failed without fatal exception");
    EXPECT_EQ(app.data->CurrentSession().Value().ToString(),
              "State: Failed, StartTime: 2024-05-01T10:00:00.0000000+00:00, LastSuspendTime: , LastResumeTime: , "
              "LastFatalException: ");
    app.port->loads.at(0).SetResult();
    // A failed session cannot be suspended or resumed; its error is thrown again when it has one.
    logWriter->Clear();
    // With no stored error, suspending a failed session only logs. Invalidating again with a real
    // error changes the session, which starts a second reload and gives resuming something to
    // throw.
    EXPECT_NO_THROW(app.system->SuspendSession());
    app.system->InvalidateSession(Error("fatal"));
    app.port->loads.at(1).SetResult();
    EXPECT_THROW(app.system->ResumeSession(), platform::InvalidOperationException);
    EXPECT_EQ(Lines(CapturingLogWriter::Op::Error),
              (std::vector<std::string>{
                  "[GameSessionSystem]  Can not suspend a session; Session is already Failed, Last Fatal Exception: ",
                  "[GameSessionSystem]  Can not resume a session; Session is already Failed, Last Fatal Exception: "
                  "InvalidOperationException: fatal"}));
  }
  {
    SCOPED_TRACE("a pause longer than the session duration expires the session");
    struct Row {
      int32_t duration;
      int resumeSeconds;
      bool expires;
    };
    // The limit itself is still allowed: 120 seconds pass and 121 expire. A duration of 0 turns
    // the limit off, so even an hour's pause keeps the session active.
    for (const Row row : {Row{120, 120, false}, Row{120, 121, true}, Row{0, 3600, false}}) {
      SCOPED_TRACE(std::to_string(row.duration) + " / " + std::to_string(row.resumeSeconds));
      // The previous row moved the clock forward, so it is set back before the new session data is
      // made.
      clock->Set(DateTime(2024, 5, 1, 10, 0, 0, 0, DateTimeKind::Utc));
      auto data = std::make_shared<GameSessionData>();
      auto system = std::make_shared<GameSessionSystem>(data);
      // Nothing calls this object directly. It acts while the session is resumed, so it has to
      // stay alive until then.
      TimeLimitedGameSessionSystem limit(std::make_shared<networking::testing::FakeGlobalConfig>(networking::testing::GlobalConfigValues{.SessionDuration = row.duration}), system, data);
      logWriter->Clear();
      system->SuspendSession();
      clock->Set(DateTime(2024, 5, 1, 10, 0, 0, 0, DateTimeKind::Utc).AddSeconds(row.resumeSeconds));
      system->ResumeSession();
      const GameSession session = data->CurrentSession().Value();
      EXPECT_EQ(session.State, row.expires ? GameSessionState::Failed : GameSessionState::Active);
      EXPECT_EQ(session.LastSuspendTime->Hour(), 10);
      if (!row.expires) continue;
      EXPECT_EQ(MessageOf(session.LastFatalException), "Session expired due to time limit");
      const auto warnings = Lines(CapturingLogWriter::Op::Warning);
      ASSERT_EQ(warnings.size(), 4u);
      // The resume is recorded before the limit is applied: the session is still Active here, with
      // a resume time of 10:02:01, which is 10:00:00 plus 121 seconds. The failure follows as the
      // next warning.
      EXPECT_EQ(warnings[2],
                "[TimeLimitedGameSessionSystem] Session Expired due to time limit\r\n\tState: Active, StartTime: "
                "2024-05-01T10:00:00.0000000+00:00, LastSuspendTime: 2024-05-01T10:00:00.0000000+00:00, "
                "LastResumeTime: 2024-05-01T10:02:01.0000000+00:00, LastFatalException: ");
      // Searching backwards from position 0 can match only at the start, so this is a prefix check
      // that leaves the rest of the text open.
      EXPECT_EQ(warnings[3].rfind("[GameSessionSystem] Session Failed\r\n\tState: Failed", 0), 0u);
    }
  }
}

// The session classes of the application-lifetime container, as the
// composition root will bind them.
class TestProjectInstaller final : public platform::engine::MonoInstaller {
 public:
  // Must be set before the bindings are installed, because its value at that moment is what the
  // container receives.
  std::shared_ptr<CountingRequestHandlerProvider> provider;

  void InstallBindings() override {
    auto& container = Container();
    container.Bind<AppEventsData>().AsSingle().NonLazy();
    container.Bind<GameSessionData>().AsSingle();
    container.BindInterfacesAndSelfTo<GameSessionSystem>().AsSingle();
    container.Bind<CancellationTokenSource>().FromInstance(CancellationService().AppLifetimeToken());
    container.Bind<networking::ICustomRequestHandlerProvider>().FromInstance(provider);
    container.Bind<IHardReloadPort>().To<SceneLayerHardReloadPort>().AsSingle();
    // Nothing in the test resolves the reloading system, so it must be made with the container to
    // notice a failed session. The IDisposable binding shares the same single instance.
    container.Bind<HardReloadingSystem, platform::IDisposable>().To<HardReloadingSystem>().AsSingle().NonLazy();
  }
};

// A catalogue whose start-up scene builds a project context of the test installers.
class TestStartupScene {
 public:
  explicit TestStartupScene(std::shared_ptr<CountingRequestHandlerProvider> provider) {
    // The stream is a temporary that closes at the end of this statement, so the catalogue is
    // fully written before the folder is handed over.
    std::ofstream(folder_ / "catalog.json")
        << R"({"entries": [{"address": "Startup.scene", "type": "scene", "scene": "TestStartup"}]})";
    platform::assets::Addressables::Initialize(folder_);
    // The callback keeps a pointer to this object, which must outlive every load of the scene.
    // Each load adds one entry to contexts, so their number also counts the loads.
    platform::engine::SceneManager::RegisterScene("TestStartup", [this, provider](platform::engine::Scene) {
      auto object = platform::engine::GameObject::Create("ProjectContext");
      object->AddComponent<TestProjectInstaller>()->provider = provider;
      contexts.push_back(object->AddComponent<platform::engine::ProjectContextComponent>());
    });
  }

  // Weak, so that keeping the history does not keep a context alive and expiry proves that it was
  // released.
  std::vector<std::weak_ptr<platform::engine::ProjectContextComponent>> contexts;

  // A destroyed component may still be held by someone, so both ownership and the destroyed flag
  // are checked.
  size_t Live() const {
    size_t live = 0;
    for (const auto& weak : contexts)
      if (auto context = weak.lock(); context && !context->IsDestroyed()) ++live;
    return live;
  }

 private:
  // Declared before the path, which is initialised from it.
  const platform::test_data::TempFolder temp_{"hard_reload_test"};
  const std::filesystem::path folder_ = temp_.Path();
};

TEST_F(HardReload, RealPortTwoFailuresInOneRunLeaveOneProjectContextAndNoDetachedObject) {
  using platform::engine::ProjectContextComponent;
  using Quellbay::Utils::DetachedObjects;
  // Done before the scene loads, because the installer binds the service's lifetime source when it
  // runs.
  CancellationService::RenewForTests();
  auto provider = std::make_shared<CountingRequestHandlerProvider>();
  TestStartupScene startup(provider);
  auto boot = platform::assets::Addressables::LoadSceneAsync("Startup.scene");
  ASSERT_TRUE(engine.StepUntil([&] { return boot->isDone(); }, 10));
  ASSERT_EQ(startup.Live(), 1u);
  auto first = ProjectContextComponent::Instance()->Container();
  // Marks the first container's events, so the untriggered event at the end shows that the last
  // container has its own.
  first->Resolve<AppEventsData>()->OnGameEntered.Trigger();
  // Set to survive scene loads, so its destruction has to come from the reload's step for
  // registered objects.
  auto detached = platform::engine::GameObject::Create("Detached");
  platform::engine::SceneManager::DontDestroyOnLoad(*detached);
  DetachedObjects::Register(detached);

  // Two failures at once: the second reload runs after the first, from a
  // handler whose container is gone by then, and destroys the new context.
  auto sessions = first->Resolve<IGameSessionSystem>();
  sessions->InvalidateSession(Error("first"));
  sessions->InvalidateSession(Error("second"));
  // The test lets go of its own references, which would otherwise keep parts of the first
  // container alive through the reloads.
  sessions.reset();
  first.reset();
  // The boot makes the first context and each of the two reloads one more, hence three contexts
  // and two resets. The further frames would reveal an unwanted third reload.
  ASSERT_TRUE(engine.StepUntil([&] { return startup.contexts.size() == 3 && provider->resets == 2; }, 30));
  engine.Step(5);

  EXPECT_EQ(startup.Live(), 1u);
  EXPECT_TRUE(startup.contexts[0].expired());
  EXPECT_TRUE(startup.contexts[1].expired());
  EXPECT_EQ(ProjectContextComponent::Instance(), startup.contexts[2].lock().get());
  EXPECT_EQ(DetachedObjects::Count(), 0u);
  EXPECT_TRUE(detached->IsDestroyed());
  EXPECT_EQ(provider->resets, 2);
  EXPECT_FALSE(CancellationService().AppLifetimeToken()->IsCancellationRequested());
  auto current = ProjectContextComponent::Instance()->Container();
  EXPECT_EQ(current->Resolve<GameSessionData>()->CurrentSession().Value().State, GameSessionState::Starting);
  EXPECT_FALSE(current->Resolve<AppEventsData>()->OnGameEntered.Triggered());
  // Two reloads with four logged steps each.
  EXPECT_EQ(Lines(CapturingLogWriter::Op::Debug).size(), 8u);
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::startup::testing
