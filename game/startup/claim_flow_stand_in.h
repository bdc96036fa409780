#pragma once
// Until the currencies, boosters and multiple-cards claim popups exist, this
// stands in for them: one frame after a flow's popup entry turns on, it
// writes "claim flow <kind>: <n> rewards" to the engine log and reports
// that flow finished, so a claim of those kinds completes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player_state/rewards_claim_system.h"
#include "game/ui/view_controllers.h"
#include "game/ui/view_entries.h"
#include "platform/di/dependencies.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/system/disposable.h"

namespace game::startup {

class ClaimFlowStandIn final : public platform::di::ITickable, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<ui::CurrenciesRewardsClaimViewEntryData, player_state::CurrenciesRewardsClaimFlowData,
                         player_state::CurrenciesRewardsClaimFlow, ui::BoostersRewardsClaimViewEntryData,
                         player_state::BoostersRewardsClaimFlowData, player_state::BoostersRewardsClaimFlow,
                         ui::MultipleCardsRewardsClaimViewEntryData, player_state::MultipleCardsRewardsClaimFlowData,
                         player_state::MultipleCardsRewardsClaimFlow>;
  using Interfaces = platform::di::Contracts<platform::di::ITickable, platform::IDisposable>;

  ClaimFlowStandIn(std::shared_ptr<ui::CurrenciesRewardsClaimViewEntryData> currenciesEntry,
                   std::shared_ptr<player_state::CurrenciesRewardsClaimFlowData> currenciesData,
                   std::shared_ptr<player_state::CurrenciesRewardsClaimFlow> currenciesFlow,
                   std::shared_ptr<ui::BoostersRewardsClaimViewEntryData> boostersEntry,
                   std::shared_ptr<player_state::BoostersRewardsClaimFlowData> boostersData,
                   std::shared_ptr<player_state::BoostersRewardsClaimFlow> boostersFlow,
                   std::shared_ptr<ui::MultipleCardsRewardsClaimViewEntryData> multipleCardsEntry,
                   std::shared_ptr<player_state::MultipleCardsRewardsClaimFlowData> multipleCardsData,
                   std::shared_ptr<player_state::MultipleCardsRewardsClaimFlow> multipleCardsFlow);
  ~ClaimFlowStandIn() override;
  ClaimFlowStandIn(const ClaimFlowStandIn&) = delete;
  ClaimFlowStandIn& operator=(const ClaimFlowStandIn&) = delete;

  void Tick() override;
  void Dispose() override;

 private:
  struct Watched {
    std::string Kind;
    std::shared_ptr<player_state::BaseRewardsClaimFlowData> Data;
    std::shared_ptr<player_state::IRewardsClaimFlow> Flow;
    platform::DisposablePtr Subscription;
    // The frame in which the entry turned on, while it is on and unreported.
    std::optional<int64_t> OnSince;
  };
  template <class TEntry>
  void Watch(std::string kind, const std::shared_ptr<TEntry>& entry, std::shared_ptr<player_state::BaseRewardsClaimFlowData> data,
             std::shared_ptr<player_state::IRewardsClaimFlow> flow);

  std::vector<std::shared_ptr<Watched>> _watched;
};

// The three popups whose page systems show them while their entries are on:
// empty views until the real ones exist.
class ClaimFlowStandInPopupView final : public ui::BaseViewController {};

// The stand-in, eager and ticked, and the providers of its three popups.
void BindClaimFlowStandIn(platform::di::DiContainer& container);

}  // namespace game::startup
