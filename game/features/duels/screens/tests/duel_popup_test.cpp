// The invitation popup's two layouts: the message each makes of a design
// text, the offer's own time-out, the swipe that declines the banner and
// the panel's remaining time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/screens/duel_popup.h"
#include "game/features/duels/screens/duel_popup_layouts.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/networking/local_preferences.h"
#include "game/networking/local_user_data.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/ui/duel_faces.h"
#include "game/ui/testing/popup_test_support.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/di/di_container.h"
#include "libs/foundation/custom_date.h"
#include "platform/engine/game_object.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"

namespace game::features::duels::screens {
namespace {

using services::app_services::HapticType;
using services::app_services::IVibrationSystem;
using services::app_services::testing::RecordingVibrationSystem;

namespace engine = platform::engine;
using state_machine::FishingGameStates;

// Hands out null for every picture, so the popups are also shown to work without sprites. One
// object serves as both the avatar and the flag provider.
class NoAvatars final : public ui::IAvatarProvider, public ui::IFlagProvider {
 public:
  std::shared_ptr<engine::Sprite> GetAvatar(int32_t) override { return nullptr; }
  std::shared_ptr<engine::Sprite> GetFlag(int32_t) override { return nullptr; }
  std::shared_ptr<engine::Sprite> GetAltFlag(int32_t) override { return nullptr; }
  engine::Routine Preload() override { co_return; }
};

class DuelPopupTest : public ui::testing::UiTest {
 protected:
  DuelPopupTest() {
    // This is the name that takes the place of "fisherman" in the expected messages.
    user->SetName("Ada");
    host = engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  }

  // Builds either layout by hand on an inactive object, wires its parts, injects it and activates
  // it last. The transform, timer host and texts are thus all in place when the popup wakes.
  // `texts` replaces the design table, and `timeToHide` is the offer's life in seconds.
  template <class TPopup>
  std::shared_ptr<TPopup> Popup(std::vector<std::string> texts, float timeToHide = 5) {
    // Laid out before it wakes, as a layout's copy is.
    auto object = engine::GameObject::Create("Popup");
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    auto popup = object->AddComponent<TPopup>();
    // Both events go to the one shared log, so a test can check their order as well as their
    // number.
    popup->OnStartShow() += platform::Action([this] { log.push_back("StartShow"); });
    popup->OnClose() += platform::Action([this] { log.push_back("Close"); });
    auto* at = &object->transform();
    popup->_nickname = engine::GameObject::Create("Nickname", at)->template AddComponent<platform::ui::Text>();
    popup->_rank = engine::GameObject::Create("Rank", at)->template AddComponent<platform::ui::Text>();
    popup->_okButton = engine::GameObject::Create("Ok", at)->template AddComponent<platform::ui::Button>();
    popup->_message = engine::GameObject::Create("Message", at)->template AddComponent<platform::ui::Text>();
    // The two layouts have different members. The branch must be `if constexpr`, because the
    // discarded one would not compile for the other type.
    if constexpr (std::is_same_v<TPopup, DuelPopupVariant1>) {
      popup->_swipeClickableArea = engine::GameObject::Create("Swipe", at)->template AddComponent<platform::ui::EventTrigger>();
      popup->_swipeThreshold = 100;
      popup->_showDuration = 0.2f;
    } else {
      popup->_title = engine::GameObject::Create("Title", at)->template AddComponent<platform::ui::Text>();
      popup->_cancelButton = engine::GameObject::Create("Cancel", at)->template AddComponent<platform::ui::Button>();
      auto timerObject = engine::GameObject::Create("Timer", at);
      popup->_timer = timerObject->template AddComponent<shop::OfferTrackingTimer>();
      popup->_timer->_timerText = engine::GameObject::Create("Time", &timerObject->transform())->template AddComponent<platform::ui::Text>();
      // The timer is a component of its own and needs its own injection; constructing the popup
      // does not replace this call.
      popup->_timer->Construct(nullptr, host);
    }
    popup->_messageTexts = [texts] { return texts; };
    popup->Construct(user, std::make_shared<NoAvatars>(), host, haptics);
    popup->SetTimeToHidePopup(timeToHide);
    object->SetActive(true);
    return popup;
  }

  // An offer whose callbacks each write a word to `answers`, so a test reads both the outcome and
  // its order. For example, a timed-out offer leaves "timeout" and then "hide". The callbacks
  // capture the fixture, so the data must not be used after it.
  std::shared_ptr<DuelPopupData> Offer() {
    auto opponent = std::make_shared<BotDuelParticipantModel>(nullptr, nullptr);
    opponent->UpdateWithData(3, "Rival", 77, {}, 1, 1);
    auto data = std::make_shared<DuelPopupData>();
    data->OpponentModel = opponent;
    data->OkCallback = [this] { answers.push_back("ok"); };
    data->CancelCallback = [this](bool byTimeout) { answers.push_back(byTimeout ? "timeout" : "declined"); };
    data->HideCallback = [this] { answers.push_back("hide"); };
    return data;
  }

  // The delta is the movement since the previous event, not a position, so a swipe is made of
  // several calls that add up. A BeginDrag must come first to start a new swipe.
  static void Drag(platform::ui::EventTrigger& area, platform::ui::EventTriggerType type, engine::Vector2 delta = {}) {
    platform::ui::PointerEventData data;
    data.delta = delta;
    if (type == platform::ui::EventTriggerType::BeginDrag) area.OnBeginDrag(data);
    else area.OnDrag(data);
  }

  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(std::make_shared<networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<RecordingVibrationSystem> haptics = std::make_shared<RecordingVibrationSystem>();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  // Shared by all popups of a test, so a test that goes through several of them clears it in
  // between.
  std::vector<std::string> answers;
};

TEST_F(DuelPopupTest, EachLayoutMakesItsMessageOfTheDesignTextWithThePlayersName) {
  // An escaped line break, as the design table stores it.
  const std::string twoLines = "Hey fisherman!\\nA fisherman wants a duel";
  auto banner = Popup<DuelPopupVariant1>({twoLines});
  banner->AssignData(Offer());
  // The banner turns the break into a space and replaces each "fisherman", the one in the second
  // sentence too, hence "A Ada".
  EXPECT_EQ(banner->_message->text(), "Hey Ada! A Ada wants a duel");
  EXPECT_EQ(banner->_nickname->text(), "Rival");
  EXPECT_EQ(banner->_rank->text(), "77");

  auto panel = Popup<DuelPopupVariant2>({twoLines});
  panel->AssignData(Offer());
  // The panel splits at the break instead: the first part becomes the title and gets the name, the
  // second becomes the message and keeps its wording.
  EXPECT_EQ(panel->_title->text(), "Hey Ada!");
  EXPECT_EQ(panel->_message->text(), "A fisherman wants a duel");

  // With no break there is nothing to put in the title, so the whole text goes to the message,
  // again without the name.
  auto oneLine = Popup<DuelPopupVariant2>({"Duel, fisherman?"});
  oneLine->AssignData(Offer());
  EXPECT_EQ(oneLine->_title->text(), "");
  EXPECT_EQ(oneLine->_message->text(), "Duel, fisherman?");
}

TEST_F(DuelPopupTest, WithoutDesignTextsTheMessageIsEmptyWithOneErrorLineAndThePopupStillWorks) {
  auto banner = Popup<DuelPopupVariant1>({});
  banner->AssignData(Offer());
  EXPECT_EQ(banner->_message->text(), "");
  // Compares the full list, so a second error line would fail the test as surely as a missing one.
  EXPECT_EQ(Lines(ui::testing::CapturingLogWriter::Op::Error), std::vector<std::string>{DuelPopup::NoTextsError});
  banner->Show();
  EXPECT_TRUE(banner->_okButton->Click());
  // An accepted offer also reports its hide, after the answer.
  EXPECT_EQ(answers, (std::vector<std::string>{"ok", "hide"}));
}

TEST_F(DuelPopupTest, ShowingTwiceKeepsOneTimeOutRestartedFromTheSecondShow) {
  auto panel = Popup<DuelPopupVariant2>({"x"}, 1.0f);
  panel->AssignData(Offer());
  panel->Show();
  // The first show has used 0.6 of its 1.0 second when the popup is shown again.
  engine.Step(6, 0.1f);
  panel->Show();
  EXPECT_EQ(haptics->Haptics, (std::vector<HapticType>{HapticType::Medium, HapticType::Medium}));
  // Past the first show's time-out, not yet the second's.
  engine.Step(6, 0.1f);
  // 1.2 seconds after the first show but 0.6 after the second, so an answer here would mean the
  // first time-out was still running.
  EXPECT_TRUE(answers.empty());
  const auto timedOut = [this] { return !answers.empty(); };
  ASSERT_TRUE(engine.StepUntil(timedOut, 100, 0.1f));
  // Two more seconds give a leftover time-out the chance to fire; the single pair below shows that
  // none did.
  engine.Step(20, 0.1f);
  EXPECT_EQ(answers, (std::vector<std::string>{"timeout", "hide"}));
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(DuelPopupTest, AnAnswerBeforeTheTimeOutEndsItAndEveryHideReportsItself) {
  // Each case ends the offer its own way and lists what must be reported. A plain hide request is
  // no answer, so it reports "hide" alone.
  struct Case {
    const char* name;
    std::function<void(DuelPopupVariant2&)> answer;
    std::vector<std::string> reported;
  };
  const Case cases[] = {
      {"accept", [](DuelPopupVariant2& popup) { popup._okButton->Click(); }, {"ok", "hide"}},
      {"cancel", [](DuelPopupVariant2& popup) { popup._cancelButton->Click(); }, {"declined", "hide"}},
      {"hide request", [](DuelPopupVariant2& popup) { popup.Hide(); }, {"hide"}},
  };
  for (const auto& [name, answer, reported] : cases) {
    SCOPED_TRACE(name);
    answers.clear();
    auto panel = Popup<DuelPopupVariant2>({"x"}, 1.0f);
    panel->AssignData(Offer());
    panel->Show();
    // 0.3 of the 1.0 second has passed, so the time-out is still pending when the answer comes.
    engine.Step(3, 0.1f);
    answer(*panel);
    EXPECT_FALSE(panel->HasPendingTimeout());
    // Three seconds, well past the time-out, so a routine that was not stopped would add "timeout"
    // to the list.
    engine.Step(30, 0.1f);
    EXPECT_EQ(answers, reported);
    // Removes this case's popup before the next one is built; the step after it gives the
    // destruction a frame to take effect.
    engine::Object::Destroy(engine::SharedOf(panel->gameObject()));
    engine.Step();
  }
}

TEST_F(DuelPopupTest, ASwipeDeclinesOnlyPastItsThresholdAndOncePerDrag) {
  auto banner = Popup<DuelPopupVariant1>({"x"});
  banner->AssignData(Offer());
  banner->Show();
  auto& area = *banner->_swipeClickableArea;
  EXPECT_TRUE(area.gameObject().activeSelf());
  using platform::ui::EventTriggerType;
  Drag(area, EventTriggerType::BeginDrag);
  // Direction does not matter: 60 + 40 is the threshold exactly.
  Drag(area, EventTriggerType::Drag, {60, 0});
  Drag(area, EventTriggerType::Drag, {0, -40});
  // A sum of exactly 100 does not decline: the threshold must be exceeded.
  EXPECT_TRUE(answers.empty());
  // The sum is now 100.5, and the smallest excess is enough.
  Drag(area, EventTriggerType::Drag, {0.5f, 0});
  EXPECT_EQ(answers, (std::vector<std::string>{"declined", "hide"}));
  // No new BeginDrag came before this, so it still belongs to the finished swipe, and its length
  // must not decline a second time.
  Drag(area, EventTriggerType::Drag, {300, 0});
  EXPECT_EQ(answers, (std::vector<std::string>{"declined", "hide"}));
  EXPECT_FALSE(area.gameObject().activeSelf());
}

TEST_F(DuelPopupTest, TheBannerSlidesInAndOutOnItsPivotAndFade) {
  auto banner = Popup<DuelPopupVariant1>({"x"});
  auto root = banner->gameObject().GetComponent<engine::RectTransform>();
  // The helper leaves the root and the canvas group unset, so this test adds them to have a slide
  // and a fade to observe.
  banner->_root = root;
  banner->_canvasGroup = banner->gameObject().AddComponent<platform::ui::CanvasGroup>();
  banner->AssignData(Offer());
  banner->Show();
  EXPECT_TRUE(banner->IsAnimating());
  // True whenever no animation runs, so the same condition serves to wait for the slide out as
  // well.
  const auto shown = [&] { return !banner->IsAnimating(); };
  ASSERT_TRUE(engine.StepUntil(shown, 100, 0.05f));
  EXPECT_FLOAT_EQ(root->pivot().y, banner->_shownPivot.y);
  EXPECT_FLOAT_EQ(banner->_canvasGroup->alpha(), banner->_shownAlpha);
  EXPECT_EQ(log, (ui::testing::Log{"StartShow"}));

  banner->Hide();
  ASSERT_TRUE(engine.StepUntil(shown, 100, 0.05f));
  EXPECT_FLOAT_EQ(root->pivot().y, banner->_hiddenPivot.y);
  // The object is inactive once the slide out has ended; the wait above must come first, as Hide
  // starts an animation here.
  EXPECT_FALSE(banner->gameObject().activeSelf());
  EXPECT_EQ(log, (ui::testing::Log{"StartShow", "Close"}));
}

TEST_F(DuelPopupTest, ThePanelsTimeCountsDownFromTheWholeSecondsOfTheOffer) {
  auto panel = Popup<DuelPopupVariant2>({"x"}, 3.7f);
  panel->AssignData(Offer());
  ASSERT_TRUE(panel->_timer->Model());
  // The offer lasts 3.7 seconds but the timer gets whole seconds, with the fraction dropped and
  // not rounded: 3, not 4.
  EXPECT_EQ(panel->_timer->Model()->EndTime() - Orvendal::Common::CustomDate::Now(), 3);
  panel->Hide();
  // Hiding takes the model away from the timer, so it does not go on counting for an offer that is
  // over.
  EXPECT_FALSE(panel->_timer->Model());
}

// Through the face the invitations' scene controller drives: its show and
// hide pairs, and the states each layout allows.
TEST_F(DuelPopupTest, TheBannerMayShowInTheShopAndThePanelOnlyWhenReadyToFish) {
  // Empty texts do no harm here, as no data is assigned and so no message is made.
  DuelPopupViewBinding banner(Popup<DuelPopupVariant1>({}));
  EXPECT_EQ(banner.AllowedStates(), (std::set<FishingGameStates>{FishingGameStates::ReadyToFishing, FishingGameStates::Shop}));
  auto panel = Popup<DuelPopupVariant2>({"x"}, 1.0f);
  // Binding the temporary to a reference keeps it alive to the end of the test, and the calls
  // below go through the interface alone.
  IDuelPopupView&& view = DuelPopupViewBinding(panel);
  EXPECT_EQ(view.AllowedStates(), std::set<FishingGameStates>{FishingGameStates::ReadyToFishing});
  view.AssignData(Offer());
  view.Show();
  // Three seconds against a time-out of one, so the offer has expired and hidden itself before the
  // explicit hides below.
  engine.Step(30, 0.1f);
  EXPECT_EQ(answers, (std::vector<std::string>{"timeout", "hide"}));
  EXPECT_FALSE(panel->gameObject().activeSelf());
  // The controller's hide request: the data still assigned hears of it, a
  // cleared popup tells nobody.
  view.Hide();
  view.ClearData();
  view.Hide();
  // The third entry comes from the first explicit Hide: it reports although the popup was already
  // inactive. The Hide after ClearData adds nothing.
  EXPECT_EQ(answers, (std::vector<std::string>{"timeout", "hide", "hide"}));
}

TEST_F(DuelPopupTest, TheLaidOutPopupsTakeTheirDesignerValuesAndWireTheirOwnParts) {
  auto sprites = std::make_shared<NoAvatars>();
  platform::di::DiContainer container;
  container.Bind<networking::LocalUserData>().FromInstance(user);
  container.Bind<ui::IAvatarProvider>().FromInstance(sprites);
  container.Bind<ui::IFlagProvider>().FromInstance(sprites);
  container.Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
  container.Bind<IVibrationSystem>().FromInstance(haptics);

  // Overrides two designer values with numbers unlike those the helper sets, so the checks below
  // show that the layout's data reached the copy.
  const auto small = MakeDuelPopupSmallTemplate(nlohmann::json{{"_swipeThreshold", 10}, {"_shownPivot", {0.5, 0.9}}});
  auto banner = Quellbay::Utils::Injected(container, engine::Instantiate(*small)->GetComponent<DuelPopupVariant1>());
  EXPECT_FLOAT_EQ(banner->_shownPivot.y, 0.9f);
  // The copy must refer to its own swipe area. Sharing the template's would make the banner listen
  // to an object that is not on screen.
  EXPECT_NE(banner->_swipeClickableArea, small->GetComponent<DuelPopupVariant1>()->_swipeClickableArea);
  // Replaced before AssignData, which is where the message is made from the texts.
  banner->_messageTexts = [] { return std::vector<std::string>{"Duel, fisherman?"}; };
  banner->AssignData(Offer());
  EXPECT_EQ(banner->_message->text(), "Duel, Ada?");
  // The swipe area stays off until Show, so data alone does not make the banner swipeable.
  EXPECT_FALSE(banner->_swipeClickableArea->gameObject().activeSelf());
  banner->Show();
  using platform::ui::EventTriggerType;
  Drag(*banner->_swipeClickableArea, EventTriggerType::BeginDrag);
  // 11 is just past the overridden threshold of 10 and would be far too short for the helper's
  // 100.
  Drag(*banner->_swipeClickableArea, EventTriggerType::Drag, {11, 0});
  EXPECT_EQ(answers, (std::vector<std::string>{"declined", "hide"}));

  answers.clear();
  const auto big = MakeDuelPopupBigTemplate(nlohmann::json::object());
  auto panel = engine::Instantiate(*big)->GetComponent<DuelPopupVariant2>();
  // Injected by hand here, so the nested timer needs the separate Construct call below.
  panel->Construct(user, sprites, host, haptics);
  panel->_timer->Construct(nullptr, host);
  panel->_messageTexts = [] { return std::vector<std::string>{"x"}; };
  panel->AssignData(Offer());
  panel->Show();
  EXPECT_TRUE(panel->gameObject().activeSelf());
  // Pressing the laid-out cancel button shows that the layout wired it: the offer is declined,
  // then hidden.
  EXPECT_TRUE(panel->_cancelButton->Click());
  EXPECT_EQ(answers, (std::vector<std::string>{"declined", "hide"}));
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::features::duels::screens
