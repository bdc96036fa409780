/*
 * Runs the pulling mechanics of a fight as one model and binds the parts it is made of. The
 * composite holds no rules of its own: it walks one list per phase, and the container fills those
 * lists from whatever is bound to the phase's interface. A mechanic therefore joins the frame
 * through its binding, and the order of the three walks in Update is what lets some mechanics wrap
 * the core.
 */
#include "game/fishing/pulling/composite_core_mechanics_model.h"

#include <typeindex>

#include "game/fishing/pulling/ai_puller_model.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "platform/system/exceptions.h"

namespace game::fishing::pulling {

namespace di = platform::di;
using Walk = IMechanicsListProviderExtensions;

CompositeCoreMechanicsModel::CompositeCoreMechanicsModel(
    std::shared_ptr<ICoreMechanicsModel> core, std::shared_ptr<IMechanicsListProvider<IMechanicsInit>> init,
    std::shared_ptr<IMechanicsListProvider<IMechanicsReset>> reset,
    std::shared_ptr<IMechanicsListProvider<IMechanicsPreUpdate>> preUpdate,
    std::shared_ptr<IMechanicsListProvider<IMechanicsUpdate>> update,
    std::shared_ptr<IMechanicsListProvider<IMechanicsPostUpdate>> postUpdate,
    std::shared_ptr<IMechanicsListProvider<IMechanicsActivationState>> activation)
    : _core(std::move(core)),
      _init(std::move(init)),
      _reset(std::move(reset)),
      _preUpdate(std::move(preUpdate)),
      _update(std::move(update)),
      _postUpdate(std::move(postUpdate)),
      _activation(std::move(activation)) {}

void CompositeCoreMechanicsModel::InitMechanics() { Walk::Init(*_init); }

void CompositeCoreMechanicsModel::ResetMechanics() {
  Walk::Reset(*_reset);
  // Whatever was switched off during the last fight starts the new one switched on.
  Walk::SetActivationState(*_activation, true);
}

void CompositeCoreMechanicsModel::Update() {
  // The scaled configurations must be in their slots before the core reads them in the update
  // walk, and the post-update walk then corrects the tension and puts the originals back.
  Walk::PreUpdateActivated(*_preUpdate);
  Walk::UpdateActivated(*_update);
  Walk::PostUpdateActivateed(*_postUpdate);
}

// Nothing may ask the composite for this state, so the installer binds it to ICoreMechanicsModel
// and not to IMechanicsUpdate.
const ReactiveBool& CompositeCoreMechanicsModel::UpdateEnabled() const {
  throw platform::NotSupportedException("Currently no need to turn off this mechanics");
}

void IdlePlayingMechanicsInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<IMechanicsListProvider<IMechanicsActivationState>>()
      .To<LazyListDecorator<IMechanicsActivationState>>()
      .FromMethod([&container] {
        // Resolving waits until the list is needed: IdlePlayingMechanics is itself bound as an
        // IMechanicsActivationState outside, so resolving them all while it is being built would
        // ask for it again. The container is captured by reference and must outlive the list.
        return std::make_shared<LazyListDecorator<IMechanicsActivationState>>([&container] {
          return std::make_shared<SupportedTypesMechanicsListProvider<IMechanicsActivationState>>(
              container.ResolveAll<IMechanicsActivationState>(),
              std::vector<std::type_index>{typeid(AiPullerModel), typeid(CycledTapReduceCoreMechanicsModel),
                                           typeid(LongHoldMechanics)});
        });
      })
      .AsSingle();
  container.Bind<IdlePlayingMechanics>().AsSingle();
}

void CompositeCoreMechanicsInstaller::InstallBindings() {
  auto& container = Container();
  // The sub-container gives IdlePlayingMechanics its filtered activation list, while the composite
  // gets the unfiltered one bound below.
  container.Bind<IdlePlayingMechanics, IMechanicsReset, IMechanicsPreUpdate, IMechanicsPostUpdate,
                 IMechanicsActivationState>()
      .To<IdlePlayingMechanics>()
      .FromSubContainerResolve()
      .ByMethod([](di::DiContainer& sub) { sub.Install<IdlePlayingMechanicsInstaller>(); })
      .AsCached();

  BalancingInjectorsExtensions::BindResetTimeBalancingInjector<AiPullerModel::BalancingInjector>(container);
  container.BindInterfacesAndSelfTo<AiPullerModel>().AsSingle();
  // Single, so that readers of the zone id see the object AiPullerModel writes to.
  container.Bind<AiPullerSharedData>().AsSingle();

  // This injector needs the zones the puller's injector builds, so it has to run after that one.
  BalancingInjectorsExtensions::BindResetTimeBalancingInjector<ZoneIdDecreasingMechanics::BalancingInjector>(container);
  container.BindInterfacesAndSelfTo<ZoneIdDecreasingMechanics>().AsSingle();

  BalancingInjectorsExtensions::BindResetTimeBalancingInjector<LongHoldMechanics::BalancingInjector>(container);
  container.BindInterfacesAndSelfTo<LongHoldMechanics>().AsSingle();

  container.BindInterfacesAndSelfTo<CycledTapReduceCoreMechanicsModel>().AsSingle();

  // The core takes part in the frame through the update list, while ICoreMechanicsModel is left to
  // the composite.
  container.Bind<CoreMechanicsModel, IMechanicsReset, IMechanicsUpdate>().To<CoreMechanicsModel>().AsSingle();
  container.Bind<ICoreMechanicsModel>().To<CompositeCoreMechanicsModel>().AsSingle();

  container.Bind<IMechanicsListProvider<IMechanicsInit>>().To<BaseMechanicsListProvider<IMechanicsInit>>().AsSingle();
  container.Bind<IMechanicsListProvider<IMechanicsReset>>().To<BaseMechanicsListProvider<IMechanicsReset>>().AsSingle();
  container.Bind<IMechanicsListProvider<IMechanicsPreUpdate>>()
      .To<BaseMechanicsListProvider<IMechanicsPreUpdate>>()
      .AsSingle();
  container.Bind<IMechanicsListProvider<IMechanicsUpdate>>().To<BaseMechanicsListProvider<IMechanicsUpdate>>().AsSingle();
  container.Bind<IMechanicsListProvider<IMechanicsActivationState>>()
      .To<BaseMechanicsListProvider<IMechanicsActivationState>>()
      .AsSingle();
  // A restore writes back what its own swap replaced, so mechanics that swap the same slot have to
  // restore in the opposite order to their swaps; hence a different provider from the other
  // phases.
  container.Bind<IMechanicsListProvider<IMechanicsPostUpdate>>()
      .To<ReversedMechanicsListProvider<IMechanicsPostUpdate>>()
      .AsSingle();
}

}  // namespace game::fishing::pulling
