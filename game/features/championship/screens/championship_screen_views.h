#pragma once
// The championship screen's views: the root with its close and hint
// buttons, the target fishes in a single or a multi container, the
// leaderboard list, the tabs and the timer. They show what their presenters
// give them and raise plain events.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/view_controllers.h"
#include "platform/async/task.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
class Sprite;
}  // namespace platform::engine
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui
namespace game::features::daily_challenge {
class DailyChallengeListView;
}

namespace game::features::championship {

class ChampionshipBannerView;

struct ChampionshipTargetItemVData {
  int32_t FishId = 0;
  std::string FishName;
  // Loading; yields none when the picture could not be had.
  platform::async::Task<std::shared_ptr<platform::engine::Sprite>> FishIcon;
  std::string FishLocation;
  int32_t FishPoints = 0;
  std::function<void()> OnClick;
};

class ChampionshipsView : public ui::BaseViewController {
 public:
  ChampionshipsView() = default;
  ChampionshipsView(const ChampionshipsView& other);

  platform::Event<> OnClosePressed;
  platform::Event<> OnHintPressed;
  std::shared_ptr<platform::engine::RectTransform> HintButtonRect() const;

  // Editor-set.
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<platform::ui::Button> _hintButton;

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::vector<platform::DisposablePtr> _buttonSubscriptions;
};

class ChampionshipTargetView : public ui::BaseViewController {
 public:
  ChampionshipTargetView() = default;
  ChampionshipTargetView(const ChampionshipTargetView& other);
  ~ChampionshipTargetView() override;

  // The click action is taken only once the picture has loaded.
  void SetData(ChampionshipTargetItemVData target);
  void Press();

  // Editor-set.
  std::shared_ptr<platform::ui::Image> _fishIcon;
  std::shared_ptr<platform::ui::Text> _fishName;
  std::shared_ptr<platform::ui::Text> _locaitonName;
  std::shared_ptr<platform::ui::Text> _fishPoints;
  std::shared_ptr<platform::engine::Sprite> _loadSprite;
  std::shared_ptr<platform::ui::Button> _button;

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::async::Task<> LoadIcon(ChampionshipTargetItemVData target, uint64_t generation);

  std::function<void()> _clickAction;
  // A newer SetData wins over a picture still loading for an older one.
  uint64_t _generation = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  platform::DisposablePtr _buttonSubscription;
};

class ChampionshipTargetsContainerView : public ui::BaseViewController {
 public:
  ChampionshipTargetsContainerView() = default;
  ChampionshipTargetsContainerView(const ChampionshipTargetsContainerView& other);

  void SetData(const std::vector<ChampionshipTargetItemVData>& targets);

  // Editor-set; the layout fixes how many.
  std::vector<std::shared_ptr<ChampionshipTargetView>> Targets;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class ChampionshipMultiTargetsView : public ui::BaseViewController {
 public:
  ChampionshipMultiTargetsView() = default;
  ChampionshipMultiTargetsView(const ChampionshipMultiTargetsView& other);

  virtual void SetData(const std::vector<ChampionshipTargetItemVData>& targets);

  // Editor-set.
  std::shared_ptr<ChampionshipTargetsContainerView> _singleContainer;
  std::shared_ptr<ChampionshipTargetsContainerView> _multiContainer;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class ChampionshipPlayersView : public ui::BaseViewController {
 public:
  ChampionshipPlayersView() = default;
  ChampionshipPlayersView(const ChampionshipPlayersView& other);

  // Editor-set.
  std::shared_ptr<daily_challenge::DailyChallengeListView> List;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class ChampionshipTabsView : public ui::BaseViewController {
 public:
  ChampionshipTabsView() = default;
  ChampionshipTabsView(const ChampionshipTabsView& other);

  // Editor-set; element 0 is the main tab.
  std::vector<std::shared_ptr<ChampionshipBannerView>> Tabs;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class CompetitionTimerView : public ui::BaseViewController {};

}  // namespace game::features::championship
