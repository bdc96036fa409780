#pragma once
// A server built as its program builds it, over a small store in a folder of
// its own, driven by socket-free exchanges, and the codec calls that read its
// replies as the client does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "libs/protocol_client/protocol_serializer.h"
#include "libs/protocol_client/request_and_response.h"
#include "libs/storage/binary_storage_persistence.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "tools/local_server/server_setup.h"
#include "tools/local_server/testing/test_stores.h"

namespace LocalServerTests {

using Orvendal::Protocol::Http::RequestAndResponse::CustomHttpOperationResponse;
namespace Records = Common::Protocol::RequestAndResponse;

inline constexpr const char* kDevice = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline constexpr const char* kAppKey = "test-pair-key";

inline std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common::Logic::ByteParser::CustomLibrary::Init();
    Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
    folder_ = std::make_unique<LocalServerTesting::TempFolder>("local_server_" + TestName());
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3));
  }

  std::filesystem::path Resources() const { return folder_->Path() / "resources"; }
  std::filesystem::path Data() const { return folder_->Path() / "data"; }

  LocalServer::GameServer& Start(std::string minVersion = "1.0.0") {
    server_ = LocalServer::Server::Make({kAppKey, "1.0.0", std::move(minVersion)}, Resources(), {}, Data());
    return *server_.Game;
  }

  template <class TRequest>
  static LocalServer::HttpRequest Post(int code, const TRequest& request, const std::string& route = "APost") {
    const std::vector<uint8_t> body = serializer_.Serialize(request);
    return {"POST", "/api/Operations/" + route + "/" + std::to_string(code), std::nullopt, {}, {body.begin(), body.end()}};
  }
  static LocalServer::HttpRequest WithToken(LocalServer::HttpRequest request, const std::string& token) {
    request.Headers.emplace_back("Authorization", "Bearer " + token);
    return request;
  }

  static Records::AuthenticateRequest SignInRequest(const std::string& device = kDevice,
                                                    const std::string& version = "1.0.0.2") {
    return Records::AuthenticateRequest(Common::Base::Types::Enums::LoginProvider::Guest, device, device, device, version);
  }

  // The frame of a 200 reply.
  static CustomHttpOperationResponse Frame(const LocalServer::HttpReply& reply) {
    EXPECT_EQ(reply.Status, 200);
    const auto frame = serializer_.Deserialize<CustomHttpOperationResponse>(
        std::span(reinterpret_cast<const uint8_t*>(reply.Body.data()), reply.Body.size()));
    EXPECT_TRUE(frame);
    return frame.value_or(CustomHttpOperationResponse{});
  }
  template <class TResponse>
  static TResponse Response(const LocalServer::HttpReply& reply) {
    const CustomHttpOperationResponse frame = Frame(reply);
    EXPECT_EQ(frame.ReturnCode, 0) << frame.DebugMessage.value_or("");
    const auto bytes = frame.GetResponse();
    EXPECT_TRUE(bytes);
    const auto response = serializer_.Deserialize<TResponse>(bytes.value_or(std::vector<uint8_t>{}));
    EXPECT_TRUE(response);
    return response.value_or(TResponse{});
  }

  Records::AuthenticateResponse SignIn(const std::string& device = kDevice) {
    return Response<Records::AuthenticateResponse>(server_.Game->Handle(Post(1, SignInRequest(device), "Post")));
  }

  static inline Orvendal::Protocol::BinaryProtocolSerializer serializer_;
  std::unique_ptr<LocalServerTesting::TempFolder> folder_;
  StorageBuilder::StoreEntries store_;
  LocalServer::Server server_;
};

}  // namespace LocalServerTests
