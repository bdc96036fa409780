// Every protocol record, filled from its declaration, survives the bytes, the
// text form and JSON; the same bytes cut short never read back as Ok; every
// record type reads any record's bytes without harm. The record fuzz target's
// seeds are these filled records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "libs/serializer/base_library.h"
#include "libs/serializer/data_type_ext.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/protocol_records.h"

namespace {

using Orvendal::ByteParser::Object;
using Orvendal::ByteParser::ReadStatus;
using Orvendal::ByteParser::TypeDescriptor;
using Orvendal::ByteParser::TypeOf;
using Orvendal::ByteParser::DataTypes::DataTypeExt;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T>
struct IsArray<Orvendal::Types::Array<T>> : std::true_type {};
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<Orvendal::Types::Dictionary<K, V>> : std::true_type {};

template <class T>
T Sample(bool optionalMembers);

// Every member of a record set to a value other than its default; with
// `optionalMembers` false the members the declaration marks Optional stay
// absent (nested records are always filled whole).
template <class R>
R SampleRecord(bool optionalMembers) {
  R record{};
  Orvendal::ByteParser::ApplyMembers(
      [&](const auto&... member) {
        ((optionalMembers || member.IsRequired ? void(record.*member.Ptr = Sample<std::remove_cvref_t<decltype(record.*member.Ptr)>>(true))
                                               : void()),
         ...);
      },
      Orvendal::ByteParser::RecordDeclOf<R>.Members_);
  return record;
}

template <class T>
T Sample(bool optionalMembers) {
  if constexpr (std::is_same_v<T, bool>) {
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    return Orvendal::EnumInfo<T>().Members.back().Value;
  } else if constexpr (std::is_arithmetic_v<T>) {
    return static_cast<T>(7);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "text";
  } else if constexpr (Orvendal::ByteParser::IsStdOptional<T>::value) {
    return Sample<typename T::value_type>(optionalMembers);
  } else if constexpr (IsDictionary<T>::value) {
    T map;
    map.try_emplace(Sample<typename T::key_type>(true), Sample<typename T::mapped_type>(true));
    return map;
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    T list;
    list.push_back(Sample<typename T::value_type>(true));
    return list;
  } else if constexpr (requires { typename T::element_type; }) {
    return std::make_shared<typename T::element_type>(Sample<typename T::element_type>(true));
  } else {
    return SampleRecord<T>(optionalMembers);
  }
}

struct Case {
  const TypeDescriptor* type;
  Object full;
  Object sparse;
};

template <class... R>
struct Cases {
  static std::vector<Case> Make() { return {Case{&TypeOf<R>(), Object(Sample<R>(true)), Object(Sample<R>(false))}...}; }
};

class RecordSweep : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Common::Logic::ByteParser::CustomLibrary::Init(); }

  // Bytes, then the text form (the record's JSON) read back, each give the same bytes again.
  static void RoundTrips(const TypeDescriptor& type, const Object& value) {
    const auto codec = Orvendal::ByteParser::BaseLibrary::GetValue(type);
    const std::vector<uint8_t> bytes = DataTypeExt::ToBytes(value, type);
    ReadStatus status;
    const Object back = DataTypeExt::ToDataType(bytes, type, &status);
    EXPECT_TRUE(status.Ok());
    EXPECT_EQ(DataTypeExt::ToBytes(back, type), bytes);
    const std::string text = codec->ToViewString(value);
    EXPECT_EQ(codec->ToViewString(back), text);
    EXPECT_EQ(DataTypeExt::ToBytes(codec->Parse(text), type), bytes) << text;
    // No bytes at all read as the default record by the entry point's rule,
    // and a record without members is its one mask byte: only longer forms
    // can be cut short.
    if (bytes.size() < 2) return;
    for (const size_t cut : {size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
      ReadStatus shortStatus;
      DataTypeExt::ToDataType(std::span(bytes).first(cut), type, &shortStatus);
      EXPECT_FALSE(shortStatus.Ok()) << cut << " of " << bytes.size() << " bytes";
    }
  }
};

TEST_F(RecordSweep, EveryRecordFilledOrWithoutItsOptionalMembersRoundTrips) {
  const std::vector<Case> cases = Common::Protocol::ProtocolRecordTypes<Cases>::Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type->FullName);
    const auto codec = Orvendal::ByteParser::BaseLibrary::GetValue(*c.type);
    // Filled whole, the text form names no absent member.
    EXPECT_EQ(codec->ToViewString(c.full).find("null"), std::string::npos) << codec->ToViewString(c.full);
    RoundTrips(*c.type, c.full);
    RoundTrips(*c.type, c.sparse);
  }
}

// Whatever bytes a record type reads, the value writes; a read without
// failures writes bytes that read and write to the same bytes again.
TEST_F(RecordSweep, EveryRecordTypeReadsEveryRecordsBytes) {
  const std::vector<Case> cases = Common::Protocol::ProtocolRecordTypes<Cases>::Make();
  std::vector<std::vector<uint8_t>> inputs;
  for (const Case& c : cases) inputs.push_back(DataTypeExt::ToBytes(c.full, *c.type));
  for (const Case& reader : cases) {
    SCOPED_TRACE(reader.type->FullName);
    for (size_t i = 0; i < inputs.size(); ++i) {
      ReadStatus status;
      const Object value = DataTypeExt::ToDataType(inputs[i], *reader.type, &status);
      const std::vector<uint8_t> written = DataTypeExt::ToBytes(value, *reader.type);
      if (!status.Ok()) continue;
      ReadStatus again;
      const Object back = DataTypeExt::ToDataType(written, *reader.type, &again);
      EXPECT_TRUE(again.Ok()) << "bytes of " << cases[i].type->FullName;
      EXPECT_EQ(DataTypeExt::ToBytes(back, *reader.type), written) << "bytes of " << cases[i].type->FullName;
    }
  }
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The record fuzz target starts from one filled record of every type, each
// behind the two selector bytes (little endian) of its place in the record
// list. After a record or the list changes, ORV_WRITE_FUZZ_SEEDS=1 writes
// them anew.
TEST_F(RecordSweep, FuzzSeedsHoldEveryRecordBehindItsSelector) {
  const std::vector<Case> cases = Common::Protocol::ProtocolRecordTypes<Cases>::Make();
  const std::filesystem::path folder = ORV_MODEL_DECODE_SEEDS;
  const bool write = std::getenv("ORV_WRITE_FUZZ_SEEDS") != nullptr;
  for (size_t i = 0; i < cases.size(); ++i) {
    std::vector<uint8_t> seed{static_cast<uint8_t>(i & 0xFF), static_cast<uint8_t>(i >> 8)};
    const std::vector<uint8_t> bytes = DataTypeExt::ToBytes(cases[i].full, *cases[i].type);
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    const std::filesystem::path path = folder / ("record_" + cases[i].type->ShortName);
    if (write) std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    EXPECT_EQ(FileBytes(path), seed) << path << " is out of date: run with ORV_WRITE_FUZZ_SEEDS=1";
  }
}

}  // namespace
