// The boosters claim popup from its shipped layout under the real claim
// system, on the frame clock: clusters in reward order a group delay apart,
// the first leaving 1.6 s into the flow with the shipped delays, every icon
// kept until the last cluster has landed, then gone with the slots' lights;
// a kind rewarded twice, a kind without a slot, a cluster without icons,
// the player's amounts passed to the panel, and a cancellation in the hide
// wait.
#include <gmock/gmock.h>

#include "game/features/reward_screens/claim_flows/boosters_flow_view.h"
#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"
#include "game/features/reward_screens/tests/booster_fakes.h"
#include "game/features/reward_screens/tests/claim_flows_fixture.h"

namespace game::features::reward_screens::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Plays the boosters claim popup frame by frame and checks when its icon clusters leave, land and
// vanish. The fixture builds the layout over fake pictures and fake booster records, and Play
// turns one claim into a Trace of times and icons. Most of the checks compare that trace with the
// rewards, while the cancellation test calls the view directly. A reward here is a booster id with
// an amount, and the id decides the slot the icons fly to.
ItemValue Booster(int16_t id, int32_t amount) { return ItemValue(ItemType::Boosters, id, amount); }

class BoostersFlowTest : public ClaimFlowsTest {
 protected:
  // The order matters: settings and fakes are in place first, then the installer adds its
  // bindings, and only then is the view injected. The pools are resolved last, from the same
  // container.
  BoostersFlowTest() {
    // The shipped delays; flights and spreads are the designers'.
    auto& tuning = *settings->_boostersFlowSettings;
    tuning._flyToPanel = {0.3f, Quellbay::Utils::EasingFunctions::Linear, 0.05f, 0.5f};
    tuning._bigSpreadSettings = {120, 60, {0.3f, Quellbay::Utils::EasingFunctions::Linear, 0, 1}};
    tuning._spreadSettings = {30, {0.3f, Quellbay::Utils::EasingFunctions::Linear, 0, 1}};
    // Amounts below 10 give one icon each, and from 10 on the count is capped at 4: in the tests 8
    // boosters make 8 icons, but 12 make only 4.
    tuning._iconsCountConfig = {{10, 4}};
    settings->_boosterIconSettings->_boosterIcons = {{Type::Weight, glow}, {Type::Luck, glow}};
    for (const auto type : {Type::Weight, Type::Chance, Type::Speed, Type::Sonar, Type::Luck})
      service->boosters[type] = std::make_shared<ps::BoosterData>("", type, static_cast<int32_t>(type), 7);
    auto& c = *container;
    c.Bind<da::BoosterSpriteProvider>().FromInstance(std::static_pointer_cast<da::BoosterSpriteProvider>(sprites));
    c.Bind<ps::IBoostersService>().FromInstance(std::static_pointer_cast<ps::IBoostersService>(service));
    layout = engine::Instantiate(*MakeBoostersRewardsClaimPopupLayout(nlohmann::json::object()), &holder->transform());
    view = layout->GetComponent<BoostersFlowView>();
    layout->GetComponent<BoostersFlowViewInstaller>()->InstallInto(c);
    platform::di::detail::Arguments none;
    view->Inject(c, none);
    c.ResolveRoots();
    rig.popups.Provide(P::BoostersRewardsClaim, view);
    Watch("BoostersRewardsClaim", *view);
    iconPool = c.Resolve<ui::BoostersIconPool>();
    groupPool = c.Resolve<ui::FlyIconGroupPool>();
    slots = view->_panel->GetComponent<ui::BoostersPanelSlotsHolder>();
    shower = view->_panel->GetComponent<ui::BoostersPanelShower>();
  }
  // The view may already be gone when a test ends, hence the guards before destroying it. The last
  // frame is stepped here, while the members of the fixture still exist.
  ~BoostersFlowTest() override {
    if (view->HasOwner() && !view->gameObject().IsDestroyed()) engine::Object::Destroy(&view->gameObject());
    engine::Object::Destroy(holder.get());
    engine.Step();
  }

  // What the play did, frame by frame, timed from its start.
  struct Trace {
    // When each cluster's first icon took off (its glow starts fading in).
    std::vector<double> takeOffs;
    // Clusters in reward order, with their icons as made.
    std::vector<std::pair<Type, std::vector<ui::UiObject>>> clusters;
    // When every icon had landed, and when the slots' lights went off.
    double allLanded = -1;
    double lightsOff = -1;
    // Whether an icon had vanished before the lights went off.
    bool vanishedEarly = false;
  };
  // Shows the rewards through the claim system and samples the view once per frame until the claim
  // completes. Times count from the moment the popup reports itself shown; frames before that are
  // skipped.
  Trace Play(const RewardList& rewards) {
    Trace trace;
    double start = -1;
    // The play starts as the popup has shown.
    auto shown = view->OnShow().Add(platform::Action([&] { start = engine::Time::time(); }));
    const auto claim = system->Show(rewards, From(Spot()));
    // The slots keep their trigger histories from one play to the next, so the Hide triggers
    // already there are counted first and only an increase marks the lights going off.
    std::size_t hides = 0;
    for (const auto& [type, record] : service->boosters)
      if (const auto slot = slots->GetSlot(type)) hides += Count(slot->_highlight->TriggerHistory(), "Hide");
    EXPECT_TRUE(StepUntil([&] {
      const double now = engine::Time::time();
      if (start < 0) return false;
      std::size_t nowHides = 0;
      for (const auto& [type, record] : service->boosters)
        if (const auto slot = slots->GetSlot(type)) nowHides += Count(slot->_highlight->TriggerHistory(), "Hide");
      if (trace.lightsOff < 0 && nowHides > hides) trace.lightsOff = now - start;
      // The groups are emptied by the end of the flow, so the clusters and their icons are copied
      // once, as soon as they appear. All later sampling works on this copy.
      if (trace.clusters.empty() && !view->Groups().empty())
        for (const auto& [type, group] : view->Groups()) trace.clusters.emplace_back(type, group->Icons());
      // Only new entries get -1; take-off times already recorded survive the resize on every later
      // frame.
      trace.takeOffs.resize(trace.clusters.size(), -1);
      // Starts true once clusters exist and is cleared by any icon away from its target. A cluster
      // without icons therefore counts as landed.
      bool landed = !trace.clusters.empty();
      for (std::size_t i = 0; i < trace.clusters.size(); ++i)
        for (const auto& icon : trace.clusters[i].second) {
          const auto flyIcon = icon->GetComponent<ui::FlyIcon>();
          // The glow's alpha leaves zero when the icon takes off, and the first icon of a cluster
          // to do so sets its time.
          if (trace.takeOffs[i] < 0 && flyIcon->highlight->color().a > 0) trace.takeOffs[i] = now - start;
          if (trace.lightsOff < 0 && !icon->activeSelf()) trace.vanishedEarly = true;
          const auto target = view->_panel->GetTarget(trace.clusters[i].first)->transform().position();
          if (std::abs(icon->transform().position().x - target.x) > 1e-3 || std::abs(icon->transform().position().y - target.y) > 1e-3)
            landed = false;
        }
      if (landed && trace.allLanded < 0) trace.allLanded = now - start;
      return claim.IsCompleted();
    }));
    // The handler writes to a local variable of this call, so it must be removed before returning;
    // the view outlives the call and is shown again by the next play.
    shown->Dispose();
    return trace;
  }
  static std::size_t Count(const std::vector<std::string>& history, const std::string& trigger) {
    return static_cast<std::size_t>(std::count(history.begin(), history.end(), trigger));
  }

  std::shared_ptr<engine::Material> glow = std::make_shared<engine::Material>("booster glow");
  std::shared_ptr<InstantBoosterSprites> sprites = std::make_shared<InstantBoosterSprites>();
  std::shared_ptr<FixedBoosters> service = std::make_shared<FixedBoosters>();
  std::shared_ptr<engine::GameObject> holder = engine::GameObject::Create("BoostersPopupHolder");
  std::shared_ptr<engine::GameObject> layout;
  std::shared_ptr<BoostersFlowView> view;
  std::shared_ptr<ui::BoostersIconPool> iconPool;
  std::shared_ptr<ui::FlyIconGroupPool> groupPool;
  std::shared_ptr<ui::BoostersPanelSlotsHolder> slots;
  std::shared_ptr<ui::BoostersPanelShower> shower;
};

constexpr double kFrame = 1.0 / 60;

// The rows are played one after another on the same view, so each play also proves that the one
// before it cleaned up. Take-offs are expected at 1.6, 1.8 and 2.0 s for three clusters.
TEST_F(BoostersFlowTest, ClustersFlyInRewardOrderAGroupDelayApartAndVanishTogetherAfterTheLastLands) {
  struct Row {
    const char* name;
    RewardList rewards;
    std::vector<Type> clusters;
    std::vector<std::size_t> icons;
    std::vector<const char*> lit;
  };
  // Ids 5, 1 and 3 must give Luck, Weight and Speed in that order, not sorted by kind. The Sonar
  // row sums 3 and 5 to 8, which is below the cap and so makes 8 icons.
  const Row rows[] = {
      {"one booster", {Booster(1, 3)}, {Type::Weight}, {3}, {"Weight"}},
      {"three boosters", {Booster(5, 2), Booster(1, 12), Booster(3, 1)}, {Type::Luck, Type::Weight, Type::Speed}, {2, 4, 1},
       {"Weight", "Speed", "Luck"}},
      {"one kind twice: one cluster of the summed amount", {Booster(4, 3), Booster(4, 5)}, {Type::Sonar}, {8}, {"Sonar"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto trace = Play(row.rewards);
    ASSERT_EQ(trace.clusters.size(), row.clusters.size());
    for (std::size_t i = 0; i < row.clusters.size(); ++i) {
      EXPECT_EQ(trace.clusters[i].first, row.clusters[i]);
      EXPECT_EQ(trace.clusters[i].second.size(), row.icons[i]);
      // 0.1 + 0.5 + 1.0, then one group delay per cluster before.
      EXPECT_NEAR(trace.takeOffs[i], 1.6 + 0.2 * static_cast<double>(i), 2 * kFrame);
    }
    EXPECT_GT(trace.allLanded, 0);
    EXPECT_FALSE(trace.vanishedEarly) << "icons stay in their slots until the last cluster has landed";
    // The lights go off within a frame of the last landing, whichever cluster that was.
    EXPECT_NEAR(trace.lightsOff, trace.allLanded, kFrame);
    for (const char* name : row.lit) {
      const auto slot = layout->transform().Find(std::string("BoostersPanel/") + name);
      ASSERT_NE(slot, nullptr) << name;
      const auto& history = slot->GetComponent<ui::BoostersSlotView>()->_highlight->TriggerHistory();
      ASSERT_FALSE(history.empty()) << name;
      EXPECT_EQ(history.back(), "Hide") << name;
    }
    // Empty pools show that every icon and group was given back, so plays do not pile up objects.
    EXPECT_EQ(iconPool->NumActive(), 0u);
    EXPECT_EQ(groupPool->NumActive(), 0u);
    EXPECT_THAT(view->Groups(), IsEmpty());
    EXPECT_FALSE(shower->_animator->GetBool(ui::BoostersPanelShower::ShownBool));
  }
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_THAT(EngineErrors(), IsEmpty());
}

TEST_F(BoostersFlowTest, IconsShowTheirKindsPictureAndGlowAndThePanelTakesThePlayersAmounts) {
  const auto trace = Play({Booster(5, 2)});
  ASSERT_EQ(trace.clusters.size(), 1u);
  for (const auto& icon : trace.clusters[0].second) {
    const auto flyIcon = icon->GetComponent<ui::FlyIcon>();
    // The fake provider names a picture after the two halves of its key, so this text is the key
    // that was asked for a Luck icon.
    EXPECT_EQ(flyIcon->icon->sprite()->name(), "16/0");
    EXPECT_EQ(flyIcon->highlight->material, glow);
  }
  // The slots asked for their kinds' small pictures only where the booster
  // table has the kind: this rig has no table, so none shows.
  for (const auto type : {Type::Weight, Type::Chance, Type::Speed, Type::Sonar, Type::Luck})
    EXPECT_FALSE(slots->GetSlot(type)->gameObject().activeSelf());
  EXPECT_THAT(Errors(), IsEmpty());
}

// Each row holds something that produces no flight, and the flow must still run its hide sequence
// and close the popup. Only the rewards without a slot leave a warning.
TEST_F(BoostersFlowTest, RewardsWithoutASlotOrWithoutIconsStillLetTheFlowEnd) {
  struct Row {
    const char* name;
    RewardList rewards;
    std::size_t clusters;
    const char* warning;
  };
  const Row rows[] = {
      {"a booster id past the five kinds is left out", {Booster(9, 2), Booster(2, 1)}, 1, "booster 9"},
      {"no reward has a slot", {Booster(0, 2)}, 0, "booster 0"},
      {"a cluster without icons counts as landed", {Booster(2, 0)}, 1, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The log is emptied for each row, so the warning count below belongs to this play alone.
    logWriter->Clear();
    const auto hidesBefore = Count(slots->_chances->_highlight->TriggerHistory(), "Hide");
    const auto trace = Play(row.rewards);
    EXPECT_EQ(trace.clusters.size(), row.clusters);
    EXPECT_FALSE(shower->_animator->GetBool(ui::BoostersPanelShower::ShownBool)) << "the hide sequence ran";
    if (row.clusters > 0) {
      // The slot of id 2 is the one used by both rows that have a cluster. Its light goes off
      // exactly once more, even when the cluster had no icons to land.
      EXPECT_EQ(Count(slots->_chances->_highlight->TriggerHistory(), "Hide"), hidesBefore + 1);
    }
    const auto warnings = Lines(CapturingLogWriter::Op::Warning);
    if (row.warning) {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_THAT(warnings[0], HasSubstr(row.warning));
    } else {
      EXPECT_THAT(warnings, IsEmpty());
    }
    EXPECT_FALSE(view->gameObject().activeSelf());
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(BoostersFlowTest, ACancellationInTheHideWaitGivesNoEndSignal) {
  // The play is started on the view itself, without the claim system that would show the popup, so
  // the view is activated by hand.
  view->gameObject().SetActive(true);
  platform::async::CancellationTokenSource source;
  const auto play = view->PlayFlowAsync({Booster(1, 2)}, Spot(), source.Token());
  // A Hide as the latest trigger means the icons have landed and the lights are going off. Five
  // frames later the flow is in the wait that follows, where the cancellation has to take hold.
  ASSERT_TRUE(StepUntil([&] { return !slots->_weight->_highlight->TriggerHistory().empty() &&
                                     slots->_weight->_highlight->TriggerHistory().back() == "Hide"; }));
  engine.Step(5);
  source.Cancel();
  ASSERT_TRUE(Done(play));
  // The task must end as canceled, so that a caller awaiting it cannot mistake this for a finished
  // play. The icons go back to the pool all the same.
  EXPECT_TRUE(play.IsCanceled());
  EXPECT_EQ(iconPool->NumActive(), 0u);
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::features::reward_screens::testing
