/*
 * Gives the serializer tests byte and hex text conversion, a fixture that records log messages,
 * and a plain JSON serializer.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/serializer/binary_writer.h"

namespace Orvendal::Testing {

// "0E 01 07" -> {0x0E, 0x01, 0x07}
inline std::vector<uint8_t> Hex(std::string_view text) {
  std::vector<uint8_t> out;
  // Holds the first digit of a pair, or -1 between pairs.
  int nibble = -1;
  for (char c : text) {
    int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    // Other characters are skipped, even inside a pair: "0 E" still gives 0x0E. A last digit
    // without a partner adds no byte.
    if (v < 0) continue;
    if (nibble < 0) {
      nibble = v;
    } else {
      out.push_back(static_cast<uint8_t>(nibble << 4 | v));
      nibble = -1;
    }
  }
  return out;
}

inline std::string ToHex(std::span<const uint8_t> bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    // The high half comes first: 0x1F gives digits[1] and digits[15], "1F".
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

// Captures the serializer's channel for one test.
class SerializerLogTest : public ::testing::Test {
 protected:
  // Sets log, which Errors and Warnings dereference, so a derived fixture with its own SetUp must
  // call this one first.
  void SetUp() override { log = Logger::CapturingLogWriter::InstallChannel("Orvendal.ByteParser"); }
  void TearDown() override { Logger::InternalLog::Channel("Orvendal.ByteParser").Init(nullptr); }
  std::vector<std::string> Errors() const { return log->Texts(Logger::CapturingLogWriter::Op::Error); }
  std::vector<std::string> Warnings() const { return log->Texts(Logger::CapturingLogWriter::Op::Warning); }
  std::shared_ptr<Logger::CapturingLogWriter> log;
};

}  // namespace Orvendal::Testing

#include "libs/foundation/json_facade_code.h"

namespace Orvendal::Testing {
// The game installs its JSON serializer at start-up; the tests install a plain one.
class PlainJsonSerializer final : public Json::ISerializer {
 public:
  // Without arguments dump writes compact text, and ordered_json keeps the keys in insertion
  // order.
  std::string SerializeJson(const nlohmann::ordered_json& value) const override { return value.dump(); }
  // Malformed text makes parse throw.
  nlohmann::ordered_json DeserializeJson(std::string_view text) const override { return nlohmann::ordered_json::parse(text); }
};
}  // namespace Orvendal::Testing
