#pragma once
// The menus around the fishing screen are pages; exactly one page type is
// active at a time. A page's data holds its fixed set of view entries and
// whether the page is active or removed; the data layer is the registry of
// page data with the active and the previous type; the screens model is the
// thin switch features call.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/view_entries.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/exceptions.h"

namespace game::ui {

enum class ScreenPageType : int32_t {
  None = 0,
  General = 1,
  Startup = 2,
  MainGame = 3,
  FishAlbum = 4,
  CardsMenu = 5,
  ShopMenu = 6,
  QuestEvents = 7,
  Championships = 8,
  ChampionshipsRewards = 9,
};

// The member's name; the number for a value outside the enumeration.
std::string ToString(ScreenPageType type);

namespace detail {
// The unqualified name of a type, as messages show it.
std::string ShortTypeName(const std::type_info& type);
[[noreturn]] void ThrowNoEntryWithState(const std::type_info& state);
}  // namespace detail

class IScreenPageData {
 public:
  virtual ~IScreenPageData() = default;
  virtual ScreenPageType PageType() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& IsActive() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRemoved() const = 0;
  // A plain set of the flag, then the page's hook, which runs on every call.
  virtual void SetActive(bool value) = 0;
  virtual void SetRemoved() = 0;
  virtual std::vector<std::shared_ptr<IViewEntryData>> GetAllViewEntriesData() const = 0;

  // The first entry of the state record type; KeyNotFoundException
  // "Page has no View Entry Data with state <TState>" when there is none.
  template <class TState>
  std::shared_ptr<IViewEntryDataOf<TState>> GetViewEntryData() const {
    for (const auto& entry : Entries())
      if (auto typed = std::dynamic_pointer_cast<IViewEntryDataOf<TState>>(entry)) return typed;
    detail::ThrowNoEntryWithState(typeid(TState));
  }

 protected:
  virtual const std::vector<std::shared_ptr<IViewEntryData>>& Entries() const = 0;
};

class ScreenPageDataBase : public IScreenPageData {
 public:
  explicit ScreenPageDataBase(std::vector<std::shared_ptr<IViewEntryData>> viewEntriesData)
      : ViewEntriesData(std::move(viewEntriesData)) {}

  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsActive() const override { return IsActiveInternal; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRemoved() const override { return IsRemovedInternal; }
  void SetActive(bool value) override;
  void SetRemoved() override { IsRemovedInternal.SetValue(true); }
  std::vector<std::shared_ptr<IViewEntryData>> GetAllViewEntriesData() const override { return ViewEntriesData; }

  // The lookup by state type, then the entry as its data class
  // (InvalidCastException for another class).
  template <class TData, class TState = typename TData::StateType>
  std::shared_ptr<TData> GetViewEntryDataAs() const {
    auto entry = std::dynamic_pointer_cast<TData>(GetViewEntryData<TState>());
    if (!entry) throw platform::InvalidCastException();
    return entry;
  }

  platform::reactive::ReactiveProperty<bool> IsActiveInternal{false};
  platform::reactive::ReactiveProperty<bool> IsRemovedInternal{false};
  const std::vector<std::shared_ptr<IViewEntryData>> ViewEntriesData;

 protected:
  const std::vector<std::shared_ptr<IViewEntryData>>& Entries() const override { return ViewEntriesData; }
  virtual void OnActivate() = 0;
  virtual void OnDeactivate() = 0;
};

// A page whose hooks do nothing.
class PlainScreenPageData : public ScreenPageDataBase {
 public:
  using ScreenPageDataBase::ScreenPageDataBase;

 protected:
  void OnActivate() override {}
  void OnDeactivate() override {}
};

class PageIsNotAddedException final : public platform::SystemException {
 public:
  explicit PageIsNotAddedException(ScreenPageType pageType)
      : SystemException("Page " + ui::ToString(pageType) + " was not added to the page data system!") {}
  std::string_view name() const noexcept override { return "PageIsNotAddedException"; }
};

class IScreenDataLayer {
 public:
  virtual ~IScreenDataLayer() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<ScreenPageType>& ActivePageType() const = 0;
  virtual ScreenPageType PrevActivePageType() const = 0;
  // KeyNotFoundException for an unregistered type, InvalidCastException for
  // an entry of another class.
  template <class TPage>
  std::shared_ptr<TPage> GetPage(ScreenPageType pageType) const {
    auto page = std::dynamic_pointer_cast<TPage>(FindPage(pageType));
    if (!page) throw platform::InvalidCastException();
    return page;
  }

 protected:
  virtual std::shared_ptr<IScreenPageData> FindPage(ScreenPageType pageType) const = 0;
};

class ScreenDataLayer final : public IScreenDataLayer {
 public:
  using Dependencies = platform::di::Deps<platform::di::All<IScreenPageData>>;
  using Interfaces = platform::di::Contracts<IScreenDataLayer>;
  explicit ScreenDataLayer(const std::vector<std::shared_ptr<IScreenPageData>>& pages = {});

  const platform::reactive::IReadOnlyReactiveProperty<ScreenPageType>& ActivePageType() const override {
    return _activePageType;
  }
  ScreenPageType PrevActivePageType() const override { return _prevActivePageType; }

  // Replaces a page of the same type; no event.
  void AddPage(std::shared_ptr<IScreenPageData> pageData);
  // The active page again: a warning, nothing else. An unregistered one:
  // PageIsNotAddedException before anything changes.
  void ActivatePage(ScreenPageType pageType);
  // Removing the active page re-activates the previous one; with none
  // there, nothing is activated (one warning) and the active type names the
  // removed page until the next switch.
  void RemovePage(ScreenPageType pageType);

 protected:
  std::shared_ptr<IScreenPageData> FindPage(ScreenPageType pageType) const override;

 private:
  platform::reactive::ReactiveProperty<ScreenPageType> _activePageType{ScreenPageType::None};
  ScreenPageType _prevActivePageType = ScreenPageType::None;
  std::map<ScreenPageType, std::shared_ptr<IScreenPageData>> _pages;
};

class IScreensModel {
 public:
  virtual ~IScreensModel() = default;
  virtual void ActivatePage(ScreenPageType pageType) = 0;
  virtual void RemovePage(ScreenPageType pageType) = 0;
};

// The layer's switch with a debug line.
class ScreensModel final : public IScreensModel {
 public:
  using Dependencies = platform::di::Deps<ScreenDataLayer>;
  using Interfaces = platform::di::Contracts<IScreensModel>;
  explicit ScreensModel(std::shared_ptr<ScreenDataLayer> screenDataLayer) : _screenDataLayer(std::move(screenDataLayer)) {}
  void ActivatePage(ScreenPageType pageType) override;
  void RemovePage(ScreenPageType pageType) override { _screenDataLayer->RemovePage(pageType); }

 private:
  std::shared_ptr<ScreenDataLayer> _screenDataLayer;
};

}  // namespace game::ui
