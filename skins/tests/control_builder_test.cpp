// The control builder takes its pictures and panel colour from the look it is handed, never
// from a look of its own.
#include "skins/control_builder.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <vector>

#include "controls/vt_png_button.h"

namespace orbelia {
namespace {

// A look of pictures of a size per state, so a test can tell which one a button wears.
class SizedLook final : public ControlLook {
 public:
  explicit SizedLook(const QString& folder) : folder_(folder) {
    // Writes one picture per state, from set_0.png at 10x20 to set_3.png at 13x23, so a loaded
    // picture's size alone gives its state. Path reads folder_, which is already set here because
    // members are initialised before the constructor's body runs.
    for (int i = 0; i < 4; ++i) {
      QImage picture(QSize(10 + i, 20 + i), QImage::Format_ARGB32);
      picture.fill(Qt::red);
      picture.save(Path(QStringLiteral("set"), Glyph(i)));
    }
  }
  QString GlyphPath(const QString& pictures, Glyph state) const override {
    // Keeps each request in call order. The method is const and the look is handed over as const,
    // hence the mutable list.
    asked.push_back(pictures);
    return Path(pictures, state);
  }
  std::uint32_t PanelColor() const override { return 0xff123456; }

  mutable std::vector<QString> asked;

 private:
  QString Path(const QString& pictures, Glyph state) const {
    return folder_ + QStringLiteral("/%1_%2.png").arg(pictures).arg(int(state));
  }
  QString folder_;
};

skin::ControlSpec Button(bool opaque) {
  return {.name = "Probe",
          .kind = skin::ControlKind::Button,
          .place = {1, 2, 30, 20},
          .pictures = "set",
          .opaque = opaque};
}

TEST(ControlBuilder, ButtonWearsThePicturesOfTheLookItIsHanded) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const SizedLook look(folder.path());
  QWidget window;
  auto* button = qobject_cast<TVtPngButton*>(BuildControl(window, Button(false), look));
  ASSERT_NE(button, nullptr);
  // The sizes follow the state numbers: up is state 0 (10x20), down 1, over 2 and disabled 3
  // (13x23). Two swapped states would show as swapped sizes.
  EXPECT_EQ(button->GlyphUp().size(), QSize(10, 20));
  EXPECT_EQ(button->GlyphDown().size(), QSize(11, 21));
  EXPECT_EQ(button->GlyphOver().size(), QSize(12, 22));
  EXPECT_EQ(button->GlyphDisable().size(), QSize(13, 23));
  // Exactly four requests, each with the spec's own picture set name; a further lookup or another
  // name fails here.
  EXPECT_EQ(look.asked, std::vector<QString>(4, QStringLiteral("set")));
}

TEST(ControlBuilder, OpaqueButtonBlendsIntoTheLooksPanelColour) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const SizedLook look(folder.path());
  QWidget window;
  QWidget* opaque = BuildControl(window, Button(true), look);
  ASSERT_NE(opaque, nullptr);
  EXPECT_EQ(opaque->palette().color(QPalette::Window).rgba(), 0xff123456u);
  EXPECT_EQ(opaque->palette().color(QPalette::Button).rgba(), 0xff123456u);
  QWidget* clear = BuildControl(window, Button(false), look);
  ASSERT_NE(clear, nullptr);
  // Window and look are the same as for the opaque button, so only the spec's opaque flag can
  // account for the difference.
  EXPECT_NE(clear->palette().color(QPalette::Window).rgba(), 0xff123456u);
}

// A list built on a window of its own.
class ControlBuilderList : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests use box without checking
  // it again.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    window.resize(200, 100);
    box = qobject_cast<QComboBox*>(BuildControl(
        window, {.name = "Probe", .kind = skin::ControlKind::List, .place = {1, 2, 120, 20}},
        look));
    ASSERT_NE(box, nullptr);
  }

  // Must stay declared before look, whose constructor saves its pictures into this folder. Members
  // are destroyed in reverse order, so the folder is removed after the look is gone.
  QTemporaryDir folder;
  const SizedLook look{folder.path()};
  QWidget window;
  QComboBox* box = nullptr;
};

TEST_F(ControlBuilderList, OpensInTheFontItWasLastGiven) {
  box->addItems({QStringLiteral("One"), QStringLiteral("Two")});
  window.show();
  // The look's font, then a skin's, then another skin's after the list was open once.
  for (const int pixels : {17, 23, 11}) {
    QFont font = box->font();
    font.setPixelSize(pixels);
    box->setFont(font);
    // Every round opens the list again. The second and third rounds, 23 and then 11 pixels, fail
    // if the list keeps the font of its first opening or can only grow.
    box->showPopup();
    EXPECT_EQ(box->view()->font().pixelSize(), pixels);
    box->hidePopup();
  }
}

TEST_F(ControlBuilderList, TakesItsIconSizeWhenItFirstOpens) {
  QImage flag(18, 12, QImage::Format_RGB32);
  flag.fill(Qt::red);
  box->addItem(QIcon(QPixmap::fromImage(flag)), QStringLiteral("One"));
  box->addItem(QStringLiteral("Two"));
  // The size is set while the list does not exist yet, so it has to be remembered until the first
  // opening.
  SetListIconSize(*box, QSize(18, 12));
  window.show();
  box->grab();  // the box draws its entry
  // Looks for the view among the children because calling view() would itself build the list and
  // spoil the check.
  EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr) << "the list is not built yet";
  box->showPopup();
  ASSERT_NE(box->findChild<QAbstractItemView*>(), nullptr);
  EXPECT_EQ(box->view()->iconSize(), QSize(18, 12));
  EXPECT_EQ(box->iconSize(), QSize(18, 12));
  box->hidePopup();
}

}  // namespace
}  // namespace orbelia

int main(int argc, char** argv) {
  // Runs first because it parses the command line, and the flag tested next has its value only
  // afterwards.
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // Widgets need a living application object, so it is made before any test runs and outlives them
  // all.
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
