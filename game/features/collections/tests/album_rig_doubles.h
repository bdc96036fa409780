/*
 * Supplies the doubles that the album talks to and the functions through which the rig's units
 * reach its screens. The doubles either log what the album asks for or answer with values that a
 * test sets in their public fields. The collection model does both, since it also passes
 * selections on to the real collection data, so the album reacts as it would in play. AlbumScreens
 * is only declared here, which keeps the popup machinery's headers out of the units that merely
 * pass it along.
 */
#pragma once
// The album rig's recorded doubles, and its screens made in a unit of their
// own; shared by the rig's units only.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/features/collections/fish_collections_data.h"
#include "game/features/collections/fish_collections_model.h"
#include "game/features/collections/tests/album_rig.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/collection_rewards/testing/quiet_rewards_model.h"
#include "game/ui/toolkit/hints.h"
#include "platform/engine/transform.h"

namespace game::features::collections::testing {

namespace cr = services::collection_rewards;

// Logs each call and then applies the selection to the shared data. The log entry comes first, so
// it is already there when something reacts to the data change. Next and previous fish are only
// logged and leave the current fish as it was.
class RecordedCollectionsModel final : public IFishCollectionsModel {
 public:
  explicit RecordedCollectionsModel(std::shared_ptr<FishCollectionsData> data) : _data(std::move(data)) {}
  void SelectNextFish() override { calls.push_back("next fish"); }
  void SelectPreviousFish() override { calls.push_back("previous fish"); }
  void SelectFish(int16_t id) override {
    calls.push_back("select fish " + std::to_string(id));
    _data->UpdateCurrentFish(id);
  }
  void SelectLocation(int32_t id) override {
    calls.push_back("select area " + std::to_string(id));
    _data->UpdateCurrentLocation(id);
  }
  // Returns to the area in `own`, which is 0 until it is set. With `own` at 2, selecting area 3
  // and then resetting logs "select area 3" and "reset" and leaves area 2 current; no second
  // "select area" entry is written.
  void ResetLocation() override {
    calls.push_back("reset");
    _data->UpdateCurrentLocation(own);
  }
  int32_t own = 0;
  std::vector<std::string> calls;

 private:
  std::shared_ptr<FishCollectionsData> _data;
};

// One flag, stepWaits, drives all the pending step answers so that they cannot disagree. When it
// is true, a reward waits for every step asked about and the first unclaimed step is 1; when it is
// false, that step is -1. New fish rewards are always denied. The flag does not fill the `steps`
// collection, so a test that needs entries there must add them itself.
class StarRewardsData final : public cr::ICollectionRewardsData {
 public:
  const platform::reactive::ReactiveCollection<cr::PendingStarReward>& PendingRewardStarSteps() const override { return steps; }
  const platform::reactive::ReactiveCollection<cr::PendingFishReward>& PendingRewardNewFishes() const override { return fishes; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& StarsCount() const override { return starsCount; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& StarProgressStep() const override { return step; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& LastViewedStarProgress() const override { return lastViewed; }
  bool HasAnyPendingReward() const override { return stepWaits; }
  bool HasPendingNewFishReward() const override { return false; }
  bool HasPendingStarStepReward() const override { return stepWaits; }
  bool HasPendingStarStepReward(int16_t) const override { return stepWaits; }
  bool HasPendingNewFishReward(int16_t) const override { return false; }
  int32_t GetFirstUnclaimedStep() const override { return stepWaits ? 1 : -1; }

  platform::reactive::ReactiveCollection<cr::PendingStarReward> steps;
  platform::reactive::ReactiveCollection<cr::PendingFishReward> fishes;
  platform::reactive::ReactiveProperty<int32_t> starsCount{0};
  platform::reactive::ReactiveProperty<int32_t> step{1};
  platform::reactive::ReactiveProperty<int32_t> lastViewed{0};
  bool stepWaits = false;
};

// Starts with a milestone of 10 stars, held in the inherited field, and no next reward.
class StarRewardsModel final : public cr::testing::QuietRewardsModel {
 public:
  StarRewardsModel() { milestone = 10; }
  // The failure check comes first, so while `fail` is set the milestone's value makes no
  // difference.
  int32_t GetStarsToLastClaimedMilestone() const override {
    if (fail) throw std::runtime_error("no star track");
    return milestone;
  }
  std::optional<ItemValue> GetNextStarProgressionReward() const override { return next; }
  // Every star count gives step 1, be it 0 or 40.
  int32_t GetStarStepByStarsCount(int32_t) const override { return 1; }

  std::optional<ItemValue> next;
  bool fail = false;
};

// Hints on screen by their element, one per element.
class RecordedHints final : public ui::IHintService {
 public:
  // A hint for an element that already has one replaces its text in place. Two calls on the same
  // cell therefore leave one entry in `shown`, while `shows` rises to 2 and `last` holds the
  // second call's data.
  void ShowHint(const std::shared_ptr<platform::engine::RectTransform>& rect, const std::shared_ptr<ui::HintData>& data) override {
    ++shows;
    for (auto& [element, text] : shown)
      if (element.lock() == rect) {
        text = data->Text;
        last = data;
        return;
      }
    shown.emplace_back(rect, data->Text);
    last = data;
  }
  // Removes the element's entry and does nothing if there is none. `shows` and `last` stay, since
  // they describe what was asked for, not what is on screen.
  void HideHint(const platform::engine::RectTransform& rect) override {
    std::erase_if(shown, [&rect](const auto& entry) { return entry.first.lock().get() == &rect; });
  }
  void HideAllHints(int) override { shown.clear(); }
  void LockNewHintsAppearing() override {}
  void UnlockNewHintsAppearing() override {}
  // Activity is judged by the text, so a hint shown with an empty text counts as inactive.
  bool CheckHintIsActive(const platform::engine::RectTransform& rect) const override { return !Text(rect).empty(); }
  std::shared_ptr<platform::engine::RectTransform> GetHintRectTransform(const platform::engine::RectTransform&) const override { return nullptr; }
  std::shared_ptr<platform::engine::RectTransform> GetHighlightRect() const override { return nullptr; }
  float Border() const override { return 0; }

  std::string Text(const platform::engine::RectTransform& rect) const {
    for (const auto& [element, text] : shown)
      if (element.lock().get() == &rect) return text;
    return {};
  }
  // The elements are held weakly so that the record does not keep a destroyed cell alive. An entry
  // whose element is gone no longer matches a live one.
  std::vector<std::pair<std::weak_ptr<platform::engine::RectTransform>, std::string>> shown;
  std::shared_ptr<ui::HintData> last;
  int shows = 0;
};

// Counts taps in place of playing them, so the base can do without its dependency.
class RecordedTapSound final : public fishing::FishingGameUiAudioSystem {
 public:
  RecordedTapSound() : FishingGameUiAudioSystem(nullptr) {}
  void PlayButtonTap() override { ++taps; }
  int taps = 0;
};


// Returns a type that is still incomplete here. That works because the shared pointer takes its
// deleter from the unit that creates the object.
std::shared_ptr<AlbumScreens> MakeAlbumScreens();
// The album's entry and the page system, as the scene's container finds them.
void ServeScreens(AlbumScreens& screens, platform::di::DiContainer& container);
// The popup manager hands out the album through the provider bound in `container`.
void ProvideAlbum(AlbumScreens& screens, platform::di::DiContainer& container);
platform::engine::Transform& PopupLayer(AlbumScreens& screens);

}  // namespace game::features::collections::testing
