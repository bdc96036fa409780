/*
 * Claims the championship and daily challenge rewards by clicking the claim button of a popup that
 * is on screen, then prints the reward. Update runs both checks, one after the other, and each
 * looks its popup up afresh through the project container. A claimed flag per popup limits it to
 * one claim in a showing. The flag clears once the popup is gone or hidden, which readies it for
 * the next showing.
 */
#include "apps/client/ranking_rewards_watch.h"
#include "apps/client/screen_checks.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/screens/championships_rewards_tournament.h"
#include "game/features/daily_challenge/data/daily_challenge_reward_data.h"
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_view.h"
#include "game/ui/popup_convenience.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"
#include "shared_model/enums/item_type.h"

namespace client {

namespace {

namespace ch = game::features::championship;
namespace dc = game::features::daily_challenge;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;


}  // namespace

std::string ItemText(const std::optional<ItemValue>& item) {
  if (!item) return "nothing";
  return fmt::format("{}/{} x{}", ToString(item->Type), item->Id, item->Value);
}

void RankingRewardsWatch::Update() {
  Championship();
  DailyChallenge();
}

void RankingRewardsWatch::Championship() {
  auto* project = platform::engine::ProjectContextComponent::Instance();
  const auto container = project ? project->Container() : nullptr;
  const auto popups = container ? container->TryResolve<game::ui::IPopupStackManager>() : nullptr;
  const auto view =
      popups ? game::ui::IPopupStackExtensions::GetFirstOrDefault<ch::ChampionshipsRewardsTournamentView>(*popups) : nullptr;
  if (!view || !Shown(view.get())) {
    championshipClaimed_ = false;
    return;
  }
  if (championshipClaimed_ || view->InputLocked() || !view->_claimButton) return;
  const auto data = container->TryResolve<ch::IChampionshipData>();
  // Read before the click, so that the printed line names the reward as it stood when it was
  // claimed.
  const auto result = data ? data->ChampionshipResult().Value() : std::nullopt;
  // The flag takes Click's own result: a press that was not taken leaves it false, prints nothing
  // and is tried again next frame.
  championshipClaimed_ = view->_claimButton->Click();
  if (championshipClaimed_) player_.Line("championship: claimed " + ItemText(result ? result->Reward : std::nullopt));
}

void RankingRewardsWatch::DailyChallenge() {
  auto* project = platform::engine::ProjectContextComponent::Instance();
  const auto container = project ? project->Container() : nullptr;
  const auto popups = container ? container->TryResolve<game::ui::IPopupStackManager>() : nullptr;
  const auto view =
      popups ? game::ui::IPopupStackExtensions::GetFirstOrDefault<dc::DailyChallengeRewardPopupView>(*popups) : nullptr;
  if (!view || !Shown(view.get())) {
    dailyClaimed_ = false;
    return;
  }
  if (dailyClaimed_ || view->InputLocked() || !view->_claimButton || !view->_claimButton->IsInteractable()) return;
  const auto data = container->TryResolve<dc::IDailyChallengeRewardData>();
  std::optional<ItemValue> first;
  // Of several rewards only the first is named; an empty list or missing data prints "nothing".
  if (data && !data->Rewards().Value().empty()) first = data->Rewards().Value().front();
  dailyClaimed_ = view->_claimButton->Click();
  if (dailyClaimed_) player_.Line("daily: claimed " + ItemText(first));
}

}  // namespace client
