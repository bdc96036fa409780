/*
 * Turns category data into buttons and contents and keeps item views in step with item data.
 * Construct must supply the factories before SetData, which spawns a button and a content per
 * category. A button's click travels through ButtonClicked and OnButtonClicked to OpenTab, which
 * toggles contents and buttons and raises TabOpened. A content builds its views in UpdateItems,
 * which runs on enable; an item's click goes to the details window. The window's creation is
 * announced by the content and passed on by the control.
 */
#pragma once
// A tab control over categories: one button and one content per category,
// each content holding one item view per item and an optional details
// window that an item's click opens. Generic over the category, the item
// data, the item view, the details window and the content; a concrete control
// supplies the factories and the concrete views.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/view_controllers.h"
#include "libs/serializer/enum_decl.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::ui {

template <class TData>
class IItemView {
 public:
  virtual ~IItemView() = default;
  virtual platform::Event<TData>& Clicked() = 0;
};

// Close must cope with a window that is not open: the content calls it right after creation and
// again whenever it is disabled.
template <class TData>
class IDetailsWindow {
 public:
  virtual ~IDetailsWindow() = default;
  virtual void Open(TData data) = 0;
  virtual void Close() = 0;
};

// A tab button: its label, and active and inactive looks.
class TabCategory : public platform::engine::Component {
 public:
  TabCategory() = default;
  // A copy (Instantiate) keeps the layout's parts and colours, and no listeners.
  TabCategory(const TabCategory& other)
      : Component(other),
        _text(other._text),
        _activeImage(other._activeImage),
        _inactiveImage(other._inactiveImage),
        _inactiveColor(other._inactiveColor),
        _activeColor(other._activeColor),
        RedDotHolder(other.RedDotHolder),
        _button(other._button) {}

  std::shared_ptr<platform::ui::Text> _text;
  std::shared_ptr<platform::engine::GameObject> _activeImage;
  std::shared_ptr<platform::engine::GameObject> _inactiveImage;
  platform::engine::Color _inactiveColor{0.5f, 0.5f, 0.5f, 1};
  platform::engine::Color _activeColor{1, 1, 1, 1};
  std::shared_ptr<platform::engine::RectTransform> RedDotHolder;
  std::shared_ptr<platform::ui::Button> _button;

  // Passes the clicked button itself, by which Tabs looks up the category.
  platform::Event<TabCategory*> ButtonClicked;

  std::string Text() const { return _text ? _text->text() : std::string(); }
  void SetText(std::string text) {
    if (_text) _text->SetText(std::move(text));
  }
  virtual void Toggle(bool active);
  bool IsSelected() const { return _selected; }

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  bool _selected = false;
  platform::DisposablePtr _click;
};

// Keeps two states apart: _items is the data last given, _itemsViews the views that exist.
// UpdateItems brings the second in line with the first. TData is a map key here, so it needs a
// strict ordering, and items that compare equal share one view.
template <class TCategory, class TData, class TView, class TDetailsWindow>
class TabContent : public BaseViewController {
 public:
  using ItemsMap = std::map<TData, std::shared_ptr<TView>>;
  // Makes a content for (items, category); the concrete control picks the template.
  using TabContentFactory = std::function<std::shared_ptr<TabContent>(const std::vector<TData>&, TCategory)>;

  platform::Event<std::shared_ptr<TDetailsWindow>> DetailsWindowCreated;
  platform::Event<const ItemsMap&> OnItemsUpdated;

  std::shared_ptr<platform::engine::RectTransform> _itemsParent;
  std::shared_ptr<platform::engine::RectTransform> _detailsWindowParent;

  TabContent() = default;
  // A copy (Instantiate) keeps the layout's parents, and no items, views or listeners.
  TabContent(const TabContent& other)
      : BaseViewController(other), _itemsParent(other._itemsParent), _detailsWindowParent(other._detailsWindowParent) {}

  // Neither refreshes the views; the next UpdateItems does.
  void Construct(std::vector<TData> items) { _items = std::move(items); }
  void UpdateData(std::vector<TData> items) { _items = std::move(items); }
  const ItemsMap& Items() const { return _itemsViews; }
  const std::shared_ptr<TDetailsWindow>& DetailsWindow() const { return _detailsWindow; }

  // Shows when not already shown, hides when shown.
  virtual void Toggle(bool show) { ViewExtensions::ToggleShowHideSafe(*this, show); }

  // Keeps the views of surviving items in place, appends views for new
  // items and destroys those of removed ones.
  virtual void UpdateItems() {
    // One entry per item, in data order; the spawned views enter _itemsViews on the way.
    std::vector<std::shared_ptr<TView>> kept;
    for (const auto& item : _items) {
      if (auto found = _itemsViews.find(item); found != _itemsViews.end())
        kept.push_back(found->second);
      else
        kept.push_back(SpawnView(item));
    }
    // For distinct items the map now holds the kept views plus the leftovers, so a larger map
    // means something to remove. With views for 1, 2, 3 and items 2, 4, kept has 2 entries and the
    // map 4: the views of 1 and 3 go.
    if (kept.size() < _itemsViews.size()) {
      // Collected first, because DestroyView erases from _itemsViews and would break a loop
      // running over it.
      std::vector<std::pair<TData, std::shared_ptr<TView>>> gone;
      for (const auto& [item, view] : _itemsViews)
        if (std::find(kept.begin(), kept.end(), view) == kept.end()) gone.emplace_back(item, view);
      for (auto& [item, view] : gone) DestroyView(item, view);
    }
    OnItemsUpdated(_itemsViews);
  }

 protected:
  void Start() override {
    // No details window is a valid result: item clicks then do nothing and DetailsWindowCreated is
    // not raised.
    _detailsWindow = CreateDetailsWindow();
    if (!_detailsWindow) return;
    if (_detailsWindowParent) _detailsWindow->transform().SetParent(_detailsWindowParent.get(), false);
    // Closed before it is announced, so listeners receive a window that is not showing.
    _detailsWindow->Close();
    DetailsWindowCreated(_detailsWindow);
  }
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_itemsParent);
    map.Remap(_detailsWindowParent);
  }
  void OnEnable() override { UpdateItems(); }
  void OnDisable() override {
    if (_detailsWindow) _detailsWindow->Close();
    Hide(false);
  }
  void OnDestroy() override {
    // This overload leaves _itemsViews alone, which makes it usable inside the loop; the map is
    // cleared afterwards.
    for (auto& [item, view] : _itemsViews) DestroyView(view);
    _itemsViews.clear();
  }

  // CreateView must return a view, as the result is used unchecked. The click subscription is
  // stored under the view's address so that DestroyView can find it.
  virtual std::shared_ptr<TView> SpawnView(const TData& item) {
    auto view = CreateView(item);
    AssignViewToContent(view, item);
    _clicks[view.get()] = view->Clicked().Add([this](TData data) { OpenDetailsWindow(std::move(data)); });
    _itemsViews.emplace(item, view);
    return view;
  }
  // Ends the click subscription first, then destroys the game object. A view without an owner, or
  // whose object is already destroyed, loses just its subscription.
  virtual void DestroyView(const std::shared_ptr<TView>& view) {
    if (!view) return;
    if (auto click = _clicks.find(view.get()); click != _clicks.end()) {
      click->second->Dispose();
      _clicks.erase(click);
    }
    if (view->HasOwner() && !view->gameObject().IsDestroyed()) platform::engine::Object::Destroy(&view->gameObject());
  }
  // The view must not be a reference into _itemsViews: the erase comes first and would leave it
  // dangling. UpdateItems passes copies.
  virtual void DestroyView(const TData& item, const std::shared_ptr<TView>& view) {
    _itemsViews.erase(item);
    DestroyView(view);
  }
  // Under the items parent, or the content itself without one.
  virtual void AssignViewToContent(const std::shared_ptr<TView>& view, const TData&) {
    view->transform().SetParent(_itemsParent ? _itemsParent.get() : &this->transform(), false);
  }
  virtual std::shared_ptr<TView> CreateView(const TData& item) = 0;
  // May return null for a content without details.
  virtual std::shared_ptr<TDetailsWindow> CreateDetailsWindow() = 0;

  void OpenDetailsWindow(TData item) {
    if (_detailsWindow) _detailsWindow->Open(std::move(item));
  }

  ItemsMap _itemsViews;
  std::shared_ptr<TDetailsWindow> _detailsWindow;
  std::vector<TData> _items;

 private:
  // Keyed by the view's address; an entry lives from SpawnView until DestroyView.
  std::map<const TView*, platform::DisposablePtr> _clicks;
};

// TTabContent must derive from Content, since SpawnTabContent casts the factory's result down to
// it. _buttons and _tabs start in the same order, but ResetTabContent removes from _tabs alone, so
// match them by category and not by index.
template <class TCategory, class TItemData, class TItemView, class TDetailsWindow, class TTabContent>
class Tabs : public platform::engine::Component {
 public:
  using Content = TabContent<TCategory, TItemData, TItemView, TDetailsWindow>;
  using TabCategoryFactory = std::function<std::shared_ptr<TabCategory>(const TabCategory& tabTemplate)>;
  using CategoryNamer = std::function<std::string(TCategory)>;

  platform::Event<std::shared_ptr<TDetailsWindow>> DetailsWindowCreated;
  platform::Event<TCategory> TabOpened;

  std::shared_ptr<platform::engine::RectTransform> _tabCategoriesParent;
  std::shared_ptr<platform::engine::RectTransform> _tabContentParent;
  std::shared_ptr<TabCategory> _tabButtonTemplate;

  // The localised category names (the localisation's category name lookup).
  void Construct(CategoryNamer localisedCategoryName, TabCategoryFactory tabCategoryFactory,
                 typename Content::TabContentFactory tabContentFactory) {
    _localisedCategoryName = std::move(localisedCategoryName);
    _tabCategoryFactory = std::move(tabCategoryFactory);
    _tabContentFactory = std::move(tabContentFactory);
  }

  const std::vector<std::pair<std::shared_ptr<TabCategory>, TCategory>>& Buttons() const { return _buttons; }
  const std::vector<std::pair<TCategory, std::shared_ptr<TTabContent>>>& TabsList() const { return _tabs; }

  // One button and one content per entry, in the given order; opens no tab.
  virtual void SetData(const std::vector<std::pair<TCategory, std::vector<TItemData>>>& data) {
    // The template must be set. It is active while the factory works from it and hidden again
    // afterwards. Entries are appended to those present; call ResetData first to replace them.
    _tabButtonTemplate->gameObject().SetActive(true);
    for (const auto& [category, items] : data) {
      SpawnCategoryButton(category);
      SpawnTabContent(category, items);
    }
    _tabButtonTemplate->gameObject().SetActive(false);
  }

  // A category without content hides every content and still raises TabOpened.
  void OpenTab(TCategory category) {
    // Raising the event last means its listeners find contents and buttons already switched.
    for (auto& [c, content] : _tabs) content->Toggle(c == category);
    for (auto& [button, c] : _buttons) button->Toggle(c == category);
    TabOpened(category);
  }

  // KeyNotFoundException for a category without content.
  virtual void UpdateTabContent(TCategory category, std::vector<TItemData> items) {
    auto found = FindTab(category);
    if (found == _tabs.end()) throw platform::KeyNotFoundException();
    found->second->UpdateData(std::move(items));
  }

  // Removes buttons and contents but keeps the factories, so SetData can be called again without
  // Construct. Subscriptions are disposed before their objects are destroyed.
  virtual void ResetData() {
    for (auto& [button, category] : _buttons) {
      if (auto click = _buttonClicks.find(button.get()); click != _buttonClicks.end()) click->second->Dispose();
      platform::engine::Object::Destroy(&button->gameObject());
    }
    _buttons.clear();
    _buttonClicks.clear();
    for (auto& [category, content] : _tabs) {
      DropContentSubscription(content);
      platform::engine::Object::Destroy(&content->gameObject());
    }
    _tabs.clear();
  }

  // The category's button stays; a click on it then opens a category without content. An unknown
  // category is ignored, unlike in UpdateTabContent.
  virtual void ResetTabContent(TCategory category) {
    auto found = FindTab(category);
    if (found == _tabs.end()) return;
    // This copy keeps the content alive after the erase, which drops the list's pointer to it.
    auto content = found->second;
    DropContentSubscription(content);
    _tabs.erase(found);
    platform::engine::Object::Destroy(&content->gameObject());
  }

 protected:
  void Awake() override {
    if (_tabButtonTemplate) _tabButtonTemplate->gameObject().SetActive(false);
  }
  void OnDestroy() override { ResetData(); }

  virtual void SpawnCategoryButton(TCategory category) {
    auto button = _tabCategoryFactory(*_tabButtonTemplate);
    button->transform().SetParent(_tabCategoriesParent.get(), false);
    button->gameObject().SetName(::Orvendal::EnumToString(category) + "_button");
    // The enum's own name stands in when no naming function was given.
    button->SetText(_localisedCategoryName ? _localisedCategoryName(category) : ::Orvendal::EnumToString(category));
    _buttonClicks[button.get()] = button->ButtonClicked.Add([this](TabCategory* clicked) { OnButtonClicked(clicked); });
    _buttons.emplace_back(button, category);
  }

  virtual void SpawnTabContent(TCategory category, const std::vector<TItemData>& items) {
    auto made = _tabContentFactory(items, category);
    // The factory returns the base content type, so a content of another type, or null, is caught
    // here.
    auto content = std::dynamic_pointer_cast<TTabContent>(made);
    if (!content) throw platform::InvalidCastException("The tab content is not of the control's content type");
    // One content per category: FindTab returns the first match, so a second one could not be
    // reached by UpdateTabContent.
    if (FindTab(category) != _tabs.end())
      throw platform::ArgumentException("An item with the same key has already been added. Key: " +
                                        ::Orvendal::EnumToString(category));
    content->transform().SetParent(_tabContentParent.get(), false);
    content->gameObject().SetName(::Orvendal::EnumToString(category) + "_content");
    _contentSubscriptions[content.get()] =
        content->DetailsWindowCreated.Add([this](std::shared_ptr<TDetailsWindow> window) { DetailsWindowCreated(window); });
    _tabs.emplace_back(category, content);
  }

 private:
  auto FindTab(TCategory category) {
    return std::find_if(_tabs.begin(), _tabs.end(), [category](const auto& entry) { return entry.first == category; });
  }
  // Compares addresses; a button no longer in the list opens nothing.
  void OnButtonClicked(TabCategory* clicked) {
    for (auto& [button, category] : _buttons)
      if (button.get() == clicked) return OpenTab(category);
  }
  void DropContentSubscription(const std::shared_ptr<TTabContent>& content) {
    if (auto found = _contentSubscriptions.find(content.get()); found != _contentSubscriptions.end()) {
      found->second->Dispose();
      _contentSubscriptions.erase(found);
    }
  }

  std::vector<std::pair<std::shared_ptr<TabCategory>, TCategory>> _buttons;
  std::vector<std::pair<TCategory, std::shared_ptr<TTabContent>>> _tabs;
  std::map<const TabCategory*, platform::DisposablePtr> _buttonClicks;
  std::map<const TTabContent*, platform::DisposablePtr> _contentSubscriptions;
  CategoryNamer _localisedCategoryName;
  TabCategoryFactory _tabCategoryFactory;
  typename Content::TabContentFactory _tabContentFactory;
};

}  // namespace game::ui
