/*
 * Checks how BaseLibrary finds, builds and replaces the codec of a type, and what it logs and
 * throws when there is none. A demand gets the codec filed for the type or has one built, and Add
 * files a codec in place of the earlier one. A record's codec keeps the member codecs it was built
 * with. The registry is reached through static calls and so shared between tests: those that
 * replace the int32_t codec put BaseLibrary::Int() back, and two records are kept for tests that
 * need a first use.
 */
#include <gtest/gtest.h>

#include <thread>

#include "libs/serializer/codec_family.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/tests/test_records.h"
#include "libs/serializer/tests/test_support.h"

namespace Orvendal::Testing {
namespace {
using namespace ByteParser;
using namespace ByteParser::DataTypes;

// Has no codec of its own; a creator added by one test answers for it with a codec of Opaque.
struct Unserved {};
struct FreshRecord {
  int32_t A = 0;
  std::optional<std::string> B;
  ORV_RECORD(FreshRecord, "Orvendal.Testing")
  ORV_M(A, 0, Required)
  ORV_M(B, 1, Optional)
};
ORV_CODEC_FAMILY(FreshRecords);
ORV_DEFINE_CODECS(FreshRecords, FreshRecord)
struct CountHolder {
  int32_t Count = 0;
  bool Flag = false;
  ORV_RECORD(CountHolder, "Orvendal.Testing")
  ORV_M(Count, 0, Required)
  ORV_M(Flag, 1, Optional)
};
ORV_CODEC_FAMILY(CountHolders);
ORV_DEFINE_CODECS(CountHolders, CountHolder)
// Never registered up front: these tests want the records unknown until their first use.
[[maybe_unused]] constexpr auto kFreshRecordsRegister = &FreshRecords::Register;
[[maybe_unused]] constexpr auto kCountHoldersRegister = &CountHolders::Register;

// Opaque has no codec until this one is added. Its image is the 4 bytes of Bits, on which Size,
// WriteData and Read must agree.
class OpaqueDataType final : public Simple::ValueDataType<Opaque> {
 public:
  uint8_t Size() const override { return 4; }
  void WriteData(BinaryWriter& w, const Opaque& v) const override { w.Write<int32_t>(v.Bits); }
  Opaque CustomParse(std::string_view) const override { return {}; }
  std::string ClassName() const override { return "OpaqueDataType"; }
  std::string_view Namespace() const override { return "Orvendal.Testing"; }

 protected:
  Opaque Read(BinaryReader& r) const override { return {r.Read<int32_t>()}; }
};

// Told from the built-in int codec by its name, which lets a test see which of the two is served.
class OtherIntDataType final : public Simple::NumberDataType<int32_t> {
 public:
  std::string ClassName() const override { return "OtherIntDataType"; }
};

// A number codec that writes no fixed image: 7-bit encoded.
class VarIntDataType final : public BaseDataType<int32_t> {
 public:
  uint8_t Size() const override { return 1; }
  int32_t DefaultObject() const override { return 0; }
  // Seven bits a byte, low ones first, with the top bit set while more follow: 300 is 2 * 128 +
  // 44, so AC 02.
  void WriteData(BinaryWriter& w, const int32_t& v) const override { w.Write7BitEncoded(static_cast<uint32_t>(v)); }
  int32_t CustomParse(std::string_view) const override { return 0; }
  std::string ClassName() const override { return "VarIntDataType"; }
  std::string_view Namespace() const override { return "Orvendal.Testing"; }

 protected:
  int32_t Read(BinaryReader& r) const override { return r.Read7BitEncoded(); }
};

// Follows InnerException down to the last one and returns its message, so tests can check the
// cause beneath the wrapping texts. The pointer must not be null, as std::rethrow_exception
// requires, and an exception of another type passes through.
std::string Innermost(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::Exception& e) {
    return e.InnerException() ? Innermost(e.InnerException()) : e.Message();
  }
}

class Registry : public SerializerLogTest {};

TEST_F(Registry, OneCodecPerType) {
  EXPECT_EQ(BaseLibrary::GetValue<int32_t>(), BaseLibrary::GetValue<int32_t>());
  // The getters return pointers to different classes, so the built-in codec is brought to the
  // typed base before the addresses are compared.
  EXPECT_EQ(BaseLibrary::GetValue<int32_t>().get(), static_cast<const BaseDataType<int32_t>*>(BaseLibrary::Int().get()));
  EXPECT_EQ(BaseLibrary::GetValue(TypeOf<int32_t>()).get(), BaseLibrary::Int().get());
  EXPECT_EQ(BaseLibrary::GetValue<ItemType>(), BaseLibrary::GetValue<ItemType>());
  EXPECT_EQ(BaseLibrary::GetValue<std::optional<int32_t>>().get(),
            static_cast<const BaseDataType<std::optional<int32_t>>*>(BaseLibrary::NInt().get()));
  EXPECT_EQ(BaseLibrary::GetValue<ItemType>()->ClassName(), "EnumDataType<ItemType>");
  EXPECT_EQ(BaseLibrary::GetValue<ItemValue>()->ClassName(), "IBaseDTOValueDataType<ItemValue>");
  EXPECT_EQ(BaseLibrary::GetValue<RodThrowRequest>()->ClassName(), "IBaseDTORefDataType<RodThrowRequest>");
  EXPECT_EQ(BaseLibrary::GetValue<RodThrowRequest>()->ToString(),
            "Orvendal.ByteParser.DataTypes.Generic.DTO.IBaseDTORefDataType<RodThrowRequest>");
  EXPECT_EQ(dynamic_cast<const Generic::DTO::IBaseDTODataType<>&>(*BaseLibrary::GetValue<ChangePropertiesDTO>()).PropertiesCount(), 33);
}

TEST_F(Registry, TypeWithoutCodecIsNotDefined) {
  try {
    BaseLibrary::GetValue<Opaque>();
    FAIL();
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Type=Opaque is not defined. You should add it in BaseLibrary or derived class.");
  }
  EXPECT_THROW(BaseLibrary::GetValue(TypeOf<Unserved>()), platform::Exception);
  // A type that has no codec at all throws without a log line, unlike a record whose member has
  // none.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Registry, MemberWithoutCodecFailsTheRecordWithTwoLines) {
  // The second pass must log the same two lines, so a failed build leaves nothing behind that
  // changes the next demand. The inner line is logged first and its text is part of the outer one,
  // with the missing type as the innermost cause.
  for (int attempt = 0; attempt < 2; ++attempt) {
    log->Clear();
    try {
      BaseLibrary::GetValue(TypeOf<HoldsOpaque>());
      FAIL();
    } catch (const platform::Exception& e) {
      const std::string notDefined = "Type=Opaque is not defined. You should add it in BaseLibrary or derived class.";
      const std::string inner = "TryCreateInstance - cannot instantiate of type IBaseDTORefDataType<HoldsOpaque> for type "
                                "'HoldsOpaque'.\r\nException - Exception: " + notDefined;
      const std::string outer = "TryCreateInstance - cannot instantiate IBaseDTORefDataType for type 'HoldsOpaque'.\r\n"
                                "Exception - Exception: " + inner + " ---> Exception: " + notDefined;
      EXPECT_EQ(Errors(), (std::vector<std::string>{inner, outer}));
      EXPECT_EQ(e.Message(), outer);
      EXPECT_EQ(Innermost(std::current_exception()), notDefined);
    }
  }
  // Once the member type has a codec, the record gets one too.
  BaseLibrary::Add(std::make_shared<const OpaqueDataType>());
  EXPECT_EQ(ToHex(DataTypeExt::ToBytes(HoldsOpaque{1, {2}})), "06 01 08 01 00 00 00 02 00 00 00");
}

TEST_F(Registry, StructRecordRulesFailAtRunTimeWithTheirTexts) {
  const std::pair<const TypeDescriptor*, const char*> cases[] = {
      {&TypeOf<EmptyKey>(), "Struct by type: EmptyKey, has not properties with DataMember attribute."},
      {&TypeOf<LooseKey>(), "Struct property Level must be required and must have a value."},
      {&TypeOf<SelfRef>(), "Type=SelfRef contains itself through its members and cannot get a codec."},
  };
  for (const auto& [type, message] : cases) {
    try {
      BaseLibrary::GetValue(*type);
      FAIL() << message;
    } catch (const platform::Exception&) {
      EXPECT_EQ(Innermost(std::current_exception()), message);
    }
  }
}

TEST_F(Registry, ReplacedCodecStaysAliveForItsHolders) {
  const auto held = BaseLibrary::GetValue<int32_t>();
  auto replacement = std::make_shared<const OtherIntDataType>();
  std::weak_ptr<const OtherIntDataType> watch = replacement;
  BaseLibrary::Add(replacement);
  EXPECT_EQ(BaseLibrary::GetValue<int32_t>()->ClassName(), "OtherIntDataType");
  EXPECT_EQ(BaseLibrary::Int()->ClassName(), "IntDataType");
  EXPECT_EQ(held->ClassName(), "IntDataType");
  // Drops the test's own reference first. The registry is then the last owner, and putting the
  // built-in codec back must release the replacement.
  replacement.reset();
  BaseLibrary::Add(BaseLibrary::Int());
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(BaseLibrary::GetValue<int32_t>().get(), static_cast<const BaseDataType<int32_t>*>(BaseLibrary::Int().get()));
}

// A record copies a number member's bytes itself only while the number's
// codec writes its fixed image; a replacement codec is used as it is.
TEST_F(Registry, ARecordWritesItsNumbersThroughAReplacedCodec) {
  BaseLibrary::Add(std::make_shared<const VarIntDataType>());
  // This first use builds CountHolder's codec with VarIntDataType in it, so it must come before
  // the built-in codec is put back. The record keeps that member codec, and the checks below still
  // see the 7-bit form after the change.
  const auto bytes = DataTypeExt::ToBytes(CountHolder{300, true});
  const auto kept = DataTypeExt::ToInlineBytes(CountHolder{300, true});
  BaseLibrary::Add(BaseLibrary::Int());
  EXPECT_EQ(ToHex(kept.Span()), ToHex(bytes));
  // Not the direct path of a record of fixed images: the member by member one.
  EXPECT_FALSE(static_cast<const Generic::DTO::RecordDataType&>(*BaseLibrary::GetValue<CountHolder>()).IsFlat());
  // mask, body length 3 (width 1), then 300 as AC 02 and the flag
  EXPECT_EQ(ToHex(bytes), "06 01 03 AC 02 01");
  const auto back = DataTypeExt::ToDataType<CountHolder>(bytes);
  EXPECT_EQ(back.Count, 300);
  EXPECT_TRUE(back.Flag);
}

TEST_F(Registry, CreatorsRunAfterTheCompiledStepsAndMismatchesDoNotAccumulate) {
  // Declines other types with null. For Unserved it deliberately gives a codec of the wrong type,
  // Opaque.
  BaseLibrary::AddCreator([](const TypeDescriptor& type) -> TypeDescriptor::Codec {
    if (type != TypeOf<Unserved>()) return nullptr;
    return std::make_shared<const OpaqueDataType>();
  });
  std::weak_ptr<const BaseDataType<>> first = BaseLibrary::GetValue(TypeOf<Unserved>());
  EXPECT_EQ(Warnings().back(), "BaseDataType(Orvendal.Testing.Opaque) doesn't match type(Orvendal::Testing::(anonymous namespace)::Unserved).\r\n");
  // Filed under its own type, so the next demand builds again; the earlier one is released.
  BaseLibrary::GetValue(TypeOf<Unserved>());
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(BaseLibrary::GetValue<Opaque>()->ClassName(), "OpaqueDataType");
  // A typed demand refuses a codec of another type.
  EXPECT_THROW(BaseLibrary::GetValue<Unserved>(), platform::Exception);
  BaseLibrary::Add(std::make_shared<const OpaqueDataType>());
}

TEST_F(Registry, FormerTypeNames) {
  EXPECT_EQ(BaseLibrary::TryGetRegisteredType("Old.Name, OldModule"), nullptr);
  BaseLibrary::RegisterTypeName("Old.Name, OldModule", TypeOf<RodThrowRequest>());
  EXPECT_EQ(BaseLibrary::TryGetRegisteredType("Old.Name, OldModule"), &TypeOf<RodThrowRequest>());
  // Records join the declared types when their codec is built; others only when registered.
  BaseLibrary::GetValue<RodThrowRequest>();
  // The key is the type's full name, a comma and its module. Former names and declared names are
  // looked up by separate calls.
  EXPECT_EQ(BaseLibrary::TryGetDeclaredType("Common.Protocol.RequestAndResponse.RodThrowRequest, Common"), &TypeOf<RodThrowRequest>());
  EXPECT_EQ(BaseLibrary::TryGetDeclaredType("Orvendal.Testing.Opaque, Orvendal"), nullptr);
  BaseLibrary::RegisterDeclaredType(TypeOf<Opaque>(), "Orvendal");
  EXPECT_EQ(BaseLibrary::TryGetDeclaredType("Orvendal.Testing.Opaque, Orvendal"), &TypeOf<Opaque>());
}

TEST(RegistryThreads, ConcurrentFirstDemandsAllGetAWorkingCodec) {
  // FreshRecord must not be used by an earlier test, or the threads would find its codec ready and
  // no longer race to build it.
  std::vector<std::thread> threads;
  // Sized before the threads start, so each writes to its own element and needs no lock. The index
  // is captured by value, as the loop goes on while the threads run.
  std::vector<std::string> results(8);
  for (size_t i = 0; i < results.size(); ++i)
    threads.emplace_back([&, i] { results[i] = ToHex(DataTypeExt::ToBytes(FreshRecord{static_cast<int32_t>(i), "x"})); });
  for (auto& t : threads) t.join();
  for (size_t i = 0; i < results.size(); ++i)
    EXPECT_EQ(results[i], ToHex(DataTypeExt::ToBytes(FreshRecord{static_cast<int32_t>(i), "x"})));
  EXPECT_EQ(BaseLibrary::GetValue<FreshRecord>(), BaseLibrary::GetValue<FreshRecord>());
}

}  // namespace
}  // namespace Orvendal::Testing
