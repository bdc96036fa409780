#include "game/fishing/hud/view_injection.h"

namespace game::fishing {

namespace {
struct ComponentsInjection {};
}  // namespace

void InjectComponentsOnResolve(platform::di::DiContainer& container, const std::string& id,
                               std::vector<std::shared_ptr<platform::engine::Component>> components) {
  container.Bind<ComponentsInjection>()
      .WithId(id)
      .FromMethod([components = std::move(components)](platform::di::InjectContext& context) {
        platform::di::detail::Arguments none;
        for (const auto& component : components)
          if (component) component->Inject(*context.Container, none);
        return std::make_shared<ComponentsInjection>();
      })
      // Cached per binding: a single would be shared by every id, and only
      // the first installer's views would ever be injected.
      .AsCached()
      .NonLazy();
}

}  // namespace game::fishing
