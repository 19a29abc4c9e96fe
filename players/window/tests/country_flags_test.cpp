// The flags come out of the build's conversion: one 18 x 12 picture per country, found by code
// in any letter case, with a fallback for codes the list or the flag set does not have.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <set>
#include <string>

#include "players/country_list.h"
#include "players/window/country_flags.h"
#include "players/window/flag_icon.h"

namespace orbelia {
namespace {

// Grey through and through where it is not transparent: the stand-in for a missing flag.
bool IsGrey(const QImage& flag) {
  for (int y = 0; y < flag.height(); ++y)
    for (int x = 0; x < flag.width(); ++x) {
      const QRgb c = flag.pixel(x, y);
      if (qAlpha(c) != 0 && (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))) return false;
    }
  return true;
}

TEST(CountryFlags, EveryCountryHasAFlagOfTheBoxSizeDrawnAtTheCorner) {
  const auto flags = FlagList();
  ASSERT_EQ(flags.size(), CountryList().size());
  for (size_t i = 0; i < flags.size(); ++i) {
    const std::string code(CountryList()[i].code);
    SCOPED_TRACE(code);
    ASSERT_EQ(flags[i].size(), QSize(kFlagWidth, kFlagHeight));
    EXPECT_GT(qAlpha(flags[i].pixel(0, 5)), 0);
    // The set's flags are at most 16 wide (some narrower or a row taller): the last two
    // columns stay clear.
    for (int y = 0; y < kFlagHeight; ++y) {
      EXPECT_EQ(qAlpha(flags[i].pixel(16, y)), 0);
      EXPECT_EQ(qAlpha(flags[i].pixel(17, y)), 0);
    }
    EXPECT_EQ(flags[i], FlagPicture(code));
  }
}

TEST(CountryFlags, CountriesTheFlagSetLacksGetAGreyFlagAndTheRestTheirOwn) {
  const std::set<std::string> lacking{"AQ", "BL", "GG", "IM", "JE", "MF"};
  for (const Country& c : CountryList()) {
    const std::string code(c.code);
    EXPECT_EQ(IsGrey(FlagPicture(code)), lacking.count(code) == 1) << code;
  }
}

TEST(CountryFlags, PolandIsWhiteOverRed) {
  const QImage pl = FlagPicture("PL");
  const QRgb top = pl.pixel(7, 2), bottom = pl.pixel(7, 8);
  EXPECT_GT(qRed(top), 220);
  EXPECT_GT(qGreen(top), 220);
  EXPECT_GT(qRed(bottom), 180);
  EXPECT_LT(qGreen(bottom), 80);
}

TEST(CountryFlags, LookupIgnoresLetterCase) {
  const QImage upper = FlagPicture("PL");
  for (const char* code : {"pl", "Pl", "pL"}) EXPECT_EQ(FlagPicture(code), upper) << code;
  EXPECT_NE(FlagPicture("de"), upper);
}

TEST(CountryFlags, UnknownCodesGiveTheFirstCountrysFlag) {
  const QImage aruba = FlagPicture("AW");
  ASSERT_FALSE(IsGrey(aruba));
  for (const char* code : {"XX", "", "P", "POL", "pl ", "??", "england"})
    EXPECT_EQ(FlagPicture(code), aruba) << '"' << code << '"';
}

// The country list reads a flag only when it draws it; what it draws is the flag an icon made
// from the picture at once would show, for every country the code finds, in every mode.
TEST(CountryFlags, AFlagReadOnFirstUseLooksAsOneReadAtOnce) {
  for (const char* code : {"AW", "PL", "pl", "ZW", "AQ", "XX"}) {
    SCOPED_TRACE(code);
    const QIcon now(QPixmap::fromImage(FlagPicture(code)));
    const QIcon later = LazyFlagIcon(code);
    EXPECT_FALSE(later.isNull());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
      for (const QSize size : {QSize(kFlagWidth, kFlagHeight), QSize(9, 6), QSize(40, 40)}) {
        EXPECT_EQ(later.actualSize(size, mode), now.actualSize(size, mode));
        EXPECT_EQ(later.pixmap(size, mode).toImage(), now.pixmap(size, mode).toImage());
      }
    }
  }
}

}  // namespace
}  // namespace orbelia
