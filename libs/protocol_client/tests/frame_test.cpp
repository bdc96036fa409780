/*
 * Pins the byte layout and decoding rules of event and response frames, and the text that records
 * give in the log. The tests encode a frame and compare or decode the result, or feed in
 * hand-written bytes built by Hex. Input that cannot be decoded comes back as an empty result, not
 * as an exception.
 */
#include <gtest/gtest.h>

#include "libs/protocol_client/testing/test_protocol.h"

namespace TestProtocol {
namespace {

using Http::RequestAndResponse::CustomHttpEventData;

// Reads two hex digits and skips one separator at a time, so the text must keep that spacing; the
// last separator is optional. "06 01 " is read at positions 0 and 3 and gives two bytes.
std::vector<uint8_t> Hex(std::string_view text) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < text.size(); i += 3)
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(FrameParametersTest, WritesCountThenKeyAndByteListPerEntryInInsertionOrder) {
  CustomHttpEventData frame;
  frame.OperationCode = 4;
  frame.Parameters.emplace();
  // Key 1 goes in before key 0, so output sorted by key would fail the comparison.
  frame.Parameters->try_emplace(1, {0xAA, 0xBB});
  frame.Parameters->try_emplace(0, {});
  // mask (2 members, both present), body length 12, code, then the dictionary.
  EXPECT_EQ(Bytes(frame), Hex("06 01 0B 04 01 02 01 01 02 AA BB 00 01 00 "));
  const auto back = Binary().Deserialize<CustomHttpEventData>(Bytes(frame));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Parameters, frame.Parameters);
}

// In the last frame the list claims 05 bytes while only AA follows.
TEST(FrameParametersTest, FirstEntryOfAKeyWinsAndAListRunningPastTheBodyMakesTheFrameUndecodable) {
  // Two entries under key 1: the first stays.
  auto first = Binary().Deserialize<CustomHttpEventData>(Hex("06 01 0B 04 01 02 01 01 01 AA 01 01 01 BB "));
  ASSERT_TRUE(first);
  EXPECT_EQ(*first->GetResponse(), std::vector<uint8_t>{0xAA});
  // A list that runs past the end of the frame.
  EXPECT_FALSE(Binary().Deserialize<CustomHttpEventData>(Hex("06 01 06 04 01 01 01 01 05 AA ")));
}

// GetResponse reads key 1 and GetChanged key 0. A missing dictionary or key gives nothing, whereas
// a stored empty list gives a present but empty one.
TEST(FrameTest, ParametersGiveCopiesOrNothing) {
  CustomHttpOperationResponse frame;
  EXPECT_FALSE(frame.GetResponse());
  frame.Parameters.emplace();
  frame.Parameters->try_emplace(0, {1});
  EXPECT_FALSE(frame.GetResponse());
  EXPECT_EQ(frame.GetChanged(), std::vector<uint8_t>{1});
  frame.Parameters->try_emplace(1, {});
  ASSERT_TRUE(frame.GetResponse());
  EXPECT_TRUE(frame.GetResponse()->empty());
}

TEST(FrameTest, ResponseFrameRoundTripsAndEmptyOrDamagedInputIsNothing) {
  const auto bytes = Frame(2, -5, std::vector<uint8_t>{9}, std::nullopt, "down");
  const auto frame = Binary().Deserialize<CustomHttpOperationResponse>(bytes);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->OperationCode, 2);
  EXPECT_EQ(frame->ReturnCode, -5);
  EXPECT_EQ(frame->DebugMessage, "down");
  EXPECT_EQ(*frame->GetResponse(), std::vector<uint8_t>{9});
  EXPECT_FALSE(Binary().Deserialize<CustomHttpOperationResponse>(std::vector<uint8_t>{}));
  // Required return code absent from the mask.
  EXPECT_FALSE(Binary().Deserialize<CustomHttpOperationResponse>(Hex("02 01 01 02 ")));
}

// Null stays visible, so the log tells an absent secret from a masked one.
TEST(FrameTest, LogTextOfARecordMasksSensitiveMembersAndAbsentOnesStayNull) {
  PingResponse response;
  response.Value = 3;
  response.Secret = "s3cr3t";
  EXPECT_EQ(Binary().ToString(response), R"({"Value":3,"Secret":"***"})");
  response.Secret.reset();
  EXPECT_EQ(Binary().ToString(response), R"({"Value":3,"Secret":null})");
}

}  // namespace
}  // namespace TestProtocol
