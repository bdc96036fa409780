#include "platform/engine/container_contexts.h"

#include <gtest/gtest.h>

#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace platform::engine {
namespace {

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() = 0;
};
struct Greeter : IGreeter, di::ITickable, IDisposable {
  using Dependencies = di::Deps<>;
  int ticks = 0;
  bool disposed = false;
  std::string Greet() override { return "hi"; }
  void Tick() override { ++ticks; }
  void Dispose() override { disposed = true; }
};

class GreeterInstaller : public MonoInstaller {
 public:
  void InstallBindings() override { Container().Bind<IGreeter, di::ITickable, IDisposable>().To<Greeter>().AsSingle(); }
};

class Badge : public Component {
 public:
  std::shared_ptr<IGreeter> greeter;
  int level = 0;
  bool awakeSawGreeter = false;
  void Construct(std::shared_ptr<IGreeter> g, int l) {
    greeter = std::move(g);
    level = l;
  }
  void Inject(di::DiContainer& container, di::detail::Arguments& arguments) override {
    InjectMethod(*this, &Badge::Construct, container, arguments);
  }

 protected:
  void Awake() override { awakeSawGreeter = greeter != nullptr; }
};

TEST(ContainerContexts, ASceneContextRunsItsInstallersTicksAndDisposesWithItsObject) {
  FrameDriver engine;
  ScopedLogCapture log;
  auto project = GameObject::Create("project");
  auto projectContext = project->AddComponent<ProjectContextComponent>();
  ASSERT_TRUE(projectContext->HasRun());
  EXPECT_EQ(projectContext->Container()->Name(), "project");

  SceneManager::RegisterScene("Game", [](Scene) {
    auto root = GameObject::Create("context");
    root->AddComponent<GreeterInstaller>();
    root->AddComponent<SceneContextComponent>()->contextName = "Game scene";
  });
  const Scene scene = SceneManager::LoadScene("Game", LoadSceneMode::Additive);
  auto* context = SceneContextComponent::Find(scene);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->Container()->Name(), "Game scene");
  EXPECT_EQ(context->Container()->Parent(), projectContext->Container().get());
  auto greeter = std::dynamic_pointer_cast<Greeter>(context->Container()->Resolve<IGreeter>());
  engine.Step(3);
  EXPECT_EQ(greeter->ticks, 3);

  auto prefab = GameObject::CreateTemplate("badge");
  GameObject::Create("inner", &prefab->transform())->AddComponent<Badge>();
  auto badge = InstantiatePrefabForComponent<Badge>(*context->Container(), *prefab, nullptr, 7);
  EXPECT_EQ(badge->level, 7);
  EXPECT_TRUE(badge->awakeSawGreeter);
  EXPECT_EQ(badge->greeter->Greet(), "hi");
  EXPECT_THROW(InstantiatePrefabForComponent<ProjectContextComponent>(*context->Container(), *prefab, nullptr),
               di::AssertException);

  SceneManager::UnloadSceneAsync(scene);
  engine.Step();
  EXPECT_TRUE(greeter->disposed);
  EXPECT_EQ(SceneContextComponent::Find(scene), nullptr);
}

}  // namespace
}  // namespace platform::engine
