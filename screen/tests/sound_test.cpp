// The sound list: names match without regard to case, unknown names and a switched-off list
// play nothing, and with the switch off the game is silent.
#include <gtest/gtest.h>

#include "screen/effect_sound_output.h"
#include "screen/tests/screen_fixture.h"

namespace orbelia::test {
namespace {

const QStringList kNames = {"SoundGunShot",    "Sounderror", "SoundBonus",
                            "SoundClap",       "SoundZnik",  "SoundClick",
                            "SoundClickBonus", "SoundBeep",  "SoundPik"};

struct NameCase {
  const char* requested;
  int played;  // index, -1 none
};

class SoundNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SoundNames, PlaysTheItemWhoseNameMatchesIgnoringCase) {
  RecordingOutput out;
  SoundList list(kNames, out);
  list.KPlaySound(GetParam().requested);
  if (GetParam().played < 0) {
    EXPECT_TRUE(out.played.empty());
  } else {
    EXPECT_EQ(out.played, std::vector<int>{GetParam().played});
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, SoundNames,
                         ::testing::Values(NameCase{"SoundError", 1}, NameCase{"Sounderror", 1},
                                           NameCase{"SOUNDGUNSHOT", 0}, NameCase{"soundpik", 8},
                                           NameCase{"SoundClickBonus", 6},
                                           NameCase{"SoundClic", -1}, NameCase{"", -1}));

TEST(SoundSwitch, OffPlaysNothingAndOnPlaysAgain) {
  RecordingOutput out;
  SoundList list(kNames, out);
  EXPECT_TRUE(list.Enabled());
  list.SetEnabled(false);
  list.KPlaySound("SoundBonus");
  EXPECT_TRUE(out.played.empty());
  list.SetEnabled(true);
  list.KPlaySound("SoundBonus");
  EXPECT_EQ(out.played, std::vector<int>{2});
}

// Every request of the game goes through the list: with the switch off a refused click, a strike
// and a new game make no sound at all.
TEST_F(ScreenTest, GameIsSilentWithTheSoundSwitchOff) {
  ShowWithBoard();
  program.sounds().SetEnabled(false);
  LayBoard(kEmptyBoard);
  ClickBoard(CellCentre(5, 5));  // empty cell, nothing selected: an error sound when on
  LayBoard(
      "111101000"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000");
  ClickBoard(CellCentre(6, 1));
  ClickBoard(CellCentre(5, 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return state().BoardReady && !state().TimerRuch.enabled; }));
  game().TimerZnikTimer();  // the vanish sound
  game().Restart();
  EXPECT_TRUE(output.played.empty()) << Played().front().toStdString();

  program.sounds().SetEnabled(true);
  LayBoard(kEmptyBoard);
  ClickBoard(CellCentre(5, 5));
  EXPECT_EQ(Played(), std::vector<QString>{"Sounderror"});
}

// GCC says so with __SANITIZE_ADDRESS__, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ORBELIA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBELIA_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ORBELIA_ADDRESS_SANITIZER
#define ORBELIA_ADDRESS_SANITIZER 0
#endif

// The voices live in a module of their own that the start does not load: the first sound opens
// it, a sound that is not in the list does not, and a module that is missing leaves the game
// silent instead of stopping it.
TEST(SoundModule, OpensAtTheFirstSoundAndIsMissedQuietly) {
  struct Case {
    const char* what;
    QStringList places;
    bool opens;
  };
  const Case cases[] = {
      {"built", {QStringLiteral(SOUND_MODULE_FILE)}, true},
      {"missing, then built",
       {QStringLiteral("/nonexistent/orbelia-sound.so"), QStringLiteral(SOUND_MODULE_FILE)},
       true},
      {"missing", {QStringLiteral("/nonexistent/orbelia-sound.so")}, false},
      {"not a module", {QStringLiteral(SHIPPED_SKINS_DIR "/English/skin.all")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EffectSoundOutput output(BuiltinSoundSources(kNames), c.places);
    output.Play(-1);
    output.Play(int(kNames.size()));
    EXPECT_FALSE(output.ModuleOpen());
#if ORBELIA_ADDRESS_SANITIZER
    // Qt Multimedia leaks a sample whose voice goes while it still loads: the sanitizer build
    // only opens the module.
    EXPECT_EQ(output.OpenModuleNow(), c.opens);
#else
    for (int i = 0; i < 2 * EffectSoundOutput::kVoices; ++i) output.Play(0);
    output.Play(8);
#endif
    EXPECT_EQ(output.ModuleOpen(), c.opens);
    output.StopAll();
  }
}

}  // namespace
}  // namespace orbelia::test
