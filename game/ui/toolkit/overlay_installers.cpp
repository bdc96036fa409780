/*
 * Registers the tutorial overlays with the dependency container. Each installer passes its
 * scene-set fields through Filled and binds them, most through two helpers: one makes a pool that
 * clones a template, the other binds a scene object whose Construct call waits until it is first
 * resolved. Because those lambdas run late, the pools and services they ask for need to be bound
 * by the time of the first resolve, whichever installer binds them. The indents at the end lean on
 * this most, since they resolve the arrows controller and the hint service that other installers
 * here bind.
 */
#include "game/ui/toolkit/overlay_installers.h"

#include <string>

#include "game/networking/localisation_data_provider.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tap_points.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/di/di_container.h"
#include "platform/system/exceptions.h"

namespace game::ui {

namespace di = platform::di;
namespace engine = platform::engine;
using Quellbay::Utils::Filled;

namespace {

// Copies of `prototype` beside it, off until spawned.
template <class Pool, class Item>
di::PoolBinder<Pool> BindTemplatePool(di::DiContainer& container, std::shared_ptr<Item> prototype) {
  auto binder = container.BindMemoryPool<Pool>();
  // The lambda holds the prototype by shared pointer, so the template stays alive for as long as
  // the pool may still need to grow from it. Copies go under the template's own parent, which
  // keeps their layout relative to the same rectangle.
  binder.WithInitialSize(3).ExpandByOneAtATime().FromMethod([prototype](di::DiContainer&) {
    auto copy = engine::Instantiate(*prototype, prototype->transform().parent());
    copy->gameObject().SetActive(false);
    return copy;
  });
  return binder;
}

// The scene's instance, handed what it needs when first resolved.
template <class T, class Construct>
di::ConcreteBinder<T> BindSceneInstance(di::DiContainer& container, std::shared_ptr<T> instance, Construct construct) {
  // The binder is returned so that a caller can attach more to the binding, as the input lock does
  // for its cross-scene provider.
  auto binding = container.Bind<T>();
  binding
      .FromMethod([instance, construct](di::InjectContext& context) {
        // Construct runs before the instance is handed out, so whoever resolves it gets it already
        // wired. AsSingle keeps the result, which limits Construct to one call for this binding;
        // without it, every resolve would construct the same scene object again.
        construct(*context.Container, *instance);
        return instance;
      })
      .AsSingle();
  return binding;
}

}  // namespace

void InputLockInstaller::InstallBindings() {
  auto& container = Container();
  BindTemplatePool<HoleRectsPool>(container, Filled(_holePrototype, "InputLockInstaller", "_holePrototype"));
  // AsSingle is what makes the hole map common property: a binding without it would give the lock
  // a map of its own, and holes recorded by others would not reach it.
  container.Bind<HoleRects>().AsSingle();
  auto binding = BindSceneInstance(container, Filled(_inputLockController, "InputLockInstaller", "_inputLockController"),
                                   [](di::DiContainer& c, InputLockController& lock) {
                                     lock.Construct(c.Resolve<HoleRectsPool>(), c.Resolve<HoleRects>());
                                   });
  // This needs the finished binder, so it comes after the scene instance is bound. Only the lock
  // is published this way; its pool and hole map stay bindings of this container.
  Quellbay::Utils::ContainerQuellbayStaticExtensions::UpdateCrossSceneProvider<InputLockController>(binding);
}

void ShadowUiHighlightInstaller::InstallBindings() {
  auto& container = Container();
  BindTemplatePool<MaskBridgePool>(container, Filled(_unmaskPrototype, "ShadowUiHighlightInstaller", "_unmaskPrototype"));
  // Binding does not touch the controller. It has no pool until something resolves it, so code
  // that reaches it through a scene reference alone would find it unconstructed.
  BindSceneInstance(container, Filled(_highlightController, "ShadowUiHighlightInstaller", "_highlightController"),
                    [](di::DiContainer& c, ShadowsUiHighlightController& shadow) { shadow.Construct(c.Resolve<MaskBridgePool>()); });
}

void ArrowUiHighlightInstaller::InstallBindings() {
  auto& container = Container();
  BindTemplatePool<ArrowsPool>(container, Filled(_arrowPrototype, "ArrowUiHighlightInstaller", "_arrowPrototype"));
  BindSceneInstance(container, Filled(_arrowsUiHighlightController, "ArrowUiHighlightInstaller", "_arrowsUiHighlightController"),
                    [](di::DiContainer& c, ArrowsUiHighlightController& arrows) { arrows.Construct(c.Resolve<ArrowsPool>()); });
}

void TapPointHighlightInstaller::InstallBindings() {
  auto& container = Container();
  // Here the field named for the highlight is the template to clone, while _controller is the one
  // live instance.
  BindTemplatePool<TapPointsPool>(container, Filled(_pointHighlight, "TapPointHighlightInstaller", "_pointHighlight"));
  BindSceneInstance(container, Filled(_controller, "TapPointHighlightInstaller", "_controller"),
                    [](di::DiContainer& c, TapPointHighlightController& points) { points.Construct(c.Resolve<TapPointsPool>()); });
}

// There is no scene object to hand over, so the container creates this one itself and keeps it as
// the single instance.
void DimmingInstaller::InstallBindings() { Container().Bind<TutorialScreenDimmingMechanics>().AsSingle(); }

void ButtonUiHighlightControllerInstaller::InstallBindings() {
  BindSceneInstance(Container(),
                    Filled(_buttonUiHighlightController, "ButtonUiHighlightControllerInstaller", "_buttonUiHighlightController"),
                    [](di::DiContainer& c, ButtonUiHighlightController& button) {
                      button.Construct(c.Resolve<networking::ILocalisationDataProvider>());
                    });
}

void SpecialTutorialIconsInstaller::InstallBindings() {
  // Construct takes nothing from the container here, but going through the helper still delays it
  // to the first resolve and keeps it to one call.
  BindSceneInstance(Container(), Filled(_controller, "SpecialTutorialIconsInstaller", "_controller"),
                    [](di::DiContainer&, SpecialTutorialIconsController& icons) { icons.Construct(); });
}

void SkipButtonControllerInstaller::InstallBindings() {
  // Bound as it stands: unlike its neighbours this controller gets no Construct call from its
  // installer.
  Container().Bind<TutorialSkipButtonController>().FromInstance(
      Filled(_tutorialSkipButtonController, "SkipButtonControllerInstaller", "_tutorialSkipButtonController"));
}

void UpgradeInformationBlockInstaller::InstallBindings() {
  BindSceneInstance(Container(),
                    Filled(_upgradeInformationBlockController, "UpgradeInformationBlockInstaller",
                           "_upgradeInformationBlockController"),
                    [](di::DiContainer& c, UpgradeInformationBlockController& block) {
                      block.Construct(c.Resolve<networking::ILocalisationDataProvider>());
                    });
}

void TutorialNpcInstaller::InstallBindings() {
  BindSceneInstance(Container(), Filled(_tutorialNpcController, "TutorialNpcInstaller", "_tutorialNpcController"),
                    [](di::DiContainer& c, TutorialNpcController& guide) {
                      // The name is looked up once, when the guide is first resolved, and passed
                      // on as finished text; this binding does not look it up again later. The
                      // provider is the concrete one from the localisation service, a different
                      // binding from the networking interface that the button and upgrade block
                      // resolve.
                      const auto name = c.Resolve<services::localisation::LocalisationDataProvider>()->GetLocalisedText(
                          ::Common::Base::Types::Enums::LocalizationEnum::FirstNPCName);
                      guide.Construct(SpritesOf(c.Resolve<services::dynamic_assets::AddressableSpriteFactory>()), name);
                    });
}

void HintInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<ViewHighlightComponent>().FromInstance(Filled(_viewHighlightComponent, "HintInstaller", "_viewHighlightComponent"));
  // Both pools have the same type, so the id is the only thing that separates the bindings. The
  // ids here must match those used in the HintService lambda below.
  BindTemplatePool<HintsPool>(container, Filled(_lightPrototype, "HintInstaller", "_lightPrototype")).WithId(HintType::Light);
  BindTemplatePool<HintsPool>(container, Filled(_darkPrototype, "HintInstaller", "_darkPrototype")).WithId(HintType::Dark);
  container.Bind<HintService>()
      .FromMethod([](di::InjectContext& context) {
        auto& c = *context.Container;
        // Light comes before dark. The two arguments have the same type, so swapping them would
        // still compile and would exchange the bubbles' looks.
        return std::make_shared<HintService>(c.Resolve<HintsPool>(HintType::Light), c.Resolve<HintsPool>(HintType::Dark),
                                             c.Resolve<ViewHighlightComponent>());
      })
      .AsSingle();
  // FromResolve sends the interface to the binding above, so both types yield one HintService. A
  // separate binding for the interface could create a second service drawing on the same pools.
  container.Bind<IHintService>().To<HintService>().FromResolve();
}

void IntentsInstaller::InstallBindings() {
  auto indents = Filled(_rectTransform, "IntentsInstaller", "_rectTransform");
  Container()
      .Bind<IntentsConstants>()
      .FromMethod([indents](di::InjectContext& context) {
        auto& c = *context.Container;
        // Resolving the indents first brings the arrows controller and the hint service into being
        // if nothing has asked for them yet, which in turn fills their pools. The scene rectangle
        // is captured above, so a missing field is met at install time and not at this later
        // point.
        return std::make_shared<IntentsConstants>(*c.Resolve<ArrowsUiHighlightController>(), *c.Resolve<IHintService>(), *indents);
      })
      .AsSingle();
}

}  // namespace game::ui
