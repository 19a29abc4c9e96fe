// The skin list both programs show: the shipped skins, then the player's own, each name once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skins/skin_list.h"
#include "skins/tests/skin_temp_dir.h"

namespace orbelia::test {
namespace {

namespace fs = std::filesystem;

// Lays out a shipped and an own folder on disk for each case, runs ListSkins over the pair and
// compares the result as "place/name" strings, so a wrong order fails as well as a wrong entry. A
// skin here is a folder holding a skin.all, which may be empty.
TEST(SkinList, EachPlaceSortedByNameAndThePlayersOwnSkinHidesAShippedOneOfItsName) {
  struct Case {
    const char* what;
    std::vector<std::string> shipped, own;
    std::vector<std::string> listed;  // "shipped/Name" or "own/Name"
  };
  const Case cases[] = {
      {"no names shared",
       {"Morska", "English"},
       {"Moja"},
       {"shipped/English", "shipped/Morska", "own/Moja"}},
      {"a shipped name saved again by the player",
       {"Morska", "English", "Domyślna"},
       {"Moja", "English"},
       {"shipped/Domyślna", "shipped/Morska", "own/English", "own/Moja"}},
      {"every shipped name taken", {"English"}, {"English"}, {"own/English"}},
      {"names differing in case are different skins",
       {"English"},
       {"english"},
       {"shipped/English", "own/english"}},
      {"no player's folder yet", {"English"}, {}, {"shipped/English"}},
  };
  for (const Case& c : cases) {
    // Made anew in each round, so no case sees the skins of the one before.
    const skin::testing::SkinTempDir dir;
    for (const std::string& name : c.shipped)
      dir.Write(fs::path("shipped") / name / "skin.all", "");
    for (const std::string& name : c.own) dir.Write(fs::path("own") / name / "skin.all", "");
    std::vector<std::string> listed;
    // In the last case "own" was never created: a missing folder must count as one without skins.
    for (const SkinEntry& e : ListSkins({dir.path() / "shipped", dir.path() / "own"})) {
      EXPECT_EQ(e.name.toStdString(), e.folder.filename().string()) << c.what;
      // The parent folder's name tells which of two skins of the same name was listed.
      listed.push_back(e.folder.parent_path().filename().string() + "/" + e.name.toStdString());
    }
    EXPECT_EQ(listed, c.listed) << c.what;
  }
}

}  // namespace
}  // namespace orbelia::test
