#pragma once
// The one result screen the duel states see: the Simple or the Master
// screen by the duel's type, the one used last while the type is None
// (the clean-up resets it). Before any known type there is no screen to
// show; a null screen then answers and says so.
#include <map>
#include <memory>
#include <vector>

#include "game/features/duels/states/duel_result_screen_view.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "shared_model/enums/duel_type.h"

namespace game::features::duels::screens {

class CompositeDuelResultScreenView;
class SimpleDuelResultScreenView;

// Every call writes one error line and does nothing.
class NullDuelResultScreenView final : public IDuelResultScreenView {
 public:
  void AssignData(std::shared_ptr<player_state::DuelStateModel>) override;
  void Show() override;
  void Hide() override;
  void ClearData() override;
  float CloseAnimationDuration() const override;
  std::shared_ptr<IDuelResultChestView> Chest() override;
  std::shared_ptr<ui::DailyChallengeBadgeViewBase> DailyChallengeBadgeView() const override;
};

class DuelResultScreenViewDecorator final : public IDuelResultScreenView {
 public:
  using DuelType = ::Common::Base::Types::Enums::DuelType;
  using Dependencies = platform::di::Deps<player_state::DuelStateModel, CompositeDuelResultScreenView, SimpleDuelResultScreenView>;

  DuelResultScreenViewDecorator(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                std::shared_ptr<CompositeDuelResultScreenView> masterScreen,
                                std::shared_ptr<SimpleDuelResultScreenView> simpleScreen);
  // For screens given by their face alone.
  DuelResultScreenViewDecorator(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                std::map<DuelType, std::shared_ptr<IDuelResultScreenView>> screens);
  ~DuelResultScreenViewDecorator() override;

  void AssignData(std::shared_ptr<player_state::DuelStateModel> model) override { CurrentView().AssignData(std::move(model)); }
  void Show() override { CurrentView().Show(); }
  void Hide() override { CurrentView().Hide(); }
  void ClearData() override { CurrentView().ClearData(); }
  float CloseAnimationDuration() const override { return CurrentView().CloseAnimationDuration(); }
  std::shared_ptr<IDuelResultChestView> Chest() override { return CurrentView().Chest(); }
  std::shared_ptr<ui::DailyChallengeBadgeViewBase> DailyChallengeBadgeView() const override {
    return CurrentView().DailyChallengeBadgeView();
  }

  IDuelResultScreenView& CurrentView() const;

 private:
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::map<DuelType, std::shared_ptr<IDuelResultScreenView>> _screens;
  mutable std::shared_ptr<IDuelResultScreenView> _lastCachedView;
  std::shared_ptr<NullDuelResultScreenView> _nullView = std::make_shared<NullDuelResultScreenView>();
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::duels::screens
