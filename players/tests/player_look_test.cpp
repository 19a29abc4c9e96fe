// Each player's skin and ball set come back as they chose them, found by name in lists that may
// have gained or lost entries since; a player who has chosen nothing starts in the skin the
// system's language asks for.
#include <gtest/gtest.h>

#include "players/tests/players_fixture.h"

namespace orbelia {
namespace {

class PlayerLookTest : public PlayersTest {
 protected:
  PlayerLookTest() { SetSkins({"Domyślna", "English", "Morska"}); }

  void SetSkins(std::vector<std::string> skins, int preferred = 0) {
    skins_ = std::move(skins);
    look().SetLists(skins_, balls_, preferred);
  }
  void SetBalls(std::vector<std::string> balls) {
    balls_ = std::move(balls);
    look().SetLists(skins_, balls_, look().PreferredSkin());
  }
  LookChoice& look() { return players->look(); }

  std::vector<std::string> skins_;
  std::vector<std::string> balls_ = {"WBUDOWANE", "Kontrast.png", "Pastele.png"};
};

TEST_F(PlayerLookTest, TheChosenSkinAndBallSetComeBackAfterAChangeOfPlayerAndARestart) {
  roster().FormCreate("PLK");
  ASSERT_TRUE(look().SelectSkin(1));
  ASSERT_TRUE(look().SelectBalls(2));
  roster().BtnUserChangeClick();
  roster().BtnUserChange(2);  // a new player starts in the default skin
  EXPECT_EQ(look().SkinName(), "Domyślna");
  roster().BtnUserChange(1);
  roster().BtnUPlayClick();
  EXPECT_EQ(look().SkinName(), "English");
  EXPECT_EQ(look().BallsName(), "Pastele.png");

  roster().ProgramClose();
  players.reset();
  Attach();
  SetSkins({"Domyślna", "English", "Morska"});
  roster().FormCreate("PLK");
  EXPECT_EQ(look().SkinName(), "English");
  EXPECT_EQ(look().BallsName(), "Pastele.png");
}

TEST_F(PlayerLookTest, AListThatChangedStillGivesEachPlayerTheirOwn) {
  roster().FormCreate("PLK");
  const auto choose = [&](int slot, int skin, int balls) {
    roster().BtnUserChange(slot);
    look().SelectSkin(skin);
    look().SelectBalls(balls);
    games().ZapiszUsera(slot);
  };
  choose(1, 2, 1);  // Morska, Kontrast.png
  choose(2, 1, 0);  // English
  choose(3, 0, 0);  // Domyślna

  struct Case {
    const char* what;
    std::vector<std::string> skins;
    std::vector<std::string> balls;
    const char* skin[4];  // players 1..3 (index 0 unused)
    const char* player1Balls;
  };
  const Case cases[] = {
      {"an entry added before them",
       {"Aaa", "Domyślna", "English", "Morska"},
       {"WBUDOWANE", "Aaa.png", "Kontrast.png"},
       {"", "Morska", "English", "Domyślna"},
       "Kontrast.png"},
      {"an entry removed before them",
       {"Domyślna", "Morska"},
       {"WBUDOWANE"},
       {"", "Morska", "Domyślna", "Domyślna"},
       "WBUDOWANE"},
  };
  for (const Case& c : cases) {
    SetSkins(c.skins);
    SetBalls(c.balls);
    for (int slot : {1, 2, 3}) {
      roster().BtnUserChange(slot);
      EXPECT_EQ(look().SkinName(), c.skin[slot]) << c.what << ", player " << slot;
      if (slot == 1) {
        EXPECT_EQ(look().BallsName(), c.player1Balls) << c.what;
      }
    }
  }
}

TEST_F(PlayerLookTest, AStoreFromBeforeNamesWereKeptStillLoads) {
  roster().FormCreate("PLK");
  roster().BtnUserChange(2);
  StoreKey key = Key(2);
  key.DeleteValue("UserSkinName");
  key.DeleteValue("UserBallsName");
  key.WriteInteger("UserSkin", 2);
  key.WriteInteger("UserBalls", 1);
  roster().BtnUserChange(1);
  roster().BtnUserChange(2);
  EXPECT_EQ(look().SkinName(), "Morska");
  EXPECT_EQ(look().BallsName(), "Kontrast.png");
}

TEST_F(PlayerLookTest, AGoneSkinFallsBackToTheDefaultQuietly) {
  roster().FormCreate("PLK");
  Key(1).WriteString("UserSkinName", "Usunięta");
  Program().WriteInteger("SkinDefault", 2);
  roster().BtnUserChange(1);
  EXPECT_EQ(look().SkinName(), "Morska");
  Program().DeleteValue("SkinDefault");
  roster().BtnUserChange(1);
  EXPECT_EQ(look().SkinName(), "Domyślna");
  EXPECT_FALSE(games().lastLoadDamaged());
}

// The preferred skin is what the system's language asks for (English outside Polish systems);
// the store's SkinDefault and then the player's own choice win over it.
TEST_F(PlayerLookTest, APlayerWithoutAChoiceStartsInThePreferredSkin) {
  SetSkins({"Domyślna", "English", "Morska"}, /*preferred=*/1);
  roster().FormCreate("ENU");
  EXPECT_EQ(look().SkinName(), "English");
  look().SelectSkin(0);
  games().ZapiszUsera(1);
  roster().BtnUserChange(2);
  EXPECT_EQ(look().SkinName(), "English");  // a new player
  roster().BtnUserChange(1);
  EXPECT_EQ(look().SkinName(), "Domyślna");  // player 1's own choice

  Program().WriteInteger("SkinDefault", 2);
  roster().BtnUserChange(3);
  EXPECT_EQ(look().SkinName(), "Morska");
}

}  // namespace
}  // namespace orbelia
