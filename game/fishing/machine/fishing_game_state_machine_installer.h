#pragma once
// The fishing machine's part of a location scene's container: the machine
// (published to the cross-scene provider), the states configurator, the
// popups configurator (disposed with the scene) and the start strategy, all
// resolved once the scene has loaded, and the strategies built so far; and
// the duel override. The popup presenters come bound under the popup-state
// interface with their ids (strategy_ids.h).
//
// A state's strategy is bound once, and under its state's base with its id
// (strategy_ids.h), which is how the configurator and the duel override ask
// for it: BindStateStrategy<BaseGameState<TheCallbacks>, TheStrategy>(container, strategy_ids::TheState).
// A disposable strategy is bound under IDisposable too, so it is disposed with
// its scene and a routine it runs then ends with it.
#include <string>
#include <type_traits>

#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::fishing {

template <class TBase, class TStrategy>
void BindStateStrategy(platform::di::DiContainer& container, std::string id) {
  if constexpr (std::is_base_of_v<platform::IDisposable, TStrategy>)
    container.Bind<TStrategy, platform::IDisposable>().template To<TStrategy>().AsSingle();
  else
    container.Bind<TStrategy>().AsSingle();
  container.Bind<TBase>().template To<TStrategy>().WithId(std::move(id)).FromResolve();
}

class FishingGameStateMachineInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// The init strategy, resolved once the scene has loaded, and the
// configurator under its interfaces and itself; the duel strategies come
// with the duels.
class FishingGameStateMachineDuelsOverrideInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::fishing
