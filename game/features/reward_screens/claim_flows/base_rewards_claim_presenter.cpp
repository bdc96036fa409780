/*
 * Plays a reward claim flow each time its view reports being shown, and sees to it that the claim
 * system hears of the end. ShowFlow starts the play and hands it to Finish, which awaits it
 * detached from the presenter. A failure before the play has begun and one during it both end in
 * Recover.
 */
#include "game/features/reward_screens/claim_flows/base_rewards_claim_presenter.h"

#include <exception>

#include "game/networking/custom_request_handlers.h"
#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"

namespace game::features::reward_screens {

namespace {

using platform::async::Task;

// The report after the log line is what keeps the queue of claims moving when a popup breaks.
void Recover(ps::IRewardsClaimFlow& flow, const std::exception_ptr& error) {
  Orvendal::Logger::Log::Error("The {0} claim flow failed and is reported finished: {1}", FlowTypeName(flow.FlowType()),
                               networking::ErrorMessage(error));
  flow.ReportFinished();
}

// Holds the flow object, not the presenter: the play may outlive either.
Task<void> Finish(std::shared_ptr<ps::IRewardsClaimFlow> flow, Task<void> play) {
  std::exception_ptr failure;
  try {
    co_await play;
  } catch (const platform::OperationCanceledException&) {
    // This handler has to stand before the general one, which would otherwise report a cancelled
    // play as finished.
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Recover(*flow, failure);
    co_return;
  }
  flow->ReportFinished();
}

}  // namespace

std::string FlowTypeName(ps::RewardFlowType type) {
  switch (type) {
    case ps::RewardFlowType::None:
      return "None";
    case ps::RewardFlowType::Currencies:
      return "Currencies";
    case ps::RewardFlowType::Boosters:
      return "Boosters";
    case ps::RewardFlowType::SingleCard:
      return "SingleCard";
    case ps::RewardFlowType::MultipleCards:
      return "MultipleCards";
    case ps::RewardFlowType::Chest:
      return "Chest";
  }
  // Reached by a value that has no case above; it is logged as its number.
  return std::to_string(static_cast<int>(type));
}

BaseRewardsClaimPresenter::BaseRewardsClaimPresenter(
    std::shared_ptr<platform::async::CancellationTokenSource> cancellationTokenSource, std::shared_ptr<IRewardClaimFlowView> view,
    std::shared_ptr<ps::BaseRewardsClaimFlowData> flowData, std::shared_ptr<ps::IRewardsClaimFlow> flowModel)
    : _cancellationTokenSource(std::move(cancellationTokenSource)),
      _flowData(std::move(flowData)),
      _flowModel(std::move(flowModel)),
      _view(std::move(view)) {
  // Checks the fields, since the parameters have been moved from by now.
  if (!_cancellationTokenSource || !_view || !_flowData || !_flowModel)
    throw platform::ArgumentNullException("view", "A claim presenter needs its token source, view, flow data and flow.");
  _onShow = _view->OnShow().Add(platform::Action([this] { OnViewShow(); }));
}

BaseRewardsClaimPresenter::~BaseRewardsClaimPresenter() {
  // The listener holds a bare pointer to this presenter. The handle is empty if Add gave none.
  if (_onShow) _onShow->Dispose();
}

void BaseRewardsClaimPresenter::OnViewShow() { ShowFlow(); }

void BaseRewardsClaimPresenter::ShowFlow() {
  Task<void> play;
  try {
    // An override may throw before it returns a task; Finish would never see that error.
    play = PlayFlowAsync();
  } catch (...) {
    Recover(*_flowModel, std::current_exception());
    return;
  }
  // Only the flow object and the play go along, so the presenter may be destroyed meanwhile.
  Finish(_flowModel, std::move(play)).Forget();
}

Task<void> BaseRewardsClaimPresenter::PlayFlowAsync() {
  return _view->PlayFlowAsync(RewardList(_flowData->Rewards()), _flowData->From(), _cancellationTokenSource->Token());
}

}  // namespace game::features::reward_screens
