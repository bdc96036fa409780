/*
 * Builds the dot pool, its wrapper and the dot service in a sub-container and exposes only the
 * service interface to the outer one. Resolving the service pulls in the wrapper, whose factory
 * gives the pool its parent, so that parent is set before the service can take a dot. A default
 * dot template can also be assembled in code.
 */
#include "game/ui/red_dots/red_dot_service_installer.h"

#include "game/ui/red_dots/red_dot_controller.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace di = platform::di;
namespace engine = platform::engine;

void RedDotServiceInstaller::InstallBindings() {
  auto& container = Container();
  auto sub = container.CreateSubContainer();
  // Copied into locals so the factories below, which run later, hold their own values and need
  // nothing from the installer.
  auto prototype = _redDotPrototype;
  auto parent = _transform;
  // The pool starts with three dots; a fourth one out at the same time adds a single instance.
  sub->BindMemoryPool<RedDotControllerPool>()
      .WithInitialSize(3)
      .ExpandByOneAtATime()
      .FromMethod([prototype, parent](di::DiContainer& c) {
        auto dot = engine::InstantiatePrefabForComponent<RedDotController>(c, *prototype, parent.get());
        return dot;
      });
  sub->Bind<IRedDotControllerPoolDecorator>()
      .FromMethod([parent](di::InjectContext& context) {
        auto pool = context.Container->Resolve<RedDotControllerPool>();
        pool->SetParent(parent.get());
        return std::make_shared<IRedDotControllerPoolDecorator>(std::move(pool));
      })
      .AsSingle();
  sub->Bind<RedDotService, IRedDotService>()
      .FromMethod([](di::InjectContext& context) {
        // Not bound in this method, so it has to be reachable through the sub-container from
        // elsewhere.
        auto appEvents = context.Container->Resolve<startup::AppEventsData>();
        return std::make_shared<RedDotService>(context.Container->Resolve<IRedDotControllerPoolDecorator>(),
                                               appEvents->OnLocationSceneUnloadingStart);
      })
      .AsSingle();
  auto exposed = container.Bind<IRedDotService>();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(exposed, std::move(sub));
}

std::shared_ptr<engine::GameObject> RedDotServiceInstaller::CreateDefaultPrototype() {
  auto root = engine::GameObject::CreateTemplate("RedDot");
  root->AddComponent<engine::RectTransform>();
  auto dot = root->AddComponent<RedDotController>();
  dot->_canvasGroup = root->AddComponent<platform::ui::CanvasGroup>();
  dot->_regularDot = engine::GameObject::Create("RegularDot", &root->transform());
  dot->_regularDot->AddComponent<engine::RectTransform>();
  dot->_largeDot = engine::GameObject::Create("LargeDot", &root->transform());
  dot->_largeDot->AddComponent<engine::RectTransform>();
  // The number sits on the large dot's object, so it shows only while that object is active.
  dot->_amount = dot->_largeDot->AddComponent<platform::ui::Text>();
  return root;
}

}  // namespace game::ui
