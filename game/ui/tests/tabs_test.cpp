// The tab control: buttons and contents per category, opening a tab, item
// views kept, added and destroyed as the items change, the details window.
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/tabs.h"
#include "libs/serializer/enum_family.h"

namespace game::ui {

// The enumerator names matter: EnumToString puts them in the button texts, and the expected object
// names such as Offers_button contain them too, so a rename breaks the order test.
ORV_ENUM(ToyShopSection, int32_t, "Toy", Boosters = 1, Packs = 2, Offers = 4)
ORV_DEFINE_ENUMS(ToyShopSection)

namespace {

namespace engine = platform::engine;

// A bare view that draws nothing. Clicked hands out the event by reference, so a test can raise it
// in place of a real click.
class ItemView final : public engine::Component, public IItemView<int> {
 public:
  platform::Event<int>& Clicked() override { return _clicked; }
  // Set by CreateView and read back by ItemsShown to tell which item a view stands for.
  int Item = 0;

 private:
  platform::Event<int> _clicked;
};

// Records calls instead of showing anything. Opened keeps its entries after a Close, while IsOpen
// follows the latest call.
class Details final : public engine::Component, public IDetailsWindow<int> {
 public:
  void Open(int item) override {
    Opened.push_back(item);
    IsOpen = true;
  }
  void Close() override { IsOpen = false; }
  std::vector<int> Opened;
  bool IsOpen = false;
};

class Content final : public TabContent<ToyShopSection, int, ItemView, Details> {
 public:
  // Counts creations, which lets a test tell a view that was kept from one that was rebuilt for
  // the same item.
  int ViewsMade = 0;

 protected:
  std::shared_ptr<ItemView> CreateView(const int& item) override {
    ++ViewsMade;
    // The view is created without a parent. ItemsShown looks among the content's children, so the
    // base class has to attach it.
    auto view = engine::GameObject::Create("item " + std::to_string(item))->AddComponent<ItemView>();
    view->Item = item;
    return view;
  }
  std::shared_ptr<Details> CreateDetailsWindow() override {
    return engine::GameObject::Create("details")->AddComponent<Details>();
  }
};

using ToyTabs = Tabs<ToyShopSection, int, ItemView, Details, Content>;

// Builds a tab control from plain objects, with factories that make buttons and contents directly
// instead of copying templates.
class TabsTest : public testing::UiTest {
 protected:
  TabsTest() {
    auto object = engine::GameObject::Create("tabs");
    // The object stays inactive until its fields and factories are set, so that nothing run on
    // activation meets an unset one; it is activated as the last step.
    object->SetActive(false);
    tabs = object->AddComponent<ToyTabs>();
    tabs->_tabCategoriesParent = engine::GameObject::Create("buttons")->AddComponent<engine::RectTransform>();
    tabs->_tabContentParent = engine::GameObject::Create("contents")->AddComponent<engine::RectTransform>();
    tabs->_tabButtonTemplate = engine::GameObject::Create("button template")->AddComponent<TabCategory>();
    // The three functions give, in order, the text of a category, a new button and a new content
    // for a category's items.
    tabs->Construct([](ToyShopSection section) { return "Shop " + ::Orvendal::EnumToString(section); },
                    [](const TabCategory&) {
                      auto button = engine::GameObject::Create("button")->AddComponent<TabCategory>();
                      button->_text = button->AddComponent<platform::ui::Text>();
                      return button;
                    },
                    [this](const std::vector<int>& items, ToyShopSection) -> std::shared_ptr<ToyTabs::Content> {
                      // Inactive, as the templates are: the first opening fills it.
                      auto object = engine::GameObject::Create("content");
                      object->SetActive(false);
                      auto content = object->AddComponent<Content>();
                      content->Construct(items);
                      // Kept in the order of creation, so contents[0] belongs to the first
                      // category passed to SetData.
                      contents.push_back(content);
                      return content;
                    });
    object->SetActive(true);
  }
  // The order Offers (4), Boosters (1), Packs (2) is neither sorted by value nor by name, so a
  // test can tell the given order from a sorted one. Packs has no items, yet it must still get a
  // button and a content.
  void SetThree() {
    tabs->SetData({{ToyShopSection::Offers, {1, 2}}, {ToyShopSection::Boosters, {3}}, {ToyShopSection::Packs, {}}});
  }
  // Reads the children in sibling order, which is the order on screen, and skips any child without
  // an ItemView. Tests step a frame first, so that views being destroyed are no longer counted.
  std::vector<int> ItemsShown(const Content& content) const {
    std::vector<int> items;
    for (int i = 0; i < content.transform().childCount(); ++i)
      if (auto view = content.transform().GetChild(i).gameObject().GetComponent<ItemView>()) items.push_back(view->Item);
    return items;
  }

  std::shared_ptr<ToyTabs> tabs;
  std::vector<std::shared_ptr<Content>> contents;
};

TEST_F(TabsTest, SetDataMakesAButtonAndAContentPerCategoryInOrder) {
  SetThree();
  ASSERT_EQ(tabs->Buttons().size(), 3u);
  std::vector<std::string> names;
  // Joins the object's name with its text. The factory called every object "button", so a name
  // like "Offers_button" shows that the tab control renames it, while "Shop Offers" comes from the
  // fixture's text function.
  for (const auto& [button, category] : tabs->Buttons()) names.push_back(button->gameObject().name() + " " + button->Text());
  for (const auto& [category, content] : tabs->TabsList()) names.push_back(content->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Offers_button Shop Offers", "Boosters_button Shop Boosters",
                                             "Packs_button Shop Packs", "Offers_content", "Boosters_content",
                                             "Packs_content"}));
  EXPECT_FALSE(tabs->_tabButtonTemplate->gameObject().activeSelf());
}

TEST_F(TabsTest, OpeningATabShowsOnlyItsContentAndSelectsOnlyItsButton) {
  SetThree();
  std::vector<ToyShopSection> opened;
  auto subscription = tabs->TabOpened.Add([&](ToyShopSection section) { opened.push_back(section); });
  tabs->OpenTab(ToyShopSection::Boosters);
  std::vector<bool> shown, selected;
  for (const auto& [category, content] : tabs->TabsList()) shown.push_back(content->gameObject().activeSelf());
  for (const auto& [button, category] : tabs->Buttons()) selected.push_back(button->IsSelected());
  // Boosters was passed second, so index 1 is the one expected to be shown and selected.
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(selected, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(opened, (std::vector<ToyShopSection>{ToyShopSection::Boosters}));
  // A category without content hides all and is still announced.
  tabs->ResetTabContent(ToyShopSection::Boosters);
  tabs->OpenTab(ToyShopSection::Boosters);
  for (const auto& [category, content] : tabs->TabsList()) EXPECT_FALSE(content->gameObject().activeSelf());
  EXPECT_EQ(opened.size(), 2u);
  // The reset removed the content, and an update does not make a new one: the missing category is
  // reported by an exception.
  EXPECT_THROW(tabs->UpdateTabContent(ToyShopSection::Boosters, {1}), platform::KeyNotFoundException);
}

TEST_F(TabsTest, ItemViewsAreKeptAddedAndDestroyedAsTheItemsChange) {
  tabs->SetData({{ToyShopSection::Offers, {1, 2, 3}}});
  auto& content = *contents[0];
  tabs->OpenTab(ToyShopSection::Offers);
  engine.Step();
  ASSERT_EQ(ItemsShown(content), (std::vector<int>{1, 2, 3}));
  // A raw pointer is enough, as it serves only to compare identity after the update.
  auto* kept = content.Items().at(3).get();
  std::vector<size_t> updates;
  auto subscription = content.OnItemsUpdated.Add([&](const Content::ItemsMap& items) { updates.push_back(items.size()); });
  // Against {1, 2, 3} this drops 2, adds 4 and keeps 1 and 3, whose order is also swapped.
  tabs->UpdateTabContent(ToyShopSection::Offers, {3, 4, 1});
  // Switching the content off and on applies the changed items. The whole sequence must report one
  // update, carrying three items.
  content.gameObject().SetActive(false);
  content.gameObject().SetActive(true);
  engine.Step();
  EXPECT_EQ(ItemsShown(content), (std::vector<int>{1, 3, 4}));  // survivors in place, the new one last
  EXPECT_EQ(content.Items().at(3).get(), kept);
  // Three views from the first opening plus one for item 4; rebuilding the survivors would give 6.
  EXPECT_EQ(content.ViewsMade, 4);
  EXPECT_EQ(updates, (std::vector<size_t>{3}));
  // All new: every old view goes.
  content.UpdateData({7, 8});
  // On a content that is already open, UpdateData supplies the items and this explicit call brings
  // the views into line with them.
  content.UpdateItems();
  engine.Step();
  EXPECT_EQ(ItemsShown(content), (std::vector<int>{7, 8}));
}

TEST_F(TabsTest, AnItemClickOpensTheDetailsWindowAndDisablingClosesIt) {
  tabs->SetData({{ToyShopSection::Offers, {1, 2}}});
  auto& content = *contents[0];
  std::vector<std::shared_ptr<Details>> created;
  auto subscription = tabs->DetailsWindowCreated.Add([&](std::shared_ptr<Details> window) { created.push_back(window); });
  tabs->OpenTab(ToyShopSection::Offers);
  engine.Step();
  // The window is made by opening the tab, before any click, and it is announced once.
  ASSERT_EQ(created.size(), 1u);
  // Raises the view's own event with its item, which takes the path of a real click: view,
  // content, details window.
  content.Items().at(2)->Clicked()(2);
  EXPECT_EQ(created[0]->Opened, (std::vector<int>{2}));
  EXPECT_TRUE(created[0]->IsOpen);
  content.gameObject().SetActive(false);
  // Checked without a frame in between, so the window must close while the content is being
  // deactivated.
  EXPECT_FALSE(created[0]->IsOpen);
}

TEST_F(TabsTest, ResetThenSetDataRebuildsFromScratch) {
  SetThree();
  // The shared handle keeps the old object in memory, so its address cannot be reused by a new
  // button and it can still be asked whether it was destroyed.
  auto firstButton = platform::engine::SharedOf(tabs->Buttons()[0].first->gameObject());
  tabs->ResetData();
  EXPECT_TRUE(tabs->Buttons().empty());
  EXPECT_TRUE(tabs->TabsList().empty());
  SetThree();
  // Gives the engine a frame to finish destroying the old buttons before the new ones are counted.
  engine.Step();
  EXPECT_EQ(tabs->Buttons().size(), 3u);
  EXPECT_NE(platform::engine::SharedOf(tabs->Buttons()[0].first->gameObject()), firstButton);
  EXPECT_TRUE(firstButton->IsDestroyed());
}

}  // namespace
}  // namespace game::ui
