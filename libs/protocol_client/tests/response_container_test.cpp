// Response and error containers of the library family and the errors they give.
#include <gtest/gtest.h>

#include "libs/protocol_client/response_container.h"
#include "libs/protocol_client/testing/test_protocol.h"
#include "libs/serializer/enum_family.h"

namespace TestProtocol {
namespace {

// Backed by 32 bits so that Large, 40000, lies above the signed 16-bit maximum of 32767.
ORV_ENUM(WideCode, int32_t, "Tests.Protocol", Small = 1, Large = 40000)
ORV_DEFINE_ENUMS(WideCode)

using namespace Orvendal::Protocol::Http::Client::CustomNetwork;
using Orvendal::Protocol::CustomOperations::OperationException;

TEST(ResponseContainerTest, AsExceptionTakesTheDebugMessageElseTheCodesName) {
  const struct {
    int16_t code;
    std::optional<std::string> debugMessage;
    const char* message;
  } cases[] = {
      {9, std::nullopt, "BuyFail"},
      {7, std::string("ping refused"), "ping refused"},
      {9, std::string(), ""},  // present though empty
      {1234, std::nullopt, "1234"},
  };
  for (const auto& c : cases) {
    // The code 9 gives its name, while 1234 has none and falls back to its digits. A debug message
    // wins whenever it is present, so an empty one gives an empty text and not the name.
    const ErrorContainer<TestErrorCode> error(static_cast<TestErrorCode>(c.code), c.debugMessage);
    const OperationException<TestErrorCode> e = error.AsException();
    EXPECT_STREQ(e.what(), c.message);
    EXPECT_EQ(e.ErrorCode(), c.code);
    EXPECT_FALSE(e.Response().HasValue());
  }
}

TEST(ResponseContainerTest, AContainerHoldsExactlyOneOfResponseAndError) {
  BuyResponse buy;
  buy.Price = 3;
  const ResponseContainer<BuyResponse, TestErrorCode> success(buy);
  EXPECT_TRUE(success.Success());
  EXPECT_EQ(success.Response()->Price, 3);
  EXPECT_EQ(success.Error(), nullptr);

  const ResponseContainer<BuyResponse, TestErrorCode> failure(
      std::make_shared<const ErrorContainer<TestErrorCode>>(TestErrorCode::BuyFail, std::nullopt));
  EXPECT_FALSE(failure.Success());
  EXPECT_EQ(failure.Response(), nullptr);
  EXPECT_EQ(failure.Error()->ErrorCode, TestErrorCode::BuyFail);

  // A null error would leave neither side set, so the constructor refuses it. The extra
  // parentheses keep the comma of the template arguments from splitting the macro's arguments.
  EXPECT_THROW((ResponseContainer<BuyResponse, TestErrorCode>(nullptr)), platform::ArgumentNullException);
}

TEST(ResponseContainerTest, ToInt16RefusesACodeOutsideTheSigned16BitRange) {
  EXPECT_EQ(OperationException<WideCode>::ToInt16(WideCode::Small), 1);
  // A missing code stays missing and doesn't become 0.
  EXPECT_EQ(OperationException<WideCode>::ToInt16(std::nullopt), std::nullopt);
  // Narrowing 40000 to 16 bits would give -25536, a different code, so the conversion throws.
  EXPECT_THROW(OperationException<WideCode>::ToInt16(WideCode::Large), platform::OverflowException);
}

}  // namespace
}  // namespace TestProtocol
