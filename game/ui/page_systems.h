#pragma once
// A page system is the active half of a page: while its page is active it
// follows the states of the page's entries and turns them into popup shows
// and hides. When the page stops being active it drops those subscriptions,
// so a request for an inactive page waits for its next activation, which
// delivers the current states at once. Popups it opened stay open.
#include <any>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/state_machine/fishing_game_states.h"
#include "game/ui/page_data.h"
#include "game/ui/popup_ids.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::ui {

class IQbPopupService;
class IPopup;

namespace detail {
void DisposeAll(std::vector<platform::DisposablePtr>& subscriptions);
// ShowPopup with a navigation whose fields are all off but these.
std::shared_ptr<IPopup> ShowPopup(IQbPopupService& popupService, QuellbayPopups id,
                                  std::optional<state_machine::FishingGameStates> returnBackState = {},
                                  bool skipStateSwitching = false, const std::any& model = {});
// The first open popup bound to `id`, or none.
std::shared_ptr<IPopup> FirstOpen(IQbPopupService& popupService, QuellbayPopups id);
// Hides the first open popup of `id`, if any.
void HideFirstOpen(IQbPopupService& popupService, QuellbayPopups id, bool skipAnimation = false);
}  // namespace detail

template <class TPage>
class ScreenPageSystemBase : public platform::IDisposable {
 public:
  using PageData = TPage;
  ScreenPageSystemBase(std::shared_ptr<IScreenDataLayer> screenDataLayer, std::shared_ptr<IQbPopupService> popupService)
      : PopupService(std::move(popupService)), _screenDataLayer(std::move(screenDataLayer)) {}

  virtual ScreenPageType PageType() const = 0;
  void Dispose() override { detail::DisposeAll(Disposables); }

  // Follows the page switches, the current one at once, and the page's
  // removal.
  virtual void Init() {
    Disposables.push_back(
        _screenDataLayer->ActivePageType().Subscribe([this](ScreenPageType pageType) { ActivePageChanged(pageType); }));
    std::weak_ptr<TPage> page = Page();
    Disposables.push_back(page.lock()->IsRemoved().Subscribe([this, page](bool removed) {
      if (auto alive = page.lock(); removed && alive) OnPageRemoved(alive);
    }));
  }

 protected:
  virtual void ActivePageChanged(ScreenPageType pageType) {
    if (pageType == PageType()) ActivatePage(Page());
    if (PageType() == _screenDataLayer->PrevActivePageType()) DeactivatePage(Page());
  }
  virtual void ActivatePage(const std::shared_ptr<TPage>& page) = 0;
  virtual void DeactivatePage(const std::shared_ptr<TPage>& page) = 0;
  virtual void OnPageRemoved(const std::shared_ptr<TPage>& /*page*/) {}

  // Looked up on every read: a page registered again replaces the first.
  std::shared_ptr<TPage> Page() const { return _screenDataLayer->template GetPage<TPage>(PageType()); }
  const std::shared_ptr<IScreenDataLayer>& ScreenDataLayerRef() const { return _screenDataLayer; }

  std::shared_ptr<IQbPopupService> PopupService;
  std::vector<platform::DisposablePtr> Disposables;

 private:
  std::shared_ptr<IScreenDataLayer> _screenDataLayer;
};

// Registers the page, then builds and initialises its system.
template <class TPageSystem, class TPageData>
class ScenePageSystemFactory {
 public:
  ScenePageSystemFactory(platform::di::DiContainer& container, std::shared_ptr<TPageData> pageData,
                         std::shared_ptr<ScreenDataLayer> screenDataLayer)
      : _container(container), _pageData(std::move(pageData)), _screenDataLayer(std::move(screenDataLayer)) {}
  std::shared_ptr<TPageSystem> Create() {
    _screenDataLayer->AddPage(_pageData);
    auto system = _container.Instantiate<TPageSystem>();
    system->Init();
    return system;
  }

 private:
  platform::di::DiContainer& _container;
  std::shared_ptr<TPageData> _pageData;
  std::shared_ptr<ScreenDataLayer> _screenDataLayer;
};

// The reward claim popups, in force whatever page is active: General is
// never the active type.
class GeneralPageSystem final : public ScreenPageSystemBase<GeneralScreenPageData> {
 public:
  using Dependencies = platform::di::Deps<IScreenDataLayer, IQbPopupService>;
  using ScreenPageSystemBase::ScreenPageSystemBase;
  ScreenPageType PageType() const override { return ScreenPageType::General; }
  void Init() override { ActivatePage(Page()); }
  void Dispose() override;

 protected:
  void ActivatePage(const std::shared_ptr<GeneralScreenPageData>& page) override;
  void DeactivatePage(const std::shared_ptr<GeneralScreenPageData>& page) override;

 private:
  std::vector<platform::DisposablePtr> _disposables;
};

// The popups of the main fishing screen.
class MainGameScreenPageSystem final : public ScreenPageSystemBase<MainGameScreenPageData> {
 public:
  using Dependencies = platform::di::Deps<IScreenDataLayer, IQbPopupService>;
  using ScreenPageSystemBase::ScreenPageSystemBase;
  ScreenPageType PageType() const override { return ScreenPageType::MainGame; }

 protected:
  void ActivatePage(const std::shared_ptr<MainGameScreenPageData>& page) override;
  void DeactivatePage(const std::shared_ptr<MainGameScreenPageData>& page) override;

 private:
  std::vector<platform::DisposablePtr> _subscriptions;
};

// The loading screen reads the start-up entries itself.
class StartupScreenPageSystem final : public ScreenPageSystemBase<StartupScreenPageData> {
 public:
  using Dependencies = platform::di::Deps<IScreenDataLayer, IQbPopupService>;
  using ScreenPageSystemBase::ScreenPageSystemBase;
  ScreenPageType PageType() const override { return ScreenPageType::Startup; }

 protected:
  void ActivatePage(const std::shared_ptr<StartupScreenPageData>&) override {}
  void DeactivatePage(const std::shared_ptr<StartupScreenPageData>&) override {}
};

}  // namespace game::ui
