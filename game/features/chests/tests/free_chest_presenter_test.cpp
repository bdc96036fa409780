// The free chest presenter over the real free chest model (the chests'
// fixture: balancing, localisation, inventory and the request pipeline over a
// scripted exchange), with the main screen's recording button, a popup view
// that keeps what it was told and a navigator that shows it: the button's
// look each frame, a click on a ready chest, the popup's timed, ad and paid
// openings, what is reported when the popup closes, and the next offer.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/tests/free_chest_fixture.h"
#include "game/features/chests/views/chest_details_popup.h"
#include "game/features/chests/views/free_chest_presenter.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "platform/ui/widgets.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/view_controllers.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/system/exceptions.h"

namespace game::features::chests::testing {
namespace {

namespace da = services::dynamic_assets;
namespace si = stand_ins;
using state_machine::FishingGameStates;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

// The details popup as state: the open button's label and interactivity,
// whether the ad button shows, the blocker, and the last timer redraw.
class RecordingPopup final : public ui::BaseViewController, public IChestDetailsPopup {
 public:
  platform::Event<>& OpenButtonPressed() override { return openPressed; }
  platform::Event<>& OnCloseButtonPressed() override { return closePressed; }
  // Reads the record at the time of the call, so the stored seconds are those of the last redraw
  // and do not move with the clock.
  void UpdateTimer(const ps::ChestData& chest) override {
    timerSeconds = chest.SecondsLeft();
    ignoresPrice = chest.IgnoreAcceleratePrice;
  }
  void UpdateAdsAcceleration(bool isAvailable, bool, float) override { adButtonShown = isAvailable; }
  void CustomiseOpenButton(const std::string& text, bool isInteractable) override {
    openText = text;
    openInteractable = isInteractable;
  }
  void SetOpenButtonText(const std::string& text) override { openText = text; }
  void SetOpenButtonInteractable(bool value) override { openInteractable = value; }
  void LockPopupInput() override { locked = true; }
  void UnlockPopupInput() override { locked = false; }

  // The popup counts as open while its game object is active, which is why the set-up deactivates
  // it first.
  bool Open() const { return gameObject().activeSelf(); }

  platform::Event<> openPressed;
  platform::Event<> closePressed;
  // Empty until the first redraw, so a test can tell a popup that was never drawn from one showing
  // 0 seconds.
  std::optional<int32_t> timerSeconds;
  bool ignoresPrice = false;
  // Starts as true, so finding it false proves that the presenter switched the ad button off.
  bool adButtonShown = true;
  std::string openText;
  bool openInteractable = false;
  bool locked = false;
};

// Shows the one popup, keeping each request's id, return state and model.
class ShowingNavigator final : public ui::IQbPopupNavigator {
 public:
  struct Shown {
    ui::QuellbayPopups Id;
    std::optional<FishingGameStates> ReturnBackStates;
    std::any Model;
  };
  explicit ShowingNavigator(std::shared_ptr<RecordingPopup> popup) : popup_(std::move(popup)) {}
  std::shared_ptr<ui::IPopup> ShowPopup(ui::QuellbayPopups id, std::shared_ptr<const ui::FishingPopupNavigation> navigation,
                                        const std::any& model) override {
    // Recorded before the popup is shown. The navigation is dereferenced at once, so a request has
    // to come with one.
    shown.push_back({id, navigation->ReturnBackStates(), model});
    popup_->Show();
    return popup_->AsPopup();
  }
  void BindCustomNavigation(const std::shared_ptr<ui::IPopup>&, std::shared_ptr<const ui::FishingPopupNavigation>) override {}
  std::vector<Shown> shown;

 private:
  std::shared_ptr<RecordingPopup> popup_;
};

// Chest pictures by name and variation, at once or when the test releases them.
class RecordingChestSprites final : public da::ChestSpriteProvider {
 public:
  // The base gets no source of its own, because GetAssetAsync is answered here in full.
  RecordingChestSprites() : ChestSpriteProvider(nullptr) {}
  platform::async::Task<da::SpritePtr> GetAssetAsync(da::ChestSpriteKey key) override {
    // The picture's name and the number of its variation in one string, such as "sprite_Silver 0".
    requests.push_back(key.first.SpriteId + " " + std::to_string(static_cast<int>(key.second)));
    auto sprite = std::make_shared<platform::engine::Sprite>(key.first.SpriteId, platform::engine::Vector2{1, 1});
    // Read when a request arrives, so it has to be set before the presenter asks. Without it the
    // picture is there at once and no frame is needed.
    if (!hold) co_return sprite;
    auto release = std::make_shared<platform::async::TaskCompletionSource<>>();
    held.push_back(release);
    co_await release->Task();
    co_return sprite;
  }
  bool hold = false;
  Strings requests;
  // In the order of the requests, so a test can release a later picture before an earlier one.
  std::vector<std::shared_ptr<platform::async::TaskCompletionSource<>>> held;
};

// One report of the presenter's ChestViewed event, in the order of its arguments. The seconds run
// from the last opening on the device, or from the model's creation if there was none.
struct Viewed {
  bool Opened;
  int32_t ChestId;
  int32_t SecondsSinceLastOpen;
  int32_t OpensTotal;
  bool operator==(const Viewed&) const = default;
};

class FreeChestPresenterTest : public FreeChestModelTest {
 protected:
  // The base set-up has to come first, as Make needs its inventory and its clock at 900. The
  // popup's object gets its RectTransform before the popup component and is then deactivated, so
  // the popup starts closed.
  void SetUp() override {
    FreeChestModelTest::SetUp();
    auto object = platform::engine::GameObject::Create("ChestPopup");
    object->AddComponent<platform::engine::RectTransform>();
    popup = object->AddComponent<RecordingPopup>();
    object->SetActive(false);
    popupObject = object;
    navigator = std::make_shared<ShowingNavigator>(popup);
    model = Make();
  }
  // The presenter is disposed while the model, the inventory and the engine it works with are
  // still whole; the fixture beneath goes after it.
  void TearDown() override {
    if (presenter) presenter->Dispose();
    FreeChestModelTest::TearDown();
  }

  // The offer at `availableAt` (the record waits the settings' five seconds
  // more), then the presenter made and initialised over it.
  void Start(int32_t availableAt, Prices price) {
    // The offer is in place before the presenter exists, so Initialize finds it and the button has
    // its look before the first frame.
    model->Setup(FreeChest, availableAt, std::move(price));
    presenter = std::make_shared<FreeChestPresenter>(model, button, localisation, navigator, sprites, inventory);
    // Both handlers are added before Initialize, so a change made while it runs would be recorded
    // as well.
    presenter->ChestViewed.Add([this](bool opened, int32_t chestId, int32_t seconds, int32_t opens) {
      viewed.push_back({opened, chestId, seconds, opens});
    });
    presenter->OnIsChestReadyToOpenChanged().Add([this] { readyChanges.push_back(presenter->IsChestReadyToOpen()); });
    presenter->Initialize();
  }
  bool Shown() const { return button->gameObject().activeSelf(); }
  // The glow and the animation go together.
  bool ReadyLook() const {
    // Checked on each reading, so a test asking for the look also fails if one of the two is left
    // behind.
    EXPECT_EQ(button->_vfxChestReadyToOpen->activeSelf(), button->_animationChestReadyToOpen->activeSelf());
    return button->_vfxChestReadyToOpen->activeSelf();
  }
  // One frame of the loop with the presenter's tick, as the scene's kernel runs it.
  void Frame() {
    // The engine steps first, so tasks that finish in this frame have done their work before the
    // presenter draws.
    engine.Step(1, 0.1f);
    presenter->Tick();
  }
  // Runs frames until the task ends, at most 40 by default, and answers the pipeline's popup in
  // between; a refused request waits for that press. Once the task is done nothing more is
  // pressed. The result tells whether it ended in time.
  template <class T>
  bool TickUntil(const platform::async::Task<T>& task, int maxFrames = 40) {
    for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
      Frame();
      if (!task.IsCompleted()) view.Press();
    }
    return task.IsCompleted();
  }
  void Hard(int32_t amount) { inventory->UpdateItemCount(ItemTypeItemId(ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Hard)), amount); }
  // The popup for a waiting chest, drawn once.
  void ShowWaitingPopup() {
    // A failed assertion leaves this helper but not the calling test, which goes on with its own
    // checks.
    auto shown = presenter->ShowFreeChestWindow(false);
    ASSERT_TRUE(shown.IsCompleted());
    ASSERT_TRUE(popup->Open());
    // The timer and the open button are compared after one tick, so the popup has been drawn by
    // then.
    Frame();
  }
  // Frames until `done`, pressing the pipeline's popup whenever one is up.
  bool TickUntil(const std::function<bool()>& done, int maxFrames = 40) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      Frame();
      if (!done()) view.Press();
    }
    return done();
  }
  Strings OpenTypesSent() const {
    Strings types;
    // Requests of other kinds are skipped. The numbers seen in these tests are 0 for time, 1 for
    // an ad and 2 for a purchase.
    for (const auto& request : scripted.Requests())
      if (const auto* open = request.TryGet<Records::UserFreeChestOpenRequest>())
        types.push_back(std::to_string(static_cast<int>(open->OpenType)));
    return types;
  }

  std::shared_ptr<platform::engine::GameObject> popupObject;
  std::shared_ptr<RecordingPopup> popup;
  std::shared_ptr<ShowingNavigator> navigator;
  std::shared_ptr<ui::FreeChestTimerButtonView> button = ui::BuildFreeChestTimerButtonView(nullptr);
  std::shared_ptr<RecordingChestSprites> sprites = std::make_shared<RecordingChestSprites>();
  std::shared_ptr<FreeChestModel> model;
  std::shared_ptr<FreeChestPresenter> presenter;
  std::vector<Viewed> viewed;
  std::vector<bool> readyChanges;
};

const std::vector<ItemValue> SomeRewards{{ItemType::Currency, 1, 150}};

// The chest is due at 1000 + 5 = 1005. One second earlier the button has neither text nor glow;
// from 1005 on it reads FREE with both effects. The change event follows the state, so it fires
// when the answer flips and not on each frame.
TEST_F(FreeChestPresenterTest, TheButtonCountsDownWithoutTextAndReadsFreeWithItsReadyLookOnceTheTimeIsUp) {
  Start(1000, Prices{{AdPrice}});
  EXPECT_TRUE(Shown());
  EXPECT_EQ(sprites->requests, Strings{"sprite_Silver 0"}) << "the chest's own picture, Default variation";
  ASSERT_TRUE(button->_chestImage->sprite());
  EXPECT_EQ(button->_chestImage->sprite()->name(), "sprite_Silver");

  At(1004);
  Frame();
  EXPECT_FALSE(presenter->IsChestReadyToOpen());
  EXPECT_FALSE(ReadyLook());
  EXPECT_EQ(button->_timerText->text(), "");
  EXPECT_EQ(readyChanges, std::vector<bool>{}) << "false from the start: no change";

  At(1005);
  // Two frames on purpose: the second must not announce the same state again.
  Frame();
  Frame();
  EXPECT_TRUE(presenter->IsChestReadyToOpen());
  EXPECT_TRUE(ReadyLook());
  EXPECT_EQ(button->_timerText->text(), "FREE");
  EXPECT_EQ(readyChanges, std::vector<bool>{true}) << "once, however many frames follow";

  // A clock set back (the server's time corrected) turns it off again.
  At(1003);
  Frame();
  EXPECT_EQ(readyChanges, (std::vector<bool>{true, false}));
  EXPECT_EQ(button->_timerText->text(), "");
}

// A time of 0 is no offer, so the button stays hidden. A click that arrives anyway ends at once,
// opens no popup, sends nothing and leaves the button usable.
TEST_F(FreeChestPresenterTest, WithoutAnOfferTheButtonHidesAndAClickDoesNothingButComesBack) {
  Start(0, Prices{{AdPrice}});
  EXPECT_FALSE(Shown());
  Frame();
  EXPECT_EQ(button->_timerText->text(), "") << "nothing drawn before a chest was taken";
  // Asks for exceptions to be passed on, so Result below would rethrow whatever went wrong.
  auto click = presenter->ShowFreeChestWindow(true);
  ASSERT_TRUE(click.IsCompleted());
  click.Result();
  EXPECT_TRUE(button->_button->interactable());
  EXPECT_TRUE(navigator->shown.empty());
  EXPECT_EQ(Sends(), Strings{});
}

TEST_F(FreeChestPresenterTest, AClickOnAReadyChestOpensItWithoutThePopupAndAsksForTheNextOffer) {
  Start(1000, Prices{{HardPrice}});
  At(1100);
  Frame();
  // The reply for the opening, then the one for the next offer, in the order the presenter causes
  // the two requests.
  scripted.Push({ScriptedNetwork::Ok(Granted(SomeRewards)), ScriptedNetwork::Ok(Offer(FreeChest, 5000))});
  // Empty until the model reports the opening, so a handler that never ran is not mistaken for a
  // disabled button.
  std::optional<bool> interactableWhileOpening;
  model->OnChestOpened.Add([&] { interactableWhileOpening = button->_button->interactable(); });

  auto click = presenter->ShowFreeChestWindow(false);
  ASSERT_TRUE(TickUntil(click));
  click.Result();
  EXPECT_EQ(interactableWhileOpening, false);
  EXPECT_TRUE(button->_button->interactable());
  EXPECT_TRUE(navigator->shown.empty());
  EXPECT_EQ(OpenTypesSent(), Strings{"0"}) << "by time, though the offer has a price";
  // From 900 to 1100 is 200 seconds, and the count already includes this opening.
  EXPECT_EQ(openings->opened.size(), 1u);
  // The last opening is the model's creation, at 900.
  EXPECT_EQ(viewed, (std::vector<Viewed>{{true, FreeChest, 200, 1}}));

  // The next offer may arrive after the click's task has ended, so frames run until its time is in
  // the model.
  ASSERT_TRUE(engine.StepUntil([&] { return model->AvailableAt() == 5000; }, 20));
  Frame();
  EXPECT_EQ(Sends(), (Strings{"send UserFreeChestOpen", "send UserFreeChestInfoGet"}));
  // The new record is due at 5005 and the clock shows 1100, so the button goes back to waiting by
  // itself.
  EXPECT_FALSE(presenter->IsChestReadyToOpen()) << "the next offer's record";
  EXPECT_EQ(button->_timerText->text(), "");
  EXPECT_TRUE(Shown());
}

TEST_F(FreeChestPresenterTest, AClickBeforeTheTimeShowsTheChestsPopupOverTheRoundsCeremonies) {
  Start(1000, Prices{{HardPrice}});
  ShowWaitingPopup();
  ASSERT_EQ(navigator->shown.size(), 1u);
  EXPECT_EQ(navigator->shown[0].Id, ui::QuellbayPopups::ChestPopup);
  EXPECT_EQ(navigator->shown[0].ReturnBackStates, FishingGameStates::PreFishingCeremonies);
  // Casting through a pointer gives null for a model of another type, so a wrong type fails the
  // assertion below instead of throwing.
  const auto* chest = std::any_cast<ps::ChestDataPtr>(&navigator->shown[0].Model);
  ASSERT_TRUE(chest && *chest);
  EXPECT_EQ((*chest)->StorageId, FreeChest);
  EXPECT_EQ((*chest)->State, ps::ChestState::Waiting) << "the record the drawing keeps";
  // Due at 1005 with the clock at 900.
  EXPECT_EQ(popup->timerSeconds, 105);
  EXPECT_FALSE(popup->adButtonShown);
  EXPECT_TRUE(button->_button->interactable());
  EXPECT_EQ(Sends(), Strings{});
}

// With a price in the ad currency the open button needs an available ad, and with a hard price it
// needs enough currency: 40 held against 50 is too little, 50 is enough. Without a price there is
// nothing to buy, so the button reads Ok, stays active and the timer is told to ignore the price.
TEST_F(FreeChestPresenterTest, ThePopupsOpenButtonFollowsHowTheChestWouldBePaid) {
  struct Case {
    const char* name;
    Prices price;
    int32_t hard;
    bool adAvailable;
    std::string text;
    bool interactable;
    bool ignoresPrice;
  };
  const ItemValue fifty{CurrencyItemType::Hard, 50};
  // Price first for the ad, the key first for the hard price.
  const std::string adText = "<size=75%><sprite=27></size> <size=60%>Open Now</size>";
  const std::string hardText = "<size=60%>Open Now</size>\n <size=75%><sprite=17></size> 50";
  const Case cases[] = {
      {"an ad, one there", Prices{{AdPrice}}, 0, true, adText, true, false},
      {"an ad, none there", Prices{{AdPrice}}, 0, false, adText, false, false},
      {"50 hard, 40 held", Prices{{fifty}}, 40, false, hardText, false, false},
      {"50 hard, 50 held", Prices{{fifty}}, 50, false, hardText, true, false},
      {"an empty price", Prices{std::vector<ItemValue>{}}, 0, false, "Ok", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The amount held and the ad's availability are set before Start, because the offer's ad check
    // runs while it is set up.
    Hard(c.hard);
    ads->available = c.adAvailable ? ::game::services::ads::AdAvailabilityState::Available : ::game::services::ads::AdAvailabilityState::Unavailable;
    // The passes share one button and one popup; a presenter left from the pass before would go on
    // answering their events.
    if (presenter) presenter->Dispose();
    Start(1000, c.price);
    ShowWaitingPopup();
    EXPECT_EQ(popup->openText, c.text);
    EXPECT_EQ(popup->openInteractable, c.interactable);
    EXPECT_EQ(popup->ignoresPrice, c.ignoresPrice);
    EXPECT_FALSE(popup->adButtonShown) << "the free chest's ad is its open button";
    // Closed at the end of each pass, so the next one finds the popup closed and opens it itself.
    popup->closePressed();
    EXPECT_FALSE(popup->Open());
  }
}

// Time is the only way to pay this chest and it is not up yet, so the press acts as a close: no
// request goes out and the popup shuts.
TEST_F(FreeChestPresenterTest, OkOnAChestWithoutAPriceOnlyClosesThePopup) {
  Start(1000, Prices{std::vector<ItemValue>{}});
  ShowWaitingPopup();
  ASSERT_EQ(popup->openText, "Ok");
  popup->openPressed();
  EXPECT_FALSE(popup->Open());
  Frame();
  EXPECT_EQ(Sends(), Strings{});
  EXPECT_EQ(viewed, std::vector<Viewed>{}) << "a waiting chest closed is not reported";
}

TEST_F(FreeChestPresenterTest, AnAdWatchedToTheEndOpensTheChestFromThePopupAndOneClosedEarlyLeavesItOpen) {
  struct Case {
    const char* name;
    ::game::services::ads::AdShowState shown;
    bool opened;
  };
  for (const Case& c : {Case{"watched", ::game::services::ads::AdShowState::Completed, true}, Case{"closed early", ::game::services::ads::AdShowState::Canceled, false}}) {
    SCOPED_TRACE(c.name);
    ads->available = ::game::services::ads::AdAvailabilityState::Available;
    ads->shown = c.shown;
    if (presenter) presenter->Dispose();
    Start(1000, Prices{{AdPrice}});
    ShowWaitingPopup();
    // Forgets the ad check made for the offer and what the first pass left, so the lists below
    // hold the calls of this press alone.
    ads->calls.clear();
    log->clear();
    viewed.clear();
    // Stays empty if the opening never happens, so the closed-early case cannot pass for a locked
    // popup.
    std::optional<bool> lockedWhileOpening;
    auto opened = model->OnChestOpened.Add([&] { lockedWhileOpening = popup->locked; });
    // Queued in both passes, though the ad closed early sends no request and takes neither reply.
    scripted.Push({ScriptedNetwork::Ok(Granted(SomeRewards)), ScriptedNetwork::Ok(Offer(FreeChest, 5000))});

    popup->openPressed();
    EXPECT_TRUE(popup->locked || !popup->Open() || !c.opened) << "locked while the ad plays";
    // The watched case runs until the opening is reported. The other is finished as soon as the
    // press returns, since the ad double answers at once.
    ASSERT_TRUE(TickUntil([&] { return !c.opened || !viewed.empty(); }));
    EXPECT_EQ(ads->calls, (Strings{"check DailyChestTimerSkip analytics", "show DailyChestTimerSkip"}));
    EXPECT_FALSE(popup->locked);
    EXPECT_EQ(popup->Open(), !c.opened);
    if (c.opened) {
      EXPECT_EQ(lockedWhileOpening, true);
      EXPECT_EQ(OpenTypesSent(), Strings{"1"}) << "by ad";
      // The clock has not moved from 900, so no seconds have passed since the model was made.
      EXPECT_EQ(viewed, (std::vector<Viewed>{{true, FreeChest, 0, 1}})) << "the last opening is the model's creation";
      ASSERT_TRUE(TickUntil([&] { return model->AvailableAt() == 5000; }));
      EXPECT_EQ(Sends(), (Strings{"send UserFreeChestOpen", "send UserFreeChestInfoGet"}));
    } else {
      EXPECT_EQ(Sends(), Strings{});
      EXPECT_EQ(viewed, std::vector<Viewed>{});
      popup->closePressed();
    }
    // The model outlives the pass, while the handler refers to a local variable of it, so the
    // handler is removed before that variable goes.
    opened->Dispose();
  }
}

// The 40 held cover the price of 20, so the button is active and the press goes to the server. The
// refusal closes nothing and reports nothing; it just gives the popup back, and a second press on
// the same popup can succeed.
TEST_F(FreeChestPresenterTest, APaidOpeningFromThePopupIsChargedByTheServerAndAFailedOneLeavesThePopupUsable) {
  Hard(40);
  Start(1000, Prices{{HardPrice}});
  ShowWaitingPopup();
  ASSERT_TRUE(popup->openInteractable);

  // A refusal is queued alone, with no next offer behind it, since a failed opening asks for none.
  scripted.Push(ScriptedNetwork::Code(Code::CantSpendItem));
  popup->openPressed();
  // Locked from the press until the reply, so a second tap cannot send a second purchase.
  EXPECT_TRUE(popup->locked);
  // The pipeline's refusal ends the request as cancelled, which the detached opening drops quietly.
  ASSERT_TRUE(TickUntil([&] { return !popup->locked; })) << "the popup takes taps again";
  EXPECT_TRUE(popup->Open());
  EXPECT_EQ(viewed, std::vector<Viewed>{});
  EXPECT_TRUE(unhandled.empty());

  scripted.Push({ScriptedNetwork::Ok(Granted(SomeRewards)), ScriptedNetwork::Ok(Offer(FreeChest, 5000))});
  popup->openPressed();
  ASSERT_TRUE(TickUntil([&] { return !popup->Open(); }));
  EXPECT_EQ(OpenTypesSent(), (Strings{"2", "2"})) << "by purchase, both times";
  // One report with a count of 1 after two attempts: the refused one was not counted as an
  // opening.
  EXPECT_EQ(viewed, (std::vector<Viewed>{{true, FreeChest, 0, 1}}));
}

// The chest is due at 1005 and the clock jumps to 1010 under an open popup. The next frame turns
// the button to Open, whatever the price was. From there the chest is reported once, as opened or
// as closed unopened.
TEST_F(FreeChestPresenterTest, AChestThatBecomesReadyInThePopupOpensByTimeAndIsReportedUnopenedOnlyWhenClosed) {
  // Closing comes first, so its report still shows 0 openings; the second pass opens the chest and
  // reports 1.
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "opened" : "closed");
    if (presenter) presenter->Dispose();
    // The first pass leaves the clock at 1010, where the chest would be ready from the start. Back
    // at 900 it waits again and the popup can be shown.
    At(900);
    viewed.clear();
    Start(1000, Prices{{HardPrice}});
    ShowWaitingPopup();
    At(1010);
    Frame();
    EXPECT_EQ(popup->openText, "Open");
    EXPECT_TRUE(popup->openInteractable);
    EXPECT_TRUE(popup->ignoresPrice);
    // Five seconds past its time the chest still reads 0 and not a negative number.
    EXPECT_EQ(popup->timerSeconds, 0);
    if (!open) {
      popup->closePressed();
      EXPECT_FALSE(popup->Open());
      // From 900 to 1010 is 110 seconds. This is the one case here where a chest is reported as
      // not opened: it was ready and the popup was closed.
      EXPECT_EQ(viewed, (std::vector<Viewed>{{false, FreeChest, 110, 0}}));
      continue;
    }
    scripted.Push({ScriptedNetwork::Ok(Granted(SomeRewards)), ScriptedNetwork::Ok(Offer(FreeChest, 5000))});
    popup->openPressed();
    ASSERT_TRUE(TickUntil([&] { return !popup->Open(); }));
    EXPECT_EQ(OpenTypesSent(), Strings{"0"});
    EXPECT_EQ(viewed, (std::vector<Viewed>{{true, FreeChest, 110, 1}})) << "never also as unopened";
  }
}

// The same refusal is tried on one presenter with both values of the flag. It is logged either
// way, and the flag decides only whether the click's task carries the exception. The second click
// also shows that the first failure left the button working.
TEST_F(FreeChestPresenterTest, AFailedOpeningOnAClickIsLoggedPassedOnOnlyWhenAskedAndGivesTheButtonBack) {
  Start(1000, Prices{{HardPrice}});
  At(1010);
  Frame();
  for (const bool throwException : {false, true}) {
    SCOPED_TRACE(throwException ? "passed on" : "logged only");
    scripted.Push(ScriptedNetwork::Code(Code::CantSpendItem));
    auto click = presenter->ShowFreeChestWindow(throwException);
    // Off as soon as the click starts, before any frame, so a second click cannot start another
    // opening while the first waits.
    EXPECT_FALSE(button->_button->interactable());
    ASSERT_TRUE(TickUntil(click));
    EXPECT_EQ(click.IsCompletedSuccessfully(), !throwException);
    if (throwException) {
      EXPECT_EQ(platform::ExceptionToString(click.Exception()), "TaskCanceledException: Request was cancelled automatically");
    }
    EXPECT_TRUE(button->_button->interactable());
  }
  Strings lines;
  // The pipeline's own error lines are left out, and what remains is one line for each click.
  for (const auto& error : Errors())
    if (error.starts_with("ShowFreeChestWindow")) lines.push_back(error);
  const std::string line = "ShowFreeChestWindow Fail! error: TaskCanceledException: Request was cancelled automatically";
  EXPECT_EQ(lines, (Strings{line, line}));
  EXPECT_TRUE(unhandled.empty());
  EXPECT_EQ(viewed, std::vector<Viewed>{});
}

// Each offer asks for its own picture, and the answers arrive in the wrong order. The newer one,
// Iron, comes first and is shown; the older one, Silver, comes late and must be dropped, or the
// button would show the chest of an offer already replaced.
TEST_F(FreeChestPresenterTest, WhenTwoOffersPicturesLoadTogetherTheNewestOneShows) {
  // Set before Start, because the first picture is requested while the presenter initialises.
  sprites->hold = true;
  Start(1000, Prices{{AdPrice}});
  model->Setup(2, 2000, Prices{{AdPrice}});
  ASSERT_EQ(sprites->requests, (Strings{"sprite_Silver 0", "sprite_Iron 0"}));
  // The button stays hidden until its picture has arrived, although an offer is in place.
  EXPECT_FALSE(Shown());
  // Index 1 is the second request, the Iron picture of chest 2.
  sprites->held[1]->TrySetResult();
  sprites->held[0]->TrySetResult();
  ASSERT_TRUE(button->_chestImage->sprite());
  EXPECT_EQ(button->_chestImage->sprite()->name(), "sprite_Iron");
  EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace game::features::chests::testing
