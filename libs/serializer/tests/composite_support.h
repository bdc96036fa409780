#pragma once
// Wire and text checks shared by the composite codec tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/tests/test_support.h"

namespace Orvendal::Testing {

// Equal values; shared values compare what they point to.
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (requires { a.get(); *a; }) return a && b ? *a == *b : a == b;
  else return a == b;
}

// Writes `value` with its registry codec, compares the bytes with `hex`, reads
// them back to an equal value and checks that the read used every byte (an
// empty text as the very last byte is read as the default, without reading it).
template <class T>
void ExpectWire(const T& value, const std::string& hex, bool endsWithEmptyText = false) {
  const auto codec = ByteParser::BaseLibrary::GetValue<T>();
  ByteParser::BinaryWriter writer;
  codec->WriteData(writer, value);
  EXPECT_EQ(ToHex(writer.Written()), hex) << codec->ClassName();
  ByteParser::BinaryReader reader(writer.Written());
  EXPECT_TRUE(SameValue(codec->ReadData(reader), value)) << codec->ClassName();
  EXPECT_EQ(reader.Position(), reader.Length() - (endsWithEmptyText ? 1 : 0)) << codec->ClassName();
  EXPECT_EQ(reader.Failures(), 0u) << codec->ClassName();
}

// Reads `hex` with T's codec; `consumed` is where the reader must end (-1: anywhere).
template <class T>
T ReadHex(const std::string& hex, int64_t consumed = -1, uint32_t failures = 0) {
  const auto bytes = Hex(hex);
  ByteParser::BinaryReader reader(bytes);
  T value = ByteParser::BaseLibrary::GetValue<T>()->ReadData(reader);
  if (consumed >= 0) {
    EXPECT_EQ(reader.Position(), consumed) << hex;
  }
  EXPECT_EQ(reader.Failures(), failures) << hex;
  return value;
}

// What the untyped write of a missing value gives.
template <class T>
std::string NullHex() {
  ByteParser::BinaryWriter writer;
  ByteParser::BaseLibrary::GetValue<T>()->ToByteArray(writer, ByteParser::Object());
  return ToHex(writer.Written());
}

template <class T>
std::string View(const T& value) {
  return ByteParser::BaseLibrary::GetValue<T>()->ToViewString(value);
}
template <class T>
T ParseText(std::string_view text) {
  return ByteParser::BaseLibrary::GetValue<T>()->ParseValue(text);
}

// The message of what `f` throws.
template <class F>
std::string ThrownMessage(F&& f) {
  try {
    f();
  } catch (const platform::Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

}  // namespace Orvendal::Testing
