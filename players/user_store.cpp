/*
 * Keeps a tree of keys with named text and number values in one SQLite database, on disk or in
 * memory. Opening a file locks its folder, checks the pages, then creates or recognises the tables
 * and prepares the statements that the later key and value calls share. A file that proves damaged
 * or foreign is moved aside and replaced by a new store; if it cannot be moved, the run continues
 * in memory. Writes to keys and values go through nested transactions counted in the store's
 * depth_, which must end innermost first.
 */
#include "players/user_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

namespace orbelia {
namespace {

namespace fs = std::filesystem;

// A file found unusable while opening it; carries what was wrong.
struct Damaged {
  // Ends up in the DamageReport, whose message quotes it in brackets.
  std::string reason;
};

// Extended result codes carry detail above the low byte, which holds the primary code.
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The failure behind an SQLite result code and the system's error number.
StoreFailure FailureOf(int rc, int system_errno) {
  // A telling SQLite code decides first. Codes such as SQLITE_CANTOPEN do not name the cause, so
  // they fall through to the system's error number.
  switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return StoreFailure::kNoRights;
    case SQLITE_FULL:
      return StoreFailure::kDiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreFailure::kBusy;
    default:
      break;
  }
  switch (system_errno) {
    case EACCES:
    case EPERM:
    case EROFS:
      return StoreFailure::kNoRights;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return StoreFailure::kDiskFull;
    default:
      return StoreFailure::kOther;
  }
}

// The CHECK in the schema below spells out the same two words, so a change here alone would make
// the database refuse the writes.
const char* const kTypeString = "string";
const char* const kTypeInteger = "integer";

// The tables of schema version 1. Keys are rows of their own so that an empty key exists; a
// value names its key by path. Paths compare bytewise: the keys below "\A" sort between "\A\"
// and "\A]" ('\' is 0x5C, ']' is 0x5D).
const char* const kCreateSchema =
    "CREATE TABLE store_keys ("
    "  path TEXT PRIMARY KEY NOT NULL"
    ") WITHOUT ROWID;"
    "CREATE TABLE store_values ("
    "  path TEXT NOT NULL,"
    "  name TEXT NOT NULL,"
    "  type TEXT NOT NULL CHECK (type IN ('string', 'integer')),"
    "  value NOT NULL CHECK ((type = 'string' AND typeof(value) = 'text') OR"
    "                        (type = 'integer' AND typeof(value) = 'integer')),"
    "  PRIMARY KEY (path, name)"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

// Holds the store's folder locked while a program opens the store, so that two programs that
// find one damaged file do not both move files aside (the second would move the first one's new
// store). Only opening takes it; the database has its own locks for everything after.
class FolderLock {
 public:
  // Polls with a non-blocking flock, because a blocking one would have no time limit. The deadline
  // is looked at only after a failed attempt, so a patience of zero still tries once.
  FolderLock(const fs::path& folder, std::chrono::milliseconds patience) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;  // a folder we may not list: SQLite says what else is wrong
    const auto give_up = std::chrono::steady_clock::now() + patience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) break;  // no locks here: go on without
      if (std::chrono::steady_clock::now() >= give_up) {
        ::close(fd_);
        // The destructor does not run for a constructor that throws, which is why the descriptor
        // is closed just before.
        throw StoreError("another program keeps the folder " + folder.string() + " locked",
                         StoreFailure::kBusy);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

// Local time to the second. Two calls within one second give the same text, so MoveAside adds a
// number when the name is taken.
std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

}  // namespace

// The statements prepared by PrepareSchema and finalized by Disconnect. While the store's pointer
// to them is null, Exec treats damage as a reason to replace the file.
struct UserStore::Statements {
  sqlite3_stmt* key_insert = nullptr;
  sqlite3_stmt* key_exists = nullptr;
  sqlite3_stmt* key_delete_tree = nullptr;
  sqlite3_stmt* value_delete_tree = nullptr;
  sqlite3_stmt* value_get = nullptr;
  sqlite3_stmt* value_put = nullptr;
  sqlite3_stmt* value_delete = nullptr;

  ~Statements() {
    // Finalizing a null statement does nothing, so a set that was only partly prepared can be
    // destroyed too.
    for (sqlite3_stmt* s : {key_insert, key_exists, key_delete_tree, value_delete_tree, value_get,
                            value_put, value_delete}) {
      sqlite3_finalize(s);
    }
  }
};

namespace {

// One use of a prepared statement: bindings in, steps, and a reset when done.
class Use {
 public:
  explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
  // The reset ends a read that stopped at a row, which would otherwise keep its lock. It leaves
  // the bindings in place, so they are cleared separately, before the bound texts can go away.
  ~Use() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

  // Indexes count from 1, as in ?1. Returning the object lets the bindings and the step be chained
  // in one expression.
  Use& Text(int index, std::string_view text) {
    // Bound as is: the text lives until the statement is reset.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    return *this;
  }
  Use& Integer(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
  }
  // SQLITE_ROW or SQLITE_DONE, or the error code.
  int Step() { return sqlite3_step(stmt_); }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_;
};

// The text is fetched before its size, because fetching may convert the value and the size must be
// that of the converted text. Taking the size from SQLite keeps zero bytes inside a text; NULL
// reads as empty.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  const int size = sqlite3_column_bytes(stmt, column);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

}  // namespace

// An empty kept_as is MoveAside's sign that the file stayed where it was and this run lives in
// memory.
std::string DamageReport::Message() const {
  std::string text = "The saved settings, scores and games in " + file.string() +
                     " could not be read (" + reason + "). ";
  if (kept_as.empty()) {
    text +=
        "The file was left as it is; the game starts with default settings and keeps nothing "
        "of this run.";
  } else {
    text += "The file was kept as " + kept_as.string() + "; the game starts with default settings.";
  }
  return text;
}

// A relative XDG_CONFIG_HOME is ignored. Without a usable HOME the user's password entry gives the
// folder, and without an entry the current folder serves.
fs::path DefaultUserStorePath() {
  fs::path base;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
      const passwd* entry = getpwuid(getuid());
      home = entry != nullptr ? entry->pw_dir : ".";
    }
    base = fs::path(home) / ".config";
  }
  return base / "Orbelia" / "orbelia.sqlite";
}

std::string CanonicalKeyPath(std::string_view path) {
  std::string canonical;
  std::size_t at = 0;
  while (at < path.size()) {
    // With no further backslash the part runs to the end of the path; at then becomes size + 1,
    // which ends the loop.
    const std::size_t end = std::min(path.find('\\', at), path.size());
    if (end > at) {
      canonical += '\\';
      canonical.append(path.substr(at, end - at));
    }
    at = end + 1;
  }
  if (canonical.empty()) {
    throw std::invalid_argument("a key path names no key: \"" + std::string(path) + "\"");
  }
  return canonical;
}

// A new memory database has version 0 and no tables, so PrepareSchema creates them. The destructor
// does not run when a constructor throws, hence the explicit Disconnect.
UserStore::UserStore() {
  try {
    Connect(":memory:", true);
    if (auto problem = PrepareSchema(true)) Fail("cannot set up the store in memory: " + *problem);
  } catch (...) {
    Disconnect();
    throw;
  }
}

UserStore::UserStore(const fs::path& file) : UserStore(file, kBusyTimeout) {}

UserStore::UserStore(const fs::path& file, std::chrono::milliseconds patience)
    : patience_(patience) {
  try {
    OpenFile(file);
  } catch (...) {
    Disconnect();
    throw;
  }
}

UserStore::~UserStore() {
  Disconnect();
}

// Empties the stored report, so the damage is handed out once and later calls return nothing.
std::optional<DamageReport> UserStore::TakeDamageReport() {
  return std::exchange(damage_, {});
}

// Tries the file once and returns if it is usable. A damaged or foreign file is moved aside and a
// second try sets up a new store; other failures leave the file in place and throw.
void UserStore::OpenFile(const fs::path& file) {
  std::error_code error;
  // A folder that already exists is no error here.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) {
    throw StoreError("cannot create the folder of " + file.string() + ": " + error.message(),
                     FailureOf(SQLITE_CANTOPEN, error.value()));
  }
  // Held until this function returns, so the check, the move and the creation of the new store are
  // one step for another program opening the same folder. A bare file name locks the current
  // folder.
  const FolderLock lock(file.has_parent_path() ? file.parent_path() : fs::path("."), patience_);
  std::optional<std::string> problem;
  try {
    Connect(file.string(), false);
    problem = PrepareSchema(false);
  } catch (const Damaged& damaged) {
    problem = damaged.reason;
  } catch (...) {
    Disconnect();
    throw;
  }
  if (!problem) return;

  // Closing must not fold the journal into the file that is about to be kept aside.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Disconnect();
  MoveAside(file, *problem);
  std::optional<std::string> again;
  try {
    // MoveAside sets memory_only_ when the file could not be moved; opening the file again would
    // only meet the same damage.
    if (memory_only_) {
      Connect(":memory:", true);
    } else {
      Connect(file.string(), false);
    }
    again = PrepareSchema(memory_only_);
  } catch (const Damaged& damaged) {
    again = damaged.reason;
  }
  // A problem with the new store is not moved aside again; it ends the opening with a StoreError.
  if (again) Fail("cannot set up a new store in " + file.string() + ": " + *again);
}

// Opens the database and, for a file, checks it. Damage is thrown as Damaged with the connection
// still open; other failures close it and throw a StoreError.
void UserStore::Connect(const std::string& target, bool in_memory) {
  const int rc =
      sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open normally still leaves a handle, which holds the error text and must be closed.
    // Both text and error number are taken before Disconnect frees it; the handle is null only
    // when memory ran out.
    std::string message = "cannot open the store " + target + ": " +
                          (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    const StoreFailure failure = FailureOf(rc, db_ != nullptr ? sqlite3_system_errno(db_) : 0);
    Disconnect();
    throw StoreError(message, failure);
  }
  // From here on calls return extended codes, which is why comparisons with primary codes mask
  // with 0xff.
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, static_cast<int>(patience_.count()));
  if (in_memory) return;
  try {
    // Reads every page: a truncated or garbled file shows here, before anything is written.
    sqlite3_stmt* check = nullptr;
    // The argument 1 stops the check at the first problem. The variable step takes the result of
    // preparing or of stepping, so damage found in either shows in the tests below.
    int step = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &check, nullptr);
    std::string verdict;
    if (step == SQLITE_OK) {
      step = sqlite3_step(check);
      if (step == SQLITE_ROW) verdict = ColumnText(check, 0);
    }
    sqlite3_finalize(check);
    // Only damage may lead to moving the file. A busy or unreadable file goes to Fail instead and
    // stays where it is.
    if (IsDamageCode(step)) throw Damaged{sqlite3_errstr(step)};
    if (step != SQLITE_ROW) Fail("cannot check the store " + target);
    if (verdict != "ok") throw Damaged{"damaged database: " + verdict};
  } catch (const Damaged&) {
    // The connection stays open because OpenFile must still switch off the checkpoint on it before
    // closing.
    throw;
  } catch (...) {
    Disconnect();
    throw;
  }
}

// Finalizes the statements before closing, since SQLite keeps a connection alive while it has
// unfinalized ones. Both pointers become null, so a second call does nothing.
void UserStore::Disconnect() {
  delete statements_;
  statements_ = nullptr;
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Returns nothing when the store is ready, or the reason why the file is no store of this layout.
// Damage met on the way is thrown as Damaged.
std::optional<std::string> UserStore::PrepareSchema(bool in_memory) {
  // Takes the write lock before looking, so two programs cannot both find an empty file and both
  // create the tables. It stands outside the try because a failed BEGIN leaves nothing to roll
  // back.
  Exec("BEGIN IMMEDIATE");
  try {
    auto single_integer = [this](const char* sql) {
      sqlite3_stmt* stmt = nullptr;
      int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
      std::int64_t value = 0;
      if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
      if (rc == SQLITE_ROW) value = sqlite3_column_int64(stmt, 0);
      sqlite3_finalize(stmt);
      if (IsDamageCode(rc)) throw Damaged{sqlite3_errstr(rc)};
      if (rc != SQLITE_ROW) Fail(std::string("cannot read the store's layout (") + sql + ")");
      return value;
    };
    const std::int64_t version = single_integer("PRAGMA user_version");
    const std::int64_t objects = single_integer("SELECT count(*) FROM sqlite_schema");
    std::optional<std::string> problem;
    // Only a wholly empty database is set up. Another program's file with version 0 and three
    // tables has objects, so it falls through to "not a store of this game" and is not written to.
    if (version == 0 && objects == 0) {
      Exec(kCreateSchema);
    } else if (version > kSchemaVersion) {
      problem = "written by a newer version of the game (layout " + std::to_string(version) + ")";
    } else if (version != kSchemaVersion) {
      problem = "not a store of this game";
    }
    if (!problem) {
      statements_ = new Statements;
      const std::pair<sqlite3_stmt**, const char*> sql[] = {
          {&statements_->key_insert, "INSERT OR IGNORE INTO store_keys (path) VALUES (?1)"},
          {&statements_->key_exists, "SELECT 1 FROM store_keys WHERE path = ?1"},
          {&statements_->key_delete_tree,
           "DELETE FROM store_keys WHERE path = ?1 OR (path > ?1 || '\\' AND path < ?1 || ']')"},
          {&statements_->value_delete_tree,
           "DELETE FROM store_values WHERE path = ?1 OR (path > ?1 || '\\' AND path < ?1 || ']')"},
          {&statements_->value_get,
           "SELECT type, value FROM store_values WHERE path = ?1 AND name = ?2"},
          {&statements_->value_put,
           "INSERT OR REPLACE INTO store_values (path, name, type, value) VALUES (?1, ?2, ?3, ?4)"},
          {&statements_->value_delete, "DELETE FROM store_values WHERE path = ?1 AND name = ?2"},
      };
      for (const auto& [stmt, text] : sql) {
        // Preparing checks the names against the real tables, so a missing column shows here and
        // not at the first read or write.
        const int rc = sqlite3_prepare_v3(db_, text, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) {
          if (IsDamageCode(rc) || (rc & 0xff) == SQLITE_ERROR) {
            // A table or column of this layout is missing: the file was changed by hand.
            problem = std::string("its tables are not as expected: ") + sqlite3_errmsg(db_);
            break;
          }
          Fail("cannot prepare the store's statements");
        }
      }
      if (problem) {
        // Drops those already prepared and leaves the pointer null, so the second try in OpenFile
        // starts afresh and Exec still reports damage as Damaged.
        delete statements_;
        statements_ = nullptr;
      }
    }
    Exec(problem ? "ROLLBACK" : "COMMIT");
    if (!problem && !in_memory) {
      // Only a file known to be ours is switched to the write-ahead journal (that changes its
      // header). With it, NORMAL keeps every commit across a crashed program and keeps the file
      // whole across a power cut (the last commits may then be lost).
      Exec("PRAGMA journal_mode = WAL");
      Exec("PRAGMA synchronous = NORMAL");
    }
    return problem;
  } catch (...) {
    // Calls SQLite directly and ignores the result: Exec could throw and replace the error under
    // way. If the commit had already succeeded, this rollback finds no transaction and changes
    // nothing.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Ends with either kept_as filled or memory_only_ set, and stores the report in both cases. The
// connection must be closed before this runs.
void UserStore::MoveAside(const fs::path& file, std::string reason) {
  DamageReport report{file, {}, std::move(reason)};
  const std::string stamp = file.string() + ".damaged-" + TimeStamp();
  std::error_code error;
  // The first name tried has no number, the second ends in -2, and so on up to -999.
  for (int n = 1; n < 1000; ++n) {
    fs::path candidate = n == 1 ? fs::path(stamp) : fs::path(stamp + "-" + std::to_string(n));
    // A leftover journal also rules a name out, because the damaged file's own journal is renamed
    // to that name further down and would replace it.
    if (fs::exists(candidate, error) || fs::exists(candidate.string() + "-wal", error)) continue;
    // Never replaces a file of that name. The candidate was checked just now, under the folder
    // lock, for the file systems that do not know the flag.
    int moved = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE);
    if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
      moved = ::rename(file.c_str(), candidate.c_str());
    }
    if (moved == 0) {
      report.kept_as = candidate;
      break;
    }
    // EEXIST means the name was taken after the check, so the next number is tried. Other errors
    // would not go away with another name.
    if (errno != EEXIST) break;
  }
  if (report.kept_as.empty()) {
    // Could not be moved (no rights): leave the file alone and keep this run's values in memory.
    memory_only_ = true;
  } else {
    // The journal belongs to the kept file; the shared-memory index is rebuilt from it.
    const fs::path wal = file.string() + "-wal";
    // SQLite finds a journal by the database's name plus "-wal", so it has to follow the file to
    // its new name, and before a new store is opened under the old one.
    if (fs::exists(wal, error)) fs::rename(wal, report.kept_as.string() + "-wal", error);
    fs::remove(file.string() + "-shm", error);
  }
  damage_ = std::move(report);
}

void UserStore::Exec(const char* sql) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return;
  // Without prepared statements the store is still being opened and the file can be replaced.
  // Later, damage becomes a StoreError, as the file is in use.
  if (IsDamageCode(rc) && statements_ == nullptr) throw Damaged{sqlite3_errmsg(db_)};
  Fail(std::string("store operation failed (") + sql + ")");
}

// Never returns. The text and codes describe the connection's latest failed call, so call this
// before another SQLite call on it.
void UserStore::Fail(std::string_view what) const {
  if (db_ == nullptr) throw StoreError(std::string(what) + ": closed");
  throw StoreError(std::string(what) + ": " + sqlite3_errmsg(db_),
                   FailureOf(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_)));
}

// Adds the key and its missing parents; returns false if the key was there. For \A\B\C it inserts
// that path, then \A\B, then \A, and stops at the leading backslash. Callers hold a transaction,
// so no part of the chain is stored alone.
bool UserStore::CreateKey(const std::string& canonical) {
  auto insert = [this](std::string_view path) {
    Use use(statements_->key_insert);
    if (use.Text(1, path).Step() != SQLITE_DONE) Fail("cannot create the key " + std::string(path));
    // An ignored duplicate changes no row, so the count tells a new key from an existing one.
    return sqlite3_changes(db_) > 0;
  };
  if (!insert(canonical)) return false;
  // A new key: the keys above it may be new too.
  for (std::size_t at = canonical.rfind('\\'); at != 0 && at != std::string::npos;
       at = canonical.rfind('\\', at - 1)) {
    // A parent that exists has its own parents already, since keys are created with their chain
    // and deleted with their whole subtree.
    if (!insert(std::string_view(canonical).substr(0, at))) break;
  }
  return true;
}

bool UserStore::KeyRowExists(const std::string& canonical) {
  Use use(statements_->key_exists);
  const int rc = use.Text(1, canonical).Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot look up the key " + canonical);
  return rc == SQLITE_ROW;
}

std::optional<StoreKey> UserStore::OpenKey(std::string_view path, bool can_create) {
  std::string canonical = CanonicalKeyPath(path);
  if (KeyRowExists(canonical)) return StoreKey(*this, std::move(canonical));
  if (can_create) {
    // Only a missing key costs a write: opening for writing works on a store that refuses writes.
    StoreTransaction transaction(*this);
    // The result does not matter: if another program created the key since the look-up, the insert
    // is ignored and the key is opened all the same.
    CreateKey(canonical);
    transaction.Commit();
    return StoreKey(*this, std::move(canonical));
  }
  return std::nullopt;
}

bool UserStore::KeyExists(std::string_view path) {
  return KeyRowExists(CanonicalKeyPath(path));
}

// Deletes the key, the keys below it and their values, and tells whether the key itself existed. A
// missing key is no error.
bool UserStore::DeleteKey(std::string_view path) {
  const std::string canonical = CanonicalKeyPath(path);
  StoreTransaction transaction(*this);
  // Looked up inside the transaction, so no other program can change the answer before the
  // deletion.
  const bool existed = KeyRowExists(canonical);
  // No foreign key ties values to keys, so each table is cleared by its own statement, and the
  // transaction keeps the two in step.
  for (sqlite3_stmt* stmt : {statements_->value_delete_tree, statements_->key_delete_tree}) {
    Use use(stmt);
    if (use.Text(1, canonical).Step() != SQLITE_DONE) Fail("cannot delete the key " + canonical);
  }
  transaction.Commit();
  return existed;
}

std::optional<StoredValue> StoreKey::ReadValue(std::string_view name) {
  Use use(store_->statements_->value_get);
  const int rc = use.Text(1, path_).Text(2, name).Step();
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) store_->Fail("cannot read the value " + std::string(name));
  sqlite3_stmt* row = use.get();
  if (ColumnText(row, 0) == kTypeInteger) {
    // A number outside 32 bits can only come from an edited file: it reads as no number.
    const std::int64_t number = sqlite3_column_int64(row, 1);
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER ||
        number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
      // The digits come back as text: a stored 2147483648, one above the largest 32-bit number,
      // makes ReadInteger throw and TryReadInteger return nothing.
      return ColumnText(row, 1);
    }
    return static_cast<std::int32_t>(number);
  }
  return ColumnText(row, 1);
}

bool StoreKey::ValueExists(std::string_view name) {
  return ReadValue(name).has_value();
}

std::optional<ValueType> StoreKey::GetDataType(std::string_view name) {
  const auto value = ReadValue(name);
  if (!value) return std::nullopt;
  return std::holds_alternative<std::string>(*value) ? ValueType::kString : ValueType::kInteger;
}

// A missing value reads as an empty text, but a number throws. Use ValueExists to tell a missing
// value from an empty one.
std::string StoreKey::ReadString(std::string_view name) {
  auto value = ReadValue(name);
  if (!value) return {};
  if (auto* text = std::get_if<std::string>(&*value)) return std::move(*text);
  throw StoreValueError("the value " + std::string(name) + " in " + path_ +
                        " is a number, not a text");
}

// Unlike ReadString, this throws for a missing value as well as for one of the wrong type.
// TryReadInteger returns nothing in both cases.
std::int32_t StoreKey::ReadInteger(std::string_view name) {
  const auto value = ReadValue(name);
  if (!value) {
    throw StoreValueError("the value " + std::string(name) + " in " + path_ + " is missing");
  }
  if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number;
  throw StoreValueError("the value " + std::string(name) + " in " + path_ + " is not a number");
}

// Any number but 0 counts as true; a missing value throws, as in ReadInteger.
bool StoreKey::ReadBool(std::string_view name) {
  return ReadInteger(name) != 0;
}

std::optional<std::int32_t> StoreKey::TryReadInteger(std::string_view name) {
  const auto value = ReadValue(name);
  if (!value) return std::nullopt;
  if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number;
  return std::nullopt;
}

// Stores key and value in one transaction, nested if the caller has one open. An existing value is
// replaced along with its type, so a text may become a number.
void StoreKey::Write(std::string_view name, const StoredValue& value) {
  StoreTransaction transaction(*store_);
  // The key may have been deleted since this StoreKey was opened; writing through it brings the
  // key back.
  store_->CreateKey(path_);
  {
    // The inner block resets the statement before the commit runs.
    Use use(store_->statements_->value_put);
    use.Text(1, path_).Text(2, name);
    if (const auto* text = std::get_if<std::string>(&value)) {
      use.Text(3, kTypeString).Text(4, *text);
    } else {
      use.Text(3, kTypeInteger).Integer(4, std::get<std::int32_t>(value));
    }
    if (use.Step() != SQLITE_DONE) store_->Fail("cannot write the value " + std::string(name));
  }
  transaction.Commit();
}

void StoreKey::WriteString(std::string_view name, std::string_view value) {
  Write(name, std::string(value));
}

void StoreKey::WriteInteger(std::string_view name, std::int32_t value) {
  Write(name, value);
}

void StoreKey::WriteBool(std::string_view name, bool value) {
  Write(name, value ? 1 : 0);
}

// Returns false when there was no such value. The key stays, even without values. The single
// statement is atomic by itself, so it opens no transaction of its own.
bool StoreKey::DeleteValue(std::string_view name) {
  Use use(store_->statements_->value_delete);
  if (use.Text(1, path_).Text(2, name).Step() != SQLITE_DONE) {
    store_->Fail("cannot delete the value " + std::string(name));
  }
  return sqlite3_changes(store_->db_) > 0;
}

// The outermost level is a real transaction that takes the write lock at once, waiting up to the
// busy timeout; deeper levels are savepoints. They can share one name because SQLite picks the
// most recent savepoint of that name.
StoreTransaction::StoreTransaction(UserStore& store) : store_(store), level_(store.depth_ + 1) {
  store_.Exec(level_ == 1 ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
  // Set only after the BEGIN or SAVEPOINT succeeded. If that throws, the destructor does not run
  // and the depth is still right.
  store_.depth_ = level_;
}

StoreTransaction::StoreTransaction(UserStore& store, Reading)
    : store_(store), level_(store.depth_ + 1) {
  // A deferred transaction takes no lock until its first read; from then on its reads see one
  // unchanging state of the store.
  store_.Exec(level_ == 1 ? "BEGIN DEFERRED" : "SAVEPOINT nested");
  store_.depth_ = level_;
}

StoreTransaction::~StoreTransaction() {
  if (!open_) return;
  // Undoing cannot be reported from here; a failed rollback leaves SQLite to undo at close.
  if (level_ == 1) {
    sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
  } else {
    // ROLLBACK TO undoes the changes but leaves the savepoint on SQLite's stack; RELEASE then
    // removes it, so the outer level is the innermost again.
    sqlite3_exec(store_.db_, "ROLLBACK TO nested; RELEASE nested", nullptr, nullptr, nullptr);
  }
  store_.depth_ = level_ - 1;
}

void StoreTransaction::Commit() {
  if (!open_) throw std::logic_error("a store transaction committed twice");
  // Levels must end from the inside out. With an inner transaction open depth_ is 2, so committing
  // the outer one at level 1 throws instead of ending both.
  if (level_ != store_.depth_) throw std::logic_error("an outer store transaction ended first");
  store_.Exec(level_ == 1 ? "COMMIT" : "RELEASE nested");
  // Reached only when the commit succeeded. After a failed one open_ stays true, and the
  // destructor rolls back and restores the depth.
  open_ = false;
  store_.depth_ = level_ - 1;
}

}  // namespace orbelia
