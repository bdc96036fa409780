/*
 * Watches three popup entries and reports each one's claim flow finished on a later frame than the
 * one in which the entry turned on. Watch makes a record per kind whose subscription keeps OnSince
 * in step with the entry; Tick reads that mark, logs the reward count and calls ReportFinished.
 * BindClaimFlowStandIn registers the class and gives each of the three popup ids an inactive,
 * empty view.
 */
#include "game/startup/claim_flow_stand_in.h"

#include <utility>

#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game::startup {

namespace ps = player_state;
using platform::engine::Time;

// Data and flows go to Watch as their base types, so one loop in Tick serves the three kinds. The
// entries are used only to subscribe and are not kept.
ClaimFlowStandIn::ClaimFlowStandIn(std::shared_ptr<ui::CurrenciesRewardsClaimViewEntryData> currenciesEntry,
                                   std::shared_ptr<ps::CurrenciesRewardsClaimFlowData> currenciesData,
                                   std::shared_ptr<ps::CurrenciesRewardsClaimFlow> currenciesFlow,
                                   std::shared_ptr<ui::BoostersRewardsClaimViewEntryData> boostersEntry,
                                   std::shared_ptr<ps::BoostersRewardsClaimFlowData> boostersData,
                                   std::shared_ptr<ps::BoostersRewardsClaimFlow> boostersFlow,
                                   std::shared_ptr<ui::MultipleCardsRewardsClaimViewEntryData> multipleCardsEntry,
                                   std::shared_ptr<ps::MultipleCardsRewardsClaimFlowData> multipleCardsData,
                                   std::shared_ptr<ps::MultipleCardsRewardsClaimFlow> multipleCardsFlow) {
  Watch("Currencies", currenciesEntry, std::move(currenciesData), std::move(currenciesFlow));
  Watch("Boosters", boostersEntry, std::move(boostersData), std::move(boostersFlow));
  Watch("MultipleCards", multipleCardsEntry, std::move(multipleCardsData), std::move(multipleCardsFlow));
}

ClaimFlowStandIn::~ClaimFlowStandIn() { Dispose(); }

template <class TEntry>
void ClaimFlowStandIn::Watch(std::string kind, const std::shared_ptr<TEntry>& entry, std::shared_ptr<ps::BaseRewardsClaimFlowData> data,
                             std::shared_ptr<ps::IRewardsClaimFlow> flow) {
  auto watched = std::make_shared<Watched>();
  watched->Kind = std::move(kind);
  watched->Data = std::move(data);
  watched->Flow = std::move(flow);
  // The lambda takes a raw pointer because the record owns the subscription, and a shared one
  // would form a cycle. The record is on the heap, so its address holds when _watched grows. An
  // entry that reports enabled again while marked keeps its first frame.
  watched->Subscription = entry->State().Subscribe([raw = watched.get()](const typename TEntry::StateType& state) {
    if (!state.Enabled)
      raw->OnSince.reset();
    else if (!raw->OnSince)
      raw->OnSince = Time::frameCount();
  });
  _watched.push_back(std::move(watched));
}

void ClaimFlowStandIn::Tick() {
  for (const auto& watched : _watched) {
    // The frame must be strictly later: an entry turned on in frame 10 is skipped by a Tick in
    // frame 10 and reported by one in frame 11.
    if (!watched->OnSince || Time::frameCount() <= *watched->OnSince) continue;
    // Reset before the report, so a mark set during ReportFinished by an entry turning on again is
    // not wiped.
    watched->OnSince.reset();
    platform::engine::EngineLog::Log("claim flow " + watched->Kind + ": " + std::to_string(watched->Data->Rewards().size()) +
                                     " rewards");
    // Hides the entry, which clears the mark again.
    watched->Flow->ReportFinished();
  }
}

void ClaimFlowStandIn::Dispose() {
  // The exchange leaves null behind, so the destructor's call after an explicit Dispose finds
  // nothing left to release.
  for (const auto& watched : _watched)
    if (auto subscription = std::exchange(watched->Subscription, nullptr)) subscription->Dispose();
}

void BindClaimFlowStandIn(platform::di::DiContainer& container) {
  // NonLazy because the constructor makes the subscriptions: built only on demand, the object
  // could miss an entry turning on.
  container.BindInterfacesAndSelfTo<ClaimFlowStandIn>().AsSingle().NonLazy();
  using ui::QuellbayPopups;
  for (const auto& [id, name] : {std::pair{QuellbayPopups::BoostersRewardsClaim, "BoostersRewardsClaimPopup"},
                                 std::pair{QuellbayPopups::CurrenciesRewardsClaim, "CurrenciesRewardsClaimPopup"},
                                 std::pair{QuellbayPopups::MultipleCardsRewardsClaim, "MultipleCardsRewardsClaimPopup"}}) {
    auto object = platform::engine::GameObject::Create(name);
    object->AddComponent<platform::engine::RectTransform>();
    auto view = object->AddComponent<ClaimFlowStandInPopupView>();
    object->SetActive(false);
    ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider(container, container.CreateSubContainer(), view, id);
  }
}

}  // namespace game::startup
