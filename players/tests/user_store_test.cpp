/*
 * Checks the user store from outside: values and keys, nested transactions, several stores on one
 * file, and files that are missing, damaged or not writable. The tests of lasting values write
 * through one UserStore, let it close, and read through a second on the same path, so that the
 * answer comes from the file and not from an open object. Stores built without a path serve the
 * tests that need no file. Damaged files are made as raw bytes or with sqlite3 directly and then
 * opened the ordinary way. Tests about missing rights pass their checks to RunWithoutRoot and set
 * the rights again before the last look at the files.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "players/store_layout.h"
#include "players/tests/run_without_root.h"
#include "players/tests/saved_game_sample.h"
#include "players/tests/store_temp_dir.h"
#include "players/user_store.h"

namespace orbelia {
namespace {

namespace fs = std::filesystem;
using testing::RunWithoutRoot;
using testing::StoreTempDir;

// Gives an empty string for a file that cannot be opened, so a comparison with expected bytes
// fails instead of throwing.
std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before a store opens it.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class UserStoreTest : public ::testing::Test {
 protected:
  // Must stay above file, whose initializer uses it. Each test gets its own fixture and so its own
  // folder; stores local to a test body are closed before the folder goes.
  StoreTempDir dir;
  fs::path file = dir.path() / "orbelia.sqlite";
};

// --- values ---------------------------------------------------------------------------------

struct StringCase {
  // Also serves as the name the value is stored under, so two cases with one label would overwrite
  // each other.
  const char* label;
  std::string value;
};

TEST_F(UserStoreTest, StringsSurviveReopeningByteForByte) {
  // The case with an inner zero byte gives its length, 3, because a plain literal would end at the
  // zero and leave only "a" to test.
  const std::vector<StringCase> cases = {
      {"empty", ""},
      {"saved board", std::string(81, '@') + "ABC"},
      {"date row", " 22-12-2010"},
      {"blank level", " "},
      {"Polish letters", "Gość Źdźbło żółć ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż"},
      {"upload record", "1234|5|6|Poland|x|y|z|7|8|9|10"},
      {"quotes and SQL", "'); DROP TABLE store_values; --"},
      {"inner zero byte", std::string("a\0b", 3)},
      {"high bytes, not UTF-8", "\xff\xfe\x80"},
      {"long", std::string(100000, 'x')},
  };
  {
    UserStore store(file);
    StoreKey key = *store.OpenKey(PlayerKey(3), true);
    for (const auto& c : cases) key.WriteString(c.label, c.value);
  }
  UserStore store(file);
  StoreKey key = *store.OpenKey(PlayerKey(3), false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(key.GetDataType(c.label), ValueType::kString);
    EXPECT_EQ(key.ReadString(c.label), c.value);
  }
}

TEST_F(UserStoreTest, PolishLettersInKeyAndValueNames) {
  {
    UserStore store(file);
    store.OpenKey("\\Software\\Orbelia\\Gość", true)->WriteInteger("Wynik żółty", 5);
  }
  UserStore store(file);
  auto key = store.OpenKey("\\Software\\Orbelia\\Gość", false);
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(key->ReadInteger("Wynik żółty"), 5);
  // The same name without its Polish letters is a different name: a lookup does not fold accents.
  EXPECT_FALSE(key->ValueExists("Wynik zolty"));
}

TEST_F(UserStoreTest, IntegersAndBooleansSurviveReopening) {
  // Both ends of the 32-bit range are included, where a lost sign or a narrower type would show
  // first.
  const std::vector<std::int32_t> numbers = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, 7,
                                             std::numeric_limits<std::int32_t>::max()};
  {
    UserStore store(file);
    StoreKey key = *store.OpenKey(kProgramKey, true);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      key.WriteInteger("P" + std::to_string(i), numbers[i]);
    }
    key.WriteBool("GrafikError", true);
    key.WriteBool("Off", false);
  }
  UserStore store(file);
  StoreKey key = *store.OpenKey(kProgramKey, false);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    SCOPED_TRACE(numbers[i]);
    EXPECT_EQ(key.GetDataType("P" + std::to_string(i)), ValueType::kInteger);
    EXPECT_EQ(key.ReadInteger("P" + std::to_string(i)), numbers[i]);
  }
  // A boolean is the integer 1 or 0; any number but 0 reads as true.
  EXPECT_EQ(key.ReadInteger("GrafikError"), 1);
  EXPECT_EQ(key.ReadInteger("Off"), 0);
  EXPECT_TRUE(key.ReadBool("GrafikError"));
  EXPECT_FALSE(key.ReadBool("Off"));
  // P0 holds the lowest 32-bit integer, so this covers a negative number.
  EXPECT_TRUE(key.ReadBool("P0"));
}

// Only ReadString has a default, the empty text. The optional readers return nothing, and
// ReadInteger and ReadBool throw, so a missing number cannot be mistaken for a stored 0.
TEST(UserStoreValues, MissingValuesGiveTheirDefaults) {
  UserStore store;
  StoreKey key = *store.OpenKey(PlayerKey(1), true);
  EXPECT_FALSE(key.ValueExists("N1"));
  EXPECT_EQ(key.GetDataType("N1"), std::nullopt);
  EXPECT_EQ(key.ReadValue("N1"), std::nullopt);
  EXPECT_EQ(key.ReadString("User1Name"), "");
  EXPECT_EQ(key.TryReadInteger("TB1"), std::nullopt);
  EXPECT_THROW(key.ReadInteger("PktC"), StoreValueError);
  EXPECT_THROW(key.ReadBool("GrafikError"), StoreValueError);
}

TEST(UserStoreValues, WrongTypeReadsAreErrorsNotGuesses) {
  UserStore store;
  StoreKey key = *store.OpenKey(PlayerKey(1), true);
  key.WriteString("Punkty", "120");  // a number typed as text is still text
  key.WriteInteger("SaveP", 120);
  EXPECT_THROW(key.ReadInteger("Punkty"), StoreValueError);
  EXPECT_THROW(key.ReadBool("Punkty"), StoreValueError);
  // The Try form treats a value of the wrong type like a missing one, so its empty answer does not
  // prove absence; ValueExists below still finds the value.
  EXPECT_EQ(key.TryReadInteger("Punkty"), std::nullopt);
  EXPECT_THROW(key.ReadString("SaveP"), StoreValueError);
  EXPECT_TRUE(key.ValueExists("Punkty"));

  // A write replaces the type along with the value.
  key.WriteInteger("Punkty", 120);
  EXPECT_EQ(key.ReadInteger("Punkty"), 120);
  key.WriteString("SaveP", "@@@");
  EXPECT_EQ(key.ReadString("SaveP"), "@@@");
}

TEST(UserStoreValues, AnIntegerBeyond32BitsFromAnEditedFileIsNoNumber) {
  StoreTempDir dir;
  const fs::path file = dir.path() / "orbelia.sqlite";
  { UserStore(file).OpenKey(PlayerKey(1), true)->WriteInteger("Vantor", 1); }
  // The value is planted with sqlite3 directly, past the store's own writing. 4294967296 is 2 to
  // the power 32: cut to its low 32 bits it would read as 0, a believable number, so the store has
  // to check the range.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, "UPDATE store_values SET value = 4294967296", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  UserStore store(file);
  StoreKey key = *store.OpenKey(PlayerKey(1), false);
  EXPECT_THROW(key.ReadInteger("Vantor"), StoreValueError);
  EXPECT_EQ(key.TryReadInteger("Vantor"), std::nullopt);
}

TEST(UserStoreValues, DeleteValueRemovesOnlyThatValue) {
  UserStore store;
  StoreKey key = *store.OpenKey(PlayerKey(1), true);
  key.WriteString("N0", " 01-01-2020");
  key.WriteString("N1", "------");
  EXPECT_TRUE(key.DeleteValue("N1"));
  // The result tells whether there was anything to delete, so repeating the call is harmless and
  // gives false.
  EXPECT_FALSE(key.DeleteValue("N1"));
  EXPECT_FALSE(key.ValueExists("N1"));
  EXPECT_EQ(key.ReadString("N0"), " 01-01-2020");
  // A key is kept apart from its values: losing one of them does not remove the key.
  EXPECT_TRUE(store.KeyExists(PlayerKey(1)));
}

// --- keys -----------------------------------------------------------------------------------

TEST(UserStoreKeys, OpeningForReadingNeverCreates) {
  UserStore store;
  EXPECT_FALSE(store.OpenKey(PlayerKey(4), false).has_value());
  // Catches an open that returns nothing but still leaves the key behind.
  EXPECT_FALSE(store.KeyExists(PlayerKey(4)));
  EXPECT_TRUE(store.OpenKey(PlayerKey(4), true).has_value());
  EXPECT_TRUE(store.KeyExists(PlayerKey(4)));
  EXPECT_TRUE(store.OpenKey(PlayerKey(4), false).has_value());
}

TEST(UserStoreKeys, SpellingsOfOnePathNameOneKey) {
  EXPECT_EQ(PlayerKey(3), "\\Software\\Orbelia\\3");
  EXPECT_EQ(CanonicalKeyPath(kProgramKey), "\\Software\\Orbelia");
  EXPECT_EQ(CanonicalKeyPath("Software\\\\Orbelia\\"), "\\Software\\Orbelia");

  UserStore store;
  store.OpenKey(kProgramKey, true)->WriteInteger("LastUser", 3);
  EXPECT_EQ(store.OpenKey("\\Software\\Orbelia", false)->ReadInteger("LastUser"), 3);
  EXPECT_EQ(store.OpenKey("Software\\Orbelia\\\\", false)->ReadInteger("LastUser"), 3);
  // Names and paths are exact, as the game always spells them the same way.
  EXPECT_FALSE(store.KeyExists("\\software\\orbelia\\"));
  EXPECT_FALSE(store.OpenKey(kProgramKey, false)->ValueExists("lastuser"));
}

TEST(UserStoreKeys, PathsThatNameNoKeyAreRefused) {
  UserStore store;
  // No name is left in these paths once the separators are dropped. Each call has to refuse them;
  // a DeleteKey that took one for the root would have the whole store as its subtree.
  for (const char* path : {"", "\\", "\\\\\\"}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(store.OpenKey(path, true), std::invalid_argument);
    EXPECT_THROW(store.KeyExists(path), std::invalid_argument);
    EXPECT_THROW(store.DeleteKey(path), std::invalid_argument);
  }
}

TEST(UserStoreKeys, APlayerKeyCreatesTheKeysAboveIt) {
  UserStore store;
  // The returned key is thrown away: opening with true is enough to create it, with no value
  // written.
  store.OpenKey(PlayerKey(2), true);
  EXPECT_TRUE(store.KeyExists(kProgramKey));
  EXPECT_TRUE(store.KeyExists("\\Software"));
  EXPECT_FALSE(store.KeyExists(PlayerKey(1)));
}

TEST(UserStoreKeys, DeleteKeyTakesItsSubtreeAndNothingBeside) {
  UserStore store;
  store.OpenKey(PlayerKey(1), true)->WriteString("SaveP", "one");
  store.OpenKey(PlayerKey(1) + "\\Deeper", true)->WriteString("X", "deeper");
  // Neighbours whose paths begin with the same text.
  store.OpenKey(PlayerKey(10), true)->WriteString("SaveP", "ten");
  store.OpenKey("\\Software\\Orbelia\\1x", true)->WriteString("SaveP", "1x");
  store.OpenKey(kProgramKey, true)->WriteInteger("LastUser", 1);

  // \Software\Orbelia\10 and \Software\Orbelia\1x both begin with \Software\Orbelia\1, so a bare
  // prefix match would delete them too. Only a path that goes on with a backslash, such as
  // \Software\Orbelia\1\Deeper, belongs to the subtree.
  EXPECT_TRUE(store.DeleteKey(PlayerKey(1)));
  EXPECT_FALSE(store.DeleteKey(PlayerKey(1)));
  EXPECT_FALSE(store.KeyExists(PlayerKey(1)));
  EXPECT_FALSE(store.KeyExists(PlayerKey(1) + "\\Deeper"));
  EXPECT_EQ(store.OpenKey(PlayerKey(10), false)->ReadString("SaveP"), "ten");
  EXPECT_EQ(store.OpenKey("\\Software\\Orbelia\\1x", false)->ReadString("SaveP"), "1x");
  EXPECT_EQ(store.OpenKey(kProgramKey, false)->ReadInteger("LastUser"), 1);

  // A key created again starts empty.
  EXPECT_FALSE(store.OpenKey(PlayerKey(1), true)->ValueExists("SaveP"));
}

TEST(UserStoreKeys, AnOpenKeyDeletedBehindItReadsNothingAndWritesCreateIt) {
  UserStore store;
  StoreKey key = *store.OpenKey(PlayerKey(1), true);
  key.WriteInteger("Punkty", 10);
  // Deletes the key above, so the open key goes as part of its subtree and the next write has to
  // bring back both levels.
  store.DeleteKey(kProgramKey);
  EXPECT_FALSE(key.ValueExists("Punkty"));
  key.WriteInteger("Punkty", 20);
  EXPECT_TRUE(store.KeyExists(PlayerKey(1)));
  EXPECT_TRUE(store.KeyExists(kProgramKey));
  EXPECT_EQ(key.ReadInteger("Punkty"), 20);
}

// --- transactions ---------------------------------------------------------------------------

struct Original {
  static void Write(UserStore& store) {
    StoreKey key = *store.OpenKey(PlayerKey(1), true);
    key.WriteString("SaveP", "old board");
    key.WriteInteger("Punkty", 100);
    key.WriteInteger("Vantor", 42);
  }
  // Opens with false, so checking writes nothing. That matters because this also runs on a second
  // store while the first is in the middle of a transaction, where a write would have to wait.
  static void Expect(UserStore& store) {
    StoreKey key = *store.OpenKey(PlayerKey(1), false);
    EXPECT_EQ(key.ReadString("SaveP"), "old board");
    EXPECT_EQ(key.ReadInteger("Punkty"), 100);
    EXPECT_EQ(key.ReadInteger("Vantor"), 42);
    EXPECT_FALSE(key.ValueExists("TB1"));
    EXPECT_FALSE(store.KeyExists(PlayerKey(2)));
  }
  // Makes each kind of change a save can make: overwrites two values, deletes one, adds one and
  // creates a key. Expect looks at all of them, so an undo that misses one kind is noticed.
  static void Change(UserStore& store) {
    StoreKey key = *store.OpenKey(PlayerKey(1), true);
    key.WriteString("SaveP", "new board");
    key.WriteInteger("Punkty", 200);
    key.DeleteValue("Vantor");
    key.WriteInteger("TB1", 30);
    store.OpenKey(PlayerKey(2), true)->WriteInteger("Punkty", 1);
  }
};

TEST_F(UserStoreTest, AnAbandonedTransactionLeavesTheOldValuesWhole) {
  UserStore store(file);
  UserStore other(file);
  Original::Write(store);
  try {
    // Has to live inside the try block: the exception destroys it without a Commit, which undoes
    // the writes before the checks after the catch.
    StoreTransaction transaction(store);
    Original::Change(store);
    // Another program sees nothing of an unfinished save.
    Original::Expect(other);
    throw std::runtime_error("save interrupted");
  } catch (const std::runtime_error&) {
  }
  Original::Expect(store);
  Original::Expect(other);
  // A store opened now can hold nothing from before. Expect takes a non-const reference, which a
  // plain temporary cannot bind to; the dereferenced pointer can, and it lives until the statement
  // ends.
  Original::Expect(*std::make_unique<UserStore>(file));
}

TEST_F(UserStoreTest, ACommittedTransactionIsSeenWhole) {
  UserStore store(file);
  UserStore other(file);
  Original::Write(store);
  {
    StoreTransaction transaction(store);
    Original::Change(store);
    transaction.Commit();
  }
  // Read through the store that was open before the save, which must see the new values without
  // being reopened.
  StoreKey key = *other.OpenKey(PlayerKey(1), false);
  EXPECT_EQ(key.ReadString("SaveP"), "new board");
  EXPECT_EQ(key.ReadInteger("TB1"), 30);
  EXPECT_FALSE(key.ValueExists("Vantor"));
  EXPECT_TRUE(other.KeyExists(PlayerKey(2)));
}

TEST(UserStoreTransactions, AnInnerScopeUndoesOnlyItsOwnWrites) {
  UserStore store;
  StoreKey key = *store.OpenKey(PlayerKey(1), true);
  {
    StoreTransaction outer(store);
    key.WriteInteger("Punkty", 1);
    {
      // Punkty goes from 1 to 3 here and back to 1 when this scope ends without Commit, and PktC
      // disappears. The next inner scope commits, so its TB1 stays 4.
      StoreTransaction inner(store);
      key.WriteInteger("PktC", 2);
      key.WriteInteger("Punkty", 3);
    }
    {
      StoreTransaction inner(store);
      key.WriteInteger("TB1", 4);
      inner.Commit();
    }
    outer.Commit();
  }
  EXPECT_EQ(key.ReadInteger("Punkty"), 1);
  EXPECT_FALSE(key.ValueExists("PktC"));
  EXPECT_EQ(key.ReadInteger("TB1"), 4);

  // An outer scope left without commit takes a committed inner scope with it.
  {
    StoreTransaction outer(store);
    // Locals are destroyed in reverse order, so inner ends first, already committed, and outer
    // then takes the 9 back to the 1 from before.
    StoreTransaction inner(store);
    key.WriteInteger("Punkty", 9);
    inner.Commit();
  }
  EXPECT_EQ(key.ReadInteger("Punkty"), 1);
}

TEST(UserStoreTransactions, CommittingOutOfOrderIsRefused) {
  UserStore store;
  StoreTransaction outer(store);
  StoreTransaction inner(store);
  // The inner scope is still open, so the outer one may not commit yet. The refusal spoils
  // neither: both commit below in the right order, and only a second Commit of the same scope
  // throws again.
  EXPECT_THROW(outer.Commit(), std::logic_error);
  inner.Commit();
  outer.Commit();
  EXPECT_THROW(outer.Commit(), std::logic_error);
}

// --- two programs on one file ---------------------------------------------------------------

TEST_F(UserStoreTest, TwoStoresOnOneFileSeeEachOthersWrites) {
  UserStore first(file);
  UserStore second(file);
  StoreKey a = *first.OpenKey(kProgramKey, true);
  StoreKey b = *second.OpenKey(kProgramKey, false);
  // The stores take turns, each reading just after the other wrote. A store answering from an old
  // copy would be one round behind: with i at 5 it would still give 4.
  for (int i = 0; i < 50; ++i) {
    a.WriteInteger("LastUser", i);
    EXPECT_EQ(b.ReadInteger("LastUser"), i);
    b.WriteString("User1Name", "Gracz " + std::to_string(i));
    EXPECT_EQ(a.ReadString("User1Name"), "Gracz " + std::to_string(i));
  }
  second.DeleteKey(kProgramKey);
  EXPECT_FALSE(first.KeyExists(kProgramKey));
}

TEST_F(UserStoreTest, AWriteWaitsForAnotherProgramsSaveInsteadOfFailing) {
  UserStore saving(file);
  UserStore other(file);
  std::atomic<bool> written{false};
  std::string error;
  std::thread writer;
  {
    StoreTransaction transaction(saving);
    saving.OpenKey(PlayerKey(1), true)->WriteString("SaveP", "board");
    writer = std::thread([&] {
      try {
        other.OpenKey(kProgramKey, true)->WriteString("User1Name", "Ola");
      } catch (const std::exception& e) {
        // An exception that leaves a thread ends the whole test program, so its text is carried
        // out and compared after the join.
        error = e.what();
      }
      written = true;
    });
    // Gives the writer time to start and run into the open transaction, so that a write let
    // through too early has the chance to show.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(written.load()) << "a second writer got in while a save was open";
    // Has to come before the join: the writer is waiting for this transaction, and joining with it
    // still open would only wait for the writer to give up.
    transaction.Commit();
  }
  writer.join();
  EXPECT_EQ(error, "");
  EXPECT_EQ(saving.OpenKey(kProgramKey, false)->ReadString("User1Name"), "Ola");
  EXPECT_EQ(other.OpenKey(PlayerKey(1), false)->ReadString("SaveP"), "board");
}

TEST_F(UserStoreTest, ConcurrentTransactionsOnOneFileLoseNoUpdate) {
  { UserStore(file).OpenKey(kProgramKey, true)->WriteInteger("Counter", 0); }
  const int kPerWriter = 150;
  std::atomic<int> failures{0};
  auto writer = [&](int id) {
    try {
      // Each thread opens a store of its own, as a separate program would, so the two meet only in
      // the file.
      UserStore store(file);
      StoreKey key = *store.OpenKey(kProgramKey, false);
      for (int i = 0; i < kPerWriter; ++i) {
        // Has to begin before the read. With the read outside, both writers could see 7 and both
        // write 8, and one of two steps would be lost. Done this way, 150 steps from each of two
        // writers make 300.
        StoreTransaction transaction(store);
        // Read, then write back one more: a lost update would show in the final count.
        key.WriteInteger("Counter", key.ReadInteger("Counter") + 1);
        key.WriteString("Writer" + std::to_string(id), std::to_string(i));
        transaction.Commit();
      }
    } catch (const std::exception& error) {
      ++failures;
      ADD_FAILURE() << "writer " << id << ": " << error.what();
    }
  };
  std::thread one(writer, 1);
  std::thread two(writer, 2);
  one.join();
  two.join();
  EXPECT_EQ(failures.load(), 0);
  UserStore store(file);
  StoreKey key = *store.OpenKey(kProgramKey, false);
  EXPECT_EQ(key.ReadInteger("Counter"), 2 * kPerWriter);
  // The loop counts from 0, so the last of 150 writes leaves 149.
  EXPECT_EQ(key.ReadString("Writer1"), std::to_string(kPerWriter - 1));
}

// --- where the file lives and files that cannot be used -----------------------------------------

class ScopedEnv {
 public:
  // The old value is copied at once, because the pointer from getenv may no longer be good after
  // the variable is changed. A null value removes the variable, which is not the same as setting
  // it to an empty text.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
  const char* name_;
  // Has no value if the variable was not set, which keeps that case apart from one set to an empty
  // text; the destructor then unsets it again.
  std::optional<std::string> old_;
};

TEST(UserStorePlace, FollowsXdgConfigHome) {
  ScopedEnv home("HOME", "/home/gracz");
  {
    ScopedEnv config("XDG_CONFIG_HOME", "/tmp/conf");
    EXPECT_EQ(DefaultUserStorePath(), fs::path("/tmp/conf/Orbelia/orbelia.sqlite"));
  }
  // Unset, empty and relative values all lead back to .config under HOME. The cast gives the list
  // one element type, which a bare nullptr beside literals would not allow.
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/conf"}) {
    ScopedEnv config("XDG_CONFIG_HOME", unusable);
    EXPECT_EQ(DefaultUserStorePath(), fs::path("/home/gracz/.config/Orbelia/orbelia.sqlite"));
  }
}

TEST_F(UserStoreTest, OpeningCreatesMissingFolders) {
  const fs::path deep = dir.path() / "a" / "b" / "orbelia.sqlite";
  UserStore store(deep);
  EXPECT_FALSE(store.damage().has_value());
  store.OpenKey(kProgramKey, true)->WriteInteger("LastUser", 2);
  EXPECT_TRUE(fs::exists(deep));
}

TEST_F(UserStoreTest, AnEmptyFileIsANewStoreNotADamagedOne) {
  // SQLite takes a file of zero bytes for an empty database, so there is nothing to report or keep
  // aside.
  WriteBytes(file, "");
  UserStore store(file);
  EXPECT_FALSE(store.damage().has_value());
  store.OpenKey(kProgramKey, true)->WriteInteger("LastUser", 2);
  EXPECT_EQ(UserStore(file).OpenKey(kProgramKey, false)->ReadInteger("LastUser"), 2);
}

TEST_F(UserStoreTest, AFileThatCannotBeOpenedIsAnErrorAndStaysPut) {
  fs::create_directory(file);  // a folder where the file should be
  // The variable needs a name: UserStore(file) as a statement by itself would declare a new
  // variable called file and open nothing at that path.
  EXPECT_THROW(UserStore store(file), StoreError);
  EXPECT_TRUE(fs::is_directory(file));
  // The folder is still the only entry, so nothing was moved aside and no new file was made next
  // to it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// A real store with a saved game in it, as bytes.
std::string RealStoreBytes(const fs::path& scratch) {
  {
    // The store has to close before the bytes are read. Recent pages can still be in the -wal
    // journal, and closing the last connection brings them into the main file.
    UserStore store(scratch);
    // Five players with 31 values each make 155 values, which gives the cases below pages to cut
    // off or overwrite.
    for (int i = 1; i <= 5; ++i) {
      StoreKey key = *store.OpenKey(PlayerKey(i), true);
      for (int row = 0; row < 10; ++row) {
        key.WriteString("N" + std::to_string(row), " 22-12-2010");
        key.WriteInteger("P" + std::to_string(row), row * 1000);
        key.WriteString("NP" + std::to_string(row), "7");
      }
      key.WriteString("SaveP", std::string(81, '@'));
    }
  }
  return FileBytes(scratch);
}

// Changes the database at scratch, or makes a new one if there is none, without going through the
// store, and closes it before reading so that the bytes are complete.
std::string SqliteFileBytes(const fs::path& scratch, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(scratch.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return FileBytes(scratch);
}

struct DamageCase {
  const char* label;
  // A plain function pointer, so the lambdas in the table must not capture anything. They build at
  // scratch, never at the path the store will open.
  std::string (*make)(const fs::path& scratch);
};

const DamageCase kDamageCases[] = {
    {"garbage bytes",
     [](const fs::path&) {
       std::string bytes(4096, '\0');
       // A fixed pattern, the same on each run: it begins 0, 138, 25. The first byte already
       // differs from the text that starts each SQLite file.
       for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
       return bytes;
     }},
    {"a few bytes of text", [](const fs::path&) { return std::string("LastUser=3\n"); }},
    {"truncated store, half its pages",
     [](const fs::path& scratch) {
       std::string bytes = RealStoreBytes(scratch);
       // The header survives the cut and still describes a longer file than the one that is left.
       return bytes.substr(0, bytes.size() / 2);
     }},
    {"truncated store, header only",
     [](const fs::path& scratch) { return RealStoreBytes(scratch).substr(0, 100); }},
    {"store with a page overwritten",
     [](const fs::path& scratch) {
       std::string bytes = RealStoreBytes(scratch);
       // The first 4096 bytes, with the header, stay good, so the damage shows only to a check
       // that looks further in. The second bound keeps the loop inside a shorter file.
       for (std::size_t i = 4096; i < 8192 && i < bytes.size(); ++i) bytes[i] = '\x5a';
       return bytes;
     }},
    {"store of a newer version",
     [](const fs::path& scratch) {
       // Called for the file it leaves at scratch; the returned bytes are dropped, as the next
       // line alters that file and reads it again.
       RealStoreBytes(scratch);
       return SqliteFileBytes(scratch, "PRAGMA user_version = 99");
     }},
    {"another program's database",
     [](const fs::path& scratch) {
       // SQLite finds nothing wrong with this file, so the store has to judge it by what it holds.
       return SqliteFileBytes(scratch,
                              "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x')");
     }},
    {"store without its values table",
     [](const fs::path& scratch) {
       RealStoreBytes(scratch);
       return SqliteFileBytes(scratch, "DROP TABLE store_values");
     }},
};

// gtest finds this overload by the argument's namespace and prints the label in its messages
// instead of the raw bytes of the struct.
void PrintTo(const DamageCase& damage, std::ostream* out) {
  *out << damage.label;
}

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStoreTest, IsKeptAsideAndTheGameStartsEmpty) {
  StoreTempDir dir;
  const fs::path file = dir.path() / "orbelia.sqlite";
  // The content is built under another name and copied over as bytes, so the file under test
  // starts with no journal of its own.
  const std::string damaged = GetParam().make(dir.path() / "scratch.sqlite");
  ASSERT_FALSE(damaged.empty());
  WriteBytes(file, damaged);

  // Declared outside the block so that the report outlives the store, which is closed before the
  // files are compared.
  std::optional<DamageReport> report;
  {
    UserStore store(file);
    ASSERT_TRUE(store.damage().has_value());
    EXPECT_FALSE(store.memory_only());
    // Holds also for the cases whose file still has readable players, such as the newer version:
    // nothing is carried over into the new store.
    EXPECT_FALSE(store.KeyExists(kProgramKey));
    EXPECT_FALSE(store.KeyExists(PlayerKey(1)));
    report = store.TakeDamageReport();
    EXPECT_FALSE(store.TakeDamageReport().has_value()) << "reported once only";
    store.OpenKey(kProgramKey, true)->WriteInteger("LastUser", 4);
  }
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->file, file);
  EXPECT_FALSE(report->reason.empty());
  EXPECT_EQ(report->kept_as.parent_path(), file.parent_path());
  // rfind limited to position 0 can match only at the start, so this asks whether the name begins
  // with that text.
  EXPECT_EQ(report->kept_as.filename().string().rfind("orbelia.sqlite.damaged-", 0), 0u);
  EXPECT_NE(report->Message().find(report->kept_as.string()), std::string::npos);
  // The player's file is kept unchanged, byte for byte.
  EXPECT_TRUE(FileBytes(report->kept_as) == damaged) << "the kept file differs";

  // The new store is a good one: it keeps what was written and is not reported again.
  UserStore again(file);
  EXPECT_FALSE(again.damage().has_value());
  EXPECT_EQ(again.OpenKey(kProgramKey, false)->ReadInteger("LastUser"), 4);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest, ::testing::ValuesIn(kDamageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                           // gtest accepts only letters, digits and underscores in these names, so
                           // the rest is dropped: "a few bytes of text" becomes afewbytesoftext.
                           // Labels must still differ after that.
                           std::string name;
                           for (const char* c = info.param.label; *c; ++c) {
                             // isalnum is undefined for a negative char, hence the cast.
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

TEST_F(UserStoreTest, ASecondDamageInOneSecondGetsItsOwnName) {
  const std::string garbage(1024, '\x07');
  WriteBytes(file, garbage);
  // The path is copied out before the temporary store closes at the end of the statement. The
  // second damage follows at once, so a name made from the time alone could be the same.
  const fs::path first = UserStore(file).damage()->kept_as;
  // Overwrites the new store that the first opening made. The extra letter makes the two contents
  // differ, so a swapped or overwritten kept file would show.
  WriteBytes(file, garbage + "x");
  const fs::path second = UserStore(file).damage()->kept_as;
  EXPECT_NE(first, second);
  EXPECT_TRUE(FileBytes(first) == garbage);
  EXPECT_TRUE(FileBytes(second) == garbage + "x");
}

TEST_F(UserStoreTest, ProgramsThatFindOneDamagedFileTogetherMoveItOnce) {
  const int kPrograms = 4;
  for (int round = 0; round < 15; ++round) {
    SCOPED_TRACE(round);
    WriteBytes(file, std::string(4096, static_cast<char>('a' + round)));
    // A starting gate: each thread counts itself down and then spins until the count is 0, so all
    // four open the damaged file as nearly together as possible.
    std::atomic<int> waiting{kPrograms};
    std::atomic<int> reports{0};
    std::vector<std::thread> programs;
    for (int i = 0; i < kPrograms; ++i) {
      // The loop's i is copied, because it moves on while the thread runs. The rest is taken by
      // reference and outlives the threads, which are joined within the round.
      programs.emplace_back([&, i] {
        --waiting;
        while (waiting.load() > 0) std::this_thread::yield();
        try {
          UserStore store(file);
          if (store.damage()) ++reports;
          store.OpenKey(kProgramKey, true)->WriteInteger("Program" + std::to_string(i), round);
        } catch (const std::exception& error) {
          ADD_FAILURE() << error.what();
        }
      });
    }
    for (auto& program : programs) program.join();
    // The programs that came later find the new store already in place and must not report damage.
    EXPECT_EQ(reports.load(), 1);
    // Every program wrote into the one new store, none into a file moved aside.
    UserStore store(file);
    for (int i = 0; i < kPrograms; ++i) {
      EXPECT_EQ(store.OpenKey(kProgramKey, false)->TryReadInteger("Program" + std::to_string(i)),
                round);
    }
    store.DeleteKey(kProgramKey);
  }
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    // Adds 1 for a kept file and 0 for anything else. A journal moved along has the same name with
    // -wal added and is left out, so 15 rounds must give 15, not one for each of the 60 openings.
    kept += name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos;
  }
  EXPECT_EQ(kept, 15);
}

TEST_F(UserStoreTest, TheJournalOfADamagedFileGoesWithIt) {
  const std::string garbage(3000, '\x41');
  const std::string journal = "a journal that belongs to the damaged file";
  WriteBytes(file, garbage);
  // SQLite looks for a journal under the database's name with -wal added, so one left here would
  // be paired with the new store.
  WriteBytes(file.string() + "-wal", journal);
  UserStore store(file);
  ASSERT_TRUE(store.damage().has_value());
  const fs::path kept = store.damage()->kept_as;
  EXPECT_TRUE(FileBytes(kept) == garbage);
  EXPECT_EQ(FileBytes(kept.string() + "-wal"), journal);
  // The new store does not take the old journal for its own.
  store.OpenKey(kProgramKey, true)->WriteInteger("LastUser", 1);
  EXPECT_EQ(UserStore(file).OpenKey(kProgramKey, false)->ReadInteger("LastUser"), 1);
}

TEST_F(UserStoreTest, ADamagedFileThatCannotBeMovedIsLeftAloneAndNothingIsKept) {
  const std::string garbage(2048, '\x33');
  WriteBytes(file, garbage);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Renaming or creating a file needs the write right on its folder, so taking that away is what
  // prevents the move.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  // A local copy, because a lambda cannot capture a fixture member by name.
  const fs::path store_file = file;
  // Permission bits do not hold back root, so the checks need a user they apply to. The lambda
  // tells its outcome by its return value alone.
  EXPECT_TRUE(RunWithoutRoot([&store_file] {
    UserStore store(store_file);
    // An empty kept_as means the file was not moved; the damage is still reported, and memory_only
    // says that nothing will reach the disk.
    if (!store.damage() || !store.memory_only() || !store.damage()->kept_as.empty()) return false;
    if (store.damage()->Message().find("left as it is") == std::string::npos) return false;
    // The game goes on with values in memory.
    store.OpenKey(kProgramKey, true)->WriteInteger("LastUser", 4);
    return store.OpenKey(kProgramKey, false)->ReadInteger("LastUser") == 4;
  }));
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_TRUE(FileBytes(file) == garbage);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(UserStoreTest, AStoreWithoutWriteRightsIsAnErrorAndKeepsItsValues) {
  { UserStore(file).OpenKey(kProgramKey, true)->WriteInteger("LastUser", 2); }
  const fs::path store_file = file;
  const auto read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(file, read_only);

  // A read-only file in a folder open to all: it opens and reads, and a write is an error.
  fs::permissions(dir.path(), fs::perms::all);
  // The folder has to accept new files, since SQLite makes its -wal and -shm files beside the
  // database even for reading.
  EXPECT_TRUE(RunWithoutRoot([&store_file] {
    UserStore store(store_file);
    if (store.damage()) return false;
    // Opening an existing key for writing is no write.
    StoreKey key = *store.OpenKey(kProgramKey, true);
    if (key.ReadInteger("LastUser") != 2) return false;
    try {
      key.WriteInteger("LastUser", 3);
    } catch (const StoreError&) {
      // Reads through the same key after the error: a refused write must leave both the old value
      // and the key usable.
      return key.ReadInteger("LastUser") == 2;
    }
    return false;
  }));

  // A read-only file in a read-only folder: the journal cannot be made, so opening is an error
  // (the program then goes on with a store in memory); the file is not taken for damaged.
  fs::remove(file.string() + "-wal");
  // Both side files must be gone, because SQLite can open such a database in a read-only folder if
  // they are already there. Removing a file that does not exist is no error.
  fs::remove(file.string() + "-shm");
  // Comes after the removals, which need the write right on the folder.
  fs::permissions(dir.path(), read_only | exec);
  EXPECT_TRUE(RunWithoutRoot([&store_file] {
    try {
      UserStore store(store_file);
    } catch (const StoreError&) {
      return true;
    }
    return false;
  }));

  fs::permissions(dir.path(), fs::perms::owner_all);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  // With the rights back, the value 2 shows that neither attempt changed or replaced the file.
  UserStore store(file);
  EXPECT_FALSE(store.damage().has_value());
  EXPECT_EQ(store.OpenKey(kProgramKey, false)->ReadInteger("LastUser"), 2);
}

TEST_F(UserStoreTest, TheSampleSaveReadsBackAsWritten) {
  UserStore store(file);
  EXPECT_FALSE(testing::ReadSampleSave(store).has_value());
  testing::WriteSampleSave(store, testing::MakeSampleSave(5));
  EXPECT_EQ(testing::ReadSampleSave(store), testing::MakeSampleSave(5));
  // Vantor carries the sample's checksum and so has to change from save to save; if it did not, it
  // could not help to tell a mix of two saves from a whole one.
  EXPECT_NE(testing::MakeSampleSave(5).Vantor, testing::MakeSampleSave(6).Vantor);
}

}  // namespace
}  // namespace orbelia
