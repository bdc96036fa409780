/*
 * Turns one HTTP request into one HTTP reply for the local game server. Handle decodes the
 * request, lets a scripted fault replace or cut the answer, and passes the rest to Answer, which
 * checks route, signature and access token and gives a resent request its kept reply. Handled
 * turns exceptions into failure frames and applies a scripted delta, while Dispatch serves a few
 * operations itself and looks the others up in the table filled by the constructor. Player state
 * goes through the shared PlayerStore, and game time comes from GameNow.
 */
#include "tools/local_server/game_server.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <cctype>

#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "shared_model/shared_rules.h"
#include "tools/local_server/championship_rules.h"
#include "tools/local_server/operation_groups.h"
#include "tools/local_server/shop_rules.h"
#include "tools/local_server/startup_reply.h"

namespace LocalServer {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;

namespace {

// Access tokens outlive any session: the client cannot sign in again mid-run.
constexpr int32_t kTokenLifetimeSeconds = 30 * 24 * 3600;
constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr const char* kClockFile = "clock";

// Accepts the 8-4-4-4-12 form: 36 characters, dashes at indexes 8, 13, 18 and 23, hex digits of
// either case elsewhere. A missing value is refused.
bool IsGuid(const std::optional<std::string>& text) {
  if (!text || text->size() != 36) return false;
  for (size_t i = 0; i < text->size(); ++i) {
    const char c = (*text)[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool NeedsToken(const Orvendal::Protocol::Http::Operations::IBaseHttpOperation<>& operation) {
  const auto& headers = operation.RequiredRequestHeaders();
  return std::find(headers.begin(), headers.end(), "Authorization") != headers.end();
}

// Splits at dots and reads each part as a decimal number, so "1.10.2" gives {1, 10, 2}. One bad
// part spoils the whole: "1..2", "1.", "1.2b" and a part above 4294967295 all give nullopt.
std::optional<std::vector<uint32_t>> VersionNumbers(std::string_view text) {
  std::vector<uint32_t> numbers;
  size_t start = 0;
  for (;;) {
    const size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    numbers.push_back(value);
    if (dot == std::string_view::npos) return numbers;
    start = dot + 1;
  }
}

// Another seed of the same bits for the lure offers' stream.
constexpr uint64_t kLureOffersSeedMask = 0x9E37'79B9'7F4A'7C15;
// The masks must stay different from each other, or two streams would start from the same seed.
constexpr uint64_t kDuelsSeedMask = 0xC2B2'AE3D'27D4'EB4F;
constexpr uint64_t kDailyChallengesSeedMask = 0x1656'67B1'9E37'79F9;
constexpr uint64_t kChampionshipsSeedMask = 0x27D4'EB2F'1656'67C5;

// 62 bits of the shared source.
uint64_t SeedOfContents() {
  using Orvendal::Common::CustomRandom;
  const auto part = [] { return static_cast<uint64_t>(CustomRandom::RandomRange(0, INT32_MAX)); };
  // Each part fits in 31 bits, so the shift leaves room for the second: parts 1 and 5 give
  // 2147483653. A separate statement fixes which draw comes first, since the operands of | have no
  // set order.
  const uint64_t high = part();
  return high << 31 | part();
}

// Keeps a note on one log line even if request text holds line breaks. The limit of 200 applies to
// the input; the result can be longer, as a line break becomes two characters.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, 200)) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) out += '?';
    else out += c;
  }
  return out;
}

}  // namespace

std::optional<std::string> ClientMainVersion(const std::optional<std::string>& applicationVersion) {
  std::optional<std::string> version;
  Enums::DevicePlatformType devicePlatform{};
  try {
    Common::Logic::Helpers::ClientVersionHelper::Parse(applicationVersion, version, devicePlatform);
  } catch (const platform::Exception&) {
    return std::nullopt;  // a platform part that is not a number
  }
  return version;
}

// Returns -1, 0 or 1 as a is below, equal to or above b, and nullopt if either is malformed. Parts
// compare as numbers and missing ones count as 0: "1.9" is below "1.10", and "1.2" equals "1.2.0".
std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
  const auto left = VersionNumbers(a);
  const auto right = VersionNumbers(b);
  if (!left || !right) return std::nullopt;
  const size_t count = std::max(left->size(), right->size());
  for (size_t i = 0; i < count; ++i) {
    const uint32_t x = i < left->size() ? (*left)[i] : 0;
    const uint32_t y = i < right->size() ? (*right)[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Members are built in the order the class declares them, and many initialisers read others:
// clock_ needs players_, decoder_ and frames_ need serializer_, and the content streams need
// seed_. Keep that order when moving declarations.
GameServer::GameServer(ServerSettings settings, std::shared_ptr<PlayerStore> players,
                       std::shared_ptr<const StoreCatalogue> store, StartingState startingState)
    : UtcTicks([] { return platform::DeviceClock::UtcNow().Ticks(); }),
      settings_(std::move(settings)),
      operations_(std::make_shared<const Common::Protocol::CustomOperations::Operations>()),
      serializer_(std::make_shared<const Orvendal::Protocol::BinaryProtocolSerializer>()),
      decoder_(operations_, serializer_),
      frames_(serializer_),
      signature_(settings_.AppKey, settings_.AppVersion),
      players_(std::move(players)),
      store_(std::move(store)),
      startingState_(std::move(startingState)),
      clock_(std::make_shared<ServerClock>(players_->Folder() / kClockFile)),
      faults_({[serializer = serializer_](const std::vector<uint8_t>& bytes) {
                 return serializer->Deserialize<Common::Protocol::Data::ChangePropertiesDTO>(bytes).has_value();
               },
               [this](int64_t userId, const std::function<bool(PlayerState&, int32_t)>& edit) {
                 // Carries the result of edit out of the callback. The fault script gets false
                 // both when edit declines and when the player file fails.
                 bool edited = false;
                 try {
                   players_->Update(userId, [&](PlayerState& state) { return edited = edit(state, GameNow()); });
                 } catch (const PlayerFileError&) {
                   return false;
                 }
                 return edited;
               },
               [clock = clock_](const std::string& line) { return clock->Command(line); }}),
      seed_(SeedOfContents()),
      contents_(seed_),
      lureOffers_(seed_ ^ kLureOffersSeedMask),
      duels_(seed_ ^ kDuelsSeedMask),
      dailyChallenges_(seed_ ^ kDailyChallengesSeedMask),
      championships_(seed_ ^ kChampionshipsSeedMask),
      services_{settings_, *players_, frames_, GameNow, contents_, lureOffers_, duels_, dailyChallenges_, championships_,
                [this] { return faults_.DuelSeconds(); }, settings_.Schedule},
      kept_(std::make_shared<KeptReplies>()) {
  // Captures a share of the clock rather than this, so a copy of GameNow, such as the one in a
  // reply's Undelivered callback, works on its own.
  GameNow = [clock = clock_] { return clock->GameNow(); };
  RegisterAccountOperations(handlers_);
  RegisterLocationOperations(handlers_);
  RegisterLureOperations(handlers_);
  RegisterEquipmentOperations(handlers_);
  RegisterTutorialOperations(handlers_);
  RegisterFishingOperations(handlers_);
  RegisterChestOperations(handlers_);
  RegisterShopOperations(handlers_);
  RegisterDuelOperations(handlers_);
  RegisterDailyChallengeOperations(handlers_);
  RegisterChampionshipOperations(handlers_);
  RegisterQuestEventOperations(handlers_);
  RegisterCollectionOperations(handlers_);
}

void GameServer::Note(const std::string& text) {
  std::lock_guard lock(noteMutex_);
  const auto now = std::chrono::steady_clock::now();
  // Notes within a second of the last printed one are counted and their text is lost. With notes
  // at 0, 0.2, 0.5 and 1.1 seconds, the first and fourth print, the fourth with "(2 more not
  // shown)". Skipped notes do not move lastNote_, so a steady stream cannot silence the log.
  if (now - lastNote_ < std::chrono::seconds(1)) {
    ++suppressedNotes_;
    return;
  }
  lastNote_ = now;
  std::cerr << "local_server: " << Escaped(text);
  if (suppressedNotes_) std::cerr << " (" << suppressedNotes_ << " more not shown)";
  std::cerr << std::endl;
  suppressedNotes_ = 0;
}

// An operation's failure travels inside the frame under HTTP 200; bare statuses such as 404 and
// 401 mean no operation was run.
HttpReply GameServer::Failure(uint8_t code, CustomErrorCode result, std::string message) const {
  return {200, frames_.Failure(code, static_cast<int16_t>(result), std::move(message))};
}

template <class TResponse>
HttpReply GameServer::Success(uint8_t code, const TResponse& response) const {
  return {200, frames_.Success(code, Orvendal::ByteParser::Object(response), Orvendal::Protocol::RecordTypeOf<TResponse>())};
}

HttpReply GameServer::Handle(const HttpRequest& request) {
  const DecodedRequest decoded = decoder_.Decode(request);
  if (decoded.Result == DecodedRequest::Outcome::NotARoute) {
    Note(request.Method + " " + request.Path + ": " + decoded.Error);
    return {404, {}};
  }
  bool cut = false;
  // Status, Drop and result-code faults return before Answer runs, so the operation has no effect
  // on the player. Cut lets the operation run and then withholds its reply, leaving a signed-in
  // player's resend to collect the kept one.
  if (const auto fault = faults_.Take(decoded.Code, request.Headers)) {
    if (fault->What == FaultScript::Fault::Kind::HttpStatus) return {fault->Value, {}};
    if (fault->What == FaultScript::Fault::Kind::Drop) return {200, {}, true};
    if (fault->What == FaultScript::Fault::Kind::Cut) cut = true;
    else return {200, frames_.Failure(decoded.Code, static_cast<int16_t>(fault->Value), "Scripted result")};
  }
  HttpReply reply = Answer(request, decoded, cut);
  // Answer sets Drop for a cut only where it keeps the reply; this also covers sign-in and early
  // refusals.
  reply.Drop = reply.Drop || cut;
  return reply;
}

HttpReply GameServer::Answer(const HttpRequest& request, const DecodedRequest& decoded, bool cut) {
  if (decoded.Result == DecodedRequest::Outcome::UnknownOperation)
    return Failure(decoded.Code, CustomErrorCode::InvalidOperation, "Unknown operation " + std::to_string(decoded.Code));
  if (decoded.Result == DecodedRequest::Outcome::WrongRoute) {
    Note(request.Method + " " + request.Path + ": " + decoded.Error);
    return Failure(decoded.Code, CustomErrorCode::InvalidOperation, "Not the route of operation " + std::to_string(decoded.Code));
  }
  // Uses UtcTicks directly, not the game clock that the fault script can command. Only Invalid
  // stops the request.
  if (signature_.Check(request, decoded, UtcTicks()) == SignatureCheck::Result::Invalid) {
    Note(request.Method + " " + request.Path + ": the request signature does not hold");
    return Failure(decoded.Code, CustomErrorCode::InvalidRequestHeaders, "Invalid request signature");
  }
  int64_t userId = 0;
  if (NeedsToken(*decoded.Operation)) {
    const std::string_view authorization = request.Header("Authorization").value_or("");
    constexpr std::string_view bearer = "Bearer ";
    std::optional<int64_t> user;
    if (authorization.substr(0, bearer.size()) == bearer)
      user = players_->UserOfAccessToken(authorization.substr(bearer.size()));
    // A missing header, another scheme and an unknown token all end in the same 401 without a
    // frame.
    if (!user) return {401, {}};
    userId = *user;
  }
  // Tested after the token, so an undecodable request without a valid token gets 401, not the
  // operation's error code.
  if (decoded.Result == DecodedRequest::Outcome::Malformed) {
    Note(request.Method + " " + request.Path + ": " + decoded.Error);
    return {200, frames_.Failure(decoded.Code, decoded.Operation->ErrorCode(), "The request could not be decoded")};
  }
  if (userId == 0) {
    // Sign-in has no player yet: nothing of its reply is kept.
    return Handled(decoded, userId);
  }
  // A signed-in player's resend of a request whose reply was lost gets that
  // reply; an identical request while the first is still handled is refused,
  // so nothing is applied twice.
  KeptReplies::Key key{userId, decoded.Code, request.Body, request.QueryBody.value_or(""), request.QueryBody.has_value()};
  HttpReply reply;
  const KeptReplies::Outcome outcome = kept_->Begin(key, GameNow(), reply);
  // Returns without Finish, because the key still belongs to the first request, which is being
  // handled.
  if (outcome == KeptReplies::Outcome::Repeat)
    return Failure(decoded.Code, CustomErrorCode::RepeatRequestDetected, "The same request is still being handled");
  if (outcome == KeptReplies::Outcome::Handle) {
    try {
      reply = Handled(decoded, userId);
    } catch (...) {
      // Handled lets exceptions of other types through; without Finish the key would stay marked
      // as being handled and block resends.
      kept_->Finish(key);
      throw;
    }
  }
  kept_->Finish(key);
  if (cut) {
    kept_->Keep(key, reply, GameNow());
    reply.Drop = true;
  } else {
    // Here the reply is kept only if this callback runs, stamped with the time of that moment. It
    // owns all it uses, so it depends on neither this server nor the reply object. The key is
    // moved away and must not be used afterwards.
    reply.Undelivered = [kept = kept_, key = std::move(key), copy = reply, now = GameNow] { kept->Keep(key, copy, now()); };
  }
  return reply;
}

HttpReply GameServer::Handled(const DecodedRequest& decoded, int64_t userId) {
  try {
    HttpReply reply = Dispatch(decoded, userId);
    if (reply.Status == 200)
      faults_.TakeDelta(decoded.Code, [&](const std::vector<uint8_t>& delta) {
        // Failure frames also have status 200, so WithDelta decides: it gives nullopt for them,
        // the body stays as it was, and false is reported back.
        std::optional<std::string> withDelta = frames_.WithDelta(reply.Body, delta);
        if (withDelta) reply.Body = std::move(*withDelta);
        return withDelta.has_value();
      });
    return reply;
  } catch (const PlayerFileError& e) {
    Note(decoded.Operation->CodeName() + ": " + e.what());
    return Failure(decoded.Code, CustomErrorCode::InternalServerError, "The player's state cannot be read");
  } catch (const platform::Exception& e) {
    Note(decoded.Operation->CodeName() + ": " + e.Message());
    return Failure(decoded.Code, CustomErrorCode::InternalServerError, "Internal error");
  } catch (const std::exception& e) {
    Note(decoded.Operation->CodeName() + ": " + e.what());
    return Failure(decoded.Code, CustomErrorCode::InternalServerError, "Internal error");
  }
}

HttpReply GameServer::Dispatch(const DecodedRequest& decoded, int64_t userId) {
  switch (static_cast<CustomOperationCode>(decoded.Code)) {
    case CustomOperationCode::Authenticate:
      return Authenticate(decoded);
    case CustomOperationCode::Startup:
      return Startup(decoded, userId);
    case CustomOperationCode::UserLocationRewardUpdate:
      return UserLocationRewardUpdate(decoded, userId);
    case CustomOperationCode::UserLocationRewardReceive:
      return UserLocationRewardReceive(decoded, userId);
    default:
      if (const OperationHandlers::Handler* handler = handlers_.Find(decoded.Code))
        return (*handler)({decoded, userId, services_});
      // An operation without a handler answers with its own error code, not with InvalidOperation.
      return {200, frames_.Failure(decoded.Code, decoded.Operation->ErrorCode(),
                                   decoded.Operation->CodeName() + " is not implemented by the local server")};
  }
}

HttpReply GameServer::Authenticate(const DecodedRequest& decoded) {
  const auto* request = decoded.Request.TryGet<Records::AuthenticateRequest>();
  const uint8_t code = decoded.Code;
  if (!request) return Failure(code, CustomErrorCode::AuthenticateFailed, "No sign-in request");
  if (request->LoginProvider != Enums::LoginProvider::Guest)
    return Failure(code, CustomErrorCode::AuthenticateFailed, "Only the guest sign-in is served");
  if (!IsGuid(request->DeviceToken) || request->LoginId != request->DeviceToken || request->AccessToken != request->DeviceToken)
    return Failure(code, CustomErrorCode::AuthenticateFailed, "A guest signs in with its device token");
  const std::optional<std::string> version = ClientMainVersion(request->ApplicationVersion);
  const std::optional<int> order = version ? CompareVersions(*version, settings_.MinVersion) : std::nullopt;
  // No order means that either version could not be read, including MinVersion from the settings.
  // A version equal to the minimum is accepted.
  if (!order) return Failure(code, CustomErrorCode::AuthenticateFailed, "Malformed application version");
  if (*order < 0) return Failure(code, CustomErrorCode::AppVersionFail, "Update the application to " + settings_.MinVersion);

  const int32_t now = GameNow();
  const PlayerStore::SignIn signIn = players_->SignInDevice(*request->DeviceToken, now);
  Records::AuthenticateResponse response;
  response.AccessToken = signIn.AccessToken;
  // A difference, not a time: server clock in milliseconds minus the client's value. With
  // 50,000,000 ticks and a ClientTime of 4,200 it is 5,000 - 4,200 = 800.
  response.ClientTime = clock_->Ticks(UtcTicks()) / kTicksPerMillisecond - request->ClientTime;
  response.TokenType = "Bearer";
  // A point in game time rather than a duration: now plus 2,592,000 seconds.
  response.ExpiresSeconds = now + kTokenLifetimeSeconds;
  response.UserId = signIn.UserId;
  response.UserName = PlayerName(signIn.Name, signIn.UserId);
  response.CurrentLoginProvider = static_cast<uint8_t>(Enums::LoginProvider::Guest);
  response.LoginProviders = static_cast<uint8_t>(Enums::LoginProvider::Guest);
  response.BranchId = 1;
  response.BranchName = "Main";
  response.IsNewUser = signIn.IsNewUser;
  response.TelegramId = signIn.MessengerId;
  return Success(code, response);
}

HttpReply GameServer::Startup(const DecodedRequest& decoded, int64_t userId) {
  const auto* request = decoded.Request.TryGet<Records::StartupRequest>();
  if (!request) return Failure(decoded.Code, CustomErrorCode::StartupFailed, "No start-up request");
  PlayerState player;
  const int32_t now = GameNow();
  players_->Update(userId, [&](PlayerState& state) {
    const bool fresh = !state.Started;
    // The starting state is filled in before the shop, duel and championship steps, which then
    // work on a complete player.
    if (fresh) {
      startingState_(state, now);
      state.Started = true;
    }
    ItemChanges items(state);
    const bool shopChanged = UpdateShop(state, items, now, lureOffers_);
    // A duel not yet started is forgotten: the client starts over.
    const bool duelForgotten = state.Duel && (state.Duel->State == Enums::DuelStateEnum::Init ||
                                              state.Duel->State == Enums::DuelStateEnum::LureSelected);
    if (duelForgotten) state.Duel.reset();
    // A championship that finished while the player was away is ranked now.
    bool ranked = false;
    RankFinishedChampionship(state, now, ranked);
    // Copied after all the edits, so the reply built outside the callback shows their results.
    player = state;
    // Tells Update whether the state was changed. A new edit in this callback needs its own flag
    // here, or its change would go unreported.
    return fresh || shopChanged || duelForgotten || ranked;
  });

  return Success(decoded.Code, StartupReply(*store_, request->Version, player, now, faults_.Purchases()));
}

}  // namespace LocalServer
