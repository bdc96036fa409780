/*
 * Reads, writes, parses and prints records known only through a type descriptor and a table of
 * operations. The constructor pairs each member with its codec by index, and later methods walk
 * those parallel lists. Untyped entry points either take a record out of an Object through
 * TakeRecord or let ops_.Make produce one and fill it through a callback. Binary reads pass
 * through ReadTolerant, which turns a failed record into defaults, while parse errors reach the
 * caller. Struct records use comma-joined text and class records JSON, as the struct_ flag set at
 * construction decides.
 */
#include "libs/serializer/dto_data_types.h"

#include "libs/foundation/string_ext.h"

namespace Orvendal::ByteParser::DataTypes::Generic::DTO::detail {

// Settles the reader after a record body. An overrun is reported and the position stays where the
// members left it; otherwise the reader ends at bodyEnd, so the next value starts in the right
// place even when this reader knows fewer members than the writer.
void EndBody(BinaryReader& reader, int64_t bodyEnd, bool cutShort, uint32_t failuresBefore, std::string_view fullName) {
  // A negative length is never followed backwards: it only reports the overrun.
  if (reader.Position() > bodyEnd) {
    reader.AddFailure();
    InternalLog::Log().Error("'{0} Read(BinaryReader reader)': 'BinaryReader reader' read more data than the size of data type",
                             fullName);
    return;
  }
  // A short input is counted here only if no failure was added since failuresBefore was taken;
  // otherwise one cut body would be counted twice, once by a member and once here.
  if ((cutShort || bodyEnd > reader.Length()) && reader.Failures() == failuresBefore) {
    reader.AddFailure();
    InternalLog::Log().Error("'{0} Read(BinaryReader reader)': the input ends inside the data type", fullName);
  }
  // Skips what the members did not consume: with bodyEnd 40 and the position at 32, the last 8
  // bytes are passed over.
  if (reader.Position() < bodyEnd) reader.SetPosition(bodyEnd);
}

// The full name built here has the same form as RecordDataType::ClassName, so a change to one
// belongs in the other too.
TypeDescriptor::Codec CreateRecordCodec(const TypeDescriptor& type, TypeDescriptor::Codec (*construct)()) {
  const std::string_view templateName = type.Record == RecordKind::Struct ? "IBaseDTOValueDataType" : "IBaseDTORefDataType";
  return BaseLibrary::CreateInstance(type, templateName, std::string(templateName) + "<" + type.ShortName + ">", construct,
                                     true);
}

// Every codec filed under a record's descriptor is that record's BaseDataType, a RecordDataType.
void WritePolymorphicRecord(const PolymorphicType& entry, BinaryWriter& writer, const void* record) {
  static_cast<const RecordDataType&>(*BaseLibrary::GetValue(*entry.Type)).WriteRecord(writer, record);
}

// Works from the descriptor's property list and needs no codec lookup. The list is dereferenced
// unchecked, so the entry must describe a type that has one.
Json::Json PolymorphicRecordToJson(const PolymorphicType& entry, const void* record, bool redact) {
  return Json::detail::RecordToJson(record, *entry.Type->Properties(), redact);
}

}  // namespace Orvendal::ByteParser::DataTypes::Generic::DTO::detail

namespace Orvendal::ByteParser::DataTypes::Generic::DTO {

namespace {
// Keeps the order of the members, because codec i is later applied to member i.
std::vector<TypeDescriptor::Codec> MemberCodecsOf(const std::vector<CachedProperty>& members) {
  std::vector<TypeDescriptor::Codec> codecs;
  codecs.reserve(members.size());
  for (const CachedProperty& member : members) codecs.push_back(BaseLibrary::GetValue(member.PropertyType));
  return codecs;
}

// The pointers are borrowed: the shared codecs they come from must stay alive as long as the
// result is used.
std::vector<const BaseDataType<>*> Pointers(const std::vector<TypeDescriptor::Codec>& codecs) {
  std::vector<const BaseDataType<>*> pointers;
  pointers.reserve(codecs.size());
  for (const TypeDescriptor::Codec& codec : codecs) pointers.push_back(codec.get());
  return pointers;
}

// Runs inside the constructor's initializer list, so a struct with no members or with an optional
// one throws before its codec exists or is registered.
const std::vector<CachedProperty>& CheckedStruct(const TypeDescriptor& type, const std::vector<CachedProperty>& members) {
  if (members.empty())
    throw platform::Exception("Struct by type: " + type.ShortName + ", has not properties with DataMember attribute.");
  for (const CachedProperty& member : members)
    if (!member.IsRequired)
      throw platform::Exception("Struct property " + std::string(member.PropertyName) + " must be required and must have a value.");
  return members;
}

[[noreturn]] void ThrowJsonParse(const std::exception& e) { throw platform::FormatException(e.what()); }

// Takes the record an untyped value holds, with the contract's errors: a
// missing class record is no value, a missing struct record an error.
const void* TakeRecord(const RecordOps& ops, bool isStruct, const Object& data) {
  if (!data.HasValue()) {
    if (isStruct) throw platform::NullReferenceException();
    return nullptr;
  }
  // A null from Held means the value holds something other than this record type, which is a cast
  // error and not a missing value.
  if (const void* record = ops.Held(data)) return record;
  throw platform::InvalidCastException();
}

}  // namespace

// Each initializer uses earlier ones: struct_ selects the member check, members_ feeds owned_, and
// owned_ feeds codecs_. Members are initialized in declaration order, so their declarations must
// keep this sequence. Registration comes last, after everything that can reject the type, and
// stores the descriptor's address, so the descriptor must outlive the entry.
RecordDataType::RecordDataType(const TypeDescriptor& type, const RecordOps& ops)
    : IBaseDTODataType<>(type), ops_(ops), struct_(type.Record == RecordKind::Struct),
      members_(struct_ ? CheckedStruct(type, *type.Properties()) : *type.Properties()),
      owned_(MemberCodecsOf(members_)), codecs_(Pointers(owned_)) {
  // A record with a codec may travel as a polymorphic value.
  PolymorphicTypes::Register(PolymorphicType{&type, std::string(ops.Module), &detail::WritePolymorphicRecord, ops.Share,
                                             ops.ThrowPointer, &detail::PolymorphicRecordToJson, ops.Held});
}

RecordDataType::~RecordDataType() = default;

// The stack buffer is not checked against the record, so callers must first make sure that the
// record is flat and its MaxFlat is at most kStackFlatBytes, as DataTypeExt::ToBytes does.
std::vector<uint8_t> RecordDataType::FlatBytes(const void* record) const {
  uint8_t bytes[kStackFlatBytes];
  return std::vector<uint8_t>(bytes, bytes + PutFlat(bytes, record));
}

bool RecordDataType::DecideFlat() const {
  // Threads that decide at once decide alike.
  const bool flat = ops_.CheckFlat && ops_.CheckFlat(*this);
  // Relaxed order is enough because the flag publishes no other data.
  flat_.store(flat ? kFlat : kNotFlat, std::memory_order_relaxed);
  return flat;
}

std::string RecordDataType::ClassName() const {
  return std::string(struct_ ? "IBaseDTOValueDataType<" : "IBaseDTORefDataType<") + GetSourceType().ShortName + ">";
}

// For a struct only the reference-shaped members are set, and the others keep what they hold. For
// a class every member is blanked first, and then required NullReference members get their codec's
// default; blanking afterwards would wipe it out.
void RecordDataType::FillDefault(void* record) const {
  for (size_t i = 0; i < members_.size(); ++i) {
    const CachedProperty& member = members_[i];
    const MemberShape shape = member.Ops.Shape;
    if (struct_) {
      if (shape == MemberShape::PlainReference || shape == MemberShape::NullReference) member.Ops.Default(*codecs_[i], member.In(record));
    } else {
      member.Ops.Blank(member.In(record));
      if (shape == MemberShape::NullReference && member.IsRequired) member.Ops.Default(*codecs_[i], member.In(record));
    }
  }
}

void RecordDataType::ResetToDefault(void* record) const {
  // FillDefault leaves some struct members untouched, so values from a half-finished read would
  // survive without this reset. Class members are all blanked by FillDefault itself.
  if (struct_) ops_.Reset(record);
  FillDefault(record);
}

void RecordDataType::ReadTolerant(BinaryReader& reader, void* record) const {
  // A record needs no bytes of its own, but some input must be left.
  if (reader.Position() >= reader.Length()) return ResetToDefault(record);
  // Members read before the failure are discarded too, so the caller gets either a record that was
  // read through or a default one, never a mixture.
  try {
    ops_.ReadInto(*this, reader, record);
  } catch (...) {
    DataTypes::detail::LogReadFailure(*this, reader, std::current_exception());
    ResetToDefault(record);
  }
}

// Class records are written with redaction off, unlike in IBaseDTOToString, so this text carries
// the members' real values.
std::string RecordDataType::Text(const void* record) const {
  if (struct_) return StructText(record);
  return Orvendal::Json::Serializer::Instance().SerializeJson(Json::detail::RecordToJson(record, members_, false));
}

void RecordDataType::ParseInto(std::string_view text, void* record) const {
  if (struct_) return ParseStruct(record, text);
  try {
    // Only the JSON library's own exceptions are translated to FormatException; anything else
    // thrown while filling the members passes through unchanged.
    Json::detail::RecordFromJson(record, members_, Orvendal::Json::Serializer::Instance().DeserializeJson(text));
  } catch (const nlohmann::json::exception& e) {
    ThrowJsonParse(e);
  }
}

Object RecordDataType::GetDefaultObject() const {
  return ops_.Make(*this, [](const RecordDataType& codec, void* record, void*) { codec.FillDefault(record); }, nullptr);
}

// The callback captures nothing, so the reader travels through the context pointer. A damaged
// record still yields an object, since ReadTolerant fills in defaults.
Object RecordDataType::ToObject(BinaryReader& reader) const {
  return ops_.Make(
      *this,
      [](const RecordDataType& codec, void* record, void* context) {
        codec.ReadTolerant(*static_cast<BinaryReader*>(context), record);
      },
      &reader);
}

// The context points at this call's own parameter, so the callback must not be kept beyond the
// call. A text of exactly "-" means the default record and is tested before any parsing; other
// text that does not parse throws.
Object RecordDataType::Parse(std::string_view text) const {
  return ops_.Make(
      *this,
      [](const RecordDataType& codec, void* record, void* context) {
        const std::string_view text = *static_cast<std::string_view*>(context);
        if (text == "-") codec.FillDefault(record);
        else codec.ParseInto(text, record);
      },
      &text);
}

void RecordDataType::ToByteArray(BinaryWriter& writer, const Object& data) const {
  // A missing class record writes nothing.
  if (const void* record = TakeRecord(ops_, struct_, data)) WriteRecord(writer, record);
}

bool RecordDataType::Validate(const Object& data) const { return ops_.Held(data) != nullptr; }

std::string RecordDataType::ToViewString(const Object& data) const {
  // A missing class record gives an empty text, while a missing struct record has already thrown
  // in TakeRecord.
  const void* record = TakeRecord(ops_, struct_, data);
  return record ? Text(record) : std::string();
}

void RecordDataType::ThrowMissing(size_t member, std::string_view what) const {
  throw platform::Exception("Type: '" + GetSourceType().ShortName + "', property: '" + std::string(members_[member].PropertyName) +
                            "' " + std::string(what));
}

void RecordDataType::ThrowStructMissing(size_t member) const {
  throw platform::Exception("Property " + std::string(members_[member].PropertyName) + " is required and must have a value.");
}

// Joins the member texts in member order, the same order in which ParseStruct assigns its pieces.
std::string RecordDataType::StructText(const void* record) const {
  std::string out;
  for (size_t i = 0; i < members_.size(); ++i) {
    if (i > 0) out += ",";
    out += members_[i].Ops.Text(*codecs_[i], members_[i].In(record));
  }
  return out;
}

void RecordDataType::ParseStruct(void* record, std::string_view text) const {
  const auto pieces = ::Orvendal::Extensions::StringExt::SplitDroppingEmpty(text, ",");
  // Checked before the first assignment, so too few pieces leave the record unchanged. Surplus
  // pieces are ignored: with three members, a fourth piece is never looked at.
  if (pieces.size() < members_.size()) throw platform::IndexOutOfRangeException();
  for (size_t i = 0; i < members_.size(); ++i) members_[i].Ops.Parse(*codecs_[i], members_[i].In(record), pieces[i]);
}

}  // namespace Orvendal::ByteParser::DataTypes::Generic::DTO

namespace Orvendal::ByteParser::Extensions {

// A type without properties gets a shared static empty list, so the returned reference never
// points at a temporary.
const std::vector<CachedProperty>& IBaseDTOExt::GetCachedPropertiesByDataMemberAttribute(const TypeDescriptor& type) {
  static const std::vector<CachedProperty> none;
  const auto* properties = type.Properties();
  return properties ? *properties : none;
}

// Redaction is on here. Exceptions from building or serializing the JSON are logged and answered
// with an empty object, so printing a record does not pass them to the caller.
std::string IBaseDTOExt::IBaseDTOToString(const void* record, const TypeDescriptor& type) {
  try {
    return Orvendal::Json::Serializer::Instance().SerializeJson(Json::detail::RecordToJson(record, *type.Properties(), true));
  } catch (...) {
    LogToStringFailure(type.ShortName, std::current_exception());
    return "{}";
  }
}

void IBaseDTOExt::LogToStringFailure(std::string_view typeName, const std::exception_ptr& error) {
  InternalLog::Log().Error("Exception ToViewString('{0}').\r\n{1}", typeName, platform::ExceptionToString(error));
}

}  // namespace Orvendal::ByteParser::Extensions
