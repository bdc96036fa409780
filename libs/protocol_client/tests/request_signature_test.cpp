/*
 * Checks the request signing scheme from two sides: the PVA4 helpers alone, against fixed strings
 * and digests, and then a whole request built by the operation client. The first three tests
 * follow the steps a signature needs: body hash, canonical request, string to sign and key chain.
 * The fixture's tests then freeze the device clock, build request data and recompute the expected
 * signature from the headers that came out. The time shift they use is static state, set before a
 * test and cleared after it so that it can't leak into others.
 */
#include "libs/protocol_client/request_signature.h"

#include <gtest/gtest.h>

#include "libs/foundation/custom_date.h"
#include "libs/protocol_client/operation_client.h"
#include "libs/protocol_client/operation_handler_binding.h"
#include "libs/protocol_client/signature_labels.h"
#include "libs/protocol_client/testing/test_protocol.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/system/device_clock.h"

namespace TestProtocol {
namespace {

using Http::Security::OperationPVA4;
using Http::Security::PVA4;
using Http::Security::SignatureLabels;
using Orvendal::ByteParser::Object;
using platform::DateTime;

// Splits on '\n' and keeps empty pieces: "a\n" gives {"a", ""} and "" gives {""}. Starting with
// one empty string keeps out.back() valid for the first character.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\n') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

TEST(RequestSignatureTest, EmptyBodyHashesToTheEmptyStringsDigest) {
  EXPECT_EQ(platform::crypto::ToHexUpper(PVA4::Hash({})), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST(RequestSignatureTest, CanonicalRequestLineByLineWithTrimmedValues) {
  // Spaces and tabs around a value are cut, and every line keeps its closing newline, the last one
  // included.
  const std::string headers = OperationPVA4::CanonicalHeaders("  T ", "\tS ", "D");
  EXPECT_EQ(headers, "content-type:T\nhost:S\nx-pva-date:D\n");
  const std::string request =
      PVA4::CanonicalRequest("Post", "Operations/APost", "", headers, Http::Helpers::Constants::SignedHeaders, "H");
  // The header block ends in a newline and the parts are joined by another, which gives the empty
  // entry before the signed header names. The third entry is empty because that argument was.
  EXPECT_EQ(Lines(request), (std::vector<std::string>{"Post", "Operations/APost", "", "content-type:T", "host:S", "x-pva-date:D",
                                                      "", "Content-Type;host;x-pva-date", "H"}));
}

TEST(RequestSignatureTest, StringToSignAndKeyChain) {
  const DateTime date(2024, 1, 31, 23, 59, 59, 0, platform::DateTimeKind::Utc);
  EXPECT_EQ(PVA4::RequestDate(date), "20240131T235959Z");
  // The scope line repeats the day of the time stamp above it, here 20240131, so both come from
  // the one date argument.
  EXPECT_EQ(PVA4::CreateStringToSign(SignatureLabels::Algorithm, date, SignatureLabels::Region, "1.4.2", "ABC"),
            "ORVS-HMAC-SHA256\n20240131T235959Z\n20240131/orv/1.4.2/orvs_request\nABC");

  using platform::crypto::AsBytes;
  using platform::crypto::HmacSha256;
  // The expected key is chained by hand: the secret gets the prefix ORVS, and each digest becomes
  // the key of the next HMAC. The order of day, "orv", "svc" and "orvs_request" matters, since a
  // swap gives a different key.
  auto k = HmacSha256(AsBytes("ORVSkey"), AsBytes("20240131"));
  k = HmacSha256(k, AsBytes("orv"));
  k = HmacSha256(k, AsBytes("svc"));
  k = HmacSha256(k, AsBytes("orvs_request"));
  EXPECT_EQ(PVA4::GetSignatureKey("key", "20240131", "orv", "svc"), k);
  // Signature takes the text first and the key second, the reverse of HmacSha256.
  EXPECT_EQ(PVA4::Signature("text", k), platform::crypto::ToHexUpper(HmacSha256(k, AsBytes("text"))));
}

class SignedRequestTest : public ::testing::Test {
 protected:
  void SetUp() override { Orvendal::Common::CustomDate::timeShift = 1000; }
  void TearDown() override { Orvendal::Common::CustomDate::timeShift = 0; }

  // The names in `headers` are walked in order to fill the header map. Tests change
  // `configuration` before this call, because the request is built from it here.
  Http::Operations::RequestData Build(std::vector<std::string> headers) {
    auto ops = std::make_shared<TestOperations>(std::move(headers));
    Http::Client::BaseHttpOperationClient<Delta, TestSession, CustomHttpOperationResponse> client(
        std::make_shared<BinaryProtocolSerializer>(), std::make_shared<Http::Client::BaseHttpOperationHandlerBinding<Delta>>(),
        ops, configuration);
    TestSession session;
    BuyRequest request;
    request.ItemId = 12;
    return client.GetRequestData(Object(request), session);
  }

  // 23:59:58 on the device and a 1 s shift applied twice: the next day.
  platform::ScopedDeviceClock clock{
      std::make_shared<platform::FakeDeviceClock>(DateTime(2024, 1, 31, 23, 59, 58, 0, platform::DateTimeKind::Utc))};
  std::shared_ptr<TestConfiguration> configuration = std::make_shared<TestConfiguration>();
};

TEST_F(SignedRequestTest, AddsDateHashAndSignatureAtTheirPlaceInTheWalk) {
  configuration->Type = " application/octet-stream ";
  const auto data = Build({"AuthorizationApp", "Accept-Language"});
  const auto& h = data.Headers.Entries();
  // Two names give four entries: the signature header puts the date and the body hash in front of
  // itself.
  ASSERT_EQ(h.size(), 4u);
  EXPECT_EQ(h[0], (HeaderMap::Entry{"x-pva-date", "20240201T000000Z"}));
  EXPECT_EQ(h[1], (HeaderMap::Entry{"x-pva", platform::crypto::ToHexUpper(platform::crypto::Sha256(data.DataBytes))}));
  EXPECT_EQ(h[2].first, "AuthorizationApp");
  EXPECT_EQ(h[3].first, "Accept-Language");

  const DateTime signedAt(2024, 2, 1, 0, 0, 0, 0, platform::DateTimeKind::Utc);
  const std::string canonicalHeaders =
      "content-type:application/octet-stream\nhost:https://srv.test/\nx-pva-date:20240201T000000Z\n";
  // Recomputed from the hash header as sent. The canonical text has the content type without the
  // spaces that were configured around it, and the scope uses the shifted day, 1 February.
  EXPECT_EQ(h[2].second,
            PVA4::GetSignature(signedAt, "Post", "Operations/APost", canonicalHeaders, "Content-Type;host;x-pva-date",
                               h[1].second, "ORVS-HMAC-SHA256", "orv", "1.4.2", configuration->Key));
  // The key may enter the headers only through the signature derived from it.
  for (const auto& [name, value] : h) EXPECT_EQ(value.find(configuration->Key), std::string::npos) << name;
}

TEST_F(SignedRequestTest, SignatureHeaderTwiceOrBesideItsOwnHeadersFails) {
  // The second pass would add headers that are already in the map, and a repeated name is refused.
  // In the next case the listed x-pva collides with the one the signature header adds.
  EXPECT_THROW(Build({"AuthorizationApp", "AuthorizationApp"}), platform::ArgumentException);
  EXPECT_THROW(Build({"x-pva", "AuthorizationApp"}), platform::ArgumentException);
}

}  // namespace
}  // namespace TestProtocol
