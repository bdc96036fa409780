// The persistent session and the local user data over the preference store
// and the protected store.
#include "game/networking/protocol_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/networking/local_user_data.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/storage/json_file_preferences.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/protocol/operations/custom_session_persistence.h"

namespace game::networking {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using Orvendal::Protocol::Http::Operations::HeaderMap;
using platform::storage::MemoryPreferences;
using platform::storage::MemoryProtectedStore;
using Session = ::Common::Protocol::CustomOperations::SessionPersistenceExt;

// Holds every write until Run, as the main thread's queue does for another thread.
class HeldRunner final : public platform::engine::IMainThreadRunner {
 public:
  // With hold false the action runs inside this call, so a write has reached the store before the
  // setter returns; most tests here rely on that. With hold true it is only queued.
  void RunInMainThread(std::function<void()> action) override {
    if (hold) held.push_back(std::move(action));
    else action();
  }
  void Run() {
    // Actions run in the order they were queued, so when one key is written several times the last
    // write decides what the store keeps.
    for (auto& action : held) action();
    // Clearing keeps a second Run from repeating the same writes. hold is left as it is, so writes
    // made after Run are still queued while it is true.
    held.clear();
  }
  bool hold = false;
  std::vector<std::function<void()>> held;
};

// Gives each test empty stores, a runner that passes writes straight through and a writer that
// captures the log. State meant to outlive a session sits in plain and secure, which the fixture
// owns; sessions and their LocalPreferences are built and dropped as a test needs.
class SessionTest : public ::testing::Test {
 protected:
  // The logger is global, so it is detached here before the next test. The destructor body runs
  // before the members are destroyed, which means log is still alive at this point.
  ~SessionTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }
  // A new session over the same stores, as after a restart.
  std::unique_ptr<ProtocolSession> Restart() {
    // LocalPreferences is built anew as well, so a value the new session returns must come from
    // the two stores or from the constructor's defaults, not from something the earlier objects
    // remembered.
    return std::make_unique<ProtocolSession>("en", runner, std::make_shared<LocalPreferences>(plain, secure));
  }
  // Starts from an empty map because the session refuses to add a name that is already present; a
  // test of that case calls the session directly with a used map.
  HeaderMap Headers(ProtocolSession& session, const std::vector<std::string>& names) {
    HeaderMap headers;
    session.GetRequestRequiredHeaderValues(names, headers);
    return headers;
  }

  // Declared first, and members are initialised in declaration order, so capturing is already on
  // while the stores and the runner are created.
  std::shared_ptr<CapturingLogWriter> log = CapturingLogWriter::InstallGlobal();
  std::shared_ptr<MemoryPreferences> plain = std::make_shared<MemoryPreferences>();
  std::shared_ptr<MemoryProtectedStore> secure = std::make_shared<MemoryProtectedStore>();
  std::shared_ptr<HeldRunner> runner = std::make_shared<HeldRunner>();
};

TEST_F(SessionTest, AFreshInstallationSendsItsDefaultsAndAnUnknownHeaderIsOnlyAWarning) {
  auto session = Restart();
  EXPECT_EQ(session->UserAppX(), 0);
  EXPECT_EQ(session->UserId(), 0);
  EXPECT_EQ(session->UserName(), "");
  // Building the session is enough to write the language; no setter has been called in this test.
  EXPECT_EQ(plain->GetString("ProtocolSession_AcceptLanguage"), "en");
  // The entries come back in the order of the requested names. X-Other adds nothing, and an absent
  // token still yields the prefix "Bearer " with its trailing space.
  EXPECT_EQ(Headers(*session, {"Accept-Language", "Authorization", "X", "X-Other"}).Entries(),
            (std::vector<HeaderMap::Entry>{{"Accept-Language", "en"}, {"Authorization", "Bearer "}, {"X", "0"}}));
  EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Warning), std::vector<std::string>{"Please add case for header: X-Other"});

  session->SetUserAppAccessToken("tok");
  // The new map picks up the token just set, so header values are read when asked for and not
  // fixed when the session is built.
  HeaderMap again = Headers(*session, {"Authorization"});
  EXPECT_EQ(*again.Find("Authorization"), "Bearer tok");
  // A name already in the map fails the build.
  EXPECT_ANY_THROW(session->GetRequestRequiredHeaderValues({"Authorization"}, again));
}

// The first case shows the rule: 2^31 + 5 has the low 32 bits 0x80000005, whose top bit is set, so
// it reads back as 5 - 2^31 = -2147483643. For 2^32 + 7 the upper half is dropped and 7 remains.
TEST_F(SessionTest, UserIdsSurviveARestartAsTheirLow32BitsSignExtended) {
  const struct {
    int64_t stored;
    int64_t readBack;
  } cases[] = {{(int64_t{1} << 31) + 5, -2147483643}, {-3, -3}, {2147483647, 2147483647}, {(int64_t{1} << 32) + 7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The temporary session is gone at the end of this statement, so the next line reads the id
    // from the store and not from the cache of the session that wrote it.
    Restart()->SetUserId(c.stored);
    EXPECT_EQ(Restart()->UserId(), c.readBack);
  }
}

TEST_F(SessionTest, EveryPropertySurvivesARestartAndTheAccessTokenStaysOutOfThePlainStore) {
  {
    // The block ends this session before the next one is made, so the values checked below have
    // passed through the stores. Each property gets a value different from its default, or a lost
    // write could go unnoticed.
    auto session = Restart();
    Session::Init(*session, "access-secret", "Bearer", 900, 42, "angler", 1, 3);
    session->SetUserAppX(9);
    session->SetCurrentProviderKey("key");
  }
  auto session = Restart();
  EXPECT_EQ(session->UserAppAccessToken(), "access-secret");
  EXPECT_EQ(session->UserAppTokenType(), "Bearer");
  EXPECT_EQ(session->UserAppTokenExpires(), 900);
  EXPECT_EQ(session->UserId(), 42);
  EXPECT_EQ(session->UserName(), "angler");
  EXPECT_EQ(session->CurrentLoginProvider(), 1);
  EXPECT_EQ(session->LoginProviders(), 3);
  EXPECT_EQ(session->UserAppX(), 9);
  EXPECT_EQ(session->CurrentProviderKey(), "key");
  // The key must be missing altogether: an empty or encoded entry left in the plain store would
  // fail here too.
  EXPECT_FALSE(plain->HasKey("ProtocolSession_UserAppAccessToken"));
  EXPECT_EQ(secure->Get("ProtocolSession_UserAppAccessToken"), "access-secret");
}

TEST_F(SessionTest, WritesWaitForTheMainThreadWhileTheCacheChangesAtOnce) {
  auto session = Restart();
  runner->hold = true;
  session->SetUserName("new");
  EXPECT_EQ(session->UserName(), "new");
  // The getter already answers "new" while the store is still without it, because the write is
  // waiting in held.
  EXPECT_EQ(plain->GetString("ProtocolSession_UserName"), "");
  // An absent text is loaded again from storage; an empty one is a value.
  plain->SetString("ProtocolSession_UserName", "stored");
  // The store was changed behind the session's back to "stored", so reading that text proves the
  // cache was dropped. Had nullopt been cached as a value, the getter would not go back to the
  // store.
  session->SetUserName(std::nullopt);
  EXPECT_EQ(session->UserName(), "stored");
  session->SetUserName(std::string());
  plain->SetString("ProtocolSession_UserName", "other");
  EXPECT_EQ(session->UserName(), "");
  // The empty text was the last write queued, so it replaces "other", which went into the store
  // directly while the queue was held.
  runner->Run();
  EXPECT_EQ(plain->GetString("ProtocolSession_UserName"), "");
}

TEST_F(SessionTest, TheSignOutClearEmptiesTheLanguageUntilTheNextSessionSetsItAgain) {
  auto session = Restart();
  Session::Init(*session, "access", "Bearer", 900, 42, "angler", 1, 3);
  Session::Clear(*session);
  EXPECT_EQ(Headers(*session, {"Accept-Language", "Authorization"}).Entries(),
            (std::vector<HeaderMap::Entry>{{"Accept-Language", ""}, {"Authorization", "Bearer "}}));
  // This restart also passes "en" to the constructor, which puts the language back after the
  // clear.
  EXPECT_EQ(Restart()->UserAppAccessToken(), "");
  // An empty token from the getter could also mean an empty text was stored; this checks that the
  // protected entry itself is gone.
  EXPECT_FALSE(secure->Has("ProtocolSession_UserAppAccessToken"));
  EXPECT_EQ(*Restart()->AcceptLanguage(), "en");
}

// Reuses the stores, log and runner of SessionTest under a name of its own, so these tests are
// listed as a separate group.
class LocalUserDataTest : public SessionTest {};

TEST_F(LocalUserDataTest, TheDeviceTokenIsMadeOnceAsALowerCaseGuidAndKeptProtected) {
  auto preferences = std::make_shared<LocalPreferences>(plain, secure);
  LocalUserData user(preferences);
  const std::string token = user.DeviceToken();
  // 8-4-4-4-12 lower-case hexadecimal digits, version 4.
  const std::string shape = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  // Must stop the test on a mismatch, since the loop below indexes token by the length of shape.
  ASSERT_EQ(token.size(), shape.size()) << token;
  // In the pattern x stands for any lower-case hexadecimal digit and y for one of 8, 9, a or b,
  // the variant digit of a GUID. The dashes and the version digit 4 must match literally.
  for (size_t i = 0; i < shape.size(); ++i) {
    const char c = token[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (shape[i] == 'x') EXPECT_TRUE(hex) << token;
    else if (shape[i] == 'y') EXPECT_NE(std::string("89ab").find(c), std::string::npos) << token;
    else EXPECT_EQ(c, shape[i]) << token;
  }
  EXPECT_EQ(user.DeviceToken(), token);
  // A second object over the same preferences returns the same token, so it was stored and not
  // just remembered by user. The check on fresh stores further down rules out a constant.
  EXPECT_EQ(LocalUserData(preferences).DeviceToken(), token);
  EXPECT_FALSE(plain->HasKey("Token"));
  EXPECT_NE(LocalUserData(std::make_shared<LocalPreferences>(std::make_shared<MemoryPreferences>(),
                                                             std::make_shared<MemoryProtectedStore>()))
                .DeviceToken(),
            token);
}

TEST_F(LocalUserDataTest, PlainCredentialsOfAnEarlierInstallationMoveIntoTheProtectedStoreOnce) {
  // The plain entries must be in place before LocalPreferences is built over them, as they would
  // be when a newer program starts on old data.
  plain->SetString("Token", "old-device-token");
  plain->SetString("ProtocolSession_UserAppAccessToken", "old-access");
  plain->SetString("AppleUserId", "apple-user");
  auto preferences = std::make_shared<LocalPreferences>(plain, secure);
  EXPECT_EQ(LocalUserData(preferences).DeviceToken(), "old-device-token");
  EXPECT_EQ(ProtocolSession("en", runner, preferences).UserAppAccessToken(), "old-access");
  // No line here asks for AppleUserId by a getter, yet it has moved too, so the move does not
  // depend on a credential being requested.
  EXPECT_EQ(secure->Get("AppleUserId"), "apple-user");
  for (const char* name : {"Token", "ProtocolSession_UserAppAccessToken", "AppleUserId"}) EXPECT_FALSE(plain->HasKey(name)) << name;
  // The test itself calls no Save, so the count shows that the move saves the plain store on its
  // own.
  EXPECT_GT(plain->SaveCount(), 0);
}

TEST_F(LocalUserDataTest, OnlyTheNameEverChangedFlagSurvivesARestart) {
  auto preferences = std::make_shared<LocalPreferences>(plain, secure);
  std::vector<std::string> names;
  {
    LocalUserData user(preferences);
    EXPECT_FALSE(user.NameEverChanged());
    user.SetName("quiet");
    // Subscribed after the first SetName, so "quiet" is not recorded and the list below holds just
    // "angler".
    user.OnNameChanged += [&](const std::string& name) { names.push_back(name); };
    user.SetName("angler");
    user.SetNameEverChanged(true);
    user.SetUserId(7);
  }
  EXPECT_EQ(names, std::vector<std::string>{"angler"});
  LocalUserData user(preferences);
  EXPECT_TRUE(user.NameEverChanged());
  EXPECT_EQ(user.Name(), "");
  EXPECT_EQ(user.UserId().Value(), 0);
  user.SetNameEverChanged(false);
  // False is written as 0 and the key is not removed: with the key missing, the fallback -1 would
  // come back.
  EXPECT_EQ(plain->GetInt("NameEverChanged", -1), 0);
}

TEST_F(LocalUserDataTest, WipingRemovesTheProtectedEntriesWithThePlainOnes) {
  auto preferences = std::make_shared<LocalPreferences>(plain, secure);
  LocalUserData user(preferences);
  const std::string token = user.DeviceToken();
  // This token is written through another LocalPreferences over the same stores, so DeleteAll on
  // the first one has to remove protected entries it did not write itself.
  Restart()->SetUserAppAccessToken("access");
  plain->SetString("StorageBranchTag", "beta");
  preferences->DeleteAll();
  EXPECT_TRUE(plain->Values().empty());
  EXPECT_FALSE(secure->Has("Token"));
  EXPECT_FALSE(secure->Has("ProtocolSession_UserAppAccessToken"));
  // The same object that made the old token no longer returns it, so the wipe also reaches a
  // LocalUserData that is already in use.
  EXPECT_NE(user.DeviceToken(), token);
}

TEST_F(LocalUserDataTest, NoCredentialReachesTheDataFolderInTheClear) {
  const platform::test_data::TempFolder temp("session_test");
  const auto& folder = temp.Path();
  std::string token;
  {
    auto preferences = std::make_shared<LocalPreferences>(std::make_shared<platform::storage::JsonFilePreferences>(folder),
                                                          std::make_shared<platform::storage::ProtectedStore>(folder));
    token = LocalUserData(preferences).DeviceToken();
    ProtocolSession session("en", runner, preferences);
    session.SetUserAppAccessToken("issued-access-token");
    session.SetUserName("angler");
    // Puts the plain preferences on disk before the block ends; the scan below needs a file with
    // known content.
    preferences->Plain().Save();
  }
  bool sawName = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::stringstream text;
    text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    // An empty token could not slip through, since find("") returns 0 and not npos.
    EXPECT_EQ(text.str().find(token), std::string::npos) << entry.path();
    EXPECT_EQ(text.str().find("issued-access-token"), std::string::npos) << entry.path();
    sawName |= text.str().find("angler") != std::string::npos;
  }
  // Guards the scan itself: the plain user name must turn up in some file, or the checks above
  // would also pass on an empty or unread folder.
  EXPECT_TRUE(sawName);
  for (const auto& entry : log->Entries()) EXPECT_EQ(entry.text.find(token), std::string::npos);
}

TEST(AccessTokenProviderTest, TheLocalProviderAnswersAtOnceAndThePersistenceOneFails) {
  auto user = std::make_shared<LocalUserData>(
      std::make_shared<LocalPreferences>(std::make_shared<MemoryPreferences>(), std::make_shared<MemoryProtectedStore>()));
  user->AccessToken = "first";
  auto task = LocalUserDataAccessTokenProvider(user).GetAccessTokenAsync();
  // Changed after the call and before the result is read: the task keeps the token it was given,
  // "first".
  user->AccessToken = "later";
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), "first");
  // The failure arrives inside the task, not as an exception from the call, so callers must look
  // at the task to notice it.
  auto failed = PersistenceAccessTokenProvider().GetAccessTokenAsync();
  ASSERT_TRUE(failed.IsFaulted());
  try {
    // rethrow_exception does not return, so the block cannot end without a throw, and an exception
    // of another type would leave the test and fail it.
    std::rethrow_exception(failed.Exception());
  } catch (const platform::NotImplementedException& e) {
    EXPECT_STREQ(e.what(), "Accompanying services are missing");
  }
}

}  // namespace
}  // namespace game::networking
