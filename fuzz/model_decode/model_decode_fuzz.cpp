// Decodes arbitrary bytes as every key struct, the generic tuple, the engine
// values, the optional enumerations and every protocol record of the shared
// model, then writes each decoded value again and renders it as text:
// decoding must never crash or read out of bounds, and every decoded value
// must be writable.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "libs/protocol_client/testing/test_protocol.h"
#include "libs/serializer/data_type_ext.h"
#include "platform/engine/value_types.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/enums/login_provider.h"
#include "shared_model/enums/tutorial_configs.h"
#include "shared_model/protocol/protocol_records.h"
#include "shared_model/structs/key_structs.h"
#include "shared_model/structs/min_max_tuple.h"

namespace {

using namespace Common::Base::Types::Enums;
using namespace Common::Base::Types::Structs;
using namespace Orvendal::ByteParser;

// A few input bytes may legitimately decode to hundreds of thousands of
// default list elements (what follows the end of the input reads as
// defaults, within the read budget); writing them back stays cheap, but their
// JSON text form takes seconds per record under the sanitizers. Only values
// whose written form is small are rendered.
constexpr size_t kMaxRenderedBytes = size_t{1} << 14;

template <class T>
void DecodeAll(std::span<const uint8_t> bytes) {
  const auto codec = BaseLibrary::GetValue<T>();
  BinaryReader reader(bytes);
  BinaryWriter writer;
  for (int i = 0; i < 64 && reader.Remaining() > 0; ++i) {
    const int64_t before = reader.Position();
    const T value = codec->ReadData(reader);
    const size_t start = writer.Length();
    codec->WriteData(writer, value);
    if (writer.Length() - start <= kMaxRenderedBytes) codec->ToViewString(value);
    if (reader.Position() == before) break;  // a default read consumes nothing
  }
}

template <class... T>
void DecodeEach(std::span<const uint8_t> bytes) {
  (DecodeAll<T>(bytes), ...);
}

// The protocol records go through their run-time codecs: no codec is compiled here.
template <class... R>
struct Descriptors {
  static std::vector<const TypeDescriptor*> Make() { return {&TypeOf<R>()...}; }
};

void DecodeRecords(std::span<const uint8_t> bytes) {
  static const std::vector<const TypeDescriptor*> records = Common::Protocol::ProtocolRecordTypes<Descriptors>::Make();
  // Every record type reads the same bytes against one shared read budget, so
  // an input costs at most what one message may allocate, not that times the
  // number of record types.
  int64_t allocated = 0;
  for (const TypeDescriptor* type : records) {
    const auto codec = BaseLibrary::GetValue(*type);
    BinaryReader reader(bytes);
    reader.AddAllocated(allocated);
    BinaryWriter writer;
    for (int i = 0; i < 8 && reader.Remaining() > 0; ++i) {
      const int64_t before = reader.Position();
      const Object value = codec->ToObject(reader);
      const size_t start = writer.Length();
      codec->ToByteArray(writer, value);
      if (writer.Length() - start <= kMaxRenderedBytes) codec->ToViewString(value);
      if (reader.Position() == before) break;
    }
    allocated = reader.Allocated();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Record text forms are JSON, through the JSON facade.
  static const bool ready = [] {
    Orvendal::Json::Serializer::SetInstance(std::make_shared<TestProtocol::PlainJson>());
    Common::Logic::ByteParser::CustomLibrary::Init();
    return true;
  }();
  (void)ready;
  const std::span<const uint8_t> bytes(data, size);
  DecodeEach<BotPointsHour, ChampionshipBotStorageId, ChampionshipEventId, ChampionshipIdPlace,
             ChampionshipLeaderboardId, ChampionshipLeaderboardIdBotId, ChapterIndexQuestIndex, ChestRewardIndex,
             ComboIdIndex, DuelFishIndex, DuelLureFishIndex, DuelTypeDuelId, EventIdChapterIndex,
             FishTensionBehaviourIdBehaviourStep, FreeChestScheduler, ItemIdCount, ItemLevel, ItemTypeItemId, ItemValue,
             LureStatusLocationId, OfferCondition, RodIdZoneTensionId, ShopItemKey, WellDoneTextIdIndex>(bytes);
  DecodeEach<MinMaxTuple<uint8_t>, MinMaxTuple<int16_t>, platform::engine::Color, platform::engine::Quaternion,
             platform::engine::Vector2, platform::engine::Vector3, platform::engine::Vector4,
             std::optional<CurrencyItemType>, std::optional<DevicePlatformType>, std::optional<ItemType>,
             std::optional<LoginProvider>, ItemType, LoginProvider, TutorialConfigs>(bytes);
  DecodeRecords(bytes);
  // The key structs' text forms as read back by their text constructors.
  BinaryReader reader(bytes);
  const ItemValue value = BaseLibrary::GetValue<ItemValue>()->ReadData(reader);
  ItemValue back(value.ToString());
  const DuelLureFishIndex duel = BaseLibrary::GetValue<DuelLureFishIndex>()->ReadData(reader);
  DuelLureFishIndex duelBack(duel.ToString());
  return 0;
}
