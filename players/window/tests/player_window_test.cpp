// The player window on the offscreen platform: built from its table, showing the roster and
// handing every click and edit to it, with photos in a temporary data folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>

#include "assets/builtin_look.h"
#include "controls/vt_png_button.h"
#include "engine/random.h"
#include "engine/testing/recording_effects.h"
#include "players/country_list.h"
#include "players/players.h"
#include "players/user_store.h"
#include "players/window/photo_store.h"
#include "players/window/player_window.h"
#include "session/game_session.h"
#include "skins/window_tables.h"

namespace orbelia {
namespace {

// Types text as a keyboard would; QTest::keyClicks knows only ASCII letters.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // The key code is 0 because a line edit inserts the event's text. Sending straight to the
    // widget needs no keyboard focus and returns only after the edit has been handled.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(widget, &press);
  }
}

// Runs a real session, roster and window together for each test. The members are declared so that
// what the window refers to comes before it and is destroyed after it.
class PlayerWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    // This must come before the PhotoStore is made, or the tests would work on the photos in the
    // user's own data folder.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    look::initBuiltinLook();
    photos = std::make_unique<PhotoStore>(QImage(look::picturePath(look::kDefaultPhoto)));
    players = std::make_unique<Players>(session, store);
    session.StartUp();
    window = std::make_unique<TFormUser>(session, roster(), *photos);
    // The roster needs its screen before FormCreate, which opens the first slot and so has a photo
    // to show. The window is visible after this without any test calling show().
    roster().PlugScreen(window.get());
    roster().FormCreate("PLK");
  }
  void TearDown() override {
    // The roster lives on in `players` after the window is gone, so it has to let go of the window
    // first.
    roster().PlugScreen(nullptr);
    window.reset();
    qunsetenv("XDG_DATA_HOME");
  }

  PlayerRoster& roster() { return players->roster(); }
  template <typename T = QWidget>
  T* control(const char* name) {
    // A wrong name or type gives null. EXPECT_NE only records the failure and does not stop the
    // test, so the caller still receives that null.
    auto* w = qobject_cast<T*>(window->Control(QString::fromLatin1(name)));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  TVtPngButton* button(const char* name) { return control<TVtPngButton>(name); }
  // With no position given, QTest presses and releases at the middle of the control.
  void Click(const char* name) { QTest::mouseClick(control(name), Qt::LeftButton); }
  int DownSlot() {
    // Each pressed button adds its slot as a digit: slot 3 alone gives 3, slots 2 and 4 together
    // give 24, and none gives 0. Comparing with a single digit therefore also proves that no other
    // button is down.
    int down = 0;
    for (int slot = 1; slot <= 5; ++slot)
      if (button(qPrintable(QStringLiteral("BtnUser%1").arg(slot)))->Down())
        down = down * 10 + slot;
    return down;
  }

  QTemporaryDir data;
  RecordingEffects effects;
  Random random{7};
  GameSession session{effects, random};
  UserStore store;
  std::unique_ptr<PhotoStore> photos;
  std::unique_ptr<Players> players;
  std::unique_ptr<TFormUser> window;
};

TEST_F(PlayerWindowTest, HasExactlyTheControlsOfItsTableAtTheirPlaces) {
  const skin::WindowTable& table = skin::PlayerWindowTable();
  std::set<std::string> built, listed;
  // Children without an object name are left out, as the table could not list them. Comparing the
  // two sets below catches a control the table lacks as well as one that was not built.
  for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->objectName().isEmpty()) built.insert(child->objectName().toStdString());
  for (const skin::ControlSpec& spec : table.controls) {
    listed.insert(spec.name);
    const QWidget* w = control(spec.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(spec.place.x, spec.place.y, spec.place.width, spec.place.height))
        << spec.name;
    // isVisibleTo asks whether the control would show along with its window, so the answer does
    // not depend on the window being on screen.
    EXPECT_EQ(w->isVisibleTo(window.get()), spec.visible) << spec.name;
  }
  EXPECT_EQ(built, listed);
  EXPECT_EQ(window->size(), QSize(1024, 768));
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(PlayerWindowTest, OpensOnTheFirstSlotWithItsProfileFlagsAndPhoto) {
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(DownSlot(), 1);
  EXPECT_EQ(button("BtnUser1")->Caption(), "Player1");
  EXPECT_EQ(button("BtnUser5")->Caption(), QString::fromUtf8("Gość"));
  EXPECT_EQ(control<QLineEdit>("EUserName")->text(), "Player1");
  EXPECT_EQ(control<QLineEdit>("EUserYear")->text(), "1980");
  EXPECT_EQ(control<QLineEdit>("EUserName")->maxLength(), 30);
  EXPECT_EQ(control<QLineEdit>("EUserYear")->maxLength(), 4);
  auto* countries = control<QComboBox>("ECountry");
  ASSERT_EQ(countries->count(), int(CountryList().size()));
  EXPECT_EQ(countries->currentText(), "Poland");
  EXPECT_FALSE(countries->itemIcon(0).isNull());
  // The missing photo was replaced by the default one, on screen and on disk.
  EXPECT_FALSE(control<QLabel>("UserPhoto")->pixmap().isNull());
  EXPECT_TRUE(QFile::exists(photos->PhotoPath(1)));
  EXPECT_EQ(window->UserImagetoStr().substr(0, 4), "FFD8");
}

TEST_F(PlayerWindowTest, TypingANameShowsOnTheSlotButtonWithPolishLetters) {
  auto* name = control<QLineEdit>("EUserName");
  // Without the selection the letters would be added to "Player1" instead of replacing it.
  name->selectAll();
  Type(name, QString::fromUtf8("Zażółć Gęślą"));
  EXPECT_EQ(roster().currentName(), "Zażółć Gęślą");
  EXPECT_EQ(button("BtnUser1")->Caption(), QString::fromUtf8("Zażółć Gęślą"));
  EXPECT_EQ(name->text(), QString::fromUtf8("Zażółć Gęślą"));
  auto* year = control<QLineEdit>("EUserYear");
  // The old year already fills the field's four characters, so nothing could be typed unless it is
  // selected and replaced.
  year->selectAll();
  Type(year, "2001");
  EXPECT_EQ(roster().currentYear(), "2001");
}

TEST_F(PlayerWindowTest, ChoosingSlotsKeepsExactlyOneButtonDown) {
  Click("BtnUser3");
  EXPECT_EQ(roster().slot(), 3);
  EXPECT_EQ(DownSlot(), 3);
  EXPECT_EQ(control<QLineEdit>("EUserName")->text(), "Player3");
  Click("BtnUser3");  // the chosen one again: it stays down
  EXPECT_EQ(DownSlot(), 3);
  Click("BtnUser5");
  EXPECT_EQ(DownSlot(), 5);
  // Slot 5 is the guest, who has a dash in place of a year of birth.
  EXPECT_EQ(control<QLineEdit>("EUserYear")->text(), "-");
}

TEST_F(PlayerWindowTest, LevelButtonsFollowTheGamesLevel) {
  Click("BtnULevel3");
  // The buttons count from 1 and the game's level from 0, so BtnULevel3 sets level 2.
  EXPECT_EQ(session.game().state.Level, 2);
  EXPECT_TRUE(button("BtnULevel3")->Down());
  EXPECT_FALSE(button("BtnULevel1")->Down());
  Click("BtnULevel1");
  EXPECT_EQ(session.game().state.Level, 0);
  EXPECT_TRUE(button("BtnULevel1")->Down());
  EXPECT_FALSE(button("BtnULevel3")->Down());
}

TEST_F(PlayerWindowTest, CountryChoiceReachesTheRoster) {
  auto* countries = control<QComboBox>("ECountry");
  const int germany = FindCountryByCode("DE");
  countries->setCurrentIndex(germany);
  // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the test
  // emits it itself. The index from FindCountryByCode serves as the row, which relies on the box
  // keeping the order of the country list.
  emit countries->activated(germany);
  EXPECT_EQ(roster().countryCode(), "DE");
}

TEST_F(PlayerWindowTest, ClickingThePhotoReplacesItExceptForTheGuest) {
  const QString chosen = data.filePath("me.jpg");
  QImage me(40, 40, QImage::Format_RGB32);
  me.fill(Qt::red);
  ASSERT_TRUE(me.save(chosen, "JPG"));
  QString filterSeen;
  int asked = 0;
  // This stands in for the file dialog, which would wait for a user. It also counts the calls and
  // keeps the filter, so the test can check what the dialog would have been given.
  window->choosePhotoFile = [&](QWidget&, const QString& filter) {
    ++asked;
    filterSeen = filter;
    return chosen;
  };
  QTest::mouseClick(control("UserPhoto"), Qt::LeftButton);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(filterSeen,
            "JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;PNG Image File (*.png)");
  EXPECT_EQ(QImage(photos->PhotoPath(1)).size(), QSize(40, 40));

  Click("BtnUser5");
  QTest::mouseClick(control("UserPhoto"), Qt::LeftButton);
  // The count stays at 1, so for the guest the question is not even put; it is not a matter of
  // dropping the answer.
  EXPECT_EQ(asked, 1) << "the guest cannot change the photo";
}

// A PNG photo is taken as well and stored as the slot's JPEG file; what it leaves transparent
// comes out white, not black.
TEST_F(PlayerWindowTest, APngPhotoIsStoredAsJpeg) {
  const QString chosen = data.filePath("me.png");
  QImage me(40, 40, QImage::Format_ARGB32);
  me.fill(Qt::transparent);
  // The painter is a temporary that ends with this statement, so the picture is finished before it
  // is saved. Columns 0 to 19 become blue and 20 to 39 stay transparent.
  QPainter(&me).fillRect(0, 0, 20, 40, Qt::blue);
  ASSERT_TRUE(me.save(chosen, "PNG"));
  window->choosePhotoFile = [&](QWidget&, const QString&) { return chosen; };
  Click("BtnUser2");
  QTest::mouseClick(control("UserPhoto"), Qt::LeftButton);

  QImageReader stored(photos->PhotoPath(2));
  // A PNG merely copied under the slot's .jpg name would be reported as png here.
  EXPECT_EQ(stored.format(), "jpeg");
  const QImage photo = stored.read();
  ASSERT_EQ(photo.size(), QSize(40, 40));
  // The samples at x = 5 and x = 35 lie well away from the edge at x = 20, where JPEG mixes the
  // two colours; the limits leave room for its other losses.
  EXPECT_LT(qRed(photo.pixel(5, 20)), 40);
  EXPECT_GT(qBlue(photo.pixel(5, 20)), 200);
  EXPECT_GT(qGray(photo.pixel(35, 20)), 230) << "the transparent half";
}

TEST_F(PlayerWindowTest, PlayHidesTheWindowAndChangingPlayerShowsItAgain) {
  Click("BtnUPlay");
  EXPECT_FALSE(window->isVisible());
  // The window is hidden by now, so the wish to change player comes in through the roster.
  roster().BtnUserChangeClick();
  EXPECT_TRUE(window->isVisible());
  Click("BtnUClose");
  EXPECT_FALSE(window->isVisible());
}

TEST_F(PlayerWindowTest, SettingsAreAskedForAndTheWindowCloses) {
  int asked = 0;
  QObject::connect(window.get(), &TFormUser::SettingsRequested, [&] { ++asked; });
  Click("BtnUSetting");
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(PlayerWindowTest, DraggingTheBackgroundTakesTheCompanionsAlong) {
  QWidget main;
  window->AddCompanionWindow(&main);
  const QPoint start = window->pos();
  const QPoint onBackground(20, 400);
  QTest::mousePress(window.get(), Qt::LeftButton, {}, onBackground);
  // The event is built by hand so that it carries both the held left button and a matching global
  // position. NoButton is right for a move, since no button changed; the buttons held come after
  // it.
  QMouseEvent move(QEvent::MouseMove, QPointF(onBackground + QPoint(30, 10)),
                   QPointF(window->mapToGlobal(onBackground) + QPoint(30, 10)), Qt::NoButton,
                   Qt::LeftButton, {});
  QCoreApplication::sendEvent(window.get(), &move);
  EXPECT_EQ(window->pos(), start + QPoint(30, 10));
  // The companion is put at the window's own position, not merely shifted by the same 30 and 10
  // pixels.
  EXPECT_EQ(main.pos(), window->pos());
}

}  // namespace
}  // namespace orbelia
