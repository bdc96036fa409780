/*
 * Takes snapshots of live quest and chapter data, derives changed copies of them, and turns a
 * whole snapshot into JSON text and back. Writing walks the records directly; reading goes through
 * Reader, whose steps check kind and range before a value is narrowed into a record. The first
 * fault ends the reading, leaves its reason in the caller's string and discards what was read so
 * far.
 */
#include "game/features/quest_events/cache/quest_event_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace game::features::quest_events {

namespace {

using Json = nlohmann::ordered_json;

// A progress the server sent out of the whole-number range cannot be shown
// as one either; it is held at the nearest bound instead of overflowing.
int32_t WholeProgress(float progress) {
  // NaN compares false with both bounds below and would reach the integer cast, which is undefined
  // for it.
  if (std::isnan(progress)) return 0;
  // Cuts toward zero, so 3.9 gives 3 and -3.9 gives -3. The work is done in double because it
  // holds both int32 bounds exactly, which float does not.
  const double cut = std::trunc(static_cast<double>(progress));
  if (cut <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (cut >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(cut);
}

std::vector<QuestEventChapterCache> SortedByChapter(std::vector<QuestEventChapterCache> chapters) {
  // A stable sort, so chapters that share an index keep their relative order.
  std::stable_sort(chapters.begin(), chapters.end(), &QuestEventChapterCache::ChapterIndexComparer);
  return chapters;
}

// Reading: each step names what it found wrong in `error` and gives false.
class Reader {
 public:
  // `error` is borrowed and may be null, in which case reasons are dropped.
  explicit Reader(std::string* error) : _error(error) {}

  // The library keeps non-negative parsed numbers as unsigned and negative ones as signed, hence
  // the two branches. The unsigned one compares before converting, so a number above the int64
  // range cannot wrap to a negative. It tests `high` alone, so `low` must not be above zero. A
  // value written as 3.0 is a float and is refused. `out` is meaningful only when the result is
  // true.
  bool Integer(const Json& object, const char* key, int64_t low, int64_t high, int64_t& out) {
    const auto found = object.find(key);
    if (found == object.end()) return Fail(std::string("no \"") + key + "\"");
    if (!found->is_number_integer()) return Fail(std::string("\"") + key + "\" is not a whole number");
    if (found->is_number_unsigned()) {
      const auto value = found->get<uint64_t>();
      if (value > static_cast<uint64_t>(high)) return Fail(std::string("\"") + key + "\" out of range");
      out = static_cast<int64_t>(value);
    } else {
      out = found->get<int64_t>();
      if (out < low || out > high) return Fail(std::string("\"") + key + "\" out of range");
    }
    return true;
  }
  bool Byte(const Json& object, const char* key, uint8_t& out) {
    int64_t value = 0;
    if (!Integer(object, key, 0, std::numeric_limits<uint8_t>::max(), value)) return false;
    out = static_cast<uint8_t>(value);
    return true;
  }
  // The pointer leads into `object` itself and is valid only while the parsed document lives and
  // stays unchanged.
  const Json* Member(const Json& object, const char* key, bool array) {
    const auto found = object.find(key);
    if (found == object.end()) {
      Fail(std::string("no \"") + key + "\"");
      return nullptr;
    }
    if (array ? !found->is_array() : !found->is_object()) {
      Fail(std::string("\"") + key + "\" is not " + (array ? "an array" : "an object"));
      return nullptr;
    }
    return &*found;
  }
  bool Object(const Json& value, const char* what) { return value.is_object() || Fail(std::string(what) + " is not an object"); }

  bool Quest(const Json& json, QuestCache& quest) {
    if (!Object(json, "a quest")) return false;
    const Json* id = Member(json, "Id", false);
    // The order matters: a missing Id stops the chain before the null pointer is dereferenced, and
    // Member has already recorded the reason.
    if (!id || !Byte(*id, "ChapterIndex", quest.Id.ChapterIndex) || !Byte(*id, "QuestIndex", quest.Id.QuestIndex)) return false;
    int64_t progress = 0;
    int64_t status = 0;
    if (!Integer(json, "Progress", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), progress)) return false;
    // Accepts every number from Closed to Claimed, so the enum must have no gaps between them, and
    // a status placed after Claimed needs a new upper bound.
    if (!Integer(json, "Status", static_cast<int64_t>(RewardStatus::Closed), static_cast<int64_t>(RewardStatus::Claimed), status))
      return false;
    quest.Progress = static_cast<int32_t>(progress);
    quest.Status = static_cast<RewardStatus>(status);
    return true;
  }
  bool Chapter(const Json& json, QuestEventChapterCache& chapter) {
    if (!Object(json, "a chapter") || !Byte(json, "ChapterIdx", chapter.ChapterIdx)) return false;
    const Json* quests = Member(json, "Quests", true);
    if (!quests) return false;
    chapter.Quests.reserve(quests->size());
    for (const Json& entry : *quests) {
      QuestCache quest;
      // One bad quest fails its chapter, and through FromJson the whole cache; a partly filled
      // chapter is never handed out.
      if (!Quest(entry, quest)) return false;
      chapter.Quests.push_back(quest);
    }
    return true;
  }

 private:
  bool Fail(std::string reason) {
    if (_error) *_error = std::move(reason);
    return false;
  }
  std::string* _error;
};

}  // namespace

QuestCache QuestCache::FromQuestData(const IQuestData& quest) {
  return QuestCache{quest.Index(), WholeProgress(quest.XProgress().Value()), quest.Status().Value()};
}

QuestCache QuestCache::WithProgress(int32_t progress) const {
  QuestCache copy = *this;
  copy.Progress = progress;
  return copy;
}

QuestCache QuestCache::WithStatus(RewardStatus status) const {
  QuestCache copy = *this;
  copy.Status = status;
  return copy;
}

QuestEventChapterCache QuestEventChapterCache::FromChapterData(const IQuestEventChapterData& chapter) {
  QuestEventChapterCache cache;
  cache.ChapterIdx = chapter.Key().ChapterIndex;
  cache.Quests.reserve(chapter.Quests().size());
  for (const auto& quest : chapter.Quests()) cache.Quests.push_back(QuestCache::FromQuestData(*quest));
  return cache;
}

QuestEventChapterCache QuestEventChapterCache::WithQuests(std::vector<QuestCache> quests) const {
  // Starts from a blank record and not from a copy of this one, which would duplicate quests only
  // to replace them.
  QuestEventChapterCache copy;
  copy.ChapterIdx = ChapterIdx;
  copy.Quests = std::move(quests);
  return copy;
}

QuestEventCache::QuestEventCache(uint8_t eventId, std::vector<QuestEventChapterCache> chapters)
    : EventId(eventId), Chapters(std::move(chapters)) {}

const QuestEventCache& QuestEventCache::Empty() {
  // Created once, on first use, and shared by all callers for the life of the program.
  static const QuestEventCache empty;
  return empty;
}

// The given chapters replace the present ones entirely, and two with the same index both stay.
QuestEventCache QuestEventCache::WithChapters(std::vector<QuestEventChapterCache> chapters) const {
  return QuestEventCache(EventId, SortedByChapter(std::move(chapters)));
}

QuestEventCache QuestEventCache::WithChapter(const QuestEventChapterCache& chapter) const {
  if (Chapters.empty()) return QuestEventCache(EventId, {chapter});
  std::vector<QuestEventChapterCache> chapters = Chapters;
  const auto same = std::find_if(chapters.begin(), chapters.end(),
                                 [&chapter](const QuestEventChapterCache& c) { return c.ChapterIdx == chapter.ChapterIdx; });
  // An equal index keeps its place, so no sorting is needed here. A new one is appended and
  // sorted: adding 2 to chapters 1 and 3 gives 1, 3, 2 and then 1, 2, 3.
  if (same != chapters.end()) {
    *same = chapter;
    return QuestEventCache(EventId, std::move(chapters));
  }
  chapters.push_back(chapter);
  return QuestEventCache(EventId, SortedByChapter(std::move(chapters)));
}

// For example, chapter 1 with a Closed and a Claimed quest keeps only the first, and chapter 2
// with one Claimed quest disappears.
QuestEventCache QuestEventCache::WithClosedQuestsOnly() const {
  std::vector<QuestEventChapterCache> chapters;
  for (const auto& chapter : Chapters) {
    std::vector<QuestCache> closed;
    for (const auto& quest : chapter.Quests)
      if (quest.Status == RewardStatus::Closed) closed.push_back(quest);
    if (!closed.empty()) chapters.push_back(chapter.WithQuests(std::move(closed)));
  }
  return QuestEventCache(EventId, SortedByChapter(std::move(chapters)));
}

std::string QuestEventCache::ToJson() const {
  // Made an array explicitly so that an empty list is written as [] and not as null, which
  // FromJson would refuse. The ordered JSON type keeps insertion order, so the order of the
  // assignments below fixes the layout of the text.
  Json chapters = Json::array();
  for (const auto& chapter : Chapters) {
    Json quests = Json::array();
    for (const auto& quest : chapter.Quests) {
      Json id = Json::object();
      id["ChapterIndex"] = quest.Id.ChapterIndex;
      id["QuestIndex"] = quest.Id.QuestIndex;
      Json entry = Json::object();
      entry["Id"] = std::move(id);
      entry["Progress"] = quest.Progress;
      entry["Status"] = static_cast<int32_t>(quest.Status);
      quests.push_back(std::move(entry));
    }
    Json entry = Json::object();
    entry["ChapterIdx"] = chapter.ChapterIdx;
    entry["Quests"] = std::move(quests);
    chapters.push_back(std::move(entry));
  }
  Json json = Json::object();
  json["EventId"] = EventId;
  json["Chapters"] = std::move(chapters);
  return json.dump();
}

std::optional<QuestEventCache> QuestEventCache::FromJson(std::string_view text, std::string* error) {
  // With exceptions turned off, malformed text comes back as a discarded value, which has to be
  // tested before anything else is read from it.
  const Json json = Json::parse(text, nullptr, false);
  Reader read(error);
  if (json.is_discarded()) {
    if (error) *error = "not JSON";
    return std::nullopt;
  }
  QuestEventCache cache;
  if (!read.Object(json, "the stored value") || !read.Byte(json, "EventId", cache.EventId)) return std::nullopt;
  const Json* chapters = read.Member(json, "Chapters", true);
  if (!chapters) return std::nullopt;
  // Chapters stay in the order of the text; nothing is sorted or merged here.
  cache.Chapters.reserve(chapters->size());
  for (const Json& entry : *chapters) {
    QuestEventChapterCache chapter;
    if (!read.Chapter(entry, chapter)) return std::nullopt;
    cache.Chapters.push_back(std::move(chapter));
  }
  return cache;
}

}  // namespace game::features::quest_events
