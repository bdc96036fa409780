#pragma once
// One quest of the chapter on display in the quest events screen: its
// description, reward, progress and the go and claim buttons; the animator
// shows the quest's status and plays the item's opening and closing.
#include <cstdint>
#include <memory>
#include <string>

#include "game/features/quest_events/data/quest_event_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/engine/game_object.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Animator;
class Button;
class Text;
}  // namespace platform::ui
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class WaitableLoaderButton;
}

namespace game::features::quest_events {

class AnchoredProgressComponent;

class QuestEventsQuestView final : public platform::engine::Component {
 public:
  static constexpr const char* XKey = "[X]";
  static constexpr const char* YKey = "[Y]";
  static constexpr const char* StatusKey = "Status";
  static constexpr const char* ForceKey = "Force";
  static constexpr const char* OpenKey = "Open";
  using Dependencies = platform::di::Deps<services::localisation::LocalisationDataProvider>;
  using Interfaces = platform::di::Contracts<>;
  // Copies the given template and injects the copy (BindQuestEventsQuestViewFactory).
  class Factory : public platform::di::PlaceholderFactory<std::shared_ptr<QuestEventsQuestView>, QuestEventsQuestView> {};

  QuestEventsQuestView() = default;
  // A copy keeps the layout's parts and values, no quest and no listeners.
  QuestEventsQuestView(const QuestEventsQuestView& other);

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _goButton;
  std::shared_ptr<platform::ui::Button> _claimButton;
  std::shared_ptr<platform::ui::Text> _questNameLabel;
  std::shared_ptr<platform::ui::Text> _rewardTextLabel;
  std::shared_ptr<platform::ui::Text> _progressTextLabel;
  std::shared_ptr<platform::ui::Text> _chapterTextLabel;
  std::shared_ptr<platform::ui::Text> _goButtonTextLabel;
  std::shared_ptr<platform::engine::RectTransform> _iconsFlyTarget;
  std::shared_ptr<platform::engine::GameObject> _successMarkLabel;
  std::shared_ptr<AnchoredProgressComponent> _progressComponent;
  std::shared_ptr<ui::WaitableLoaderButton> _loadingButton;
  float _openCloseAnimationDuration = 0.3f;
  std::string _rewardFormat =
      "<voffset=0.2em>{0}</voffset> <size=42> {1}</size> <size=32><b><voffset=0.1em>{2}</voffset></b></size>";

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

  platform::Event<ChapterIndexQuestIndex>& OnGoButtonClicked() { return _onGoButtonClicked; }
  platform::Event<ChapterIndexQuestIndex>& OnClaimButtonClicked() { return _onClaimButtonClicked; }
  // The quest shown, set by Redraw.
  ChapterIndexQuestIndex Index() const { return _index; }

  // The chapter label of the screen and of its items.
  static std::string ChapterText(const services::localisation::LocalisationDataProvider& localisation,
                                 const IQuestEventChapterData& chapter);

  void Redraw(const QuestDataPtr& data, bool force);
  void SetChapter(const QuestEventChapterDataPtr& chapter);
  void SetDescription(const QuestDataPtr& data);
  std::string GetGoText(QuestConditionType condition) const;
  void SetRewardValue(int32_t value);
  // A target of 0 or less draws a full fill.
  void SetPoints(float xProgress, int32_t xValue);
  void SetStatus(RewardStatus status, bool force);
  std::shared_ptr<platform::engine::RectTransform> GetPointsStartPoint() const { return _iconsFlyTarget; }
  void ShowLoading();
  platform::async::Task<> PlayOpenAnimationAsync();
  platform::async::Task<> PlayCloseAnimationAsync();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> PlayAnimationAsync(std::shared_ptr<QuestEventsQuestView> self, bool open);
  void GoButtonClicked() { _onGoButtonClicked(_index); }
  void ClaimButtonClicked() { _onClaimButtonClicked(_index); }

  ChapterIndexQuestIndex _index{};
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  platform::Event<ChapterIndexQuestIndex> _onGoButtonClicked;
  platform::Event<ChapterIndexQuestIndex> _onClaimButtonClicked;
  platform::DisposablePtr _goClick;
  platform::DisposablePtr _claimClick;
};

// Quest items copied from the given template, injected before they wake.
void BindQuestEventsQuestViewFactory(platform::di::DiContainer& container);

}  // namespace game::features::quest_events
