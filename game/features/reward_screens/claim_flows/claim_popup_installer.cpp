/*
 * Runs the claim popups' installers into one child container, then waits for the main container to
 * resolve before injecting the popups' components. The wait is a non-lazy marker binding whose
 * factory does the late work and returns an empty object. InstallInto therefore has to run before
 * the main container makes its eager objects.
 */
#include "game/features/reward_screens/claim_flows/claim_popup_installer.h"

namespace game::features::reward_screens {

namespace {
struct ClaimPopupsResolved {};
}  // namespace

void RewardsClaimPopupsContext::InstallInto(platform::di::DiContainer& mainContainer) {
  _container = mainContainer.CreateSubContainer("RewardsClaimPopups");
  for (const auto& installer : gameObject().GetComponentsInChildren<RewardsClaimPopupInstaller>(true))
    installer->InstallInto(*_container, mainContainer);
  // Held weakly: the shared container holds the main one.
  std::weak_ptr<platform::di::DiContainer> shared = _container;
  std::weak_ptr<platform::engine::GameObject> root = platform::engine::SharedOf(gameObject());
  mainContainer.Bind<ClaimPopupsResolved>()
      .FromMethod([shared, root] {
        const auto container = shared.lock();
        const auto object = root.lock();
        if (container && object) {
          platform::di::detail::Arguments none;
          // Injection comes before ResolveRoots, so the presenters made there receive views that
          // already have their services.
          for (const auto& component : object->GetComponentsInChildren<platform::engine::Component>(true))
            component->Inject(*container, none);
          container->ResolveRoots();
        }
        return std::make_shared<ClaimPopupsResolved>();
      })
      .AsSingle()
      .NonLazy();
}

}  // namespace game::features::reward_screens
