/*
 * Declares the presenter together with the small interface through which its button can be shown
 * or hidden. The constructor does all the wiring, so an instance works from creation until
 * Dispose. Its collaborators are only forward-declared here, and the source file includes their
 * full types.
 */
#pragma once
// Keeps the rod selector's button in step: a press opens the selector, the
// button hides while the selector is open, floats over the scene's current
// rod, and carries the rods red dot outside duels.
#include <memory>
#include <vector>

#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::fishing {
class IGameRodProvider;
}
namespace game::player_state {
class DuelStateModel;
class IRodCardsRedDotSystem;
}  // namespace game::player_state
namespace game::ui {
class IRedDotService;
class RodSelectorViewEntryData;
class RodSelectorViewEntrySystem;
class RodsRedDotController;
}  // namespace game::ui

namespace game::features::rod_selector {

class IRodSelectorButtonView;

class IRodSelectorButtonPresenter {
 public:
  virtual ~IRodSelectorButtonPresenter() = default;
  // Pass the selector's state, not the wanted state of the button: true means the selector is
  // open, so the button goes away.
  virtual void ToggleViewState(bool isSelectorShown) = 0;
};

class RodSelectorButtonPresenter final : public IRodSelectorButtonPresenter, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IRodSelectorButtonView, ui::RodSelectorViewEntrySystem, ui::RodSelectorViewEntryData,
                                          fishing::IGameRodProvider, player_state::DuelStateModel, player_state::IRodCardsRedDotSystem,
                                          ui::IRedDotService>;
  using Interfaces = platform::di::Contracts<IRodSelectorButtonPresenter, platform::IDisposable>;

  // The view and the entry system are kept as members. The entry data, rod provider and duel model
  // are only used here to subscribe, so the presenter holds no pointer to them itself.
  RodSelectorButtonPresenter(std::shared_ptr<IRodSelectorButtonView> rodSelectorButtonView,
                             std::shared_ptr<ui::RodSelectorViewEntrySystem> rodSelectorViewEntrySystem,
                             const std::shared_ptr<ui::RodSelectorViewEntryData>& rodSelectorViewEntryData,
                             const std::shared_ptr<fishing::IGameRodProvider>& gameRodProvider,
                             const std::shared_ptr<player_state::DuelStateModel>& duelStateModel,
                             const std::shared_ptr<player_state::IRodCardsRedDotSystem>& rodCardsRedDotSystem,
                             std::shared_ptr<ui::IRedDotService> redDotService);
  ~RodSelectorButtonPresenter() override;
  // Not copyable, because the handlers capture this and a copy would share subscriptions that
  // still call the first object.
  RodSelectorButtonPresenter(const RodSelectorButtonPresenter&) = delete;
  RodSelectorButtonPresenter& operator=(const RodSelectorButtonPresenter&) = delete;

  void ToggleViewState(bool isSelectorShown) override;
  void Dispose() override;

 private:
  std::shared_ptr<IRodSelectorButtonView> _rodSelectorButtonView;
  std::shared_ptr<ui::RodSelectorViewEntrySystem> _rodSelectorViewEntrySystem;
  // Holds the links to the selector state, the current rod and the duel flag; the press handler is
  // kept apart in _click.
  std::vector<platform::DisposablePtr> _subscriptions;
  // Null once Dispose has run.
  std::shared_ptr<ui::RodsRedDotController> _redDotController;
  platform::DisposablePtr _click;
};

}  // namespace game::features::rod_selector
