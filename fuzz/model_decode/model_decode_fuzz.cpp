// One input is one value of the shared model: its first two bytes (little
// endian, taken modulo the number of types) choose a protocol record, in the
// order of protocol_records.h, or after them one of the key structs, the
// generic tuple, the engine values and the enumerations; the rest are that
// value's bytes. Decoding must never crash or read out of bounds, every
// decoded value must be writable, and a value decoded cleanly must write
// bytes that decode and write to the same bytes again.
//
// Every type over one input is the record sweep test's work: here an input
// costs one type's decode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "libs/protocol_client/testing/test_protocol.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/data_types_size.h"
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

// A few input bytes may legitimately ask for a million default list
// elements (what follows the end of the input reads as defaults) within the
// 64 MB a message may ask for; writing them and reading them again takes
// seconds, which buys no coverage the budget's own check does not reach. So
// the counts of one input may ask for this much in all, besides the 64 bytes
// per input byte every reader allows.
constexpr int64_t kAllocationAllowed = int64_t{1} << 16;
// Rendering is JSON through the facade, which costs ten times the decode:
// only values whose written form is small are rendered (the seeds' largest
// is a few hundred bytes).
constexpr size_t kMaxRenderedBytes = size_t{1} << 10;

struct Read {
  Object value;
  bool ok;
};

Read ReadValue(const BaseLibrary::Codec& codec, std::span<const uint8_t> bytes) {
  BinaryReader reader(bytes);
  reader.AddAllocated(DataTypes::DataTypesSize::kReadBudgetBytes - kAllocationAllowed);
  Object value = codec->ToObject(reader);
  return {std::move(value), reader.Failures() == 0};
}

std::vector<uint8_t> Written(const BaseLibrary::Codec& codec, const Object& value) {
  BinaryWriter writer;
  codec->ToByteArray(writer, value);
  return writer.ToArray();
}

// Through the run-time codec, so no record codec is compiled here.
Object Decode(const TypeDescriptor& type, std::span<const uint8_t> bytes) {
  const auto codec = BaseLibrary::GetValue(type);
  Read read = ReadValue(codec, bytes);
  const std::vector<uint8_t> written = Written(codec, read.value);
  if (written.size() <= kMaxRenderedBytes) codec->ToViewString(read.value);
  if (read.ok) {
    // The written form is what the writer makes of the value; it must be a
    // fixed point of reading and writing.
    const Read back = ReadValue(codec, written);
    if (!back.ok || Written(codec, back.value) != written) std::abort();
  }
  return std::move(read.value);
}

template <class T>
void DecodeOne(std::span<const uint8_t> bytes) {
  Decode(TypeOf<T>(), bytes);
}

// The key structs' text forms as read back by their text constructors.
template <class T>
void DecodeWithText(std::span<const uint8_t> bytes) {
  const Object value = Decode(TypeOf<T>(), bytes);
  if (const T* decoded = value.TryGet<T>()) T back(decoded->ToString());
}

using DecodeFn = void (*)(std::span<const uint8_t>);

template <class... T>
struct Decoders {
  static std::vector<DecodeFn> Make() { return {&DecodeOne<T>...}; }
};

// The value types' codecs are compiled here and registered on first use;
// the run-time path finds them afterwards.
template <class... T>
std::vector<DecodeFn> Values() {
  (BaseLibrary::GetValue<T>(), ...);
  return {&DecodeOne<T>...};
}

std::vector<DecodeFn> AllDecoders() {
  std::vector<DecodeFn> all = Common::Protocol::ProtocolRecordTypes<Decoders>::Make();
  for (const DecodeFn fn :
       Values<BotPointsHour, ChampionshipBotStorageId, ChampionshipEventId, ChampionshipIdPlace, ChampionshipLeaderboardId,
              ChampionshipLeaderboardIdBotId, ChapterIndexQuestIndex, ChestRewardIndex, ComboIdIndex, DuelFishIndex,
              DuelTypeDuelId, EventIdChapterIndex, FishTensionBehaviourIdBehaviourStep, FreeChestScheduler, ItemIdCount,
              ItemLevel, ItemTypeItemId, LureStatusLocationId, OfferCondition, RodIdZoneTensionId, ShopItemKey,
              WellDoneTextIdIndex, MinMaxTuple<uint8_t>, MinMaxTuple<int16_t>, platform::engine::Color,
              platform::engine::Quaternion, platform::engine::Vector2, platform::engine::Vector3,
              platform::engine::Vector4, std::optional<CurrencyItemType>, std::optional<DevicePlatformType>,
              std::optional<ItemType>, std::optional<LoginProvider>, ItemType, LoginProvider, TutorialConfigs>())
    all.push_back(fn);
  BaseLibrary::GetValue<ItemValue>();
  BaseLibrary::GetValue<DuelLureFishIndex>();
  all.push_back(&DecodeWithText<ItemValue>);
  all.push_back(&DecodeWithText<DuelLureFishIndex>);
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<DecodeFn> decoders = [] {
    // Record text forms are JSON, through the JSON facade.
    Orvendal::Json::Serializer::SetInstance(std::make_shared<TestProtocol::PlainJson>());
    Common::Logic::ByteParser::CustomLibrary::Init();
    return AllDecoders();
  }();
  const size_t head = size < 2 ? size : 2;
  const size_t selector = (head > 0 ? data[0] : 0u) | (head > 1 ? size_t{data[1]} << 8 : 0u);
  decoders[selector % decoders.size()](std::span<const uint8_t>(data + head, size - head));
  return 0;
}
