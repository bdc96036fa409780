#pragma once
// The claim popups as the game runs them, by hand: the entries of the six
// popups, the general page system over the real popup machinery, the five
// flow objects and the claim system over the application's cancellation
// source, the shipped layouts of the popups built here under their shared
// container, and views that stand for the popups not built here. The
// balancing's claim-flow settings are the new asset's, with a few timings.
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/reward_screens/claim_flows/base_rewards_claim_presenter.h"
#include "game/features/reward_screens/claim_flows/chest_flow_view.h"
#include "game/features/reward_screens/claim_flows/rewards_claim_view.h"
#include "game/player_state/testing/fake_chest_reward_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"
#include "game/state_machine/fishing_game_states.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/time.h"

namespace game::features::reward_screens::testing {

namespace engine = platform::engine;
namespace sb = ::game::services::balancing;
using platform::async::Task;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using ui::testing::Log;
using Orvendal::Logger::CapturingLogWriter;
using P = ui::QuellbayPopups;

inline ItemValue Soft(int32_t amount) { return ItemValue(ItemType::Currency, 1, amount); }
inline ItemValue Hard(int32_t amount) { return ItemValue(ItemType::Currency, 2, amount); }
inline ItemValue Lure(int16_t id) { return ItemValue(ItemType::Lure, id, 1); }
inline ItemValue Rod(int16_t id) { return ItemValue(ItemType::Rod, id, 1); }
inline ItemValue Chest(int16_t id) { return ItemValue(ItemType::Chests, id, 1); }

inline std::string Text(const RewardList& rewards) {
  std::string out;
  for (const auto& r : rewards)
    out += (out.empty() ? "" : " ") + std::to_string(static_cast<int>(r.Type)) + ":" + std::to_string(r.Id) + "x" +
           std::to_string(r.Value);
  return out;
}

// Counts the reports that reach the flow object it stands before.
class CountingFlow final : public ps::IRewardsClaimFlow {
 public:
  explicit CountingFlow(std::shared_ptr<ps::IRewardsClaimFlow> inner) : inner_(std::move(inner)) {}
  ps::RewardFlowType FlowType() const override { return inner_->FlowType(); }
  Task<void> ShowAsync(RewardList rewards, ps::FlowInput inputData) override {
    return inner_->ShowAsync(std::move(rewards), std::move(inputData));
  }
  void ReportFinished() override {
    ++reports;
    inner_->ReportFinished();
  }
  int reports = 0;

 private:
  std::shared_ptr<ps::IRewardsClaimFlow> inner_;
};

// Stands for a popup's flow view: records each play, which lasts
// `seconds` of game time (cancelled with the token) and fails when told.
class ScriptedFlowView final : public ui::BaseViewController, public IRewardClaimFlowView {
 public:
  ScriptedFlowView() = default;
  ScriptedFlowView(const ScriptedFlowView& other) : BaseViewController(other) {}
  ui::PopupCallback& OnShow() override { return BaseViewController::OnShow(); }
  Task<void> PlayFlowAsync(RewardList rewards, RewardOrigin, platform::async::CancellationToken token) override {
    played.push_back(rewards);
    ++playing;
    co_await platform::async::Delay(static_cast<int64_t>(seconds * 1000), false, platform::async::FramePhase::Update, token);
    --playing;
    ++completed;
    if (fail) throw platform::InvalidOperationException("the scripted flow broke");
  }
  std::vector<RewardList> played;
  int playing = 0;
  int completed = 0;
  float seconds = 0.2f;
  bool fail = false;
};

class ClaimFlowsTest : public ui::testing::UiTest {
 protected:
  ClaimFlowsTest();
  // The popups go while everything they call is still here.
  ~ClaimFlowsTest() override;

  template <class TData, class TSystem>
  void BindEntry();
  // The flow as the composition root binds it, before a counter.
  template <class TFlow, class TFlowData, class TEntryData, class TEntrySystem>
  std::shared_ptr<CountingFlow> Flow();
  // "<name> shown" / "<name> closed" in `popups`.
  void Watch(const std::string& name, ui::BaseViewController& view) {
    view.OnShow() += platform::Action([this, name] { popups.push_back(name + " shown"); });
    view.OnClose() += platform::Action([this, name] { popups.push_back(name + " closed"); });
  }
  // A spot on the calling screen with the reward's picture.
  std::shared_ptr<engine::RectTransform> Spot(const char* sprite = "chest_12") {
    auto object = engine::GameObject::Create("Spot");
    auto rect = object->AddComponent<engine::RectTransform>();
    object->AddComponent<platform::ui::Image>()->SetSprite(std::make_shared<engine::Sprite>(sprite, engine::Vector2{64, 64}));
    return rect;
  }
  ps::FlowInput From(std::shared_ptr<engine::RectTransform> spot) {
    return std::make_shared<ps::SimpleRewardFlowInputData>(std::move(spot));
  }
  bool StepUntil(const std::function<bool()>& done, int frames = 2000) { return engine.StepUntil(done, frames); }
  bool Done(const Task<void>& task) {
    return StepUntil([&] { return task.IsCompleted(); });
  }
  std::vector<std::string> Errors() const { return Lines(CapturingLogWriter::Op::Error); }
  std::vector<std::string> EngineErrors() const { return engineLog->Texts(engine::LogType::Error); }

  // What the claim popups did, in order.
  Log popups;
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>("project");
  ui::testing::ScreensRig rig{log};
  std::shared_ptr<platform::async::CancellationTokenSource> lifetime = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<sb::RewardsClaimFlowSettings> settings = std::make_shared<sb::RewardsClaimFlowSettings>();
  std::shared_ptr<ps::testing::FakeChestRewardModel> chests = std::make_shared<ps::testing::FakeChestRewardModel>();
  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<engine::GameObject> poolRoot = engine::GameObject::Create("Pool");
  std::shared_ptr<engine::GameObject> popupsRoot = engine::GameObject::Create("RewardsClaimPopups");
  std::map<const ps::IRewardsClaimFlow*, std::shared_ptr<ps::BaseRewardsClaimFlowData>> flowData;
  std::shared_ptr<CountingFlow> boosters, currencies, singleCard, multipleCards, chest;
  std::shared_ptr<RewardsClaimView> shadow;
  std::shared_ptr<ChestFlowView> chestView;
  std::map<P, std::shared_ptr<ScriptedFlowView>> scripted;
  std::vector<std::shared_ptr<BaseRewardsClaimPresenter>> presenters;
  std::shared_ptr<ps::RewardsClaimSystem> system;
};

}  // namespace game::features::reward_screens::testing
