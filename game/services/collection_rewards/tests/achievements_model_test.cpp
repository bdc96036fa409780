// The marker sets as the start-up lists and the responses' deltas fill them:
// what each set ends up holding and what its subscribers hear, in order.
#include "game/services/collection_rewards/achievements_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared_model/protocol/operations/collection_operations.h"
#include "shared_model/protocol/operations/operations.h"

namespace game::services::collection_rewards {
namespace {

namespace Data = ::Common::Protocol::Data;
using ::Common::Base::Types::Enums::AchievementType;
using Strings = std::vector<std::string>;

Data::AchievementDTO Step(int16_t id) { return {AchievementType::StepStars, id}; }
Data::AchievementDTO Fish(int16_t id) { return {AchievementType::NewUnlockedFish, id}; }
// The cast lets a row carry type numbers other than the two basic kinds, such as 0, 3, 7 and 9
// below.
Data::AchievementDTO OfType(uint8_t type, int16_t id) { return {static_cast<AchievementType>(type), id}; }
Data::QuestCompletedAchievementDTO Quest(uint8_t event, uint8_t chapter, uint8_t quest, int16_t storageId) {
  return {event, chapter, quest, storageId};
}
Data::QuestEventPointReachedAchievementDTO Points(uint8_t event, int16_t rewardId) { return {event, rewardId}; }

std::string Text(const StepStarsAchievementData& m) { return "StepStars " + std::to_string(m.StepId); }
std::string Text(const NewUnlockedFishAchievementData& m) { return "NewUnlockedFish " + std::to_string(m.FishId); }
// The storage id is left out, so two quest markers that differ only there read the same in the
// notices and in Held.
std::string Text(const QuestCompletedAchievementData& m) {
  return "QuestCompleted " + std::to_string(m.QuestEventId) + ":" + std::to_string(m.Index.ChapterIndex) + ":" +
         std::to_string(m.Index.QuestIndex);
}
std::string Text(const QuestEventPointReachedAchievementData& m) {
  return "QuestEventPointReached " + std::to_string(m.QuestEventId) + ":" + std::to_string(m.PointRewardId);
}

// The model writes the sets in data, and the tests reach it in two ways: FetchDataAsync for a
// start-up list and Respond for a delta that comes through the binding. Listen and StopListening
// bracket the part of a test whose notices count.
class AchievementsModelTest : public ::testing::Test {
 protected:
  // Every notice of every set, "+" for an addition and "-" for a removal,
  // with its index; resets and counts are written as such.
  void Listen() {
    Watch(data->StepStars());
    Watch(data->NewUnlockedFish());
    Watch(data->QuestCompleted());
    Watch(data->QuestEventPointReached());
  }
  template <class T>
  void Watch(AchievementsTypeData<T>& set) {
    // Additions and removals come with the handles Subscribe returns; all are kept so that
    // StopListening can end them.
    for (auto& s : set.Subscribe([this](size_t i, const T& m) { notices.push_back("+" + Text(m) + " @" + std::to_string(i)); },
                                 [this](size_t i, const T& m) { notices.push_back("-" + Text(m) + " @" + std::to_string(i)); }))
      subscriptions.push_back(s);
    // The pair of handlers above has no place for a reset, so it is observed on the collection
    // itself.
    subscriptions.push_back(set.Items().ObserveReset().Subscribe([this](auto) { notices.push_back("reset"); }));
  }

  // Without this a second Listen would record each notice twice, and the next start-up fill would
  // be recorded too.
  void StopListening() {
    for (const auto& s : subscriptions) s->Dispose();
    subscriptions.clear();
  }

  // Grouped by set and, within a set, in the set's order, so this is not the order of arrival:
  // Fish(5) added ahead of Step(4) still reads as StepStars 4, NewUnlockedFish 5.
  Strings Held() const {
    Strings held;
    for (const auto& m : data->StepStars().Items()) held.push_back(Text(m));
    for (const auto& m : data->NewUnlockedFish().Items()) held.push_back(Text(m));
    for (const auto& m : data->QuestCompleted().Items()) held.push_back(Text(m));
    for (const auto& m : data->QuestEventPointReached().Items()) held.push_back(Text(m));
    return held;
  }

  // A response that carries `delta`, as the protocol client hands it on.
  void Respond(const Data::ChangePropertiesDTO& delta) { binding->PostProcessHandler()(*operations.AchievementsGetOp, delta); }

  // The handler takes an operation beside the delta; Respond passes AchievementsGetOp whatever the
  // delta holds.
  const ::Common::Protocol::CustomOperations::Operations operations;
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  std::shared_ptr<AchievementsData> data = std::make_shared<AchievementsData>();
  // Members are built in the order they are declared, so data and binding have to stay above the
  // model that receives them.
  AchievementsModel model{data, binding};
  Strings notices;
  std::vector<platform::DisposablePtr> subscriptions;
};

TEST_F(AchievementsModelTest, TheStartUpFillIsSilentAboutWhatItClearsAndAddsStepStarsBeforeNewFish) {
  // One marker in each of the four sets, so that the second fill has something to clear
  // everywhere. It runs before Listen and leaves no notice.
  model.FetchDataAsync(std::vector{Step(9), Fish(9)}, std::vector{Quest(1, 0, 0, 5)}, std::vector{Points(1, 3)});
  Listen();
  // The list mixes the kinds: types 0 and 9 are dropped, steps 2 and 3 go in first, then fish 7
  // and 8. The absent points list still clears its set, hence four resets and no points marker
  // left.
  model.FetchDataAsync(std::vector{Fish(7), Step(2), OfType(0, 4), Fish(8), OfType(9, 4), Step(3)}, std::vector{Quest(2, 1, 4, 11)},
                       std::nullopt);
  // The old markers go as resets without any "-" line, and the new indices start again at 0.
  EXPECT_EQ(notices, (Strings{"reset", "reset", "reset", "reset", "+StepStars 2 @0", "+StepStars 3 @1", "+NewUnlockedFish 7 @0",
                              "+NewUnlockedFish 8 @1", "+QuestCompleted 2:1:4 @0"}));
  EXPECT_EQ(Held(), (Strings{"StepStars 2", "StepStars 3", "NewUnlockedFish 7", "NewUnlockedFish 8", "QuestCompleted 2:1:4"}));
}

TEST_F(AchievementsModelTest, ADeltaDeletesFirstThenAddsAndSkipsWhatIsNotABasicMarker) {
  struct Row {
    std::string name;
    std::vector<Data::AchievementDTO> held;
    std::vector<Data::QuestCompletedAchievementDTO> heldQuests;
    std::vector<Data::QuestEventPointReachedAchievementDTO> heldPoints;
    Data::ChangePropertiesDTO delta;
    Strings notices;
    Strings left;
  };
  // Each row assigns only the lists it is about; the others keep the state of a fresh delta.
  auto delta = [](auto fill) {
    Data::ChangePropertiesDTO d;
    fill(d);
    return d;
  };
  // A deletion matches by value and takes all equal markers from the back: with fish 7 held twice,
  // index 1 goes before index 0. For quests the storage id does not count, so a deletion with id
  // 99 removes the marker stored with 10, while quest 4, which shares id 10, stays.
  const std::vector<Row> rows{
      {"one marker deleted and added again",
       {Step(2), Fish(7)}, {}, {},
       delta([](auto& d) {
         // Additions are filled in first here, yet the deletion must be applied first. The other
         // way round the set would hold step 2 twice, the deletion would take both and nothing
         // would be left.
         d.AchievementsAdded = std::vector{Step(2)};
         d.AchievementsDeleted = std::vector{Step(2)};
       }),
       {"-StepStars 2 @0", "+StepStars 2 @0"},
       {"StepStars 2", "NewUnlockedFish 7"}},
      {"additions after deletions, step stars before new fish",
       {Step(2)}, {}, {},
       delta([](auto& d) {
         // The fish is listed ahead of the step but announced after it. Step 4 lands at index 0
         // because step 2 has already gone.
         d.AchievementsAdded = std::vector{Fish(5), Step(4)};
         d.AchievementsDeleted = std::vector{Step(2)};
       }),
       {"-StepStars 2 @0", "+StepStars 4 @0", "+NewUnlockedFish 5 @0"},
       {"StepStars 4", "NewUnlockedFish 5"}},
      {"two equal markers, one deletion",
       {Fish(7), Step(3), Fish(7)}, {}, {},
       delta([](auto& d) { d.AchievementsDeleted = std::vector{Fish(7)}; }),
       {"-NewUnlockedFish 7 @1", "-NewUnlockedFish 7 @0"},
       {"StepStars 3"}},
      {"changed markers only",
       {Step(2)}, {}, {},
       delta([](auto& d) { d.AchievementsChanged = std::vector{Step(2), Fish(4)}; }),
       {},
       {"StepStars 2"}},
      {"types none and unknown, markers not held",
       {Step(2), Fish(2)}, {}, {},
       delta([](auto& d) {
         d.AchievementsAdded = std::vector{OfType(0, 5), OfType(7, 6)};
         // Types 0 and 3 carry id 2, which both held markers have, so a match on the id alone
         // would show up here. Step 3 and fish 3 are of known kinds but not held.
         d.AchievementsDeleted = std::vector{OfType(0, 2), OfType(3, 2), Step(3), Fish(3)};
       }),
       {},
       {"StepStars 2", "NewUnlockedFish 2"}},
      {"a quest deletion that differs only in the storage id",
       {}, {Quest(1, 2, 3, 10), Quest(1, 2, 4, 10)}, {},
       delta([](auto& d) { d.QuestCompletedAchievementsDeleted = std::vector{Quest(1, 2, 3, 99)}; }),
       {"-QuestCompleted 1:2:3 @0"},
       {"QuestCompleted 1:2:4"}},
      {"quest and points markers of another event stay",
       {}, {Quest(1, 2, 3, 10)}, {Points(1, 40)},
       delta([](auto& d) {
         // Differs from the held quest only in the event, which is enough to keep it.
         d.QuestCompletedAchievementsDeleted = std::vector{Quest(2, 2, 3, 10)};
         // Each of the two differs from the held points marker in one field, the event or the
         // reward id, so both fields must match for a removal.
         d.QuestPointReachedAchievementsDeleted = std::vector{Points(2, 40), Points(1, 41)};
         d.QuestPointReachedAchievementsAdded = std::vector{Points(2, 40)};
       }),
       {"+QuestEventPointReached 2:40 @1"},
       {"QuestCompleted 1:2:3", "QuestEventPointReached 1:40", "QuestEventPointReached 2:40"}},
  };
  // The rows share one model. Each start-up fill replaces what the row before left, and it must
  // run between StopListening and Listen so that only the delta's notices are compared.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    StopListening();
    notices.clear();
    model.FetchDataAsync(row.held, row.heldQuests, row.heldPoints);
    Listen();
    Respond(row.delta);
    EXPECT_EQ(notices, row.notices);
    EXPECT_EQ(Held(), row.left);
  }
}

// Subscribing does not replay what a set already holds. The added fish is heard at index 1, which
// shows that fish 7 was there at index 0.
TEST_F(AchievementsModelTest, ALateSubscriberHearsOnlyLaterChanges) {
  model.FetchDataAsync(std::vector{Step(2), Fish(7)}, std::vector{Quest(1, 0, 1, 3)}, std::nullopt);
  Listen();
  EXPECT_TRUE(notices.empty());
  Data::ChangePropertiesDTO delta;
  delta.AchievementsAdded = std::vector{Fish(8)};
  Respond(delta);
  EXPECT_EQ(notices, Strings{"+NewUnlockedFish 8 @1"});
}

TEST_F(AchievementsModelTest, ADisposedModelNoLongerFollowsTheDeltas) {
  // The binding outlives the model's interest in it: Respond still calls the handler after this,
  // and the sets must stay empty.
  model.Dispose();
  Data::ChangePropertiesDTO delta;
  delta.AchievementsAdded = std::vector{Step(2)};
  Respond(delta);
  EXPECT_TRUE(Held().empty());
}

}  // namespace
}  // namespace game::services::collection_rewards
