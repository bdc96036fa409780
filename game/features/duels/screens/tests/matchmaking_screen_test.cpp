// The opponent search screen as the catalogue lays it out: the flags, the
// rank roll-ups of the found presentation, the random bot avatars and the
// back button.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/screens/flag_controller.h"
#include "game/features/duels/screens/matchmaking_screen.h"
#include "game/features/duels/screens/matchmaking_screen_layout.h"
#include "game/ui/duel_faces.h"
#include "game/ui/testing/popup_test_support.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/di/di_container.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"

namespace game::features::duels::screens {
namespace {

namespace engine = platform::engine;

// Sprites by id; an id without one has none.
class GivenSprites final : public ui::IAvatarProvider, public ui::IFlagProvider {
 public:
  // Looks the id up without creating anything, so an id for which no test has stored a sprite
  // gives null.
  std::shared_ptr<engine::Sprite> GetAvatar(int32_t id) override { return Find(avatars, id); }
  std::shared_ptr<engine::Sprite> GetFlag(int32_t id) override { return Find(flags, id); }
  std::shared_ptr<engine::Sprite> GetAltFlag(int32_t id) override { return Find(flags, id); }
  engine::Routine Preload() override { co_return; }

  // Makes the sprite on the first request and keeps it in the map, so later calls and GetAvatar
  // hand out the same pointer. The tests compare by that pointer, and an avatar must be requested
  // here before the screen looks it up.
  std::shared_ptr<engine::Sprite> Avatar(int32_t id) {
    auto& sprite = avatars[id];
    if (!sprite) sprite = std::make_shared<engine::Sprite>("avatar " + std::to_string(id), engine::Vector2{8, 8});
    return sprite;
  }

  std::map<int32_t, std::shared_ptr<engine::Sprite>> avatars;
  std::map<int32_t, std::shared_ptr<engine::Sprite>> flags;

 private:
  // Uses find because operator[] would insert an empty entry for an unknown id and does not
  // compile on a const map.
  static std::shared_ptr<engine::Sprite> Find(const std::map<int32_t, std::shared_ptr<engine::Sprite>>& from, int32_t id) {
    const auto found = from.find(id);
    return found == from.end() ? nullptr : found->second;
  }
};

// Each participant made here has the same name, "Rival", so a test that checks the name can rely
// on it; only the rank, the avatar and the country vary.
std::shared_ptr<BotDuelParticipantModel> Participant(int32_t rank, int32_t avatarId = 1, int32_t countryId = 1) {
  auto model = std::make_shared<BotDuelParticipantModel>(nullptr, nullptr);
  model->UpdateWithData(7, "Rival", rank, {}, avatarId, countryId);
  return model;
}

// Keeps one sprite store and one container per test. A test fills the store, lays the screen out
// with LaidOut and then drives it through screenObject and the returned controller.
class MatchmakingScreenTest : public ui::testing::UiTest {
 protected:
  MatchmakingScreenTest() {
    // Both interfaces are bound to the same object, so a sprite that a test adds to the maps later
    // is still found by the screen.
    container.Bind<ui::IAvatarProvider>().FromInstance(sprites);
    container.Bind<ui::IFlagProvider>().FromInstance(sprites);
  }

  // The catalogue's layout, injected, with the bot avatars the test gives.
  std::shared_ptr<MatchmakingScreenController> LaidOut(const nlohmann::json& values, std::vector<uint8_t> botAvatars = {}) {
    auto made = MakeMatchmakingScreenTemplate(values);
    // Set on the template before it is instantiated, so the instance starts out with the test's
    // ids. The lambda copies the list because the parameter is gone once LaidOut returns, while
    // the function is called later.
    made->GetComponent<EmptyLayoutAnimationController>()->_avatarIds = [botAvatars] { return botAvatars; };
    // The new object replaces the one from an earlier call, so a test that lays out several
    // screens reaches only the latest through this member.
    screenObject = engine::Instantiate(*made);
    auto screen = screenObject->GetComponent<MatchmakingScreenController>();
    // It is the instance that gets injected, not the template, so the bound sprites reach the
    // screen the test works with.
    return Quellbay::Utils::Injected(container, screen);
  }

  std::shared_ptr<GivenSprites> sprites = std::make_shared<GivenSprites>();
  platform::di::DiContainer container;
  std::shared_ptr<engine::GameObject> screenObject;
};

TEST_F(MatchmakingScreenTest, ACountryWithoutAFlagLeavesTheMeshWithoutATextureRatherThanThePreviousFlag) {
  auto flagged = std::make_shared<engine::Sprite>("flag 1", engine::Vector2{16, 8});
  // The sprite covers only part of its texture, so the region checked below differs from the
  // whole: 16 of 64 wide and 8 of 32 high are both 0.25.
  flagged->texture = std::make_shared<engine::Texture>("flags", 64, 32);
  sprites->flags[1] = flagged;
  auto screen = LaidOut(nlohmann::json::object());
  auto& flag = *screen->_opponentView->_flagController;

  flag.UpdateModel(1);
  const auto material = flag._flagMesh->material();
  ASSERT_TRUE(material);
  EXPECT_EQ(material->mainTexture, flagged->texture);
  const auto region = material->GetVector(FlagController::FlagTextureTransformProperty);
  EXPECT_FLOAT_EQ(region.x, 0.25f);
  EXPECT_FLOAT_EQ(region.y, 0.25f);

  // Country 2 has no sprite in the store, so the texture set for country 1 has to be taken off the
  // mesh; otherwise the card would show the wrong country's flag.
  flag.UpdateModel(2);
  EXPECT_EQ(flag._flagMesh->material()->mainTexture, nullptr);
}

// The two rank handlers are called directly, without playing the clip. The first puts the
// override, 0, on the label; the second starts the count from there to the participant's rank.
TEST_F(MatchmakingScreenTest, TheRankCountsFromTheOverrideToTheOwnRankOverHalfASecond) {
  auto screen = LaidOut(nlohmann::json::object());
  screenObject->SetActive(true);
  auto& view = *screen->_playerView;
  view.SetData(Participant(840));
  EXPECT_EQ(view._rank->text(), "840");

  screen->OnPlayerRankValueAppeared();
  EXPECT_EQ(view._rank->text(), "0");
  screen->OnPlayerRankValueApplied();
  EXPECT_EQ(view._rank->text(), "0");
  // Five steps of 0.05 are a quarter of a second, half the count. The exact value depends on the
  // easing, so only the open range between 0 and 840 is checked.
  engine.Step(5, 0.05f);
  const int halfway = std::stoi(view._rank->text());
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 840);
  // Five more steps complete the half second, and the label must then show exactly 840, not a
  // value just short of it.
  engine.Step(5, 0.05f);
  EXPECT_EQ(view._rank->text(), "840");
  // The other card was never touched.
  EXPECT_EQ(screen->_opponentView->_rank->text(), "");
}

TEST_F(MatchmakingScreenTest, ResettingAParticipantClearsOnlyItsAvatar) {
  sprites->flags[3] = std::make_shared<engine::Sprite>("flag 3", engine::Vector2{4, 4});
  sprites->flags[3]->texture = std::make_shared<engine::Texture>("flags", 4, 4);
  auto screen = LaidOut(nlohmann::json::object());
  auto& view = *screen->_opponentView;
  // The sprite has to exist before SetData, since the provider returns null for an id it has not
  // been given.
  const auto avatar = sprites->Avatar(5);
  view.SetData(Participant(12, 5, 3));
  EXPECT_EQ(view._avatar->sprite(), avatar);

  // Only the avatar goes. The name, the rank and the flag stay from the last SetData, so code that
  // wants an empty card cannot rely on this call alone.
  screen->ResetOpponentData();
  EXPECT_EQ(view._avatar->sprite(), nullptr);
  EXPECT_EQ(view._name->text(), "Rival");
  EXPECT_EQ(view._rank->text(), "12");
  EXPECT_EQ(view._flagController->_flagMesh->material()->mainTexture, sprites->flags[3]->texture);
}

// With 6 places and 4 ids, places 0 to 3 get avatars, place 4 is hidden and place 5 stays active.
// With 3 places and 5 ids all places are filled and none is hidden. With no ids, place 0 is hidden
// and place 1 stays active.
TEST_F(MatchmakingScreenTest, TheBotAvatarsFillThePlacesEachAtMostOnceAndHideOnlyTheFirstPlaceLeftOver) {
  struct Case {
    int images;
    std::vector<uint8_t> ids;
    int shown;
  };
  // The guest bot's avatar is the list's last entry.
  const Case cases[] = {{6, {1, 2, 3, 9}, 4}, {3, {1, 2, 3, 4, 9}, 3}, {4, {1, 2, 3, 9}, 4}, {2, {}, 0}};
  for (const auto& [images, ids, shown] : cases) {
    SCOPED_TRACE(images);
    // Registers a sprite for each id, so a place that was given an id has something to show.
    for (const uint8_t id : ids) sprites->Avatar(id);
    auto screen = LaidOut(nlohmann::json{{"_avatarImages", images}}, ids);
    const auto& places = screenObject->GetComponent<EmptyLayoutAnimationController>()->_images;
    ASSERT_EQ(static_cast<int>(places.size()), images);
    // The number of places is checked before this, as it comes from the layout value; the avatars
    // are checked after activation and one frame.
    screenObject->SetActive(true);
    engine.Step();

    // Which avatar lands in which place is random, so the test checks only that no sprite comes
    // twice: insert reports false for a pointer already in the set.
    std::set<std::shared_ptr<engine::Sprite>> used;
    for (int i = 0; i < shown; ++i) {
      EXPECT_TRUE(places[i]->gameObject().activeSelf()) << i;
      ASSERT_TRUE(places[i]->sprite()) << i;
      EXPECT_TRUE(used.insert(places[i]->sprite()).second) << "place " << i << " repeats an avatar";
    }
    // When every place is filled there is none left over, and places[shown] would lie past the
    // end.
    if (shown < images) {
      EXPECT_FALSE(places[shown]->gameObject().activeSelf());
    }
    // The places after the first left over keep the layout's state.
    for (int i = shown + 1; i < images; ++i) EXPECT_TRUE(places[i]->gameObject().activeSelf()) << i;
    // Each case lays out its own screen, so the old one is destroyed and a frame is run before the
    // next begins.
    engine::Object::Destroy(screenObject);
    engine.Step();
  }
}

TEST_F(MatchmakingScreenTest, EachBackPressRaisesOneEventAndTheScreenLeavesTheButtonAsItIs) {
  auto screen = LaidOut(nlohmann::json::object());
  int pressed = 0;
  auto subscription = screen->BackButtonPressed.Add(platform::Action([&pressed] { ++pressed; }));
  screen->Show();
  screen->ShowBackButton();
  engine.Step();

  // The count is compared after each press, so a press that raises two events cannot make up for
  // one that raises none.
  for (int press = 1; press <= 3; ++press) {
    EXPECT_TRUE(screen->_backButton->Click());
    EXPECT_EQ(pressed, press);
  }
  // Three presses have gone through by now, so the screen itself neither disables nor hides the
  // button after a press.
  EXPECT_TRUE(screen->_backButton->IsInteractable());
  EXPECT_TRUE(screen->_backButton->gameObject().activeSelf());
}

TEST_F(MatchmakingScreenTest, TheFoundPresentationMeetsTheCardsOnceAndRollsBothRanksUp) {
  // The moments are spread so that each can be told apart: the overrides appear at 0.2, the cards
  // meet at 0.4, and the ranks start counting at 0.5 and finish at about 0.7, before the clip ends
  // at 1.0.
  auto screen = LaidOut(nlohmann::json{{"_foundClip", {{"length", 1.0}, {"ranksAppeared", 0.2}, {"opponentsComeTogether", 0.4}, {"ranksApplied", 0.5}}},
                         {"_rankAnimationDuration", 0.2}});
  int together = 0;
  auto subscription = screen->OpponentsComeTogether.Add(platform::Action([&together] { ++together; }));
  screen->Show();
  screen->ShowSearchingText();
  screen->SetPlayerData(Participant(120));
  engine.Step();
  EXPECT_TRUE(screen->_searchingText->gameObject().activeSelf());
  EXPECT_FALSE(screen->_foundText->gameObject().activeSelf());

  screen->TriggerFoundAnimation();
  // The opponent arrives after the trigger but before any frame is run, so the card has its rank
  // before the clip reaches ranksAppeared.
  screen->SetOpponentData(Participant(95));
  screen->ShowFoundText();
  EXPECT_FALSE(screen->_searchingText->gameObject().activeSelf());
  EXPECT_TRUE(screen->_foundText->gameObject().activeSelf());
  const auto met = [&] { return together > 0; };
  // Stepping stops at the meeting, which lies after ranksAppeared and before ranksApplied, so both
  // labels must show the override. The limit of 200 steps of 0.02 is 4 seconds, well beyond the
  // clip.
  ASSERT_TRUE(engine.StepUntil(met, 200, 0.02f));
  EXPECT_EQ(screen->_playerView->_rank->text(), "0");
  EXPECT_EQ(screen->_opponentView->_rank->text(), "0");
  const auto rolledUp = [&] { return screen->_opponentView->_rank->text() == "95"; };
  ASSERT_TRUE(engine.StepUntil(rolledUp, 200, 0.02f));
  // Both counts start at the same moment and take the same time, so the player's must be complete
  // when the opponent's is.
  EXPECT_EQ(screen->_playerView->_rank->text(), "120");
  // Two more seconds run past the end of the clip, which would reveal a second meeting event.
  engine.Step(100, 0.02f);
  EXPECT_EQ(together, 1);

  screen->TriggerHideAnimation();
  EXPECT_FLOAT_EQ(screen->HideDuration(), MatchmakingScreenController::DefaultHideDuration);
  // The history also holds the triggers of the earlier steps, so only the last entry is compared.
  EXPECT_EQ(screen->_animator->TriggerHistory().back(), MatchmakingScreenController::HideTrigger);
}

}  // namespace
}  // namespace game::features::duels::screens
