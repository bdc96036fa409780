#pragma once
// Keys of quest-event chapters and their quests.
// Wire bytes are shared with the server and the stored balance data: never reorder members.
#include <cstdint>
#include <string_view>

#include "libs/serializer/key_struct.h"

namespace Common::Base::Types::Structs {

// Names one quest of a quest-event chapter in requests and in the client.
struct ChapterIndexQuestIndex {
  uint8_t ChapterIndex = 0;
  uint8_t QuestIndex = 0;
  ORV_STRUCT_RECORD(ChapterIndexQuestIndex, "Common.Base.Types.Structs")
  ORV_M(ChapterIndex, 0, Required)
  ORV_M(QuestIndex, 1, Required)
  ORV_KEY_STRUCT(ChapterIndexQuestIndex)
  static constexpr std::string_view TextPattern = "ChapterIndex:{0}_QuestIndex:{1}";
};

struct EventIdChapterIndex {
  uint8_t EventId = 0;
  uint8_t ChapterIndex = 0;
  ORV_STRUCT_RECORD(EventIdChapterIndex, "Common.Base.Types.Structs")
  ORV_M(EventId, 0, Required)
  ORV_M(ChapterIndex, 1, Required)
  ORV_KEY_STRUCT(EventIdChapterIndex)
};

}  // namespace Common::Base::Types::Structs
