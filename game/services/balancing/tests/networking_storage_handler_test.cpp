// The two storage requests: what each sends, that a reply comes back whole,
// and that a refused one fails with its code.
#include <gtest/gtest.h>

#include "game/networking/testing/game_network.h"
#include "game/services/balancing/storage_setup_model.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/protocol_client/operation_exception.h"
#include "libs/storage/storage_initializer.h"
#include "platform/crypto/encoding.h"

namespace game::services::balancing {
namespace {

using ::Common::Protocol::CustomErrorCode;
using ::Common::Protocol::CustomOperationCode;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using CodedException = Orvendal::Protocol::CustomOperations::OperationException<>;

// Runs the storage handler against a loopback game network that answers with prepared replies or
// error codes. A test registers the answer first, starts the request, then pumps the network until
// the task finishes, and finally inspects the result and the request the server recorded. The held
// version is fixed at 41 so that it can be told from the 42 in the sync reply.
class HeldVersion final : public Orvendal::BalanceStorage::IStorageContext {
 public:
  int32_t BranchVersion() const override { return 41; }
};

class NetworkingStorageHandlerTest : public ::testing::Test {
 protected:
  // The logger is process-wide, so it is cleared here; otherwise the capturing writer would stay
  // installed for later tests.
  ~NetworkingStorageHandlerTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }

  // Pumps the task to its end and rethrows its stored exception to read the code. It is meant for
  // tasks that fail, since rethrow_exception needs a non-null exception. An exception of another
  // type gives nullopt, which equals no expected code.
  template <class T>
  std::optional<int16_t> FailureCode(const platform::async::Task<T>& task) {
    EXPECT_TRUE(net.Pump(task));
    try {
      std::rethrow_exception(task.Exception());
    } catch (const CodedException& e) {
      return e.ErrorCode();
    } catch (...) {
    }
    return std::nullopt;
  }

  // Members are built in declaration order: the log is installed before the network and handler
  // exist, and the handler comes last because it takes net.network.
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  networking::testing::LoopbackGameNetwork net;
  NetworkingStorageHandler handler{net.network, std::make_shared<HeldVersion>()};
};

TEST_F(NetworkingStorageHandlerTest, SyncSendsTheHeldVersionAndReturnsTheReplyWhole) {
  RAR::SyncStorageResponse reply;
  reply.Version = 42;
  reply.Deleted = std::vector<int64_t>{7, 9};
  reply.Updated.emplace();
  reply.Updated->try_emplace(int64_t{11}, Orvendal::Types::Array<uint8_t>{1, 2, 3});
  net.Answer(CustomOperationCode::SyncStorage, 0, std::optional(reply));
  auto task = handler.SyncStorage();
  // ASSERT rather than EXPECT, because Result() below is read on the strength of the task having
  // completed.
  ASSERT_TRUE(net.Pump(task));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result().Version, 42);
  EXPECT_EQ(task.Result().Deleted, reply.Deleted);
  EXPECT_EQ(task.Result().Updated, reply.Updated);

  EXPECT_EQ(net.SentCode(0), static_cast<int>(CustomOperationCode::SyncStorage));
  // A GET carries its record in the query.
  const auto sent = net.server.Requests().at(0);
  EXPECT_EQ(sent.Method, "GET");
  EXPECT_NE(sent.Target.find("/AGet/"), std::string::npos) << sent.Target;
  const auto query = sent.Target.find("?r=");
  ASSERT_NE(query, std::string::npos) << sent.Target;
  // The offset 3 skips the characters "?r=". Unescaping must come before the Base64 step, because
  // '+', '/' and '=' can be percent-escaped in a query.
  const auto record = platform::crypto::TryBase64Decode(platform::crypto::TryUrlUnescape(sent.Target.substr(query + 3)).value_or(""));
  ASSERT_TRUE(record);
  const auto request = net.serializer.Deserialize<RAR::SyncStorageRequest>(std::span<const uint8_t>(record->data(), record->size()));
  ASSERT_TRUE(request);
  // 41 comes from HeldVersion, so the request carries the version held before the reply.
  EXPECT_EQ(request->Version, 41);
}

TEST_F(NetworkingStorageHandlerTest, BranchListUsesThePlainGetRoute) {
  RAR::StorageBranchListResponse reply;
  reply.Branches.emplace();
  reply.Branches->push_back({});
  reply.Branches->back().BranchId = 3;
  reply.Branches->back().BranchName = "summer";
  net.Answer(CustomOperationCode::StorageBranchList, 0, std::optional(reply));
  auto task = handler.StorageBranchListGet();
  ASSERT_TRUE(net.Pump(task));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  ASSERT_EQ(task.Result().Branches->size(), 1u);
  EXPECT_EQ(task.Result().Branches->at(0).BranchName, "summer");
  const auto sent = net.server.Requests().at(0);
  EXPECT_EQ(sent.Method, "GET");
  // The leading slash matters: "/Get/" does not occur inside "/AGet/", so this tells the two
  // routes apart.
  EXPECT_NE(sent.Target.find("/Get/"), std::string::npos) << sent.Target;
}

TEST_F(NetworkingStorageHandlerTest, RefusedRequestsFailWithTheirCodes) {
  // The codes the local server answers with: it holds no storage branches.
  net.AnswerCode(CustomOperationCode::SyncStorage, static_cast<int16_t>(CustomErrorCode::SyncStorageFailed));
  // The expected code is a literal, so renumbering the enumeration fails here even though the
  // answer is built from the enumerator.
  EXPECT_EQ(FailureCode(handler.SyncStorage()), 32590);
  net.AnswerCode(CustomOperationCode::StorageBranchList, static_cast<int16_t>(CustomErrorCode::StorageBranchListFailed), "none");
  EXPECT_EQ(FailureCode(handler.StorageBranchListGet()), 32266);
}

}  // namespace
}  // namespace game::services::balancing
