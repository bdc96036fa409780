/*
 * Draws one quest as a list item: its description with the numbers filled in, reward, progress,
 * button text and status. Redraw stores the quest's index and fills all of these from the record,
 * while SetChapter fills the chapter label separately. Both read localised texts, so Construct has
 * to run first. Status and open state reach the animator as parameters, and the open and close
 * tasks wait for a set duration instead of watching the animation. Items are cloned from a
 * template, so layout references are copied first and then redirected to the copy's own parts.
 */
#include "game/features/quest_events/views/quest_events_quest_view.h"

#include <cmath>

#include "game/features/quest_events/views/anchored_progress_component.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/widgets/small_widgets.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace pa = platform::async;
namespace loc = services::localisation;

namespace {

constexpr const char* ChapterFormatKey = "QuestEventsChapter";
constexpr const char* RewardKey = "QuestEventsReward";
constexpr int16_t QuestPointsCurrencyId = 3;

// The search resumes behind the inserted value, so a value that contains the placeholder is not
// expanded again. Replacing "a" by "aa" in "a-a" matches at 0, goes on from 2, matches at 3 and
// ends with "aa-aa". The placeholder must not be empty, as an empty one matches at every position.
void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

// Cuts line feeds at both ends and keeps those inside. For a feed, "Reward" and another feed,
// first is 1 and the last kept position is 6, so 6 characters remain.
std::string TrimLineFeeds(const std::string& text) {
  const auto first = text.find_first_not_of('\n');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of('\n') - first + 1);
}

}  // namespace

// Copies layout references and settings only. The index, localisation, animator and click
// registrations belong to one item, so the copy obtains its own through Construct, Awake, Start
// and Redraw.
QuestEventsQuestView::QuestEventsQuestView(const QuestEventsQuestView& other)
    : Component(other),
      _goButton(other._goButton),
      _claimButton(other._claimButton),
      _questNameLabel(other._questNameLabel),
      _rewardTextLabel(other._rewardTextLabel),
      _progressTextLabel(other._progressTextLabel),
      _chapterTextLabel(other._chapterTextLabel),
      _goButtonTextLabel(other._goButtonTextLabel),
      _iconsFlyTarget(other._iconsFlyTarget),
      _successMarkLabel(other._successMarkLabel),
      _progressComponent(other._progressComponent),
      _loadingButton(other._loadingButton),
      _openCloseAnimationDuration(other._openCloseAnimationDuration),
      _rewardFormat(other._rewardFormat) {}

// After the copy constructor the references still point at the source's parts. Each pointer copied
// there needs its line here, or the copy would go on changing the source's widget.
void QuestEventsQuestView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_goButton);
  map.Remap(_claimButton);
  map.Remap(_questNameLabel);
  map.Remap(_rewardTextLabel);
  map.Remap(_progressTextLabel);
  map.Remap(_chapterTextLabel);
  map.Remap(_goButtonTextLabel);
  map.Remap(_iconsFlyTarget);
  map.Remap(_successMarkLabel);
  map.Remap(_progressComponent);
  map.Remap(_loadingButton);
}

void QuestEventsQuestView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &QuestEventsQuestView::Construct, container, arguments);
}

void QuestEventsQuestView::Construct(std::shared_ptr<loc::LocalisationDataProvider> localisation) {
  _localisation = std::move(localisation);
}

void QuestEventsQuestView::Awake() { _animator = gameObject().GetComponent<platform::ui::Animator>(); }

// The registrations are kept so that OnDestroy can end them. They stay empty for a missing button
// or when Start never ran, hence the checks there.
void QuestEventsQuestView::Start() {
  if (_goButton) _goClick = _goButton->onClick.Add(platform::Action(this, &QuestEventsQuestView::GoButtonClicked));
  if (_claimButton) _claimClick = _claimButton->onClick.Add(platform::Action(this, &QuestEventsQuestView::ClaimButtonClicked));
}

void QuestEventsQuestView::OnDestroy() {
  if (_goClick) _goClick->Dispose();
  if (_claimClick) _claimClick->Dispose();
}

// Can be called again for the same item or with another quest, since every value is written anew.
// force goes on to SetStatus alone.
void QuestEventsQuestView::Redraw(const QuestDataPtr& data, bool force) {
  _index = data->Index();
  SetDescription(data);
  if (_goButtonTextLabel) _goButtonTextLabel->SetText(GetGoText(data->Condition()));
  SetRewardValue(data->PointsReward());
  SetPoints(data->XProgress().Value(), data->XValue());
  SetStatus(data->Status().Value(), force);
}

// Works in two steps: the key yields the localised pattern, then the chapter's index is put into
// it. It is static, so the text can be had without an item.
std::string QuestEventsQuestView::ChapterText(const loc::LocalisationDataProvider& localisation,
                                              const IQuestEventChapterData& chapter) {
  return localisation.GetLocalisedKeyWithFormattedData(localisation.GetLocalisedKey(ChapterFormatKey),
                                                       static_cast<int32_t>(chapter.Key().ChapterIndex));
}

void QuestEventsQuestView::SetChapter(const QuestEventChapterDataPtr& chapter) {
  if (_chapterTextLabel) _chapterTextLabel->SetText(ChapterText(*_localisation, *chapter));
}

void QuestEventsQuestView::SetDescription(const QuestDataPtr& data) {
  // The replacements work on a copy, so the record keeps its placeholders for the next redraw.
  const std::string& stored = data->Description();
  std::string text = stored;
  // Both tests look at the stored text, so a value holding the other
  // placeholder is left as it is.
  const bool hasX = stored.find(XKey) != std::string::npos;
  const bool hasY = stored.find(YKey) != std::string::npos;
  if (hasX) ReplaceAll(text, XKey, std::to_string(data->XValue()));
  if (hasY) ReplaceAll(text, YKey, std::to_string(data->YValue()));
  if (_questNameLabel) _questNameLabel->SetText(std::move(text));
}

// Conditions about catching fish, boosters and combos share the fishing text, and the three duel
// conditions share the duel text. A condition not listed falls back to the general one, so a new
// type still gets a label.
std::string QuestEventsQuestView::GetGoText(QuestConditionType condition) const {
  const char* key = "QuestEventsGo";
  switch (condition) {
    case QuestConditionType::CatchXFishWithYOrMoreStars:
    case QuestConditionType::CatchXFishWithYOrMorePoints:
    case QuestConditionType::CatchXFishInPVE:
    case QuestConditionType::UseXBoosters:
    case QuestConditionType::UseXBoostersWithYId:
    case QuestConditionType::GetXComboCountOrMore:
      key = "QuestEventsFishing";
      break;
    case QuestConditionType::ParticipateInXDuels:
    case QuestConditionType::WinXDuels:
    case QuestConditionType::WinXDuelsInRow:
      key = "QuestEventsDuel";
      break;
    default:
      break;
  }
  return _localisation->GetLocalisedKey(key);
}

void QuestEventsQuestView::SetRewardValue(int32_t value) {
  if (!_rewardTextLabel) return;
  const std::string reward = TrimLineFeeds(_localisation->GetLocalisedKey(RewardKey));
  const std::string icon = _localisation->GetIcon(loc::ItemTypeItemId(loc::ItemType::Currency, QuestPointsCurrencyId));
  // The order of the arguments is a contract with _rewardFormat: {0} is the reward word, {1} the
  // icon and {2} the amount.
  _rewardTextLabel->SetText(platform::FormatText(_rewardFormat, reward, icon, std::to_string(value)));
}

// The bar takes the exact progress and the label the rounded one: 7.5 of 10 fills 0.75 and reads
// "8/10", while 2.5 of 10 fills 0.25 and reads "2/10". Progress beyond the target is not clamped
// here.
void QuestEventsQuestView::SetPoints(float xProgress, int32_t xValue) {
  // A target of 0 or less counts as reached.
  if (_progressComponent) _progressComponent->SetValue(xValue > 0 ? xProgress / static_cast<float>(xValue) : 1.0f);
  // The default rounding mode rounds halves to even.
  const auto shown = static_cast<int64_t>(std::nearbyint(xProgress));
  if (_progressTextLabel) _progressTextLabel->SetText(platform::FormatText("{0}/{1}", shown, xValue));
}

void QuestEventsQuestView::SetStatus(RewardStatus status, bool force) {
  // The animator is fetched here as well, so that a status can be set before Awake has run.
  if (!_animator) _animator = gameObject().GetComponent<platform::ui::Animator>();
  _animator->SetBool(ForceKey, force);
  // The animator receives the enum's number, so renumbering RewardStatus would change which state
  // it selects.
  _animator->SetInteger(StatusKey, static_cast<int>(status));
}

void QuestEventsQuestView::ShowLoading() {
  if (_loadingButton) _loadingButton->SetLoaderActive(true);
}

pa::Task<> QuestEventsQuestView::PlayOpenAnimationAsync() { return PlayAnimationAsync(platform::engine::SharedOf(*this), true); }

pa::Task<> QuestEventsQuestView::PlayCloseAnimationAsync() { return PlayAnimationAsync(platform::engine::SharedOf(*this), false); }

// The task ends after the configured time, whatever the animator is doing, so the duration has to
// match the animation's length. It is held in seconds: 0.25 becomes 250 for the delay. Rounding
// keeps a product just below a whole number from losing one.
pa::Task<> QuestEventsQuestView::PlayAnimationAsync(std::shared_ptr<QuestEventsQuestView> self, bool open) {
  if (!self->_animator) self->_animator = self->gameObject().GetComponent<platform::ui::Animator>();
  self->_animator->SetBool(OpenKey, open);
  co_await pa::Delay(static_cast<int64_t>(std::lround(self->_openCloseAnimationDuration * 1000.0f)));
}

// Each call clones the template's game object through the container, which injects the copy. It is
// created without a parent, so the caller has to attach it.
void BindQuestEventsQuestViewFactory(platform::di::DiContainer& container) {
  container.BindFactory<QuestEventsQuestView::Factory>().FromMethod(
      [](platform::di::DiContainer& c, std::shared_ptr<QuestEventsQuestView> viewTemplate) {
        return platform::engine::InstantiatePrefabForComponent<QuestEventsQuestView>(c, viewTemplate->gameObject(), nullptr);
      });
}

}  // namespace game::features::quest_events
