// The operations answered beyond sign-in and start-up: names and avatars,
// feedback, deleting a guest, areas, the tutorial milestones with their
// deltas, the developer operations and the fixed replies.
#include <sys/stat.h>

#include <map>

#include "platform/storage/atomic_file.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
using LocalServer::HttpReply;
using LocalServer::HttpRequest;
using nlohmann::json;
namespace Enums = Common::Base::Types::Enums;
namespace Data = Common::Protocol::Data;
using Items = std::vector<Data::ResourcesItemDTO>;

// A second guest beside the fixture's kDevice, for tests that need two players or a fresh one in
// the same data directory.
constexpr const char* kOtherDevice = "1f8fad5b-d9cb-469f-a165-70867728950e";

int Code(CustomOperationCode code) { return static_cast<int>(code); }
int16_t Result(CustomErrorCode code) { return static_cast<int16_t>(code); }

// The parameter named value is the item's id within its type, while the DTO's Value is the amount:
// Item(Counter, 7, 2) is counter 7 holding 2.
Data::ResourcesItemDTO Item(Enums::ItemType type, int value, int32_t count) {
  return {type, static_cast<int16_t>(value), count};
}
Data::ResourcesItemDTO Personal(Enums::PersonalItemType item, int32_t count) {
  return Item(Enums::ItemType::Personal, static_cast<int>(item), count);
}

// Items as "key=value" texts: the records compare no other way.
std::vector<std::string> Text(const std::optional<Items>& items) {
  // Keeps the order of the list, so comparisons made through Text also check order. An absent list
  // and an empty one both give no texts and compare equal.
  std::vector<std::string> text;
  for (const auto& item : items.value_or(Items{})) text.push_back(item.StorageItemId.ToString() + "=" + std::to_string(item.Value));
  return text;
}

class OperationsTest : public ServerTest {
 protected:
  // Runs the base set-up first, then replaces its store. Tests call StartServer themselves, so a
  // test can still write another store before the server reads it.
  void SetUp() override {
    ServerTest::SetUp();
    // Area 1 open from the start, area 2 from 5 stars (at the player's level,
    // which opens nothing), area 3 not playable; two avatars.
    const json location = [](int level, bool implemented) {
      return json{{"Name", {{"EN", "Area"}}}, {"Description", {{"EN", "Water"}}}, {"Level", level},
                  {"IsImplemented", implemented}};
    }(1, true);
    // Both are copies of area 1 and so keep its level of 1. That leaves the stars as the only bar
    // to area 2 and the flag as the only bar to area 3.
    json area2 = location, area3 = location;
    area2["Stars"] = 5;
    area3["IsImplemented"] = false;
    const json extra = {
        {"LocationGSI",
         {{"rows", {{{"key", "1"}, {"values", location}}, {{"key", "2"}, {"values", area2}}, {{"key", "3"}, {"values", area3}}}}}},
        {"AvatarGSI", {{"rows", {{{"key", "1"}, {"values", {{"Name", "A"}}}}, {{"key", "2"}, {"values", {{"Name", "B"}}}}}}}}};
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3, extra));
  }

  // Also serves as a restart: the old server is released before the new one is made on the same
  // Data() directory, so the two never hold it together. The returned reference, like
  // server_.Game, is good only until the next call.
  LocalServer::GameServer& StartServer(bool developer = false) {
    server_ = {};
    server_ = LocalServer::Server::Make({kAppKey, "1.0.0", "1.0.0", developer}, Resources(), {}, Data());
    return *server_.Game;
  }

  // Signs in and starts up, so the player holds the starting state.
  std::string NewPlayer(const std::string& device = kDevice) {
    // Signing in alone gives a token; the Startup call after it is what gives the player the
    // starting items. Tests that need only an account call SignIn directly.
    const std::string token = *SignIn(device).AccessToken;
    Call(CustomOperationCode::Startup, Records::StartupRequest{}, token);
    return token;
  }

  template <class TRequest>
  CustomHttpOperationResponse Call(CustomOperationCode code, const TRequest& request, const std::string& token) {
    // Returns the decoded frame without judging its return code, so the same helper serves
    // accepted and refused requests.
    return Frame(server_.Game->Handle(WithToken(Post(Code(code), request), token)));
  }

  // Checks that the operation succeeded, then decodes its delta. A missing or unreadable delta
  // becomes an empty one, so a test that expects no changes sees the same result for both. Being
  // static, it can use serializer_ only because that is a static member too.
  static Data::ChangePropertiesDTO Delta(const CustomHttpOperationResponse& frame) {
    EXPECT_EQ(frame.ReturnCode, 0) << frame.DebugMessage.value_or("");
    return serializer_.Deserialize<Data::ChangePropertiesDTO>(frame.GetChanged().value_or(std::vector<uint8_t>{}))
        .value_or(Data::ChangePropertiesDTO{});
  }

  // Reads the player's items by sending Startup again. Tests compare the result before and after a
  // refusal, so they rely on a repeated Startup leaving the items as they were.
  std::vector<Data::ResourcesItemDTO> Held(const std::string& token) {
    return Response<Records::StartupResponse>(server_.Game->Handle(WithToken(Post(80, Records::StartupRequest{}), token)))
        .ResourcesItems.value_or(std::vector<Data::ResourcesItemDTO>{});
  }
};

// Runs the milestones in order against one player, checks each delta, then compares the combined
// result with what a restarted server holds.
TEST_F(OperationsTest, TutorialMilestonesWriteTheirItemsAndAnswerWithWhatChanged) {
  StartServer();
  const std::string token = NewPlayer();
  using P = Enums::PersonalItemType;
  const auto step = [](int value) {
    Records::TutorialStepDoneRequest request;
    request.StepNumber = static_cast<uint8_t>(value);
    return request;
  };
  // Takes plain bits so that a test can send a combination such as 2 | 8, or a bit the game does
  // not have, such as 16.
  const auto pass = [](int bits) {
    Records::TutorialPassRequest request;
    request.TutorialPassingType = static_cast<Enums::TutorialPassingType>(bits);
    return request;
  };
  Records::DailyChallengeTutorialPassRequest daily;
  daily.TutorialStep = Enums::DailyChallengeTutorialSteps::WinFirstPlace;

  // Send is a closure so that each request goes out in the loop, next to the checks on its delta.
  // The order of the cases matters, since each starts from the state the earlier ones left.
  struct Case {
    std::function<CustomHttpOperationResponse()> Send;
    Items Added;
    Items Changed;
  };
  // An item the player did not hold comes back under Added, and one already held under Changed
  // with its new total. Progress goes 8, then 8 | 10 = 10, then 10 | 8 = 10, which is why the
  // third pass has an empty delta. Step 12 straight after step 2 shows that steps may be skipped.
  const Case cases[] = {
      {[&] { return Call(CustomOperationCode::TutorialStepDone, step(2), token); }, {Item(Enums::ItemType::Counter, 7, 2)}, {}},
      {[&] { return Call(CustomOperationCode::TutorialStepDone, step(12), token); }, {}, {Item(Enums::ItemType::Counter, 7, 12)}},
      {[&] { return Call(CustomOperationCode::TutorialPass, pass(8), token); }, {Personal(P::TutorialProgress, 8)}, {}},
      // Flags add up; a flag passed again changes nothing.
      {[&] { return Call(CustomOperationCode::TutorialPass, pass(2 | 8), token); }, {}, {Personal(P::TutorialProgress, 10)}},
      {[&] { return Call(CustomOperationCode::TutorialPass, pass(8), token); }, {}, {}},
      {[&] { return Call(CustomOperationCode::DailyChallengeTutorialPass, daily, token); },
       {Personal(P::DailyChallengeTutorialPass, 1)}, {}},
      {[&] { return Call(CustomOperationCode::LureMenuVisit, Records::LureMenuVisitRequest{}, token); },
       {Personal(P::LureMenuVisited, 1)}, {}},
      {[&] { return Call(CustomOperationCode::LureMenuVisit, Records::LureMenuVisitRequest{}, token); }, {}, {}},
      {[&] { return Call(CustomOperationCode::StarsTutorialPass, Records::StarsTutorialPassRequest{}, token); },
       {Personal(P::StarsTutorialPassed, 1)}, {}},
      {[&] { return Call(CustomOperationCode::ShowDuelHint, Records::ShowDuelHintRequest{}, token); },
       {Personal(P::DuelHintShown, 1)}, {}},
      {[&] { return Call(CustomOperationCode::QuestEventTutorialPass, Records::QuestEventTutorialPassRequest{}, token); },
       {Personal(P::QuestTutorialPassed, 1)}, {}},
      {[&] { return Call(CustomOperationCode::LureUpgradeTutorialPass, Records::LureUpgradeTutorialPassRequest{}, token); },
       {Personal(P::LureUpgradeTutorialPassed, 1)}, {}},
  };
  // Collects the last amount announced for each item. A later case overwrites an earlier one, so
  // counter 7 ends at 12 and the tutorial progress at 10.
  std::map<std::string, int32_t> written;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Data::ChangePropertiesDTO delta = Delta(cases[i].Send());
    EXPECT_EQ(Text(delta.ResourcesItemsAdded), Text(cases[i].Added)) << "case " << i;
    EXPECT_EQ(Text(delta.ResourcesItemsChanged), Text(cases[i].Changed)) << "case " << i;
    for (const auto& list : {cases[i].Added, cases[i].Changed})
      for (const auto& item : list) written[item.StorageItemId.ToString()] = item.Value;
  }
  // What the deltas said is what the player holds after a restart.
  StartServer();
  // The token from before the restart is used again, so this line also needs access tokens to
  // outlive the server that issued them.
  const Items held = Held(token);
  // Starting items no case touched are left out, as written knows nothing of them. An item lost in
  // the restart is then missing from kept and makes the maps differ.
  std::map<std::string, int32_t> kept;
  for (const auto& item : held)
    if (written.count(item.StorageItemId.ToString())) kept[item.StorageItemId.ToString()] = item.Value;
  EXPECT_EQ(kept, written);

  // Steps and flags the game does not have are refused, and change nothing.
  Records::DailyChallengeTutorialPassRequest noStep;
  // The requests are sent while this array is being filled, before the loop below looks at a code.
  // Steps 0 and 13 lie just outside the range, 12 having been accepted above, and noStep leaves
  // its step unset.
  const std::pair<CustomHttpOperationResponse, CustomErrorCode> refused[] = {
      {Call(CustomOperationCode::TutorialStepDone, step(0), token), CustomErrorCode::TutorialStepDoneFailed},
      {Call(CustomOperationCode::TutorialStepDone, step(13), token), CustomErrorCode::TutorialStepDoneFailed},
      {Call(CustomOperationCode::TutorialPass, pass(16), token), CustomErrorCode::TutorialPassFailed},
      {Call(CustomOperationCode::DailyChallengeTutorialPass, noStep, token), CustomErrorCode::DailyChallengeTutorialPassFailed},
  };
  for (const auto& [frame, code] : refused) EXPECT_EQ(frame.ReturnCode, Result(code));
  // Compares with the items read after the restart, so a refusal that still wrote something would
  // be caught even if its code were right.
  EXPECT_EQ(Text(Held(token)), Text(held));
}

// Sends the same requests to an ordinary server and to a developer one; only the second may unlock
// an area or complete the tutorial.
TEST_F(OperationsTest, DeveloperOperationsAnswerOnlyOnAServerStartedForThem) {
  Records::LocationUnlockRequest unlock;
  unlock.LocationId = 2;
  Records::LocationChangeRequest change;
  change.LocationStorageId = 2;
  for (const bool developer : {false, true}) {
    StartServer(developer);
    // Both rounds share one data directory, so the developer round uses another device to get a
    // player the first round did not touch.
    const std::string token = NewPlayer(developer ? kOtherDevice : kDevice);
    const auto unlocked = Call(CustomOperationCode::LocationUnlock, unlock, token);
    const auto completed = Call(CustomOperationCode::GenerateCompletedTutorial, Records::GenerateCompletedTutorialRequest{}, token);
    // The area change is tried here as well, to show that the refused unlock left area 2 closed to
    // a player short of its 5 stars.
    if (!developer) {
      EXPECT_EQ(unlocked.ReturnCode, Result(CustomErrorCode::LocationUnlockFailed));
      EXPECT_EQ(completed.ReturnCode, Result(CustomErrorCode::GenerateCompletedTutorialFailed));
      EXPECT_EQ(Call(CustomOperationCode::LocationChange, change, token).ReturnCode, Result(CustomErrorCode::LocationChangeFailed));
      continue;
    }
    EXPECT_EQ(unlocked.ReturnCode, 0);
    // The operation may add more than the items named below, so each is searched for instead of
    // comparing whole lists.
    const std::vector<std::string> added = Text(Delta(completed).ResourcesItemsAdded);
    // The progress of 15 is the four tutorial flags together, 1 + 2 + 4 + 8; the next bit, 16, is
    // the one the milestone test sees refused.
    for (const std::string& item :
         Text(Items{Personal(Enums::PersonalItemType::TutorialPassed, 1), Item(Enums::ItemType::Counter, 7, 6),
                    Personal(Enums::PersonalItemType::TutorialProgress, 15), Personal(Enums::PersonalItemType::DuelHintShown, 1)}))
      EXPECT_NE(std::find(added.begin(), added.end(), item), added.end()) << item;
    // The unlocked area opens below its stars.
    EXPECT_EQ(Text(Delta(Call(CustomOperationCode::LocationChange, change, token)).ResourcesItemsChanged),
              Text(Items{Personal(Enums::PersonalItemType::CurrentLocation, 2)}));
  }
}

TEST_F(OperationsTest, AnAreaChangeNeedsAPlayableAreaThePlayerHasReached) {
  StartServer();
  const std::string token = NewPlayer();
  // Returns the whole frame, so the same helper serves the refusals and the final call, whose
  // delta is decoded.
  const auto change = [&](int area) {
    Records::LocationChangeRequest request;
    request.LocationStorageId = static_cast<int16_t>(area);
    return Call(CustomOperationCode::LocationChange, request, token);
  };
  // An area without a row and one that is not playable share a code, while an area that exists but
  // is not yet reached has its own.
  EXPECT_EQ(change(99).ReturnCode, Result(CustomErrorCode::LocationNotFound));
  EXPECT_EQ(change(3).ReturnCode, Result(CustomErrorCode::LocationNotFound));  // not playable
  EXPECT_EQ(change(2).ReturnCode, Result(CustomErrorCode::LocationChangeFailed));  // 5 stars
  // The area the player is in: answered, nothing changes.
  const Data::ChangePropertiesDTO same = Delta(change(1));
  EXPECT_FALSE(same.IsChanged());
}

// Goes through the name rules, the avatar check and the reuse of a released name, then repeats the
// uniqueness check on a restarted server.
TEST_F(OperationsTest, ANameIsCheckedAndHeldByOnePlayer) {
  StartServer();
  const std::string token = NewPlayer();
  const Records::AuthenticateResponse other = SignIn(kOtherDevice);
  // The token is a parameter because the two players take turns; uniqueness can only be tested
  // with one holding a name the other asks for.
  const auto update = [&](std::optional<std::string> name, uint8_t avatar, const std::string& as) {
    Records::UserInfoUpdateRequest request;
    request.Name = std::move(name);
    request.AvatarId = avatar;
    return Call(CustomOperationCode::UserInfoUpdate, request, as);
  };
  // Avatar 0 has no row in the store yet is accepted, unlike 9 further down. The name taken here
  // is the one "mARLIN" collides with.
  EXPECT_EQ(update("Marlin", 0, *other.AccessToken).ReturnCode, 0);

  struct Case {
    std::string Name;
    CustomErrorCode Result;
  };
  // 21 letters is one more than the longest name accepted below, which has 20. The last case is
  // the other player's made-up name: it stays reserved for that player even though they are now
  // called Marlin.
  const Case refused[] = {
      {"", CustomErrorCode::InvalidUserName},
      {" Pike", CustomErrorCode::InvalidUserName},
      {"Pike ", CustomErrorCode::InvalidUserName},
      {std::string(21, 'a'), CustomErrorCode::InvalidUserName},
      {"Pi\nke", CustomErrorCode::InvalidUserName},
      {"Pi\xC2\x85ke", CustomErrorCode::InvalidUserName},  // a control character past ASCII
      {"mARLIN", CustomErrorCode::UserNameIsNotUnique},
      {"Guest " + std::to_string(other.UserId), CustomErrorCode::UserNameIsNotUnique},
  };
  // Avatar 1 exists in the store, so the name is the only possible reason for these refusals.
  for (const Case& c : refused) EXPECT_EQ(update(c.Name, 1, token).ReturnCode, Result(c.Result)) << c.Name;
  EXPECT_EQ(update("Pike", 9, token).ReturnCode, Result(CustomErrorCode::UserInfoUpdateFailed));  // no such avatar
  // None of the refused updates may leave a trace, so the player still has the made-up name built
  // from the user id.
  EXPECT_EQ(SignIn().UserName, "Guest " + std::to_string(SignIn().UserId));

  // The player's own made-up name with a new avatar: the avatar changes, the name stays made up.
  const std::string own = *SignIn().UserName;
  EXPECT_EQ(Text(Delta(update(own, 2, token)).ResourcesItemsAdded), Text(Items{Personal(Enums::PersonalItemType::AvatarId, 2)}));
  // A hex escape in a C++ string runs on for as long as hex digits follow. The letter t and the
  // space end these escapes; a letter from a to f there would be taken into the byte.
  EXPECT_EQ(update("\xC3\xA9t\xC3\xA9 Pike", 0, token).ReturnCode, 0);  // 6 characters in 8 bytes
  // Takes the longest name allowed and by doing so releases "Marlin", which the first player
  // claims at the end.
  EXPECT_EQ(update(std::string(20, 'b'), 0, *other.AccessToken).ReturnCode, 0);
  // The old name is free again, also after a restart; the chosen names are kept.
  StartServer();
  EXPECT_EQ(SignIn().UserName, "\xC3\xA9t\xC3\xA9 Pike");
  const Records::AuthenticateResponse again = SignIn(kOtherDevice);
  // Only the ASCII letters change case here, the accented bytes being the same as in the kept
  // name. The refusal shows that the restarted server knows which names are taken.
  EXPECT_EQ(update("\xC3\xA9T\xC3\xA9 PIKE", 0, *again.AccessToken).ReturnCode, Result(CustomErrorCode::UserNameIsNotUnique));
  EXPECT_EQ(update("marlin", 0, *SignIn().AccessToken).ReturnCode, 0);
}

// Only the guest login can be disconnected here. Success ends the player's tokens, removes the
// stored player and makes the device new again.
TEST_F(OperationsTest, AGuestDeletingItsAccountSignsInAsANewPlayer) {
  StartServer();
  const std::string token = NewPlayer();
  const int64_t userId = SignIn().UserId;
  Records::AccountsDisconnectRequest linked;
  // This player signed in as a guest and linked nothing, so disconnecting another provider must
  // fail and leave the account working.
  linked.LoginProvider = static_cast<uint8_t>(Enums::LoginProvider::IOS);
  EXPECT_EQ(Call(CustomOperationCode::AccountsDisconnect, linked, token).ReturnCode, Result(CustomErrorCode::AccountsDisconnectFailed));

  // A second sign-in gives the player two tokens. The deletion is sent with the newer one, and the
  // loop below checks that the older one stops working too.
  const std::string last = *SignIn().AccessToken;
  Records::AccountsDisconnectRequest guest;
  guest.LoginProvider = static_cast<uint8_t>(Enums::LoginProvider::Guest);
  EXPECT_EQ(Call(CustomOperationCode::AccountsDisconnect, guest, last).ReturnCode, 0);
  for (const std::string& old : {token, last})
    EXPECT_EQ(server_.Game->Handle(WithToken(Post(80, Records::StartupRequest{}), old)).Status, 401);
  EXPECT_FALSE(std::filesystem::exists(Data() / "players" / std::to_string(userId)));

  StartServer();
  const Records::AuthenticateResponse fresh = SignIn();
  EXPECT_TRUE(fresh.IsNewUser);
  // The device gets a new id after the restart, not the deleted one, so nothing still filed under
  // the old id can reach the new player.
  EXPECT_NE(fresh.UserId, userId);
}

// Recreates a deletion that was cut short: the player's file is gone while the index still names
// the player. The next start must take the missing file as final.
TEST_F(OperationsTest, APlayerFileRemovedBeforeTheIndexWasRewrittenIsADeletedAccount) {
  StartServer();
  const int64_t userId = SignIn().UserId;
  // The server is stopped before the file is removed, so the change falls between two runs and the
  // new server meets it while starting.
  server_ = {};
  std::filesystem::remove(Data() / "players" / std::to_string(userId));
  StartServer();
  EXPECT_TRUE(SignIn().IsNewUser);
}

TEST_F(OperationsTest, FeedbackIsKeptInAFileOnlyTheServerReads) {
  StartServer();
  const std::string token = NewPlayer();
  Records::SendUserFeedbackRequest feedback;
  feedback.UserName = "Pike";
  feedback.Email = "pike@example.org";
  feedback.Message = "The reel sticks";
  feedback.Logs = std::vector<uint8_t>{1, 2, 3};
  // The same feedback is sent twice on purpose: equal contents must still be kept as two entries
  // with different ids.
  const auto first = Response<Records::SendUserFeedbackResponse>(
      server_.Game->Handle(WithToken(Post(Code(CustomOperationCode::SendUserFeedback), feedback), token)));
  const auto second = Response<Records::SendUserFeedbackResponse>(
      server_.Game->Handle(WithToken(Post(Code(CustomOperationCode::SendUserFeedback), feedback), token)));
  ASSERT_TRUE(first.UserFeedbackId && second.UserFeedbackId);
  EXPECT_NE(*first.UserFeedbackId, *second.UserFeedbackId);

  // The name is the user id, a dot and a number starting at 1, so this is the first of the two
  // entries.
  const std::filesystem::path file = Data() / "feedback" / (std::to_string(SignIn().UserId) + ".1");
  const auto kept = platform::storage::ReadFileIfExists(file, 1000);
  ASSERT_TRUE(kept);
  // The file holds the request record in its serialised form, so it reads back with the protocol's
  // own serializer. The span only points into kept, which has to stay alive until the call
  // returns.
  const auto read = serializer_.Deserialize<Records::SendUserFeedbackRequest>(
      std::span(reinterpret_cast<const uint8_t*>(kept->data()), kept->size()));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Email, feedback.Email);
  EXPECT_EQ(read->Logs, feedback.Logs);
  // The type and the function share the name stat, hence the struct keyword here and the leading
  // colons on the call.
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: 0600 lets the owner read and
  // write, and gives group and others nothing.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// With an empty shop and no duel bots, the read operations must still answer with a response, and
// the others must fail with their own codes without touching the player's items.
TEST_F(OperationsTest, TheDuelAndShopOperationsGetWellFormedReplies) {
  StartServer();
  const std::string token = NewPlayer();
  const Items before = Held(token);
  // These operations are read with GET and carry no fields, so the code goes in the path and no
  // record is sent.
  const auto get = [&](CustomOperationCode code) {
    return Frame(server_.Game->Handle(
        WithToken(HttpRequest{"GET", "/api/Operations/AGet/" + std::to_string(Code(code)), std::nullopt, {}, {}}, token)));
  };
  Records::DuelOpponentFindRequest find;
  find.DuelType = Enums::DuelType::Simple;
  const CustomHttpOperationResponse frames[] = {
      get(CustomOperationCode::LastDuelInfoGet),
      get(CustomOperationCode::UserOffersListGet),
      get(CustomOperationCode::UserShopLureOffersListGet),
  };
  for (const CustomHttpOperationResponse& frame : frames) {
    EXPECT_EQ(frame.ReturnCode, 0) << int(frame.OperationCode) << ": " << frame.DebugMessage.value_or("");
    // Success alone is not enough: a list with nothing in it must still come back as a response
    // record.
    EXPECT_TRUE(frame.GetResponse()) << int(frame.OperationCode);
  }
  // This store schedules no duel bot and sells nothing: each is refused with its own code.
  const std::pair<CustomHttpOperationResponse, CustomErrorCode> refused[] = {
      {Call(CustomOperationCode::DuelOpponentFind, find, token), CustomErrorCode::DuelOpponentFindFailed},
      {Call(CustomOperationCode::DuelStart, Records::DuelStartRequest{}, token), CustomErrorCode::DuelNotFound},
      {Call(CustomOperationCode::DuelFinish, Records::DuelFinishRequest{}, token), CustomErrorCode::DuelNotFound},
      {Call(CustomOperationCode::DuelCancel, Records::DuelCancelRequest{}, token), CustomErrorCode::DuelNotFound},
      {Call(CustomOperationCode::UserShopItemBuy, Records::UserShopItemBuyRequest{}, token),
       CustomErrorCode::ShopItemNotFound},
      {Call(CustomOperationCode::UserShopLureOfferBuy, Records::UserShopLureOfferBuyRequest{}, token),
       CustomErrorCode::LureOfferNotFound},
      {Call(CustomOperationCode::UserLureOffersRegenerate, Records::UserLureOffersRegenerateRequest{}, token),
       CustomErrorCode::RegenerationOfLureOfferIsLimited},
  };
  for (const auto& [frame, code] : refused) EXPECT_EQ(frame.ReturnCode, Result(code)) << int(frame.OperationCode);
  // The buy, regenerate and duel requests above were refused, so nothing may have been charged or
  // granted along the way.
  EXPECT_EQ(Text(Held(token)), Text(before));
}

TEST_F(OperationsTest, ALureUpgradeSpendsItsPriceRaisesTheLevelAndGrantsTheLevelsRewards) {
  // Turns key and values pairs into the store's table form. In nlohmann::json, a braced list whose
  // elements are all pairs starting with a string becomes an object, so the entries can be written
  // as plain braces.
  const auto rows = [](std::initializer_list<std::pair<const char*, json>> entries) {
    json list = json::array();
    for (const auto& [key, values] : entries) list.push_back({{"key", key}, {"values", values}});
    return json{{"rows", list}};
  };
  // Keys in the defaults are item type and id: the player starts with lure 1 at level 1, 10 of its
  // cards, 500 of currency 1 and 5 of currency 2. That covers the step to level 2 exactly in
  // cards, and not the step to level 3. Empty rewards are spelled json::array() because empty
  // braces would not make an array.
  const json extra = {
      {"CardGSI", rows({{"1", {{"CardType", "Lure"}, {"ItemId", 1}}}, {"2", {{"CardType", "Lure"}, {"ItemId", 2}}}})},
      {"LureUpgradeGSI",
       rows({{"1,2", {{"UpgradePrice", {"Card,1,10", "Currency,1,200"}}, {"Rewards", {"Personal,2,30"}}}},
             {"1,3", {{"UpgradePrice", {"Card,1,20", "Currency,1,300", "Currency,2,50"}}, {"Rewards", json::array()}}}})},
      {"DefaultResourcesItemDGSI",
       rows({{"7,1", {{"DefaultValue", 1}}}, {"1,1", {{"DefaultValue", 500}}}, {"1,2", {{"DefaultValue", 5}}},
             {"3,1", {{"DefaultValue", 1}}}, {"6,1", {{"DefaultValue", 10}}}})}};
  // Replaces the store from SetUp, which has to happen before StartServer for the server to load
  // these tables.
  store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(4, extra));
  StartServer();
  const std::string token = NewPlayer();
  const auto upgrade = [&](int lure) {
    Records::LureUpgradeRequest request;
    request.LureStorageId = static_cast<int16_t>(lure);
    return Call(CustomOperationCode::LureUpgrade, request, token);
  };
  // Lure 9 has no card in the store, so it counts as unknown and not as a lure at its last level.
  EXPECT_EQ(upgrade(9).ReturnCode, Result(CustomErrorCode::LureNotFound));
  // Lure 2 has a card but no level above 0 in the table.
  EXPECT_EQ(upgrade(2).ReturnCode, Result(CustomErrorCode::LureLevelIsExceeded));

  const CustomHttpOperationResponse first = upgrade(1);
  const Data::ChangePropertiesDTO delta = Delta(first);
  // Joins both lists so the check does not depend on whether experience counts as added or
  // changed; it comes last either way. The expected amounts are 10 - 10 = 0 cards, 500 - 200 = 300
  // currency, level 1 + 1 = 2 and 30 experience.
  std::vector<std::string> changed = Text(delta.ResourcesItemsChanged);
  for (const auto& added : Text(delta.ResourcesItemsAdded)) changed.push_back(added);
  // The cards run out and stay in the delta with 0.
  EXPECT_EQ(changed, Text(Items{Item(Enums::ItemType::Card, 1, 0), Item(Enums::ItemType::Currency, 1, 300),
                                Item(Enums::ItemType::Lure, 1, 2), Personal(Enums::PersonalItemType::Experience, 30)}));
  const auto response = serializer_.Deserialize<Records::LureUpgradeResponse>(first.GetResponse().value_or(std::vector<uint8_t>{}));
  ASSERT_TRUE(response);
  // The reward appears twice, as a new total in the delta and as the amount granted in the
  // response. Both are 30 because the player had no experience before.
  EXPECT_EQ(Text(response->Rewards), Text(Items{Personal(Enums::PersonalItemType::Experience, 30)}));

  // The next level's cards and hard currency are not covered: nothing is charged.
  const Items before = Held(token);
  // Level 3 asks for 20 cards, 300 of currency 1 and 50 of currency 2, against 0, 300 and 5 held.
  // The first currency would just cover its part, so a charge made item by item would show in the
  // comparison below.
  EXPECT_EQ(upgrade(1).ReturnCode, Result(CustomErrorCode::CantSpendItem));
  EXPECT_EQ(Text(Held(token)), Text(before));
}

// Five boosters of ids 1 to 5, rods 1 (areas 1 and 2, owned from the start)
// and 2 (area 2), rod 1's pole with a priced second step, and a starting
// player holding two Weight boosters and one Speed, 100 soft and 3 pole parts.
json EquipmentStore() {
  // Starts from the shared fishing tables, as the throw and pull tests need them, and then
  // replaces or extends the ones this fixture depends on.
  json tables = LocalServerTesting::FishingTables(false);
  const auto row = [](const std::string& key, json values) { return json{{"key", key}, {"values", std::move(values)}}; };
  json boosters = json::array();
  // Ids follow the order of the names, so Weight is 1, Speed is 3 and Sonar is 4. The tests use
  // these numbers directly, so reordering the list would break them.
  int id = 1;
  for (const char* type : {"Weight", "Chance", "Speed", "Sonar", "Luck"})
    boosters.push_back(row(std::to_string(id++), {{"Type", type}, {"EffectValue", 1.2}}));
  tables["BoosterGSI"] = {{"rows", boosters}};
  tables["RodGSI"] = {{"rows", {row("1", {{"ComboConfigId", 1}, {"LocationIds", {1, 2}}}), row("2", {{"ComboConfigId", 1}, {"LocationIds", {2}}})}}};
  // Adds to the rows already there, whereas the tables around it are replaced whole; area 1 comes
  // from the shared tables.
  tables["LocationGSI"]["rows"].push_back(row("2", {{"Level", 1}, {"LocationCoef", 1.0}, {"IsImplemented", true}}));
  tables["RodPowerUpgradeGSI"] = {{"rows", {row("1,1", json::object()), row("1,2", {{"UpgradePrice", {"Currency,1,80", "PoleRodPart,1,3"}}})}}};
  // These parameters have only their first step, so upgrading one must fail for want of a next
  // step, whatever the player can pay.
  for (const char* part : {"RodSpeedUpgradeGSI", "RodBoosterBonusUpgradeGSI", "RodComboUpgradeGSI"})
    tables[part] = {{"rows", {row("1,1", json::object())}}};
  // A reference, so that the assignment below replaces the rows inside tables and not in a copy.
  auto& defaults = tables["DefaultResourcesItemDGSI"]["rows"];
  defaults = json::array({row("7,1", {{"DefaultValue", 1}}), row("7,3", {{"DefaultValue", 1}}), row("7,4", {{"DefaultValue", 1}}),
                          row("7,5", {{"DefaultValue", 2}}), row("3,2", {{"DefaultValue", 1}}), row("1,1", {{"DefaultValue", 100}}),
                          row("10,1", {{"DefaultValue", 2}}), row("10,3", {{"DefaultValue", 1}}), row("17,1", {{"DefaultValue", 3}})});
  return {{"version", 5}, {"tables", tables}};
}

class EquipmentOperationsTest : public OperationsTest {
 protected:
  // The base set-up runs first and its store is then replaced. The order after that is fixed: the
  // store before the server that loads it, and the server before the player whose token the
  // helpers use.
  void SetUp() override {
    OperationsTest::SetUp();
    store_ = LocalServerTesting::WriteStore(Resources(), EquipmentStore());
    StartServer();
    token_ = NewPlayer();
  }
  template <class TRequest>
  CustomHttpOperationResponse Send(CustomOperationCode code, const TRequest& request) {
    return Call(code, request, token_);
  }
  // Wraps the two requests in one call, so a test reads as a series of on and off switches.
  CustomHttpOperationResponse Switch(bool on, int id) {
    if (on) {
      Records::UserBoosterActivateRequest request;
      request.BoosterStorageId = static_cast<int16_t>(id);
      return Send(CustomOperationCode::UserBoosterActivate, request);
    }
    Records::UserBoosterDeactivateRequest request;
    request.BoosterStorageId = static_cast<int16_t>(id);
    return Send(CustomOperationCode::UserBoosterDeactivate, request);
  }
  // "id" or "id@time" for each booster listed.
  static std::vector<std::string> Listed(const std::optional<std::vector<Data::BoosterDTO>>& boosters) {
    // The activation time is shown only as a bare "@", which keeps the expected texts independent
    // of the clock.
    std::vector<std::string> text;
    for (const auto& booster : boosters.value_or(std::vector<Data::BoosterDTO>{}))
      text.push_back(std::to_string(booster.BoosterStorageId) + (booster.ActivatedAt ? "@" : ""));
    return text;
  }
  // A GET that carries no fields.
  CustomHttpOperationResponse Get(CustomOperationCode code) {
    return Frame(server_.Game->Handle(
        WithToken(HttpRequest{"GET", "/api/Operations/AGet/" + std::to_string(Code(code)), std::nullopt, {}, {}}, token_)));
  }
  // Lists the boosters the player holds. AtStartup lists the five in the store whether held or
  // not, so comparing the two tells "none left" from "switched off".
  std::vector<std::string> Owned() {
    const auto frame = Get(CustomOperationCode::UserBoostersListGet);
    EXPECT_EQ(frame.ReturnCode, 0);
    return Listed(serializer_.Deserialize<Records::UserBoostersListGetResponse>(frame.GetResponse().value_or(std::vector<uint8_t>{}))
                      .value_or(Records::UserBoostersListGetResponse{})
                      .Items);
  }
  std::vector<std::string> AtStartup() {
    return Listed(Response<Records::StartupResponse>(server_.Game->Handle(WithToken(Post(80, Records::StartupRequest{}), token_)))
                      .BoosterItems);
  }
  std::string token_;
};

// Switches two boosters on, throws once and follows the counts: Weight goes from 2 to 1 and stays
// on, while Speed goes from 1 to 0 and is switched off.
TEST_F(EquipmentOperationsTest, BoostersSwitchOnlyWhenOwnedAndAThrowUsesOneOfEachActive) {
  EXPECT_EQ(Switch(true, 9).ReturnCode, Result(CustomErrorCode::UserBoosterActivateFailed)) << "no such booster";
  EXPECT_EQ(Switch(true, 2).ReturnCode, Result(CustomErrorCode::CantSpendItem)) << "none owned";
  // The two directions differ: switching off a booster that is already off is an error, while
  // switching on one that is already on succeeds, as checked below.
  EXPECT_EQ(Switch(false, 3).ReturnCode, Result(CustomErrorCode::UserBoosterIsAlreadyDeactivated));
  const auto on = Switch(true, 1);
  ASSERT_EQ(on.ReturnCode, 0);
  EXPECT_EQ(Switch(true, 1).ReturnCode, 0) << "already on";
  EXPECT_EQ(Switch(true, 3).ReturnCode, 0);
  EXPECT_EQ(Owned(), (std::vector<std::string>{"1@", "3@"}));
  EXPECT_EQ(AtStartup(), (std::vector<std::string>{"1@", "2", "3@", "4", "5"}));

  // The lambda is called on the spot, only to fill in the request's one field within the call.
  const auto thrown = Send(CustomOperationCode::RodThrow, [] {
    Records::RodThrowRequest request;
    request.LureProbability = 0.5f;
    return request;
  }());
  EXPECT_EQ(Text(Delta(thrown).ResourcesItemsChanged),
            Text(Items{Item(Enums::ItemType::Boosters, 1, 1), Item(Enums::ItemType::Boosters, 3, 0)}));
  EXPECT_EQ(AtStartup(), (std::vector<std::string>{"1@", "2", "3", "4", "5"})) << "the Speed booster ran out and is off";
  EXPECT_EQ(Switch(false, 1).ReturnCode, 0);
  // Weight is still listed after being switched off because one is left. Speed has gone from this
  // list since its last one was used.
  EXPECT_EQ(Owned(), (std::vector<std::string>{"1"}));
}

// The starting player holds no Sonar and has nothing cast, and the refusal must name the missing
// Sonar.
TEST_F(EquipmentOperationsTest, TheFishingCancelNeedsTheSonar) {
  EXPECT_EQ(Send(CustomOperationCode::FishingCancel, Records::FishingCancelRequest{}).ReturnCode,
            Result(CustomErrorCode::SonarIsNotActivated));
}

TEST_F(EquipmentOperationsTest, ARodIsSelectedUpgradedAndMarkedOnlyWhenOwned) {
  const auto select = [&](int rod) {
    Records::RodSelectRequest request;
    request.RodStorageId = static_cast<int16_t>(rod);
    return Send(CustomOperationCode::RodSelect, request);
  };
  EXPECT_EQ(select(2).ReturnCode, Result(CustomErrorCode::RodSelectFailed)) << "not owned";
  // Selecting the rod already in use succeeds with an empty delta; Delta itself checks the return
  // code.
  EXPECT_EQ(Text(Delta(select(1)).ResourcesItemsChanged).size(), 0u) << "area 1 already holds rod 1: nothing changes";

  const auto upgrade = [&](Enums::RodParameterType type) {
    Records::RodParameterUpgradeRequest request;
    request.RodStorageId = 1;
    request.RodParameterType = type;
    return Send(CustomOperationCode::RodParameterUpgrade, request);
  };
  EXPECT_EQ(upgrade(Enums::RodParameterType::Speed).ReturnCode, Result(CustomErrorCode::RodParameterUpgradeFailed))
      << "no next reel step";
  // The second step costs 80 currency and 3 pole parts, so 100 - 80 = 20 and 3 - 3 = 0 remain. The
  // spent parts stay in the delta with 0, so the client learns that they are gone.
  const auto raised = Delta(upgrade(Enums::RodParameterType::Power));
  ASSERT_TRUE(raised.RodParametersChanged);
  ASSERT_EQ(raised.RodParametersChanged->size(), 1u);
  EXPECT_EQ(raised.RodParametersChanged->front().Step, 2);
  EXPECT_EQ(Text(raised.ResourcesItemsChanged),
            Text(Items{Item(Enums::ItemType::Currency, 1, 20), Item(Enums::ItemType::PoleRodPart, 1, 0)}));
  // The table has no third step. The refusal names the upgrade and not the price, although the
  // player could hardly pay for another one either.
  EXPECT_EQ(upgrade(Enums::RodParameterType::Power).ReturnCode, Result(CustomErrorCode::RodParameterUpgradeFailed))
      << "the pole is at its last step";

  // Rod 2 exists in the store but is not owned, so marking it must fail; the same record is then
  // sent again for rod 1.
  Records::FavoriteRodDeclareRequest favourite;
  favourite.RodId = 2;
  favourite.SetAsFavorite = true;
  EXPECT_EQ(Send(CustomOperationCode::FavoriteRodDeclare, favourite).ReturnCode, Result(CustomErrorCode::FavoriteRodDeclareFailed));
  favourite.RodId = 1;
  const auto marked = Delta(Send(CustomOperationCode::FavoriteRodDeclare, favourite));
  ASSERT_TRUE(marked.RodsChanged);
  EXPECT_TRUE(marked.RodsChanged->front().IsFavourite);

  // Reads the rods back with a separate request, so the mark and the raised step are checked in
  // the player's state and not only in the deltas. Rod 2 must not be listed.
  const auto rods = serializer_.Deserialize<Records::UserRodsGetResponse>(
      Get(CustomOperationCode::UserRodsGet).GetResponse().value_or(std::vector<uint8_t>{}));
  ASSERT_TRUE(rods && rods->Rods && rods->Rods->size() == 1u);
  EXPECT_TRUE(rods->Rods->front().IsFavourite);
  EXPECT_EQ(*rods->Rods->front().RodParameters->Find(Enums::RodParameterType::Power), 2);
}

// The throw has to come first, since the pull finishes the cast it started. The request names no
// rod, so the catch is credited to the one selected for the current area.
TEST_F(EquipmentOperationsTest, ACaughtFishCountsForTheRodInHand) {
  Records::RodThrowRequest request;
  request.LureProbability = 0.5f;
  ASSERT_EQ(Send(CustomOperationCode::RodThrow, request).ReturnCode, 0);
  Records::RodPullRequest pull;
  pull.IsCompleted = true;
  pull.Combo = 1;
  const auto delta = Delta(Send(CustomOperationCode::RodPull, pull));
  ASSERT_TRUE(delta.RodStatisticsChanged);
  // Refers into delta, which therefore has to outlive the checks below.
  const auto& statistic = delta.RodStatisticsChanged->front();
  EXPECT_EQ(statistic.RodId, 1);
  EXPECT_EQ(statistic.TotalFishCaught, 1);
  // Only the sign is checked, as the points depend on which fish was caught and how big it is.
  EXPECT_GT(statistic.BestFishPoint, 0);
}

}  // namespace
}  // namespace LocalServerTests
