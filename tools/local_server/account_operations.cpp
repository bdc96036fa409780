#include <filesystem>
#include <string_view>

#include "platform/storage/atomic_file.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "shared_model/storage/item_tables_3.h"
#include "tools/local_server/game_server.h"
#include "tools/local_server/operation_groups.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;

constexpr size_t kMaxNameCharacters = 20;
// What one feedback may hold, in characters: a player's name, an e-mail
// address at its longest, and a message.
constexpr size_t kMaxFeedbackNameCharacters = 64;
constexpr size_t kMaxFeedbackEmailCharacters = 254;
constexpr size_t kMaxFeedbackMessageCharacters = 4000;
// Older feedback files of a player are overwritten, so one player cannot fill the disk.
constexpr int32_t kKeptFeedback = 100;

// 1 to 20 characters, no control character, no space at either end. The
// decoder hands over valid UTF-8 only (it replaces malformed sequences).
bool IsValidName(std::string_view name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  size_t characters = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x20 || byte == 0x7F) return false;
    // U+0080 to U+009F, the second set of control characters.
    if (byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0) return false;
    if ((byte & 0xC0) != 0x80) ++characters;
  }
  return characters <= kMaxNameCharacters;
}

// Characters of valid UTF-8, the only text the decoder hands over.
size_t Characters(std::string_view text) {
  size_t characters = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  return characters;
}

bool FitsFeedback(const Records::SendUserFeedbackRequest& request) {
  return Characters(request.UserName.value_or("")) <= kMaxFeedbackNameCharacters &&
         Characters(request.Email.value_or("")) <= kMaxFeedbackEmailCharacters &&
         Characters(request.Message.value_or("")) <= kMaxFeedbackMessageCharacters;
}

// "Guest <digits>" names are the players' made-up names: another player's is not free.
std::optional<int64_t> MadeUpNameOwner(std::string_view name) {
  constexpr std::string_view prefix = "guest ";
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 10) return std::nullopt;
  for (size_t i = 0; i < prefix.size(); ++i)
    if ((name[i] | 0x20) != prefix[i]) return std::nullopt;
  int64_t id = 0;
  for (const char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') return std::nullopt;
    id = id * 10 + (c - '0');
  }
  return id;
}

HttpReply UserInfoUpdate(const OperationCall& call) {
  const auto* request = call.Request<Records::UserInfoUpdateRequest>();
  if (!request) return call.Failure("No user info");
  std::optional<std::string> name = request->Name;
  if (name) {
    if (!IsValidName(*name)) return call.Failure(CustomErrorCode::InvalidUserName, "The name is not allowed");
    if (const std::optional<int64_t> owner = MadeUpNameOwner(*name)) {
      if (*owner != call.UserId) return call.Failure(CustomErrorCode::UserNameIsNotUnique, "The name is taken");
      name.reset();  // the player's own made-up name, sent with an avatar change
    }
  }
  if (request->AvatarId != 0 &&
      !Common::Storage::GridStorageItems::AvatarGSI::Instance()->ContainsInnerKey(request->AvatarId))
    return call.Failure("No such avatar");

  std::optional<Common::Protocol::Data::ChangePropertiesDTO> delta;
  const bool renamed = call.Services.Players.Rename(call.UserId, name, [&](PlayerState& state) {
    ItemChanges changes(state);
    if (request->AvatarId != 0)
      changes.Set(Enums::ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::AvatarId), request->AvatarId);
    if (changes.Any()) delta = changes.Delta(call.Services.GameNow());
  });
  if (!renamed) return call.Failure(CustomErrorCode::UserNameIsNotUnique, "The name is taken");
  return call.Success(Records::UserInfoUpdateResponse{}, delta);
}

HttpReply SendUserFeedback(const OperationCall& call) {
  const auto* request = call.Request<Records::SendUserFeedbackRequest>();
  if (!request) return call.Failure("No feedback");
  if (!FitsFeedback(*request)) return call.Failure(CustomErrorCode::SendUserFeedbackFailed, "The feedback is too long");
  const std::filesystem::path folder = call.Services.Players.Folder() / "feedback";
  Records::SendUserFeedbackResponse response;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    const int32_t number = ++state.FeedbackCount;
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> bytes = call.Services.Replies.Serializer().Serialize(*request);
    platform::storage::WriteFileAtomically(folder / (std::to_string(call.UserId) + "." + std::to_string(number % kKeptFeedback)),
                                           std::string(bytes.begin(), bytes.end()), 0600);
    response.UserFeedbackId = (call.UserId << 32) | number;
    return true;
  });
  return call.Success(response);
}

HttpReply AccountsDisconnect(const OperationCall& call) {
  const auto* request = call.Request<Records::AccountsDisconnectRequest>();
  if (!request || request->LoginProvider != static_cast<uint8_t>(Enums::LoginProvider::Guest))
    return call.Failure(CustomErrorCode::AccountsDisconnectFailed, "No account of that provider is linked");
  call.Services.Players.Delete(call.UserId);
  return call.Success(Records::AccountsDisconnectResponse{});
}

// Whoever wrote the link chose the id and the client cannot check it, so
// the first one the player sends stays theirs and a later one is refused.
HttpReply SetUserMessengerId(const OperationCall& call) {
  const auto* request = call.Request<Records::SetUserTelegramIdRequest>();
  if (!request) return call.Failure("No messenger id");
  bool stored = false;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    if (state.MessengerId) return false;
    state.MessengerId = request->TelegramId;
    stored = true;
    return true;
  });
  if (!stored) return call.Failure("The player's messenger id is already set");
  return call.Success(Records::SetUserTelegramIdResponse{});
}

}  // namespace

void RegisterAccountOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::UserInfoUpdate, UserInfoUpdate);
  handlers.Add(CustomOperationCode::SendUserFeedback, SendUserFeedback);
  handlers.Add(CustomOperationCode::AccountsDisconnect, AccountsDisconnect);
  handlers.Add(CustomOperationCode::SetUserTelegramId, SetUserMessengerId);
}

}  // namespace LocalServer
