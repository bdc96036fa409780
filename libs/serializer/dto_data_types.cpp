#include "libs/serializer/dto_data_types.h"

namespace Orvendal::ByteParser::DataTypes::Generic::DTO::detail {

void ThrowJsonParse(const std::exception& e) { throw platform::FormatException(e.what()); }

void EndBody(BinaryReader& reader, int64_t bodyEnd, bool cutShort, uint32_t failuresBefore, std::string_view fullName) {
  // A negative length is never followed backwards: it only reports the overrun.
  if (reader.Position() > bodyEnd) {
    reader.AddFailure();
    InternalLog::Log().Error("'{0} Read(BinaryReader reader)': 'BinaryReader reader' read more data than the size of data type",
                             fullName);
    return;
  }
  if ((cutShort || bodyEnd > reader.Length()) && reader.Failures() == failuresBefore) {
    reader.AddFailure();
    InternalLog::Log().Error("'{0} Read(BinaryReader reader)': the input ends inside the data type", fullName);
  }
  if (reader.Position() < bodyEnd) reader.SetPosition(bodyEnd);
}

}  // namespace Orvendal::ByteParser::DataTypes::Generic::DTO::detail

namespace Orvendal::ByteParser::DataTypes::Generic::DTO {

namespace {
std::vector<TypeDescriptor::Codec> MemberCodecsOf(const std::vector<CachedProperty>& members) {
  std::vector<TypeDescriptor::Codec> codecs;
  codecs.reserve(members.size());
  for (const CachedProperty& member : members) codecs.push_back(BaseLibrary::GetValue(member.PropertyType));
  return codecs;
}

}  // namespace

RecordLayout::RecordLayout(const TypeDescriptor& type)
    : Type(type), Members(*type.Properties()), Codecs(MemberCodecsOf(Members)) {}
RecordLayout::~RecordLayout() = default;

void RecordLayout::ThrowMissing(size_t member, std::string_view what) const {
  throw platform::Exception("Type: '" + Type.ShortName + "', property: '" + std::string(Members[member].PropertyName) +
                            "' " + std::string(what));
}

void RecordLayout::ThrowStructMissing(size_t member) const {
  throw platform::Exception("Property " + std::string(Members[member].PropertyName) + " is required and must have a value.");
}

void RecordLayout::FillClassDefault(void* record) const {
  for (size_t i = 0; i < Members.size(); ++i) {
    const CachedProperty& member = Members[i];
    member.Ops.Blank(member.In(record));
    if (member.Ops.Shape == MemberShape::NullReference && member.IsRequired) member.Ops.Default(*Codecs[i], member.In(record));
  }
}

void RecordLayout::CheckStruct() const {
  if (Members.empty())
    throw platform::Exception("Struct by type: " + Type.ShortName + ", has not properties with DataMember attribute.");
  for (const CachedProperty& member : Members)
    if (!member.IsRequired)
      throw platform::Exception("Struct property " + std::string(member.PropertyName) + " must be required and must have a value.");
}

void RecordLayout::FillStructDefault(void* record) const {
  for (size_t i = 0; i < Members.size(); ++i) {
    const CachedProperty& member = Members[i];
    if (member.Ops.Shape == MemberShape::PlainReference || member.Ops.Shape == MemberShape::NullReference)
      member.Ops.Default(*Codecs[i], member.In(record));
  }
}

std::string RecordLayout::StructText(const void* record, std::string_view separator) const {
  std::string out;
  for (size_t i = 0; i < Members.size(); ++i) {
    if (i > 0) out += separator;
    out += Members[i].Ops.Text(*Codecs[i], Members[i].In(record));
  }
  return out;
}

void RecordLayout::ParseStruct(void* record, std::string_view text, std::string_view separator) const {
  const auto pieces = ::Orvendal::Extensions::StringExt::SplitDroppingEmpty(text, separator);
  if (pieces.size() < Members.size()) throw platform::IndexOutOfRangeException();
  for (size_t i = 0; i < Members.size(); ++i) Members[i].Ops.Parse(*Codecs[i], Members[i].In(record), pieces[i]);
}

}  // namespace Orvendal::ByteParser::DataTypes::Generic::DTO

namespace Orvendal::ByteParser::Extensions {

const std::vector<CachedProperty>& IBaseDTOExt::GetCachedPropertiesByDataMemberAttribute(const TypeDescriptor& type) {
  static const std::vector<CachedProperty> none;
  const auto* properties = type.Properties();
  return properties ? *properties : none;
}

void IBaseDTOExt::LogToStringFailure(std::string_view typeName, const std::exception_ptr& error) {
  InternalLog::Log().Error("Exception ToViewString('{0}').\r\n{1}", typeName, platform::ExceptionToString(error));
}

}  // namespace Orvendal::ByteParser::Extensions
