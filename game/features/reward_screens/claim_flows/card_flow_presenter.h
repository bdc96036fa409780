#pragma once
// The presenter of a card flow: before each play its view's lure panel shows
// the lure equipped in the current area (a rod flow prepares it too).
#include <memory>
#include <utility>

#include "game/features/reward_screens/claim_flows/base_rewards_claim_presenter.h"
#include "game/player_state/cards/cards_faces.h"
#include "platform/di/dependencies.h"

namespace game::features::reward_screens {

template <class TView, class TFlowData, class TFlow, void (TView::*ShowEquippedLure)(const ps::LureCardPtr&)>
class CardFlowPresenter final : public BaseRewardsClaimPresenter {
 public:
  using Dependencies =
      platform::di::Deps<platform::async::CancellationTokenSource, TView, TFlowData, TFlow, ps::IEquippedLureCardsData>;

  CardFlowPresenter(std::shared_ptr<platform::async::CancellationTokenSource> cancellationTokenSource, std::shared_ptr<TView> view,
                    std::shared_ptr<TFlowData> flowData, std::shared_ptr<TFlow> flowModel,
                    std::shared_ptr<ps::IEquippedLureCardsData> equippedLureCardsData)
      : BaseRewardsClaimPresenter(std::move(cancellationTokenSource), view, std::move(flowData), std::move(flowModel)),
        _view(std::move(view)),
        _equippedLureCardsData(std::move(equippedLureCardsData)) {}

 protected:
  void OnViewShow() override {
    ((*_view).*ShowEquippedLure)(_equippedLureCardsData->EquippedLure().Value());
    ShowFlow();
  }

 private:
  std::shared_ptr<TView> _view;
  std::shared_ptr<ps::IEquippedLureCardsData> _equippedLureCardsData;
};

}  // namespace game::features::reward_screens
