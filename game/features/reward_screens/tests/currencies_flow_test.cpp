// The currencies claim popup from its shipped layout under the real claim
// system, on the frame clock: each currency's swarm plays to its end before
// the next starts, the bar's icon pulses once per landing icon, which layouts
// show, how many icons fly, an amount that gives none, and a cancellation
// before the first swarm.
#include <gmock/gmock.h>

#include "game/features/reward_screens/claim_flows/boosters_flow_view.h"
#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"
#include "game/features/reward_screens/claim_flows/currencies_flow_view.h"
#include "game/features/reward_screens/tests/booster_fakes.h"
#include "game/features/reward_screens/tests/claim_flows_fixture.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/resources_bar_rig.h"

namespace game::features::reward_screens::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Currency = ps::CurrencyItemType;

// A currency that is neither Soft (id 1) nor Hard (id 2), for the path of a currency without a
// layout or a sprite of its own.
ItemValue Pearls(int32_t amount) { return ItemValue(ItemType::Currency, 4, amount); }

// Puts the real currencies popup where the base fixture has a scripted one, and records the
// triggers of the panel's animators as the test's trace of a play.
class CurrenciesFlowTest : public ClaimFlowsTest {
 protected:
  CurrenciesFlowTest() {
    auto& tuning = *settings->_currenciesFlowSettings;
    tuning._flyIconsDelay = 0.3f;
    tuning._spreadSettings = {50, {0.2f, Quellbay::Utils::EasingFunctions::Linear, 0, 1}};
    tuning._flyToPanel = {0.3f, Quellbay::Utils::EasingFunctions::Linear, 0.05f, 0.5f};
    tuning._hideDelay = 0.4f;
    // Pairs of an amount and an icon count. An amount of 100 flies 8 icons and 20 flies 5, the
    // count of the highest threshold it reaches; 3 lies below both and flies 3, one for each unit.
    tuning._iconsCountConfig = {{10, 5}, {100, 8}};
    // Pearls are left out on purpose of the check that their icons end up with a null sprite.
    settings->_currenciesIconSettings->_iconsSpriteConfig = {{Currency::Soft, softSprite}, {Currency::Hard, hardSprite}};
    auto& c = *container;
    // The groups' pool comes from the boosters popup's installer, beside it.
    c.Bind<da::BoosterSpriteProvider>().FromInstance(std::static_pointer_cast<da::BoosterSpriteProvider>(std::make_shared<InstantBoosterSprites>()));
    c.Bind<ps::IBoostersService>().FromInstance(std::static_pointer_cast<ps::IBoostersService>(std::make_shared<FixedBoosters>()));
    boostersLayout = engine::Instantiate(*MakeBoostersRewardsClaimPopupLayout(nlohmann::json::object()), &holder->transform());
    boostersLayout->GetComponent<BoostersFlowViewInstaller>()->InstallInto(c);
    layout = engine::Instantiate(*MakeCurrenciesRewardsClaimPopupLayout(nlohmann::json::object()), &holder->transform());
    view = layout->GetComponent<CurrenciesFlowView>();
    // The installers go first, because the injections below resolve what they bind.
    layout->GetComponent<CurrenciesFlowViewInstaller>()->InstallInto(c);
    platform::di::detail::Arguments none;
    view->Inject(c, none);
    boostersLayout->GetComponent<BoostersFlowView>()->Inject(c, none);
    c.ResolveRoots();
    groupPool = c.Resolve<ui::FlyIconGroupPool>();
    // Provided under the id the base constructor gave to its scripted view, so claims now open
    // this one.
    rig.popups.Provide(P::CurrenciesRewardsClaim, view);
    Watch("CurrenciesRewardsClaim", *view);
    iconPool = c.Resolve<ui::CurrenciesIconPool>();

    // The scene hands the panel its resources bar.
    bar = ui::testing::MakeCurrenciesBar();
    // The two targets differ in x, so an icon's landing place tells which way it flew.
    bar->_softCurrencyIcon->SetPosition(softTarget);
    bar->_hardCurrencyIcon->SetPosition(hardTarget);
    // Set before any play, since the swarms take their targets from this bar.
    view->_panel->GetComponent<ui::CurrenciesPanelTargetHolder>()->_resourcesModelViewController = bar;

    const auto& highlighter = *view->_panel->GetComponent<ui::CurrenciesPanelHighlighter>();
    const auto& pulses = *view->_panel->GetComponent<ui::CurrenciesIconsHighlighter>();
    shower = view->_panel->GetComponent<ui::CurrenciesPanelShower>();
    // Read in the order their triggers follow each other within one frame:
    // the last landing, its group's glow off and the next on, the panel's hide.
    animators = {{"soft icon", pulses._softCurrencyIconAnimator},
                 {"hard icon", pulses._hardCurrencyIconAnimator},
                 {"soft group", highlighter._softCurrencyGroupAnimator},
                 {"hard group", highlighter._hardCurrencyGroupAnimator},
                 {"panel", shower->_animator}};
  }
  // Runs before the base destructor. A shown popup can sit outside `holder`, hence its own
  // destroy, and the step lets the destroys happen while the pools still exist.
  ~CurrenciesFlowTest() override {
    if (view->HasOwner() && !view->gameObject().IsDestroyed()) engine::Object::Destroy(&view->gameObject());
    engine::Object::Destroy(holder.get());
    engine::Object::Destroy(&bar->gameObject());
    engine.Step();
  }

  // Every trigger the panel's animators took, in the frames they took them.
  void Collect() {
    // `counts` remembers how much of each history has been read, so a trigger is taken once. Order
    // between animators is known only to the frame; within one frame it follows the order of
    // `animators`.
    for (auto& [name, animator] : animators) {
      auto& seen = counts[name];
      const auto& history = animator->TriggerHistory();
      for (; seen < history.size(); ++seen) triggers.push_back(name + " " + history[seen]);
    }
  }
  // Collects before it asks for completion, so the triggers of the last frame are not lost.
  bool PlayUntilDone(const Task<void>& claim) {
    return StepUntil([&] {
      Collect();
      return claim.IsCompleted();
    });
  }
  // Includes inactive groups, because a group stays under the view after its icons have gone.
  std::vector<std::shared_ptr<ui::FlyIconGroup>> Groups() const { return view->gameObject().GetComponentsInChildren<ui::FlyIconGroup>(true); }
  static std::vector<std::string> Repeat(const std::string& line, int times) { return std::vector<std::string>(times, line); }

  std::shared_ptr<engine::Sprite> softSprite = std::make_shared<engine::Sprite>("Soft", engine::Vector2{32, 32});
  std::shared_ptr<engine::Sprite> hardSprite = std::make_shared<engine::Sprite>("Hard", engine::Vector2{32, 32});
  engine::Vector3 softTarget{-300, 900, 0};
  engine::Vector3 hardTarget{300, 900, 0};
  std::shared_ptr<ui::FlyIconGroupPool> groupPool;
  std::shared_ptr<engine::GameObject> boostersLayout;
  std::shared_ptr<engine::GameObject> holder = engine::GameObject::Create("CurrenciesPopupHolder");
  std::shared_ptr<engine::GameObject> layout;
  std::shared_ptr<CurrenciesFlowView> view;
  std::shared_ptr<ui::CurrenciesIconPool> iconPool;
  std::shared_ptr<ui::ResourcesModelViewController> bar;
  std::shared_ptr<ui::CurrenciesPanelShower> shower;
  std::vector<std::pair<std::string, std::shared_ptr<platform::ui::Animator>>> animators;
  std::map<std::string, std::size_t> counts;
  std::vector<std::string> triggers;
};

// Each row checks the triggers in order, the layouts shown, the groups spawned and where the last
// swarm's icons landed.
TEST_F(CurrenciesFlowTest, EachCurrencyPlaysToItsEndBeforeTheNextAndPulsesOncePerLandingIcon) {
  struct Row {
    const char* name;
    RewardList rewards;
    bool softLayout;
    bool hardLayout;
    std::vector<std::string> triggers;
    // The number of groups the row adds, not a total.
    int swarms;
    // Where the last swarm's icons landed, and which sprite they showed
    // (the pool hands earlier swarms' icons on to later ones).
    engine::Vector3 lastTarget;
    std::shared_ptr<engine::Sprite> lastSprite;
  };
  // Joins the pieces into one expected list, so that a run of equal pulses can be written as a
  // count.
  const auto concat = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const Row rows[] = {
      {"soft then hard",
       {Soft(100), Hard(20)},
       true,
       true,
       concat({{"panel ShowItem", "soft group Highlight"}, Repeat("soft icon Highlight", 8), {"soft group Hide", "hard group Highlight"},
               Repeat("hard icon Highlight", 5), {"hard group Hide", "panel HideItem"}}),
       2, hardTarget, hardSprite},
      {"pearls below every threshold fly the soft way, one icon each",
       {Pearls(3)},
       false,
       false,
       concat({{"panel ShowItem", "soft group Highlight"}, Repeat("soft icon Highlight", 3), {"soft group Hide", "panel HideItem"}}),
       1, softTarget, nullptr},
      {"an amount of 0 gives no flight",
       {Hard(0)},
       false,
       true,
       {"panel ShowItem", "hard group Highlight", "hard group Hide", "panel HideItem"},
       0, {}, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    triggers.clear();
    // Reads past what the animators took in the row before; the clear that follows then leaves
    // this row an empty trace.
    Collect();
    triggers.clear();
    // Groups of earlier rows are still under the view, so a row is measured by the difference.
    const auto before = Groups().size();
    const auto claim = system->Show(row.rewards, From(Spot()));
    ASSERT_TRUE(PlayUntilDone(claim));
    EXPECT_THAT(triggers, ElementsAreArray(row.triggers));
    EXPECT_EQ(shower->_softCurrencyLayout->activeSelf(), row.softLayout);
    EXPECT_EQ(shower->_hardCurrencyLayout->activeSelf(), row.hardLayout);
    // One group per swarm; every icon is back in the pool.
    const auto groups = Groups();
    ASSERT_EQ(groups.size() - before, static_cast<std::size_t>(row.swarms));
    if (row.swarms > 0) {
      // The newest group comes last, so this is the last swarm: the hard one in the first row.
      auto& group = *groups.back();
      ASSERT_FALSE(group.Icons().empty());
      for (const auto& icon : group.Icons()) {
        // An icon returned to the pool is inactive but keeps its last position and sprite, which
        // is why they can still be read here.
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_NEAR(icon->transform().position().x, row.lastTarget.x, 1e-3);
        EXPECT_NEAR(icon->transform().position().y, row.lastTarget.y, 1e-3);
        EXPECT_EQ(icon->GetComponent<ui::FlyIcon>()->icon->sprite(), row.lastSprite);
      }
    }
    // Icons and groups differ here: no icon stays taken, while the rows' 2, 1 and 0 groups add up
    // in the count below.
    EXPECT_EQ(iconPool->NumActive(), 0u);
    // Emptied groups are not handed back.
    EXPECT_EQ(groupPool->NumActive(), groups.size());
  }
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_THAT(EngineErrors(), IsEmpty());
}

// Plays the view directly, without the claim system or the shadow, so the time measured is that of
// the play alone. Nothing opens the popup in that case, so it is activated by hand.
TEST_F(CurrenciesFlowTest, APlayLastsItsWaitsSpreadsAndFlights) {
  view->gameObject().SetActive(true);
  const double start = engine::Time::time();
  const auto play = view->PlayFlowAsync({Soft(100), Hard(20)}, Spot(), lifetime->Token());
  ASSERT_TRUE(Done(play));
  EXPECT_TRUE(play.IsCompletedSuccessfully());
  // The first wait, each swarm's spread and flight with its icons' stagger, the hide wait.
  EXPECT_NEAR(engine::Time::time() - start, 0.3 + (0.2 + 0.3 + 7 * 0.05) + (0.2 + 0.3 + 4 * 0.05) + 0.4, 6.0 / 60);
}

// The cancel has to fall between the popup's opening and the end of the 0.3 s wait, hence the few
// frames stepped after it becomes active.
TEST_F(CurrenciesFlowTest, ACancellationInTheFirstWaitSpawnsNoIconAndReportsNothing) {
  const auto claim = system->Show({Soft(100)}, From(Spot()));
  ASSERT_TRUE(StepUntil([&] { return view->gameObject().activeInHierarchy(); }));
  engine.Step(3);
  lifetime->Cancel();
  ASSERT_TRUE(Done(claim));
  engine.Step(60);
  // Active and inactive together being zero means that no icon was ever created, not just that all
  // were returned.
  EXPECT_EQ(iconPool->NumActive() + iconPool->NumInactive(), 0u);
  EXPECT_THAT(Groups(), IsEmpty());
  EXPECT_FALSE(view->gameObject().activeSelf()) << "the flow object closed the popup";
  // The panel had been shown before the wait, and the cancelled play does not go on to trigger its
  // hide.
  EXPECT_THAT(shower->_animator->TriggerHistory(), ElementsAreArray({"ShowItem"}));
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::features::reward_screens::testing
