// Opening the player's store at start, on the calling thread or on one of its own: a good file
// is opened, a damaged one is kept aside and said so, and a file that cannot be opened at all
// leaves the game a store in memory and the reason.
#include "players/store_opening.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "players/store_layout.h"
#include "players/tests/store_temp_dir.h"

namespace orbelia {
namespace {

namespace fs = std::filesystem;

enum class Prepare { Nothing, GoodFile, Garbage, FolderIsAFile };

struct OpeningCase {
  const char* name;
  Prepare prepare;
  bool onFile;  // the store writes to the file
  bool damage;
  bool failure;
};

const OpeningCase kCases[] = {
    {"no file yet", Prepare::Nothing, true, false, false},
    {"a good file", Prepare::GoodFile, true, false, false},
    {"a damaged file", Prepare::Garbage, true, true, false},
    {"no folder can be made", Prepare::FolderIsAFile, false, false, true},
};

using Open = std::function<OpenedStore()>;
const std::pair<const char*, Open> kWays[] = {
    {"here", [] { return OpenUserStore(false); }},
    {"early", [] { return OpenUserStoreEarly().get(); }},
};

TEST(StoreOpening, EachKindOfFileOnEitherThread) {
  for (const auto& [way, open] : kWays) {
    for (const OpeningCase& c : kCases) {
      SCOPED_TRACE(std::string(way) + ": " + c.name);
      testing::StoreTempDir dir;
      const fs::path config = dir.path() / "conf";
      const fs::path file = config / "Orbelia" / "orbelia.sqlite";
      if (c.prepare == Prepare::GoodFile) {
        UserStore(file).OpenKey(kProgramKey, true)->WriteInteger("LastUser", 3);
      } else if (c.prepare == Prepare::Garbage) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << std::string(4096, '\x07');
      } else if (c.prepare == Prepare::FolderIsAFile) {
        std::ofstream(config) << "not a folder";
      }
      ASSERT_EQ(setenv("XDG_CONFIG_HOME", config.c_str(), 1), 0);
      OpenedStore opened = open();
      unsetenv("XDG_CONFIG_HOME");

      ASSERT_NE(opened.store, nullptr);
      EXPECT_EQ(!opened.damage.empty(), c.damage) << opened.damage;
      EXPECT_EQ(opened.failure.has_value(), c.failure);
      if (c.prepare == Prepare::GoodFile) {
        EXPECT_EQ(opened.store->OpenKey(kProgramKey, false)->TryReadInteger("LastUser"), 3);
      }
      // Whatever came of it, the game can write.
      opened.store->OpenKey(kProgramKey, true)->WriteInteger("LastUser", 2);
      opened.store.reset();
      EXPECT_EQ(
          fs::exists(file) &&
              UserStore(file).OpenKey(kProgramKey, true)->TryReadInteger("LastUser").value_or(0) ==
                  2,
          c.onFile);
    }
  }
}

}  // namespace
}  // namespace orbelia
