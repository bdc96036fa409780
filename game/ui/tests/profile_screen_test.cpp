// The profile screen over its own layout and a balance store of three
// avatars: the name checked as it is typed with its hint, the avatar grid,
// what Apply reports, what every show resets; and the two small parts of
// the same screens, the aspect mapper and the popup closed by its button.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/local_preferences.h"
#include "game/networking/local_user_data.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/ui/duel_faces.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popups/positioned_popup.h"
#include "game/ui/system_popups/profile_screen.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/storage/preferences_holder.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using services::balancing::testing::json;
using services::balancing::testing::Rows;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using ItemType = ::Common::Base::Types::Enums::ItemType;

// Returns the key itself, so a looked-up text appears in a test as its key and needs no language
// data.
class PlainLocalisation final : public networking::ILocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return key; }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
};

// Answers only for the avatar; amounts are not found and the reactive views are null. The default
// 4 is the second of the three configured avatars, and tests change the field to move the current
// one between shows.
class CurrentAvatar final : public player_state::IUserInventoryReader {
 public:
  int32_t GetAvatarId() const override { return avatar; }
  bool TryGetItemAmount(const ItemTypeItemId&, int32_t&) const override { return false; }
  bool TryGetItemAmount(ItemType, int16_t, int32_t&) const override { return false; }
  std::shared_ptr<player_state::ItemValueView> GetReactive(const ItemTypeItemId&) override { return nullptr; }
  std::shared_ptr<player_state::ItemValueView> GetReactiveType(ItemType) override { return nullptr; }
  std::shared_ptr<player_state::ItemValueDictionary> GetReactiveTypeDictionary(ItemType) override { return nullptr; }
  int32_t avatar = 4;
};

// Puts the id into the sprite's name, so a test can read from a cell's image which avatar it
// shows. Preload finishes at once.
class NamedAvatars final : public IAvatarProvider {
 public:
  std::shared_ptr<engine::Sprite> GetAvatar(int32_t id) override {
    return std::make_shared<engine::Sprite>("avatar " + std::to_string(id), engine::Vector2{64, 64});
  }
  engine::Routine Preload() override { co_return; }
};

// Shows its one hint bubble, as the popup manager would, for every request.
class HintNavigator final : public IQbPopupNavigator {
 public:
  struct Shown {
    QuellbayPopups id;
    std::shared_ptr<const FishingPopupNavigation> navigation;
    PositionedPopupModel model;
  };
  // The bubble starts hidden, so HintShown is false until the first request.
  HintNavigator() {
    auto object = engine::GameObject::Create("Hint");
    object->AddComponent<engine::RectTransform>();
    hint = object->AddComponent<PositionedPopupController>();
    hint->_text = engine::GameObject::Create("Text", &object->transform())->AddComponent<platform::ui::Text>();
    object->SetActive(false);
  }
  std::shared_ptr<IPopup> ShowPopup(QuellbayPopups id, std::shared_ptr<const FishingPopupNavigation> navigation,
                                    const std::any& model) override {
    // The list counts requests and not bubbles: an update made directly on the open hint adds no
    // entry, which is how tests tell an update from a new show. The cast throws if the screen
    // sends another kind of model.
    shown.push_back({id, navigation, std::any_cast<PositionedPopupModel>(model)});
    hint->Show();
    hint->UpdateModel(model);
    return hint->AsPopup();
  }
  void BindCustomNavigation(const std::shared_ptr<IPopup>&, std::shared_ptr<const FishingPopupNavigation>) override {}

  std::shared_ptr<PositionedPopupController> hint;
  std::vector<Shown> shown;
};

// An empty name or an absent avatar stands for a part the player did not change. The defaulted
// comparison lets whole lists be checked at once.
struct Applied {
  std::string name;
  std::optional<uint8_t> avatar;
  bool operator==(const Applied&) const = default;
};

class ProfileScreen : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before the table is loaded, and the table loaded before
    // the facade is taken. The three ids 1, 4 and 7 are the avatars on offer.
    BalancingTest::SetUp();
    Load({{"AvatarConfigGSI", Rows({{"1", {{"UserAvatars", json::array({1, 4, 7})}}}})}});
    facade = Facade();
    user->SetName("Old Salt");
    user->SetUserId(4711);
  }

  // The screen as its container injects it, shown and started.
  std::shared_ptr<ProfileScreenController> Open(int cells = 4) {
    auto object = engine::GameObject::Create("Profile");
    // Kept inactive so the screen does not wake before its layout fields are filled and its
    // dependencies are in. Show then activates it, and the frame step lets it start.
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    auto made = object->AddComponent<ProfileScreenController>();
    LayOutProfileScreen(*made, cells);
    made->Construct(user, inventory, std::make_shared<PlainLocalisation>(), navigator, nullptr);
    made->_avatarSelection->Construct(facade);
    for (const auto& item : made->_avatarSelection->_avatarItems) item->Construct(std::make_shared<NamedAvatars>());
    // Screens opened by the same test report into the one list, so its order is the order of the
    // Apply clicks.
    made->ApplyClicked += [this](std::string name, std::optional<uint8_t> avatar) { applied.push_back({name, avatar}); };
    made->Show();
    frames.Step();
    return made;
  }
  void Type(ProfileScreenController& screen, const std::string& text) {
    // Selecting comes first, as with a player, because the field may be emptied on selection and
    // would otherwise lose the text set here.
    screen._nameInputField->Select();
    screen._nameInputField->SetText(text);
  }
  bool ApplyOn(const ProfileScreenController& screen) const { return screen._applyButton->interactable(); }
  bool HintShown() const { return navigator->hint->gameObject().activeSelf(); }
  // The indicator, the input blocker and the button's text must switch together. The expectations
  // sit in this helper, so a screen caught halfway fails the calling test whichever state it asked
  // about.
  static bool Loading(const ProfileScreenController& screen) {
    const bool indicator = screen._loadingIndicator->activeSelf();
    EXPECT_EQ(screen._inputBlocker->activeSelf(), indicator);
    EXPECT_EQ(screen._applyButtonText->activeSelf(), !indicator);
    return indicator;
  }
  const std::vector<std::shared_ptr<AvatarItem>>& Cells(const ProfileScreenController& screen) const {
    return screen._avatarSelection->_avatarItems;
  }
  // One flag a cell, in grid order, true where the selection frame is visible. Comparing the whole
  // list also catches a second frame left on.
  static std::vector<bool> Frames(const std::vector<std::shared_ptr<AvatarItem>>& cells) {
    std::vector<bool> framed;
    for (const auto& cell : cells) framed.push_back(cell->_selectionObject->activeSelf());
    return framed;
  }

  // Members are built in order and destroyed in reverse, so the scoped preferences are in place
  // for as long as the fields below exist.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  engine::FrameDriver frames;
  std::shared_ptr<services::balancing::GameBalancingProvider> facade;
  // The user data gets memory stores of its own, separate from the scoped preferences, so a name
  // set in one test is gone in the next.
  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(
      std::make_shared<networking::LocalPreferences>(std::make_shared<platform::storage::MemoryPreferences>(),
                                                     std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<CurrentAvatar> inventory = std::make_shared<CurrentAvatar>();
  std::shared_ptr<HintNavigator> navigator = std::make_shared<HintNavigator>();
  std::vector<Applied> applied;
};

TEST_F(ProfileScreen, TheNameIsCheckedAsItIsTyped) {
  const auto screen = Open();
  struct Case {
    const char* text;
    bool apply;
    bool hint;
    size_t hintsShown;
  };
  // Characters count, not bytes; blanks count as characters; an empty field
  // wants no hint. A hint already up is only updated.
  for (const Case& c : {Case{"Bo", false, true, 1}, Case{"Bob", true, false, 1}, Case{"B\xc3\xb6", false, true, 2},
                        Case{"   ", true, false, 2}, Case{"", false, false, 2}, Case{"B", false, true, 3},
                        Case{"Bo", false, true, 3}, Case{"Bob", true, false, 3}}) {
    // "B\xc3\xb6" is three bytes but two characters, so it is too short, while three blanks pass.
    // Each short name typed after the hint was closed adds a request: "Bo" gives 1, the
    // two-character name 2 and "B" 3. The next "Bo" finds the hint open and leaves the count at 3,
    // and "Bob" closes it.
    SCOPED_TRACE(c.text);
    Type(*screen, c.text);
    EXPECT_EQ(ApplyOn(*screen), c.apply);
    EXPECT_EQ(HintShown(), c.hint);
    // The screen must drop its reference whenever the hint is down; a stale one would be updated
    // in place of showing a new hint.
    EXPECT_EQ(screen->HintPopup() != nullptr, c.hint);
    EXPECT_EQ(navigator->shown.size(), c.hintsShown);
  }
  EXPECT_EQ(navigator->hint->_text->text(), "Name must have 3 or more symbols");
}

TEST_F(ProfileScreen, TheHintSitsAtApplyOverTheMenu) {
  const auto screen = Open();
  Type(*screen, "Bo");
  ASSERT_EQ(navigator->shown.size(), 1u);
  const auto& shown = navigator->shown.front();
  EXPECT_EQ(shown.id, QuellbayPopups::Positioned);
  EXPECT_EQ(shown.model.Text, "Name must have 3 or more symbols");
  EXPECT_FALSE(shown.model.BackIsActive);
  const auto& placement = shown.model.PositionModel;
  const auto target = screen->_applyButton->transform().position();
  EXPECT_FLOAT_EQ(placement.Position.x, target.x);
  EXPECT_FLOAT_EQ(placement.Position.y, target.y);
  EXPECT_FLOAT_EQ(placement.CustomTargetPadding.x, 360);
  EXPECT_FLOAT_EQ(placement.CustomTargetPadding.y, 110);
  EXPECT_EQ(placement.CustomDirection, PositionedPopupDirection::None);
  EXPECT_FLOAT_EQ(placement.BackAlpha, 0);
  // The hint lies over the open profile screen, so its navigation must not clear the popup stack,
  // on show or on close, nor name a state to go back to.
  const auto& navigation = *shown.navigation;
  EXPECT_EQ(navigation.ReturnBackStates(), std::nullopt);
  EXPECT_FALSE(navigation.ClearPopupStackOnClose());
  EXPECT_FALSE(navigation.ClearPopupStackOnShow());
  EXPECT_EQ(navigation.Layer(), 0);
  EXPECT_FALSE(navigation.SkipStateSwitching());

  // Closed by someone else, the hint is forgotten and shown anew.
  navigator->hint->Hide(true);
  EXPECT_EQ(screen->HintPopup(), nullptr);
  // The name is still too short, but the hint was closed from outside, so the screen has to send a
  // second request and not update the closed bubble.
  Type(*screen, "B");
  EXPECT_EQ(navigator->shown.size(), 2u);
  // Hiding the screen takes its hint along.
  screen->Hide(true);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(screen->HintPopup(), nullptr);
}

TEST_F(ProfileScreen, ChoosingTheCurrentAvatarAgainWithdrawsTheChange) {
  const auto screen = Open();
  const auto& cells = Cells(*screen);
  // The avatars 1, 4 and 7 fill the first three cells in order, so the current avatar 4 is framed
  // at index 1 and the fourth cell is spare.
  EXPECT_EQ(Frames(cells), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(cells[2]->_image->sprite()->name(), "avatar 7");
  EXPECT_FALSE(ApplyOn(*screen));

  ASSERT_TRUE(cells[2]->_button->Click());
  EXPECT_EQ(Frames(cells), (std::vector<bool>{false, false, true, false}));
  EXPECT_TRUE(ApplyOn(*screen));
  // Cell 1 holds the current avatar 4. Choosing it after 7 leaves nothing to apply, so the button
  // goes off again; cell 0 with avatar 1 turns it back on.
  cells[1]->_button->Click();
  EXPECT_FALSE(ApplyOn(*screen));
  cells[0]->_button->Click();
  EXPECT_TRUE(ApplyOn(*screen));

  EXPECT_FALSE(Loading(*screen));
  ASSERT_TRUE(screen->_applyButton->Click());
  EXPECT_TRUE(Loading(*screen));
  // The name was never typed, so it is reported empty and only the avatar carries a value.
  EXPECT_EQ(applied, (std::vector<Applied>{{"", 1}}));
}

TEST_F(ProfileScreen, ATypedNameIsAppliedWithOrWithoutAnAvatar) {
  const auto screen = Open();
  const auto& cells = Cells(*screen);
  Type(*screen, "Captain");
  cells[2]->_button->Click();
  // Going back to the current avatar withdraws the choice of 7, so Apply reports no avatar and not
  // the id 4.
  cells[1]->_button->Click();
  // The name alone still counts as a change.
  EXPECT_TRUE(ApplyOn(*screen));
  screen->_applyButton->Click();
  EXPECT_EQ(applied, (std::vector<Applied>{{"Captain", std::nullopt}}));
}

TEST_F(ProfileScreen, AMadeUpNameIsClearedForTypingAndComesBackWhenLeftUntouched) {
  struct Case {
    bool everChanged;
    const char* whileEditing;
  };
  // If the name was never changed by the player, selecting the field empties it for typing; a name
  // the player chose stays. In both rounds leaving the field untouched brings back "Old Salt" and
  // counts as no change.
  for (const Case& c : {Case{false, ""}, Case{true, "Old Salt"}}) {
    SCOPED_TRACE(c.everChanged);
    user->SetNameEverChanged(c.everChanged);
    const auto screen = Open();
    const auto& field = *screen->_nameInputField;
    EXPECT_EQ(field.text(), "Old Salt");
    screen->_nameInputField->Select();
    EXPECT_EQ(field.text(), c.whileEditing);
    // The emptied field holds fewer than three characters, but an empty field must not raise the
    // hint.
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(ApplyOn(*screen));
    screen->_nameInputField->Deselect();
    EXPECT_EQ(field.text(), "Old Salt");
    EXPECT_FALSE(screen->_nameResetButton->gameObject().activeSelf());
    EXPECT_FALSE(ApplyOn(*screen));
  }
  // What the player typed stays when the field is left.
  const auto screen = Open();
  // The flag is still true from the last round, so the field starts with the stored name and the
  // typed one replaces it.
  Type(*screen, "Skipper");
  screen->_nameInputField->Deselect();
  EXPECT_EQ(screen->_nameInputField->text(), "Skipper");
  EXPECT_TRUE(ApplyOn(*screen));
}

TEST_F(ProfileScreen, TheResetButtonEmptiesTheField) {
  const auto screen = Open();
  const auto& reset = *screen->_nameResetButton;
  // The button is hidden while the stored name is shown, appears once something is typed, and
  // hides again with the emptied field.
  EXPECT_FALSE(reset.gameObject().activeSelf());
  Type(*screen, "Bob");
  ASSERT_TRUE(reset.gameObject().activeSelf());
  ASSERT_TRUE(screen->_nameResetButton->Click());
  EXPECT_EQ(screen->_nameInputField->text(), "");
  EXPECT_FALSE(reset.gameObject().activeSelf());
  // The empty field neither counts as a new name nor asks for a hint, so without a chosen avatar
  // there is nothing to apply.
  EXPECT_FALSE(ApplyOn(*screen));
  EXPECT_FALSE(HintShown());
}

TEST_F(ProfileScreen, EveryShowStartsAFreshEdit) {
  const auto screen = Open();
  Type(*screen, "Captain");
  Cells(*screen)[2]->_button->Click();
  // Apply puts the screen into its loading state and it is hidden in that state, so the next show
  // has to end the loading as well as drop the edit.
  screen->_applyButton->Click();
  screen->Hide(true);
  EXPECT_FALSE(screen->_avatarSelection->gameObject().activeSelf());

  // Stands for an accepted change of avatar. The next show must read the current avatar again and
  // move the frame to index 2, where 7 sits.
  inventory->avatar = 7;
  screen->Show();
  EXPECT_FALSE(Loading(*screen));
  EXPECT_EQ(screen->_nameInputField->text(), "Old Salt");
  EXPECT_EQ(screen->_userId->text(), "4711");
  EXPECT_FALSE(screen->_appleButtonRoot->activeSelf());
  EXPECT_FALSE(ApplyOn(*screen));
  EXPECT_EQ(Frames(Cells(*screen)), (std::vector<bool>{false, false, true, false}));
  // The grid reports to this showing once.
  Cells(*screen)[0]->_button->Click();
  screen->_applyButton->Click();
  // The second report has an empty name: "Captain" from the first showing must not be carried over
  // into the next edit.
  EXPECT_EQ(applied, (std::vector<Applied>{{"Captain", 7}, {"", 1}}));
}

TEST_F(ProfileScreen, TheGridOffersAsManyAvatarsAsItHasCellsAndOneActionACell) {
  const auto small = Open(2);
  // Two cells do not shorten the list of models, which still holds the three configured ids; 7
  // simply has no cell to appear in.
  EXPECT_EQ(small->_avatarSelection->AvatarModels(), (std::vector<uint8_t>{1, 4, 7}));
  EXPECT_EQ(Cells(*small)[1]->_image->sprite()->name(), "avatar 4");
  // With five cells and three avatars the last two cells are switched off.
  const auto large = Open(5);
  const auto& cells = Cells(*large);
  EXPECT_TRUE(cells[2]->gameObject().activeSelf());
  EXPECT_FALSE(cells[3]->gameObject().activeSelf());
  EXPECT_FALSE(cells[4]->gameObject().activeSelf());

  auto& grid = *large->_avatarSelection;
  std::vector<int> selected;
  grid.AvatarSelected += [&](uint8_t id) { selected.push_back(id); };
  // Updated twice without a hide, a cell still reports once a click.
  grid.UpdateModel(4);
  cells[2]->_button->Click();
  EXPECT_EQ(selected, std::vector<int>{7});
  // Hidden, the grid lets go of its cells.
  grid.Hide(true);
  // A hidden grid takes no clicks, so it is activated without an update. The click then succeeds
  // on the button, and the unchanged list shows that Hide removed the cell's handler.
  grid.gameObject().SetActive(true);
  ASSERT_TRUE(cells[2]->_button->Click());
  EXPECT_EQ(selected, std::vector<int>{7});
}

class ScreenParts : public ::testing::Test {
 protected:
  // The resolution is global and outlives the test, so it is set back for the tests that run
  // afterwards.
  ~ScreenParts() override { engine::Screen::SetResolution(1920, 1080); }
  engine::FrameDriver frames;
};

TEST_F(ScreenParts, TheAspectMapperPlacesItsElementBetweenItsTwoReferences) {
  struct Case {
    int width, height;
    engine::Vector2 from, to;
    engine::Vector2 expected;
  };
  // References at 4:3 (1.333) and 2:1; the element starts at (5, 6).
  for (const Case& c : {Case{1200, 900, {10, 20}, {30, 40}, {10, 20}},   // at `from`
                        Case{1000, 1000, {10, 20}, {30, 40}, {10, 20}},  // narrower than both
                        Case{2400, 900, {10, 20}, {30, 40}, {30, 40}},   // wider than both
                        Case{900, 1800, {10, 20}, {30, 40}, {30, 40}},   // portrait: the longer side over the shorter
                        Case{1350, 900, {10, 20}, {30, 40}, {15, 25}},   // a quarter of the way
                        Case{1350, 900, {0, 20}, {0, 40}, {5, 25}},      // an axis at 0 on both stays
                        Case{1200, 900, {0, 20}, {30, 40}, {5, 20}}}) {  // a wanted 0 keeps the element's
    // The position follows the aspect's place between the references, held within 0 and 1. At 1350
    // by 900 the aspect is 1.5, and (1.5 - 1.333) / (2 - 1.333) = 0.25, so x is 10 + 0.25 * 20 =
    // 15 and y is 20 + 0.25 * 20 = 25. A result of 0 on an axis leaves the element's own
    // coordinate, here the 5.
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.from.x);
    engine::Screen::SetResolution(c.width, c.height);
    auto object = engine::GameObject::Create("Mapped");
    // The mapper places its element once it is active, so the object stays off until both
    // references are set.
    object->SetActive(false);
    auto rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({5, 6});
    auto mapper = object->AddComponent<PositionAspectMapper>();
    mapper->_from = {{1200, 900}, c.from};
    mapper->_to = {{1800, 900}, c.to};
    object->SetActive(true);
    frames.Step();
    EXPECT_NEAR(rect->anchoredPosition().x, c.expected.x, 1e-4);
    EXPECT_NEAR(rect->anchoredPosition().y, c.expected.y, 1e-4);
  }
  // Equal references: `from` whatever the screen.
  auto object = engine::GameObject::Create("Same");
  auto rect = object->AddComponent<engine::RectTransform>();
  auto mapper = object->AddComponent<PositionAspectMapper>();
  mapper->_from = {{1200, 900}, {10, 20}};
  mapper->_to = {{2400, 1800}, {30, 40}};
  // 1200 by 900 and 2400 by 1800 are both 1.333, so the range between them is zero and no fraction
  // can be formed. FixPosition is called directly here, without waiting for a frame.
  mapper->FixPosition();
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 20);
}

TEST_F(ScreenParts, APopupWithACloseButtonClosesByIt) {
  auto object = engine::GameObject::Create("Info");
  // Inactive until the button is assigned, so the popup finds it when it wakes.
  object->SetActive(false);
  object->AddComponent<engine::RectTransform>();
  auto popup = object->AddComponent<PopupWithCloseButton>();
  popup->_closeButton = engine::GameObject::Create("Close", &object->transform())->AddComponent<platform::ui::Button>();
  object->SetActive(true);
  int closed = 0;
  popup->OnClose() += [&closed] { ++closed; };
  // The click has to go through the ordinary close: the object is switched off and OnClose is
  // raised exactly once.
  ASSERT_TRUE(popup->_closeButton->Click());
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace game::ui
