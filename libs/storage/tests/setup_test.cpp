#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "libs/storage/storage.h"
#include "libs/storage/storage_initializer.h"
#include "libs/storage/tests/storage_test_support.h"
#include "platform/async/flow_local.h"
#include "platform/async/thread_pool.h"

namespace StorageTests {
namespace {

using namespace Orvendal::BalanceStorage;

using Orvendal::ByteParser::BaseLibrary;

// The row key of table 20 with the one-byte inner key `row`.
StorageKeyPtr RowKey(uint8_t row) {
  const uint8_t bytes[] = {row};
  return std::make_shared<GridRowStorageKey<uint8_t>>(1, row, 20, bytes);
}

int64_t TextKey(uint8_t row, const std::string& language, uint8_t column) {
  return LocalizedSK::Create(*RowKey(row), language, column)->Key();
}

std::vector<uint8_t> IntRow(int32_t value) { return {Bytes({value & 0xFF, (value >> 8) & 0xFF, 0, 0})}; }

template <class T>
T RunOnPool(std::function<T()> work) {
  std::promise<T> done;
  auto result = done.get_future();
  platform::async::ThreadPool::Default().QueueUserWorkItem([&] { done.set_value(work()); });
  EXPECT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  return result.get();
}

class SetupTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    // Branch 1: row 1 with an "EN" name, and a "DE" title in column 2 only.
    Ship("prod_1", StoreBytes(3, {{RowKey(1)->Key(), IntRow(11)},
                                  {TextKey(1, "EN", 1), TextRow("Pike")},
                                  {TextKey(1, "DE", 2), TextRow("Hecht")}}), 3);
    Ship("prod_5", StoreBytes(50, {{RowKey(1)->Key(), IntRow(55)}}), 50);
  }
  std::unique_ptr<StorageInitializer> NewInitializer() {
    return std::make_unique<StorageInitializer>("prod", 1, log_);
  }
};

TEST_F(SetupTest, LocalisedTextHasNoFallbackLanguage) {
  auto initializer = NewInitializer();
  initializer->Initialize("EN");
  auto row = initializer->StorageInstance()->Get<TitleGRSI>(RowKey(1), 0);
  EXPECT_EQ(row->Id(), 11);
  EXPECT_EQ(row->Name(), "Pike");
  EXPECT_EQ(row->Title(), "");  // no "EN" text: empty, with the text item's error lines
  EXPECT_EQ(StorageErrors().size(), 2u);
  EXPECT_EQ(row->GetLocalized(0), "");  // not a localised column
  EXPECT_EQ(row->ToString(), "\"Id\" = 11; \"Name\" = Pike; \"Title\" = ; ");
  Storage::SetLanguage("DE");
  EXPECT_EQ(row->Title(), "Hecht");
  EXPECT_EQ(row->Name(), "");
  Storage::SetLanguage("EN");

  auto uninitialised = std::dynamic_pointer_cast<TitleGRSI>(StorageTypeOf<TitleGRSI>().Create());
  EXPECT_THROW(uninitialised->GetLocalized(0), platform::InvalidOperationException);
  EXPECT_THROW(uninitialised->SK(), platform::InvalidOperationException);
  // LocalizedSI needs its bytes; the refused item keeps its key.
  auto text = std::dynamic_pointer_cast<LocalizedSI>(StorageTypeOf<LocalizedSI>().Create());
  EXPECT_FALSE(text->Init(RowKey(9), MakeRowBytes({}), 1, {}, log_));
  EXPECT_EQ(text->SK()->Key(), RowKey(9)->Key());
}

TEST_F(SetupTest, CustomParseOfTranslations) {
  const LocalizedDictionaryDataType codec;
  const struct {
    const char* text;
    TextMap expected;
  } cases[] = {
      {"EN:Hello DE:Hallo", {{"EN", "Hello "}, {"DE", "Hallo"}}},
      {"EN:A EN:B", {{"EN", "A "}}},
      {"EN:A EN:BC", {{"EN", "A "}}},  // "BC" reads as a code with no text after it: dropped
      {"EN:Hello DE:", {{"EN", "Hello "}}},
      {"XYZ EN:Hi", {{"XY", "EN"}}},  // a leading text that starts with capitals reads as a code
      {"en:Hello", {}},
      {"", {}},
      {"-", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(codec.ParseValue(c.text), c.expected) << c.text;
  EXPECT_EQ(codec.Size(), 0);
  EXPECT_EQ(codec.ToViewString(TextMap{{"DE", "Hallo"}, {"EN", "Hi"}}), "DE:Hallo\r\nEN:Hi\r\n");
  EXPECT_FALSE(codec.Validate(Orvendal::ByteParser::Object(std::string("<Localized data>"))));
  Orvendal::ByteParser::BinaryWriter writer;
  codec.ToByteArray(writer, Orvendal::ByteParser::Object(TextMap{{"EN", "x"}}));
  EXPECT_EQ(writer.Length(), 0u);
  // A direct typed read consumes nothing and says so in the application log.
  const uint8_t one[] = {1};
  Orvendal::ByteParser::BinaryReader reader(one);
  EXPECT_TRUE(codec.ReadData(reader).empty());
  EXPECT_EQ(reader.Position(), 0);
  EXPECT_EQ(AppErrors(), std::vector<std::string>{"LocalizedDictionaryDataType.Read was called! This should never happen"});
}

TEST_F(SetupTest, BranchSwitchesAndRowsHandedOutBefore) {
  auto initializer = NewInitializer();
  initializer->Initialize("EN");
  auto context = initializer->StorageContext();
  auto early = initializer->StorageInstance()->Get<TitleGRSI>(RowKey(1), 0);
  EXPECT_EQ(context->BranchVersion(), 3);

  initializer->UpdateBranch(1);  // the loaded branch: the cache keeps its items
  EXPECT_EQ(initializer->StorageInstance()->Get<TitleGRSI>(RowKey(1), 0), early);

  initializer->UpdateBranch(5);
  EXPECT_EQ(initializer->BranchId, 5);
  EXPECT_EQ(initializer->BinaryPersistence()->PersistentPath(), StoreFile("prod_5"));
  EXPECT_EQ(context->BranchVersion(), 50);
  EXPECT_EQ(initializer->StorageInstance()->Get<TitleGRSI>(RowKey(1), 0)->Id(), 55);
  initializer->UpdateBranch(1);
  EXPECT_EQ(context->BranchVersion(), 3);
  EXPECT_EQ(initializer->StorageInstance()->Get<TitleGRSI>(RowKey(1), 0)->Id(), 11);

  // The row from before the switches still reads its own bytes once its
  // store and its initializer are gone.
  initializer.reset();
  EXPECT_EQ(early->Id(), 11);
  EXPECT_EQ(early->Name(), "Pike");  // through the engine the facade still holds
}

TEST_F(SetupTest, DeltaIsWrittenAndReloadedByANewInitializer) {
  {
    auto initializer = NewInitializer();
    initializer->Initialize("EN");
    auto engine = initializer->StorageInstance();
    EXPECT_EQ(engine->Get<TitleGRSI>(RowKey(1), 0)->Id(), 11);
    const int64_t deleted[] = {TextKey(1, "EN", 1)};
    engine->Remove(deleted);
    engine->Set({{RowKey(1)->Key(), MakeRowBytes(IntRow(12))}, {RowKey(2)->Key(), MakeRowBytes(IntRow(22))}}, 4);
    EXPECT_EQ(initializer->StorageContext()->BranchVersion(), 4);
  }
  auto next = NewInitializer();
  next->Initialize("EN");
  EXPECT_EQ(next->StorageContext()->BranchVersion(), 4);
  auto engine = next->StorageInstance();
  EXPECT_EQ(engine->Get<TitleGRSI>(RowKey(1), 0)->Id(), 12);
  EXPECT_EQ(engine->Get<TitleGRSI>(RowKey(2), 0)->Id(), 22);
  EXPECT_EQ(engine->Get<TitleGRSI>(RowKey(1), 0)->Name(), "");
}

TEST_F(SetupTest, FacadeFollowsTheNewestInitializer) {
  auto first = NewInitializer();
  first->Initialize("EN");
  first->Initialize("DE");  // a second call on the same initializer does nothing
  EXPECT_EQ(Storage::Language(), "EN");
  EXPECT_EQ(Storage::Version(), 0);
  auto grid = Storage::GetGrid<TestGridGSI>();
  EXPECT_EQ(Storage::GetGrid<TestGridGSI>(), grid);

  auto second = NewInitializer();
  second->Initialize("EN");
  EXPECT_NE(Storage::GetGrid<TestGridGSI>(), grid);
  EXPECT_EQ(Storage::StorageInstance(), second->StorageInstance());
}

TEST_F(SetupTest, LanguageIsLocalToTheFlow) {
  auto initializer = NewInitializer();
  initializer->Initialize("EN");
  // A task sets its own language; the main flow keeps its own.
  EXPECT_EQ(RunOnPool<std::string>([] {
              Storage::SetLanguage("DE");
              return Storage::Language();
            }),
            "DE");
  EXPECT_EQ(Storage::Language(), "EN");
  EXPECT_EQ(RunOnPool<int32_t>([] { return Storage::Version(); }), 0);

  // A task started before an Initialize, in a flow without a language, takes
  // the default on its first read and keeps it when the default changes.
  platform::async::FlowContextScope fresh(nullptr);
  std::promise<void> firstRead, firstDone, secondRead;
  std::promise<std::string> seen;
  auto firstGate = firstRead.get_future().share();
  auto secondGate = secondRead.get_future().share();
  auto firstReadDone = firstDone.get_future();
  auto result = seen.get_future();
  platform::async::ThreadPool::Default().QueueUserWorkItem([&, firstGate, secondGate] {
    firstGate.wait();
    std::string text = Storage::Language();
    firstDone.set_value();
    secondGate.wait();
    seen.set_value(text + Storage::Language());
  });
  auto later = NewInitializer();
  later->Initialize("DE");
  firstRead.set_value();
  ASSERT_EQ(firstReadDone.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  auto third = NewInitializer();
  third->Initialize("UA");
  secondRead.set_value();
  ASSERT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_EQ(result.get(), "DEDE");
}

TEST(StorageFacadeDeathTest, UnsetFacadeFails) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A fresh process: nothing has initialised the facade there.
  EXPECT_EXIT(
      {
        bool ok = false;
        try {
          Storage::GetGrid<TestGridGSI>();
        } catch (const platform::InvalidOperationException& e) {
          ok = e.Message() == "Storage: StorageInstance not set.";
        }
        try {
          Storage::Language();
          ok = false;
        } catch (const platform::InvalidOperationException& e) {
          ok = ok && e.Message() == "Default Language not set";
        }
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace StorageTests
