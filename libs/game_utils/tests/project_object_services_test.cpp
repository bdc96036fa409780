// The routine host and the frame-update hub live as components on the
// project container's object, bound under their own types and interfaces.
#include <gtest/gtest.h>

#include <thread>

#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/frame_updates_manager.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

namespace {

using platform::engine::GameObject;
using platform::engine::NewComponentOn;
using platform::engine::ProjectContextComponent;
using Quellbay::Utils::CoroutineManager;
using Quellbay::Utils::FrameUpdatesManager;
using Quellbay::Utils::ICoroutineManager;
using Quellbay::Utils::IMainThreadRunner;

TEST(ProjectObjectServices, HostAndHubAreComponentsOfTheProjectObjectAndDieWithIt) {
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  auto project = GameObject::Create("project");
  auto context = project->AddComponent<ProjectContextComponent>();
  auto& container = *context->Container();
  container.Bind<CoroutineManager, IMainThreadRunner, ICoroutineManager>()
      .FromMethod(NewComponentOn<CoroutineManager>(project))
      .AsSingle();
  container.Bind<FrameUpdatesManager>().FromMethod(NewComponentOn<FrameUpdatesManager>(project)).AsSingle();

  auto host = container.Resolve<CoroutineManager>();
  EXPECT_EQ(container.Resolve<IMainThreadRunner>().get(), static_cast<IMainThreadRunner*>(host.get()));
  EXPECT_EQ(&host->gameObject(), project.get());
  auto hub = container.Resolve<FrameUpdatesManager>();
  EXPECT_EQ(project->GetComponent<FrameUpdatesManager>(), hub);

  int updates = 0;
  auto subscription = hub->OnUpdate.Add([&updates] { ++updates; });
  int delayed = 0;
  host->DelayedCall(0, [&delayed] { ++delayed; });
  engine.Step(2);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(delayed, 1);

  // On an object the host still drains once per frame: an action posted
  // during the drain waits for the next frame.
  std::vector<std::string> order;
  std::thread([&] {
    host->RunInMainThread([&] {
      order.push_back("first");
      std::thread([&] { host->RunInMainThread([&] { order.push_back("posted during the drain"); }); }).join();
    });
  }).join();
  engine.Step(1);
  EXPECT_EQ(order, std::vector<std::string>{"first"});
  engine.Step(1);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "posted during the drain"}));

  // The hard reload destroys the project object: its routines end with it.
  int ended = 0;
  host->DelayedCall(10, [&ended] { ++ended; });
  platform::engine::Object::Destroy(project.get());
  engine.Step(1);
  EXPECT_TRUE(host->IsDestroyed());
  engine.Step(20);
  EXPECT_EQ(ended, 0);
}

}  // namespace
