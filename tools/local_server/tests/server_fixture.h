/*
 * Prepares a fresh store for each test and leaves starting the server to the test, which may first
 * rewrite the store. Once Start has filled server_, requests built by the static helpers go
 * straight to Game->Handle, and the reply is unwrapped in two steps: the outer frame, then the
 * response or the state delta packed inside it. Helpers that reach through server_, such as
 * SignIn, State and PlayerFile, need Start to have run. Resources and Data need only SetUp, so a
 * test can also launch a separate process over the same folders.
 */
#pragma once
// A server built as its program builds it, over a small store in a folder of
// its own, driven by socket-free exchanges, and the codec calls that read its
// replies as the client does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "libs/protocol_client/networking_config.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/protocol_client/request_and_response.h"
#include "libs/protocol_client/request_signature.h"
#include "libs/storage/binary_storage_persistence.h"
#include "platform/storage/atomic_file.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/operations/authenticate_operation.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "tools/local_server/server_setup.h"
#include "tools/local_server/testing/test_stores.h"

namespace LocalServerTests {

using Orvendal::Protocol::Http::RequestAndResponse::CustomHttpOperationResponse;
namespace Records = Common::Protocol::RequestAndResponse;

inline constexpr const char* kDevice = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline constexpr const char* kAppKey = "test-pair-key";

// Valid only while a test is running, SetUp included: outside one, current_test_info() is null.
inline std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common::Logic::ByteParser::CustomLibrary::Init();
    Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
    folder_ = std::make_unique<LocalServerTesting::TempFolder>("local_server_" + TestName());
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3));
  }

  // Resources and Data are siblings under one temporary folder, so rewriting the store leaves the
  // players' files alone.
  std::filesystem::path Resources() const { return folder_->Path() / "resources"; }
  std::filesystem::path Data() const { return folder_->Path() / "data"; }

  // A repeated call uses the same two folders, which is how a test restarts the server over the
  // players it already has. The new server is made before the assignment releases the old one; a
  // test that needs the old one gone first clears server_ beforehand. The returned reference
  // points into server_, so take it anew after each start.
  LocalServer::GameServer& Start(std::string minVersion = "1.0.0") {
    server_ = LocalServer::Server::Make({kAppKey, "1.0.0", std::move(minVersion)}, Resources(), {}, Data());
    return *server_.Game;
  }

  // Post(1, request, "Post") gives the path /api/Operations/Post/1; without a route it would be
  // /api/Operations/APost/1.
  template <class TRequest>
  static LocalServer::HttpRequest Post(int code, const TRequest& request, const std::string& route = "APost") {
    const std::vector<uint8_t> body = serializer_.Serialize(request);
    return {"POST", "/api/Operations/" + route + "/" + std::to_string(code), std::nullopt, {}, {body.begin(), body.end()}};
  }
  // Takes the request by value, so the caller's copy stays without the token. The header is
  // appended, not replaced: use it once per request.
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
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. After a failure the
    // helpers here carry on with default values.
    EXPECT_EQ(reply.Status, 200);
    const auto frame = serializer_.Deserialize<CustomHttpOperationResponse>(
        std::span(reinterpret_cast<const uint8_t*>(reply.Body.data()), reply.Body.size()));
    EXPECT_TRUE(frame);
    return frame.value_or(CustomHttpOperationResponse{});
  }
  template <class TResponse>
  static TResponse Response(const LocalServer::HttpReply& reply) {
    // The frame's return code must be 0, so a refusal expected by a test is read through Frame
    // instead.
    const CustomHttpOperationResponse frame = Frame(reply);
    EXPECT_EQ(frame.ReturnCode, 0) << frame.DebugMessage.value_or("");
    const auto bytes = frame.GetResponse();
    EXPECT_TRUE(bytes);
    const auto response = serializer_.Deserialize<TResponse>(bytes.value_or(std::vector<uint8_t>{}));
    EXPECT_TRUE(response);
    return response.value_or(TResponse{});
  }

  // The state delta of a reply; empty when it carries none.
  static Common::Protocol::Data::ChangePropertiesDTO Delta(const LocalServer::HttpReply& reply) {
    // Neither the return code nor the decoding is checked here: a delta that does not decode also
    // comes back empty.
    return serializer_.Deserialize<Common::Protocol::Data::ChangePropertiesDTO>(Frame(reply).GetChanged().value_or(std::vector<uint8_t>{}))
        .value_or(Common::Protocol::Data::ChangePropertiesDTO{});
  }
  // The value the delta gives the item, changed or added; nullopt when it leaves the item alone.
  static std::optional<int32_t> ItemIn(const Common::Protocol::Data::ChangePropertiesDTO& delta, Common::Base::Types::Enums::ItemType type,
                                       int id) {
    // The changed list is searched first, so its value wins if an item stands in both lists.
    for (const auto* list : {&delta.ResourcesItemsChanged, &delta.ResourcesItemsAdded})
      for (const auto& item : list->value_or(std::vector<Common::Protocol::Data::ResourcesItemDTO>{}))
        if (item.StorageItemId == Common::Base::Types::Structs::ItemTypeItemId(type, static_cast<int16_t>(id))) return item.Value;
    return std::nullopt;
  }

  // A sign-in signed with `key` as the client signs it, at the game clock's second.
  static LocalServer::HttpRequest SignedSignIn(const std::string& key, const Records::AuthenticateRequest& request) {
    Orvendal::Protocol::Http::Client::RequestRunner::Configuration::NetworkingConfiguration configuration;
    configuration.ServerUrl = "http://127.0.0.1:4567/";
    configuration.AppVersionValue = "1.0.0";
    configuration.ContentTypeValue = "application/octet-stream";
    // A key other than kAppKey, which Start gives the server, yields a sign-in signed with the
    // wrong key.
    configuration.AppKeyValue = key;
    const Common::Protocol::CustomOperations::Operations operations;
    LocalServer::HttpRequest http = Post(1, request, "Post");
    Orvendal::Protocol::Http::Operations::HeaderMap headers;
    // The signature is computed over the very bytes that are sent.
    const std::vector<uint8_t> body(http.Body.begin(), http.Body.end());
    Orvendal::Protocol::Http::Security::OperationPVA4::AddSignatureHeaders(
        *operations.AuthenticateOp, operations.AuthenticateOp->GetCanonicalUrl(), body, configuration, headers);
    // assign replaces the whole header list, so Host and Content-Type must be added after it.
    // Their values match the ServerUrl and ContentTypeValue set above.
    http.Headers.assign(headers.begin(), headers.end());
    http.Headers.emplace_back("Host", "127.0.0.1:4567");
    http.Headers.emplace_back("Content-Type", "application/octet-stream");
    return http;
  }

  // The player's file as it lies in the data folder, and the state the server holds.
  std::string PlayerFile(int64_t userId) const {
    return platform::storage::ReadFileIfExists(server_.Players->PlayerFile(userId), 1 << 20).value_or("");
  }
  LocalServer::PlayerState State(int64_t userId) const {
    LocalServer::PlayerState copy;
    // The state is copied out inside the callback, so the caller keeps its own snapshot. If the
    // callback is not run, the result is a default PlayerState.
    server_.Players->Update(userId, [&](LocalServer::PlayerState& state) {
      copy = state;
      return false;
    });
    return copy;
  }

  // Sent without signature headers, unlike SignedSignIn. It goes through Response, so a refused
  // sign-in fails the test.
  Records::AuthenticateResponse SignIn(const std::string& device = kDevice) {
    return Response<Records::AuthenticateResponse>(server_.Game->Handle(Post(1, SignInRequest(device), "Post")));
  }

  // Static so that the static helpers can use it without a fixture object.
  static inline Orvendal::Protocol::BinaryProtocolSerializer serializer_;
  std::unique_ptr<LocalServerTesting::TempFolder> folder_;
  StorageBuilder::StoreEntries store_;
  // Declared last, so it is destroyed first, while folder_ still exists.
  LocalServer::Server server_;
};

}  // namespace LocalServerTests
