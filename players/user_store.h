// The per-user store: typed named values grouped under key paths, kept in one SQLite file.
//
// Keys are paths such as "\Software\Orbelia\" and "\Software\Orbelia\3". Leading, trailing and
// doubled backslashes do not matter: "\Software\Orbelia\" and "Software\Orbelia" name one key.
// Creating a key creates the keys above it; deleting a key deletes the keys below it. Values have
// one of two types, string (UTF-8 text, kept byte for byte) and integer (32-bit signed); booleans
// are integers 0 or 1. Names and paths compare exactly (case matters).
//
// Every single operation is its own transaction. A StoreTransaction groups several (a saved game,
// a score table, the writes at program close) so that another reader, or the store after a crash,
// sees all of them or none; around a group of reads (loading a saved game) it gives one state of
// the file, never half of another program's save. The file uses a write-ahead journal and waits
// for a busy file (kBusyTimeout), so two running programs may share it.
//
// A file that is not a database of this store (garbage, truncated, from a newer version) is never
// written to: it is renamed aside and the store starts empty; DamageReport tells the program once.
//
// One thread uses a store at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace orbelia {

// Why the store could not do its work, as far as the player can do something about it.
enum class StoreFailure {
  kNoRights,  // the file or its folder may not be written (or read)
  kDiskFull,  // no room left for the file
  kBusy,      // another program held the file longer than kBusyTimeout
  kOther,
};

// A failure of the store itself (cannot open the file, disk full, no rights, busy too long).
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& what, StoreFailure failure = StoreFailure::kOther)
      : std::runtime_error(what), failure_(failure) {}
  StoreFailure failure() const { return failure_; }

 private:
  StoreFailure failure_;
};

// An integer or boolean read of a value that is missing or is not a number.
class StoreValueError : public StoreError {
 public:
  using StoreError::StoreError;
};

enum class ValueType { kString, kInteger };

// What a value holds: text or a number.
using StoredValue = std::variant<std::string, std::int32_t>;

// A store file that could not be used, and where it was put.
struct DamageReport {
  std::filesystem::path file;     // the store file that was found damaged
  std::filesystem::path kept_as;  // where it is now; empty when it could not be moved
  std::string reason;             // what was wrong with it
  // One message for the player, in English.
  std::string Message() const;
};

// $XDG_CONFIG_HOME/Orbelia/orbelia.sqlite, with ~/.config when XDG_CONFIG_HOME is unset or not
// an absolute path.
std::filesystem::path DefaultUserStorePath();

// Canonical form of a key path: "\A\B" for "\A\B\", "A\B" or "\\A\\B". Throws
// std::invalid_argument for a path that names no key ("", "\").
std::string CanonicalKeyPath(std::string_view path);

class StoreKey;

class UserStore {
 public:
  // How long an operation waits for another program that holds the file.
  static constexpr std::chrono::milliseconds kBusyTimeout{5000};
  // The layout of the tables; a file with a greater number is from a newer version.
  static constexpr int kSchemaVersion = 1;

  // A store in memory, gone with the object (the headless driver, tests).
  UserStore();
  // The store in `file`, created with its folder when missing. A damaged file is moved aside
  // (see damage()). Throws StoreError when the file cannot be opened at all (no rights to it or
  // its folder, a folder in its place, busy for longer than kBusyTimeout); the file stays as it
  // was, and the program may go on with a store in memory.
  explicit UserStore(const std::filesystem::path& file);
  // The same, waiting `patience` instead of kBusyTimeout for another program (tests).
  UserStore(const std::filesystem::path& file, std::chrono::milliseconds patience);
  ~UserStore();
  UserStore(const UserStore&) = delete;
  UserStore& operator=(const UserStore&) = delete;

  // The file found damaged at open, until TakeDamageReport is called once.
  const std::optional<DamageReport>& damage() const { return damage_; }
  std::optional<DamageReport> TakeDamageReport();
  // True when a damaged file could not be moved aside: the store then lives in memory only, so
  // that nothing overwrites the player's file.
  bool memory_only() const { return memory_only_; }

  // Opens a key. With `can_create` the key (and the keys above it) is created when missing and a
  // key is always returned; without it a missing key gives nothing.
  std::optional<StoreKey> OpenKey(std::string_view path, bool can_create);
  bool KeyExists(std::string_view path);
  // Whether a StoreTransaction scope is open: what is written now is not in the file yet.
  bool InTransaction() const { return depth_ > 0; }
  // Deletes the key, the keys below it and all their values; false when the key did not exist.
  bool DeleteKey(std::string_view path);

 private:
  friend class StoreKey;
  friend class StoreTransaction;
  struct Statements;

  void OpenFile(const std::filesystem::path& file);
  void Connect(const std::string& target, bool in_memory);
  void Disconnect();
  // Empty when the tables are usable (created when the file is new); otherwise what is wrong.
  std::optional<std::string> PrepareSchema(bool in_memory);
  void MoveAside(const std::filesystem::path& file, std::string reason);
  void Exec(const char* sql);
  [[noreturn]] void Fail(std::string_view what) const;

  bool CreateKey(const std::string& canonical);
  bool KeyRowExists(const std::string& canonical);

  sqlite3* db_ = nullptr;
  Statements* statements_ = nullptr;
  std::chrono::milliseconds patience_ = kBusyTimeout;
  int depth_ = 0;  // open StoreTransaction scopes
  std::optional<DamageReport> damage_;
  bool memory_only_ = false;
};

// An open key: the store and the key's path. It stays usable while the store lives; if another
// program deletes the key meanwhile, reads find nothing and a write creates the key again.
class StoreKey {
 public:
  const std::string& path() const { return path_; }

  bool ValueExists(std::string_view name);
  std::optional<ValueType> GetDataType(std::string_view name);
  std::optional<StoredValue> ReadValue(std::string_view name);

  // The text of a string value; "" when the value is missing. Throws StoreValueError when the
  // value is an integer.
  std::string ReadString(std::string_view name);
  // Throws StoreValueError when the value is missing or is not an integer.
  std::int32_t ReadInteger(std::string_view name);
  // An integer value != 0; throws as ReadInteger does.
  bool ReadBool(std::string_view name);
  // Nothing when the value is missing or not an integer.
  std::optional<std::int32_t> TryReadInteger(std::string_view name);

  // A write replaces the value of that name whatever its type was.
  void WriteString(std::string_view name, std::string_view value);
  void WriteInteger(std::string_view name, std::int32_t value);
  void WriteBool(std::string_view name, bool value);  // integer 1 or 0

  // False when there was no such value.
  bool DeleteValue(std::string_view name);

 private:
  friend class UserStore;
  StoreKey(UserStore& store, std::string canonical_path)
      : store_(&store), path_(std::move(canonical_path)) {}
  void Write(std::string_view name, const StoredValue& value);

  UserStore* store_;
  std::string path_;
};

// One transaction over the store for as long as the scope lives: Commit() makes its writes
// visible at once; leaving the scope without Commit() (an exception, an early return) undoes
// them. Scopes nest: an inner scope commits into the outer one, and the outermost scope decides.
// The outermost scope takes the file's write lock at once, so it waits for (rather than fails
// against) another program's save; a scope that cannot get the lock in kBusyTimeout throws
// StoreError.
class StoreTransaction {
 public:
  // A scope for a group of reads only: it waits for no lock, and the write-ahead journal gives
  // it the store as it was before any save still under way.
  enum Reading { kReading };

  explicit StoreTransaction(UserStore& store);
  StoreTransaction(UserStore& store, Reading);
  ~StoreTransaction();
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

  void Commit();

 private:
  UserStore& store_;
  int level_;  // 1 for the outermost scope
  bool open_ = true;
};

}  // namespace orbelia
