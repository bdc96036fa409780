/*
 * Checks how operations are registered, found by code or by request type, and logged. Registry
 * starts empty and is filled by each case, while TestOperations comes with its operations in
 * place. Messages are read back from a capturing writer on the Orvendal.Protocol channel, which
 * SetUp installs before a registry exists and TearDown takes away again.
 */
#include <gtest/gtest.h>

#include "libs/protocol_client/testing/test_protocol.h"

using namespace Orvendal::Protocol;

namespace TestProtocol {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using Op = CapturingLogWriter::Op;

// Shares the code and request type of PingOperation and differs in class name, so adding both
// collides on each key and the message can tell which one was refused.
class OtherPing : public PingOperation {
 public:
  OtherPing() : PingOperation("Get", HttpMethodType::Get, {}) {}
};

class Registry : public Http::Operations::HttpOperations {
 public:
  using HttpOperations::Add;
  // Code 2 is the one the cases register; 200 and 201 stand on either side of the border between
  // error and warning.
  std::vector<uint8_t> Codes() const override { return {2, 200, 201}; }
};

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { log = CapturingLogWriter::InstallChannel("Orvendal.Protocol"); }
  void TearDown() override { Orvendal::Logger::InternalLog::Channel("Orvendal.Protocol").Init(nullptr); }
  std::shared_ptr<CapturingLogWriter> log;
};

TEST_F(RegistryTest, DuplicateCodeIsRefusedAndTheFirstActionKeepsBothEntries) {
  Registry registry;
  auto first = std::make_shared<PingOperation>("Get", HttpMethodType::Get, std::vector<std::string>{});
  registry.Add(first);
  registry.Add(std::make_shared<OtherPing>());
  // Both lookups must give the first operation: a refused duplicate may not replace the entry by
  // type either.
  Http::Operations::IBaseHttpOperation<>* found = nullptr;
  ASSERT_TRUE(registry.TryGetOperation(2, found));
  EXPECT_EQ(found, first.get());
  ASSERT_TRUE(registry.TryGet(typeid(PingRequest), found));
  EXPECT_EQ(found, first.get());
  EXPECT_EQ(log->Texts(Op::Error),
            std::vector<std::string>{
                "Network action list. Duplicate code=2, codeName=Ping for networkAction=OtherPing. Please fix it."});
}

TEST_F(RegistryTest, MissingCodesAreErrorsUpTo200AndWarningsAbove) {
  Registry registry;
  registry.Add(std::make_shared<PingOperation>("Get", HttpMethodType::Get, std::vector<std::string>{}));
  registry.ValidateOperations();
  // Code 2 is registered and so goes unmentioned. Of the missing ones, 200 is still an error and
  // 201 a warning.
  EXPECT_EQ(log->Entries(), (std::vector<CapturingLogWriter::Entry>{
                                {Op::Error,
                                 "Network action list. Please register "
                                 "networkAction:'Orvendal.Protocol.Http.Operations.IBaseHttpOperation' class by code=200"},
                                {Op::Warning, "Network action list. NetworkAction code=201, register if need it"}}));
}

TEST_F(RegistryTest, LookupByTypeIsExact) {
  TestOperations registry;
  Http::Operations::IBaseHttpOperation<>* found = nullptr;
  EXPECT_FALSE(registry.TryGet(typeid(PingRequestEx), found));
  EXPECT_FALSE(registry.TryGetOperation(98, found));
}

TEST_F(RegistryTest, OperationMembersAreDerivedOnce) {
  TestOperations registry;
  EXPECT_EQ(registry.Buy->GetCanonicalUrl(), "Operations/APost");
  // Compares addresses, not text: the getter must return the same stored string each time, and one
  // built per call would fail.
  EXPECT_EQ(&registry.Buy->GetCanonicalUrl(), &registry.Buy->GetCanonicalUrl());
  EXPECT_EQ(registry.Buy->Code(), 4);
  EXPECT_EQ(registry.Buy->CodeName(), "Buy");
  EXPECT_EQ(registry.Buy->ErrorCode(), 9);
  EXPECT_EQ(registry.Buy->ResponseType(), RecordTypeOf<BuyResponse>());
  EXPECT_EQ(registry.Buy->RequiredRequestHeaders(), (std::vector<std::string>{"Accept-Language", "Authorization"}));
}

TEST_F(RegistryTest, RecordTextIsBuiltOnlyWhenTheChannelAdmitsInfo) {
  TestOperations registry;
  // Counts how often the text callback runs, since building a record's text is the cost being
  // avoided.
  int built = 0;
  const auto text = [&] {
    ++built;
    return std::string("{}");
  };
  BaseNetwork::NetworkActionExt::LogRequest(*registry.Ping, true, text);
  BaseNetwork::NetworkActionExt::LogResponse(*registry.Ping, false, text);
  // The response was logged with false, so it prints an empty body without calling the callback.
  EXPECT_EQ(built, 1);
  EXPECT_EQ(log->Texts(Op::Info),
            (std::vector<std::string>{"[2] 'Ping' Request 'BaseHttpRequest': {}", "[2] 'Ping' Response 'IBaseResponse': { }"}));
  // At level Error the request line is not admitted, so the count stays at 1 and the fresh writer
  // stays empty.
  log = CapturingLogWriter::InstallChannel("Orvendal.Protocol", Orvendal::Logger::LogLevel::Error);
  BaseNetwork::NetworkActionExt::LogRequest(*registry.Ping, true, text);
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(log->Entries().empty());
}

}  // namespace
}  // namespace TestProtocol
