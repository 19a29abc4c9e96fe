// The skin editor offscreen: a shipped skin loaded into the panels, controls dragged and edited
// through the inspector, saves checked with the game's reader and by the game itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor/board_bevel.h"
#include "editor/property_inspector.h"
#include "editor/skin_editor_window.h"
#include "skins/data_folders.h"
#include "skins/skin_file.h"
#include "skins/table_skin.h"

namespace orbelia::editor {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary home and its own editor window. The window's dialogs are
// replaced by functions that note what they were told in the lists below and answer from the
// fields below, so a test sets the answer first, acts, then reads the lists.
class SkinEditorTest : public ::testing::Test {
 protected:
  // The order matters: the variables first, then the path that depends on them, then the window
  // that copies the path.
  void SetUp() override {
    // A fatal failure in SetUp keeps gtest from running the test body, which would otherwise use a
    // window that was never made.
    ASSERT_TRUE(home_.isValid());
    // The player's own folders point into the test's temporary folder (the game started by a
    // test inherits them).
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit());
    // Asked for only after both variables are set; a path taken earlier would name the real user's
    // folder, and the saves would go there.
    playerSkins_ = PlayerDataFolder(QStringLiteral("Skins")).toStdString();
    window_ = MakeWindow();
  }

  // Tests call this again when they need a window without the state an earlier load left, or one
  // that must read everything back from disk. The dialog functions capture the fixture, so all
  // windows of one test share the same lists and answers.
  std::unique_ptr<SkinEditorWindow> MakeWindow() {
    SkinEditorWindow::Folders folders;
    // The shipped skins come first and the player's second; a test below expects the player's skin
    // to be the one opened when both folders hold the same name.
    folders.skinRoots = {ShippedDataFolder(QStringLiteral("Skins")).toStdString(), playerSkins_};
    folders.saveRoot = playerSkins_;
    auto window = std::make_unique<SkinEditorWindow>(folders);
    // The answers are read when a dialog is raised, not when the window is made, so a test may
    // change them between two actions on the same window.
    window->SetDialogs({
        .confirm =
            [this](const QString& text) {
              questions_ << text;
              return answerYes_;
            },
        .askToSave = [this](const QString&) { return closeAnswer_; },
        .inform = [this](const QString& text) { reports_ << text; },
        .error = [this](const QString& text) { errors_ << text; },
        .openPicture =
            [this](const QString& filter) {
              filters_ << filter;
              return pictureToOpen_;
            },
        .chooseFont = [this](const QFont&) { return fontToChoose_; },
    });
    return window;
  }

  // Looks the window up on each call, so it follows window_ when a test replaces it. A reference
  // to the window or to one of its controls must not be kept across MakeWindow.
  SkinEditorWindow& w() { return *window_; }
  QWidget& Control(const char* name) {
    QWidget* c = w().Control(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  // Takes each entry of the folder as a skin, in the order the directory iterator gives, which is
  // unspecified; callers must not depend on it.
  QStringList ShippedSkins() const {
    QStringList names;
    for (const fs::directory_entry& e :
         fs::directory_iterator(ShippedDataFolder(QStringLiteral("Skins")).toStdString()))
      names << QString::fromStdString(e.path().filename().string());
    return names;
  }

  // Delivers the event before returning, so its effects can be checked on the next line. `button`
  // is the one that changes and `held` the state after the event: a press includes its button, a
  // release no longer does, and a move passes NoButton.
  static void Mouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                    Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(&target, &event);
  }
  // A left-button drag from `from` by `by`, in the control's own coordinates.
  static void Drag(QWidget& control, QPoint from, QPoint by) {
    Mouse(control, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The control follows the pointer, so each step is measured from where it is now.
    Mouse(control, QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
    // Released at `from` because the control has moved under the pointer. Pressed at (5, 5) and
    // moved to (25, 15), it went by (20, 10), so the pointer is at (5, 5) of the control again.
    Mouse(control, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
  }

  // Reads the file anew on each call, so a test can compare what is on disk before and after a
  // save.
  skin::SkinFile Saved(const char* name) const {
    return skin::ReadSkinFile(playerSkins_ / name / "skin.all");
  }
  // Gives the first section of that name, or null. The pointer leads into `file`, so it is good
  // only as long as that object lives.
  static const skin::SkinSection* SectionOf(const skin::SkinFile& file, std::string_view name) {
    for (const skin::SkinSection& s : file.sections)
      if (s.name == name) return &s;
    return nullptr;
  }
  // Returns a copy, so it may be called on the temporary that Saved gives. The first entry with
  // the key counts.
  static std::string Value(const skin::SkinFile& file, std::string_view section,
                           std::string_view key) {
    if (const skin::SkinSection* s = SectionOf(file, section))
      for (const auto& [k, v] : s->entries)
        if (k == key) return v;
    // Stands for a missing section as well as a missing key, and keeps both apart from a key that
    // is there with an empty value.
    return "<none>";
  }

  // What the game shows once started with the skin of that name: its control dump.
  static QJsonObject GameShows(const QString& skin) {
    // Removed with everything in it when the function returns; by then the dump has been read into
    // `all`.
    QTemporaryDir work;
    const QString dump = work.filePath(QStringLiteral("controls.json"));
    QProcess game;
    // Taken at this moment, so it holds the variables SetUp has set, and the game finds the skins
    // saved by the test.
    game.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    game.start(QStringLiteral(ORBELIA_BINARY),
               {QStringLiteral("--dump-controls"), dump, QStringLiteral("--apply-skin"), skin});
    // EXPECT and not ASSERT, here and below, because gtest's fatal checks can stand only in
    // functions returning void. A game that has not ended after 60 seconds counts as a failure.
    EXPECT_TRUE(game.waitForFinished(60000));
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
    QFile json(dump);
    EXPECT_TRUE(json.open(QIODevice::ReadOnly));
    const QJsonObject all = QJsonDocument::fromJson(json.readAll()).object();
    // The dump has to hold "error" with the value null. A key that is absent reads as undefined,
    // for which isNull() is false, so an empty or unreadable dump fails here too.
    EXPECT_TRUE(all.value(QStringLiteral("error")).isNull())
        << all.value("error").toString().toStdString();
    return all;
  }
  // A window or control the dump lacks gives an empty object instead of an error; its numbers then
  // read as 0 and its texts as empty, and the comparison in the test fails.
  static QJsonObject ShownControl(const QJsonObject& dump, const char* window, const char* name) {
    return dump["windows"]
        .toObject()[QLatin1String(window)]
        .toObject()[QLatin1String(name)]
        .toObject();
  }

  // Declared first and therefore destroyed last: the folder goes from the disk after the window
  // that saves into it.
  QTemporaryDir home_;
  fs::path playerSkins_;
  std::unique_ptr<SkinEditorWindow> window_;
  // These grow through the whole test, over all its windows; a test that counts the messages of
  // one step clears the list before it.
  QStringList questions_, reports_, errors_, filters_;
  // The answer to each yes-or-no question, such as the one before a save over an existing skin.
  bool answerYes_ = true;
  // 0 lets a window with unsaved changes close, -1 keeps it open, as the closing test shows.
  int closeAnswer_ = 0;
  // Left empty, it acts as a cancelled file dialog.
  QString pictureToOpen_;
  // Holds nothing until a test sets it, so the font dialog then returns no font.
  std::optional<QFont> fontToChoose_;
};

TEST_F(SkinEditorTest, LoadingAShippedSkinShowsThePanelsAndListsTheirControls) {
  // The window is never shown here, so isVisible() would be false for everything in it.
  // isVisibleTo tells whether the area would appear if the window did.
  EXPECT_FALSE(w().DesignArea().isVisibleTo(&w()));
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  EXPECT_TRUE(w().DesignArea().isVisibleTo(&w()));
  EXPECT_EQ(w().AuthorBox().text(), QStringLiteral("Orbelia"));
  EXPECT_EQ(w().SaveAsBox().text(), QStringLiteral("Morska"));
  QStringList names;
  for (int i = 0; i < w().ControlList().count(); ++i) names << w().ControlList().itemText(i);
  for (const char* name : {"BtnRestart", "Board", "ImageBgn", "ImageQuad", "EUserName",
                           "SliderBallSpeed", "BallsList", "ImageSBgn"})
    EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
  EXPECT_FALSE(names.contains(QStringLiteral("ImageBoard")));
  QStringList sorted = names;
  sorted.sort();
  // The default sort goes by character codes, with capitals before small letters: "ImageBgn" comes
  // before "ImageQuad" and that before "ImageSBgn".
  EXPECT_EQ(names, sorted);
  // The frame stands where the game draws the board: the skin's frame and its 8-pixel margin.
  EXPECT_EQ(w().Panels().board->geometry(), QRect(219, 126, 520, 520));
  // The preview has to cover exactly the frame's rectangle; the snapping test checks the same
  // after a resize and a drag.
  EXPECT_EQ(w().Panels().imageBoard->geometry(), w().Panels().board->geometry());
  // Loading sets positions, captions and pictures, yet none of it may count as an edit of the
  // author's.
  EXPECT_FALSE(w().IsModified());
}

// A full round trip through the panels: whatever the editor drops, adds, reorders or rewrites in a
// skin it did not change shows as a difference in the header or in one of the sections.
TEST_F(SkinEditorTest, EveryShippedSkinSavedUnchangedWritesTheSameLines) {
  const QStringList shipped = ShippedSkins();
  // Without this, an empty skins folder would let the loop pass with nothing compared.
  ASSERT_GE(shipped.size(), 3);
  for (const QString& name : shipped) {
    window_ = MakeWindow();  // a second load keeps what the first set
    ASSERT_TRUE(w().LoadSkin(name)) << name.toStdString() << errors_.join(' ').toStdString();
    // Saved under a name of its own, so the original and the copy are two files that can be read
    // side by side.
    const QString copy = QStringLiteral("Copy of ") + name;
    w().SaveAsBox().setText(copy);
    ASSERT_TRUE(w().Save()) << errors_.join(' ').toStdString();
    const skin::SkinFile original =
        skin::ReadSkinFile(fs::path(ShippedDataFolder(QStringLiteral("Skins")).toStdString()) /
                           name.toStdString() / "skin.all");
    const skin::SkinFile saved = skin::ReadSkinFile(playerSkins_ / copy.toStdString() / "skin.all");
    EXPECT_EQ(saved.header, original.header) << name.toStdString();
    // Fatal, because the loop below uses one index for both lists and would run past the shorter
    // one.
    ASSERT_EQ(saved.sections.size(), original.sections.size()) << name.toStdString();
    for (size_t i = 0; i < saved.sections.size(); ++i)
      EXPECT_EQ(saved.sections[i], original.sections[i])
          << name.toStdString() << " " << original.sections[i].header;
  }
}

TEST_F(SkinEditorTest, AMovedRecaptionedControlIsWhatTheGameShowsFromTheSavedSkin) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  QWidget& restart = Control("BtnRestart");
  const QPoint before = restart.pos();
  // Where the control is grabbed does not matter, only the distance: it moves by (20, 10). The
  // press also selects it, in the inspector and in the list, as the next checks expect.
  Drag(restart, QPoint(5, 5), QPoint(20, 10));
  EXPECT_EQ(restart.pos(), before + QPoint(20, 10));
  EXPECT_EQ(w().Selected(), &restart);
  EXPECT_EQ(w().ControlList().currentText(), QStringLiteral("BtnRestart"));
  EXPECT_TRUE(w().IsModified());
  EXPECT_TRUE(w().windowTitle().contains(QStringLiteral("Morska")));
  // The desktop adds the application title unless the window's title ends with it: ending so,
  // the program is named once.
  EXPECT_TRUE(w().windowTitle().endsWith(QStringLiteral("Orbelia - skinmaker 1.0")))
      << w().windowTitle().toStdString();

  ASSERT_TRUE(w().Inspector().TypeValue(QStringLiteral("Caption"), QStringLiteral("Od nowa!")));
  // The inspector takes the height in pixels and the skin holds points, at 96 pixels to 72 points:
  // 32 * 72 / 96 = 24, the FontSize expected in the file and in the game.
  ASSERT_TRUE(w().Inspector().TypeValue(QStringLiteral("Font.Height"), QStringLiteral("32")));
  // The row shows the place after the drag, though the control was not selected again.
  EXPECT_EQ(w().Inspector().DisplayText(QStringLiteral("Left")), QString::number(before.x() + 20));
  w().SaveAsBox().setText(QStringLiteral("Moja"));
  ASSERT_TRUE(w().Save()) << errors_.join(' ').toStdString();
  EXPECT_EQ(reports_.last(), QStringLiteral("Skin \"Moja\" Saved."));
  // A successful save makes the saved state the new starting point, so closing now has nothing to
  // ask about.
  EXPECT_FALSE(w().IsModified());

  const skin::SkinFile file = Saved("Moja");
  EXPECT_EQ(Value(file, "BtnRestart", "Left"), std::to_string(before.x() + 20));
  EXPECT_EQ(Value(file, "BtnRestart", "Caption"), "Od nowa!");
  EXPECT_EQ(Value(file, "BtnRestart", "FontSize"), "24");

  // The game itself, started with the new skin, shows the control moved and dressed.
  const QJsonObject all = GameShows(QStringLiteral("Moja"));
  // The dump groups controls by window, so the name is looked up within its own window.
  const QJsonObject shown = ShownControl(all, "TForm1", "BtnRestart");
  EXPECT_EQ(shown["left"].toInt(), before.x() + 20);
  EXPECT_EQ(shown["top"].toInt(), before.y() + 10);
  EXPECT_EQ(shown["caption"].toString(), QStringLiteral("Od nowa!"));
  EXPECT_EQ(shown["fontSize"].toInt(), 24);
  // The board stands where the editor showed it.
  const QJsonObject board = all["board"].toObject();
  // The skin holds a smaller rectangle than the one compared here. For this skin the frame of 504
  // at (227, 134) is written, and the game grows it by 8 pixels on each side to 520 at (219, 126).
  const QRect bevel = w().Panels().board->geometry();
  EXPECT_EQ(QRect(board["left"].toInt(), board["top"].toInt(), board["width"].toInt(),
                  board["height"].toInt()),
            bevel);
}

TEST_F(SkinEditorTest, TextsWindows1250LacksAreSavedWholeAndShownByTheGame) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  w().Select(&Control("BtnRestart"));
  const QString caption = QStringLiteral("Заново");         // Cyrillic
  const QString hint = QStringLiteral("Νέο παιχνίδι");      // Greek
  // One line mixing letters that Windows-1250 has with characters it lacks: saved in that
  // encoding, only a part of it would survive.
  const QString author = QStringLiteral("李明 and Łucja");  // Chinese beside Polish
  ASSERT_TRUE(w().Inspector().TypeValue(QStringLiteral("Caption"), caption));
  ASSERT_TRUE(w().Inspector().TypeValue(QStringLiteral("Hint"), hint));
  w().AuthorBox().setText(author);
  w().SaveAsBox().setText(QStringLiteral("Unicode"));
  ASSERT_TRUE(w().Save()) << errors_.join(' ').toStdString();

  // Opened in binary and read whole, so the check below sees the bytes as they lie on the disk and
  // not what the skin reader makes of them.
  std::ifstream in(playerSkins_ / "Unicode" / "skin.all", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The UTF-8 byte-order mark, which has to be the very first thing in the file.
  EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
  const skin::SkinFile file = Saved("Unicode");
  EXPECT_EQ(Value(file, "BtnRestart", "Caption"), caption.toStdString());
  EXPECT_EQ(Value(file, "BtnRestart", "Hint"), hint.toStdString());
  // The author is the second header line. at() throws when the header is shorter, which gtest
  // reports as a failure.
  EXPECT_EQ(file.header.at(1), "Autor=" + author.toStdString());

  // Loaded again in the editor, and in the game.
  window_ = MakeWindow();
  // The window is new, so the author can only have come from the file and not from what was typed
  // above.
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Unicode")));
  EXPECT_EQ(w().AuthorBox().text(), author);
  const QJsonObject shown =
      ShownControl(GameShows(QStringLiteral("Unicode")), "TForm1", "BtnRestart");
  EXPECT_EQ(shown["caption"].toString(), caption);
  EXPECT_EQ(shown["hint"].toString(), hint);
}

TEST_F(SkinEditorTest, SavedUnderAShippedNameThePlayersSkinIsTheOneBothProgramsListAndOpen) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("English")));
  w().Select(&Control("BtnRestart"));
  ASSERT_TRUE(w().Inspector().TypeValue(QStringLiteral("Caption"), QStringLiteral("My own")));
  // The name to save under is not set here: loading filled the box with "English", so the save
  // creates a folder of that name among the player's skins.
  ASSERT_TRUE(w().Save()) << errors_.join(' ').toStdString();
  ASSERT_TRUE(fs::exists(playerSkins_ / "English" / "skin.all"));

  // The count has to be exactly 1: 0 means the name was lost from the list, 2 that the shipped
  // skin and the player's are both listed.
  const auto listed = [](const QStringList& names) {
    return names.count(QStringLiteral("English"));
  };
  QStringList editorList;
  for (int i = 0; i < w().SkinListBox().count(); ++i)
    editorList << w().SkinListBox().item(i)->text();
  EXPECT_EQ(listed(editorList), 1) << editorList.join(", ").toStdString();
  window_ = MakeWindow();
  // By name alone both folders match; the caption checked below tells which of the two was opened.
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("English")));
  w().Select(&Control("BtnRestart"));
  EXPECT_EQ(w().Inspector().DisplayText(QStringLiteral("Caption")), QStringLiteral("My own"));

  const QJsonObject all = GameShows(QStringLiteral("English"));
  QStringList gameList;
  // The game's own list, taken from the same dump as its button, so one start of the game answers
  // both questions.
  for (const QJsonValue& item : ShownControl(all, "TFrmSet", "SkinList")["items"].toArray())
    gameList << item.toString();
  EXPECT_EQ(listed(gameList), 1) << gameList.join(", ").toStdString();
  EXPECT_EQ(ShownControl(all, "TForm1", "BtnRestart")["caption"].toString(),
            QStringLiteral("My own"));
}

TEST_F(SkinEditorTest, TheInspectorListsWhatASkinCarriesAndGivesPicturesAnEditButton) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  w().Select(&Control("BtnRestart"));
  const QStringList items = w().Inspector().ItemPaths();
  for (const char* shown : {"Left", "Top", "Width", "Height", "Caption", "Hint", "Visible",
                            "Enabled", "TextPosition", "GlyphState", "Transparent", "Border",
                            "Font", "Font.Height", "Font.Color", "Font.Orientation", "GlyphUp"})
    EXPECT_TRUE(items.contains(QString::fromLatin1(shown))) << shown;
  // Exact paths are compared, so "Font.Height" may be listed while "Font.Size" is not.
  for (const char* hidden : {"ButtonStyle", "ShowHint", "ParentShowHint", "Tag", "Name",
                             "Font.Name", "Font.Size", "Font.Style"})
    EXPECT_FALSE(items.contains(QString::fromLatin1(hidden))) << hidden;
  EXPECT_EQ(w().Inspector().DisplayText(QStringLiteral("GlyphUp")), QStringLiteral("(TPngImage)"));
  // Both flags together: the row has a button and its text cannot be typed over.
  EXPECT_EQ(w().Inspector().Flags(QStringLiteral("GlyphUp")),
            PropertyInspector::EditButton | PropertyInspector::FixedEdit);
  // False means the row takes no typing at all. A row that takes typing but refuses the value
  // returns true, as the test of typed values shows.
  EXPECT_FALSE(w().Inspector().TypeValue(QStringLiteral("GlyphUp"), QStringLiteral("x")));
  EXPECT_EQ(w().Inspector().Flags(QStringLiteral("Caption")), 0);

  // The font's family and style come from the font dialog through the font item's button.
  EXPECT_EQ(w().Inspector().Flags(QStringLiteral("Font")),
            PropertyInspector::EditButton | PropertyInspector::FixedEdit);
  QFont chosen(QStringLiteral("Liberation Serif"));
  // 18 points are 18 * 96 / 72 = 24 pixels, the height the row shows once the font is chosen.
  chosen.setPointSize(18);
  chosen.setBold(false);
  // Set before the button is pressed, since the dialog function returns it during the press.
  fontToChoose_ = chosen;
  ASSERT_TRUE(w().Inspector().PressEditButton(QStringLiteral("Font")));
  EXPECT_EQ(Control("BtnRestart").font().family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(w().Inspector().DisplayText(QStringLiteral("Font.Height")), QStringLiteral("24"));
  EXPECT_TRUE(w().IsModified());

  w().Select(&Control("UserPhoto"));
  EXPECT_EQ(w().Inspector().DisplayText(QStringLiteral("Picture")), QStringLiteral("(TPicture)"));
  EXPECT_FALSE(w().Inspector().ItemPaths().contains(QStringLiteral("ShowHint")));
  w().Select(&Control("SliderBallSpeed"));
  EXPECT_EQ(w().Inspector().DisplayText(QStringLiteral("ImageHRuler")),
            QStringLiteral("(TBitmap)"));
}

// Each kind of control shows the rows it always has: the properties a skin carries under the
// names a skin author knows, and the few the inspector has always shown beside them.
TEST_F(SkinEditorTest, EachKindOfControlShowsItsRowsWithTheirValuesAndHowTheyAreEdited) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  // The values are those of the loaded skin or the control's defaults, so a change to that skin
  // file changes this table too. A row with neither word, such as "Transparent=True" of a label,
  // is only shown: it has no button and takes no typing.
  const struct {
    const char* control;
    QStringList rows;  // path=display, then "button" for an edit button, "typed" when typeable
  } cases[] = {
      {"BtnRestart",
       {QStringLiteral("Border=False typed"),
        QStringLiteral("Caption= typed"),
        QStringLiteral("Enabled=True typed"),
        QStringLiteral("Font.Color=0 typed"),
        QStringLiteral("Font.Height=12 typed"),
        QStringLiteral("Font.Orientation=0 typed"),
        QStringLiteral("Font=(TFont) button"),
        QStringLiteral("GlyphDisable=(TPngImage) button"),
        QStringLiteral("GlyphDown=(TPngImage) button"),
        QStringLiteral("GlyphOver=(TPngImage) button"),
        QStringLiteral("GlyphState=gsUp typed"),
        QStringLiteral("GlyphTransparent=True typed"),
        QStringLiteral("GlyphUp=(TPngImage) button"),
        QStringLiteral("Height=90 typed"),
        QStringLiteral("Hint=Gram od nowa ! typed"),
        QStringLiteral("Left=880 typed"),
        QStringLiteral("Shadow=False typed"),
        QStringLiteral("TextPosition=tpNone typed"),
        QStringLiteral("Top=520 typed"),
        QStringLiteral("Transparent=True typed"),
        QStringLiteral("Visible=True typed"),
        QStringLiteral("Width=140 typed")}},
      {"Punkty",
       {QStringLiteral("Caption=0 typed"), QStringLiteral("Enabled=True typed"),
        QStringLiteral("Font.Color=0 typed"), QStringLiteral("Font.Height=31 typed"),
        QStringLiteral("Font.Orientation=0 typed"), QStringLiteral("Font=(TFont) button"),
        QStringLiteral("Height=30 typed"), QStringLiteral("Hint= typed"),
        QStringLiteral("Left=48 typed"), QStringLiteral("Top=294 typed"),
        QStringLiteral("Transparent=True"), QStringLiteral("Visible=True typed"),
        QStringLiteral("Width=128 typed")}},
      {"UserPhoto",
       {QStringLiteral("Enabled=True typed"), QStringLiteral("Height=81 typed"),
        QStringLiteral("Hint= typed"), QStringLiteral("Left=826 typed"),
        QStringLiteral("Picture=(TPicture) button"), QStringLiteral("Top=128 typed"),
        QStringLiteral("Transparent=True"), QStringLiteral("Visible=True typed"),
        QStringLiteral("Width=81 typed")}},
      {"EUserName",
       {QStringLiteral("Color=16777215 typed"), QStringLiteral("Enabled=True typed"),
        QStringLiteral("Font.Color=0 typed"), QStringLiteral("Font.Height=16 typed"),
        QStringLiteral("Font.Orientation=0 typed"), QStringLiteral("Font=(TFont) button"),
        QStringLiteral("Height=26 typed"), QStringLiteral("Hint= typed"),
        QStringLiteral("Left=710 typed"), QStringLiteral("Text= typed"),
        QStringLiteral("Top=232 typed"), QStringLiteral("Visible=True typed"),
        QStringLiteral("Width=250 typed")}},
      {"ECountry",
       {QStringLiteral("Color=16777215 typed"), QStringLiteral("Enabled=True typed"),
        QStringLiteral("Font.Color=0 typed"), QStringLiteral("Font.Height=16 typed"),
        QStringLiteral("Font.Orientation=0 typed"), QStringLiteral("Font=(TFont) button"),
        QStringLiteral("Height=26 typed"), QStringLiteral("Hint= typed"),
        QStringLiteral("Left=710 typed"), QStringLiteral("Text= typed"),
        QStringLiteral("Top=358 typed"), QStringLiteral("Visible=True typed"),
        QStringLiteral("Width=250 typed")}},
      {"SliderBallSpeed",
       {QStringLiteral("Enabled=True typed"), QStringLiteral("Height=51 typed"),
        QStringLiteral("Hint=Szybkość kulek typed"), QStringLiteral("ImageHRuler=(TBitmap) button"),
        QStringLiteral("ImageHThumb=(TBitmap) button"),
        QStringLiteral("ImageVRuler=(TBitmap) button"),
        QStringLiteral("ImageVThumb=(TBitmap) button"), QStringLiteral("Left=42 typed"),
        QStringLiteral("Orientation=trHorizontal typed"), QStringLiteral("Top=284 typed"),
        QStringLiteral("Visible=True typed"), QStringLiteral("Width=190 typed")}},
      {"Board",
       {QStringLiteral("Enabled=True typed"), QStringLiteral("Height=520 typed"),
        QStringLiteral("Hint= typed"), QStringLiteral("Left=219 typed"),
        QStringLiteral("Top=126 typed"), QStringLiteral("Visible=True typed"),
        QStringLiteral("Width=520 typed")}},
  };
  for (const auto& c : cases) {
    w().Select(&Control(c.control));
    PropertyInspector& inspector = w().Inspector();
    QStringList rows;
    for (const QString& path : inspector.ItemPaths()) {
      // Taken before anything is typed; the same text is typed back below, so the rows still to
      // come are read from an unchanged control.
      const QString display = inspector.DisplayText(path);
      QString row = path + "=" + display;
      // Only this exact pair counts as a button. Any other flags are written out as a number, so
      // an unexpected combination shows in the comparison instead of passing for a known kind.
      if (inspector.Flags(path) == (PropertyInspector::EditButton | PropertyInspector::FixedEdit))
        row += " button";
      else if (inspector.Flags(path) != 0)
        row += " flags" + QString::number(inspector.Flags(path));
      // Typing the shown value again changes nothing but tells whether the row takes typing.
      if (inspector.TypeValue(path, display)) row += " typed";
      rows << row;
    }
    // Both lists are sorted, so the order of rows in the inspector does not count and the table
    // may be written in any order.
    rows.sort();
    QStringList expected = c.rows;
    expected.sort();
    // The rows are compared as a whole, so an extra row fails just like a missing one; the message
    // prints what was found, ready to be read against the table.
    EXPECT_EQ(rows, expected) << c.control << "\n  " << rows.join("\n  ").toStdString();
  }
}

// What a typed value does: taken as typed, adjusted by the control, or refused and the row shows
// the value it had. One control after another, each step on what the last one left.
TEST_F(SkinEditorTest, TypedValuesAreTakenAdjustedOrRefused) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  // For TextPosition "3" is taken as a number and shows tpAbove; "tpSideways" is then refused and
  // tpAbove stays. A Width of -5 is adjusted to 0, a Font.Height of 0 leaves 12, and "far" leaves
  // Left at 880. Since refused values show what was there before, moving a step can change what
  // the later ones expect.
  const struct {
    const char* control;
    const char* path;
    const char* typed;
    const char* shown;
  } steps[] = {
      {"BtnRestart", "TextPosition", "tpBelow", "tpBelow"},
      {"BtnRestart", "TextPosition", "3", "tpAbove"},
      {"BtnRestart", "TextPosition", "tpSideways", "tpAbove"},
      {"BtnRestart", "GlyphState", "gsDown", "gsDown"},
      {"BtnRestart", "Font.Height", "0", "12"},
      {"BtnRestart", "Font.Height", "20", "20"},
      {"BtnRestart", "Font.Color", "255", "255"},
      {"BtnRestart", "Visible", "maybe", "True"},
      {"BtnRestart", "Visible", "0", "False"},
      {"BtnRestart", "Width", "-5", "0"},
      {"BtnRestart", "Left", "far", "880"},
      {"BtnRestart", "Border", "true", "True"},
      {"Punkty", "Caption", "12", "12"},
      {"EUserName", "Color", "255", "255"},
      {"EUserName", "Text", "Ala", "Ala"},
      {"ECountry", "Text", "Polska", "Polska"},
      {"SliderBallSpeed", "Orientation", "trVertical", "trVertical"},
      {"SliderBallSpeed", "Orientation", "sideways", "trVertical"},
  };
  for (const auto& step : steps) {
    w().Select(&Control(step.control));
    const QString path = QString::fromLatin1(step.path);
    // True for refused values as well: it tells that the row takes typing, not that the value was
    // accepted. What became of the value is checked by the text shown afterwards.
    EXPECT_TRUE(w().Inspector().TypeValue(path, QString::fromLatin1(step.typed)))
        << step.control << " " << step.path;
    EXPECT_EQ(w().Inspector().DisplayText(path), QString::fromLatin1(step.shown))
        << step.control << " " << step.path << " typed " << step.typed;
  }
  EXPECT_TRUE(w().IsModified());
}

TEST_F(SkinEditorTest, TheBoardFrameSnapsAndItsPreviewFollowsTheBackground) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  w().ControlList().setCurrentText(QStringLiteral("Board"));
  w().Select(w().Control(QStringLiteral("Board")));
  // Widths snap down to 16 plus a multiple of 9: (500 - 16) / 9 is 53 whole cells' worth, and 16 +
  // 53 * 9 = 493. The height follows, as the frame stays square.
  ASSERT_TRUE(w().Inspector().TypeValue(QStringLiteral("Width"), QStringLiteral("500")));
  EXPECT_EQ(w().Panels().board->size(), QSize(493, 493));
  EXPECT_EQ(w().Panels().imageBoard->geometry(), w().Panels().board->geometry());
  // The row shows the width the frame took, not the 500 that was typed.
  EXPECT_EQ(w().Inspector().DisplayText(QStringLiteral("Width")), QStringLiteral("493"));

  // Dragging the frame takes the preview along.
  Drag(*w().Panels().board, QPoint(3, 3), QPoint(-30, 12));
  EXPECT_EQ(w().Panels().imageBoard->geometry(), w().Panels().board->geometry());

  // A new background picture through the inspector: the preview shows it around the cells.
  QTemporaryDir dir;
  // Large enough to lie under the whole frame, which ends well inside 1024 by 768, so each part of
  // the preview's margin has a background pixel to show.
  QImage red(1024, 768, QImage::Format_RGB32);
  red.fill(Qt::red);
  pictureToOpen_ = dir.filePath(QStringLiteral("red.png"));
  ASSERT_TRUE(red.save(pictureToOpen_));
  w().ControlList().setCurrentText(QStringLiteral("ImageBgn"));
  w().Select(w().Control(QStringLiteral("ImageBgn")));
  ASSERT_TRUE(w().Inspector().PressEditButton(QStringLiteral("Picture")));
  EXPECT_EQ(filters_.last(), QStringLiteral("Png File (*.png)"));
  // The cells begin 8 pixels in from the edge, so the pixel at (2, 2) lies in the margin and shows
  // the background, whatever picture the cells have.
  const QImage preview = w().Panels().imageBoard->pixmap().toImage();
  EXPECT_EQ(QColor(preview.pixel(2, 2)), QColor(Qt::red));

  // Cancelling the dialog changes nothing; a file that is no picture is reported.
  pictureToOpen_.clear();
  // True although no picture was chosen: the result tells that the row has a button to press, not
  // that the dialog brought anything.
  ASSERT_TRUE(w().Inspector().PressEditButton(QStringLiteral("Picture")));
  EXPECT_TRUE(errors_.isEmpty());
  pictureToOpen_ = dir.filePath(QStringLiteral("broken.png"));
  // The stream is a temporary, closed at the end of this statement, so the text is in the file
  // before the editor opens it.
  std::ofstream(pictureToOpen_.toStdString()) << "not a picture";
  ASSERT_TRUE(w().Inspector().PressEditButton(QStringLiteral("Picture")));
  // Counts the errors of the whole test. The cancelled dialog added none, so this one comes from
  // the broken file.
  EXPECT_EQ(errors_.size(), 1);
  // The refused file has not replaced the picture loaded before it.
  EXPECT_EQ(QColor(w().Panels().imageBoard->pixmap().toImage().pixel(2, 2)), QColor(Qt::red));
}

TEST_F(SkinEditorTest, OnlyALeftDragWithoutModifiersMovesAControl) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  QWidget& button = Control("BtnSetting");
  const QPoint start = button.pos();
  // The right button selects but does not drag.
  Mouse(button, QEvent::MouseButtonPress, QPoint(4, 4), Qt::RightButton, Qt::RightButton);
  // Checked between press and release: the selection comes with the press, whichever button it is.
  EXPECT_EQ(w().Selected(), &button);
  Mouse(button, QEvent::MouseMove, QPoint(30, 30), Qt::NoButton, Qt::RightButton);
  Mouse(button, QEvent::MouseButtonRelease, QPoint(30, 30), Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(button.pos(), start);
  // Shift ends the drag for good, even when it is let go.
  Mouse(button, QEvent::MouseButtonPress, QPoint(4, 4), Qt::LeftButton, Qt::LeftButton);
  // A move of 16 pixels that would drag the control if Shift were not held.
  Mouse(button, QEvent::MouseMove, QPoint(20, 4), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  // The left button is still down and no modifier is held, so this event looks like any other step
  // of a drag; what keeps the control in place is that the drag has already ended.
  Mouse(button, QEvent::MouseMove, QPoint(30, 4), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(button.pos(), start);
  // Selecting a control and moves that drag nothing are not edits.
  EXPECT_FALSE(w().IsModified());
}

TEST_F(SkinEditorTest, ArrowKeysNudgeTheSelectedControl) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  QWidget& label = Control("Punkty");
  const QPoint start = label.pos();
  // The keys act on the selection, so without this they would have nothing to move.
  w().Select(&label);
  // The keys go to the design area, not to the control. An arrow moves by 1 pixel and with Shift
  // by 10, so one step right and one long step down make (1, 10).
  QTest::keyClick(&w().DesignArea(), Qt::Key_Right);
  QTest::keyClick(&w().DesignArea(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(label.pos(), start + QPoint(1, 10));
  EXPECT_TRUE(w().IsModified());
}

TEST_F(SkinEditorTest, NamesThatLeaveTheSkinsFolderAreRefusedAndNothingIsWritten) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  // Held against SkinNameProblem, they break different rules: "" has nothing but spaces,
  // "../Escape" and "a/b" hold a slash, "a\b" a backslash, ".." the two dots, and ".hidden" begins
  // with a dot.
  for (const char* name : {"", "../Escape", "a/b", "a\\b", "..", ".hidden"}) {
    w().SaveAsBox().setText(QString::fromUtf8(name));
    // Cleared for each name, so the count below means exactly one message for this name.
    errors_.clear();
    EXPECT_FALSE(w().Save()) << name;
    EXPECT_EQ(errors_.size(), 1) << name;
  }
  // Where "../Escape" would have landed: beside the skins folder, not in it.
  EXPECT_FALSE(fs::exists(playerSkins_.parent_path() / "Escape"));
  // The skins folder may be missing, or be there and empty. Hidden entries count as content, so a
  // leftover unfinished save would fail this too.
  EXPECT_TRUE(!fs::exists(playerSkins_) || fs::is_empty(playerSkins_));
}

TEST_F(SkinEditorTest, SavingOverASkinAsksAndKeepsItsOtherFiles) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  w().SaveAsBox().setText(QStringLiteral("Moja"));
  ASSERT_TRUE(w().Save());
  // The name was new, so there was nothing to overwrite and nothing to ask.
  EXPECT_TRUE(questions_.isEmpty());
  // A file no skin names and the editor did not write; it must outlive the save over the folder.
  std::ofstream(playerSkins_ / "Moja" / "notes.txt") << "mine";

  w().Select(&Control("BtnRestart"));
  ASSERT_TRUE(w().Inspector().TypeValue(QStringLiteral("Caption"), QStringLiteral("Drugi")));
  // The answer is no: the save below has to report failure and leave the saved skin as it is.
  answerYes_ = false;
  EXPECT_FALSE(w().Save());
  EXPECT_EQ(questions_.last(), QStringLiteral("Skin \"Moja\" allready exists, Overwrite?"));
  EXPECT_NE(Value(Saved("Moja"), "BtnRestart", "Caption"), "Drugi");

  answerYes_ = true;
  EXPECT_TRUE(w().Save());
  EXPECT_EQ(Value(Saved("Moja"), "BtnRestart", "Caption"), "Drugi");
  // The save puts a new folder in the old one's place, so this file is here only because it was
  // carried over.
  EXPECT_TRUE(fs::exists(playerSkins_ / "Moja" / "notes.txt"));
  // The saved skin joins the list.
  EXPECT_FALSE(w().SkinListBox().findItems(QStringLiteral("Moja"), Qt::MatchExactly).isEmpty());
}

TEST_F(SkinEditorTest, AnAuthorLateInTheHeaderIsIgnoredAndOnlyFifteenMessagesLoad) {
  const fs::path folder = playerSkins_ / "Late";
  // Creates the skins folder as well, since nothing has been saved in this test yet. In the file
  // written next, "Autor=" is the seventh header line, after "Version=1" and five lines of one
  // letter each.
  fs::create_directories(folder);
  // UTF-8 by its byte-order mark.
  std::ofstream(folder / "skin.all") << "\xEF\xBB\xBFVersion=1\r\nA\r\nB\r\nC\r\nD\r\nE\r\nAutor="
                                        "Late\r\n[Messages]\r\n2=Inna wiadomość\r\n"
                                        "16=Nigdzie\r\n";
  window_ = MakeWindow();
  // Filled in before loading, so that an ignored author, which leaves this text, can be told from
  // one that was read or cleared.
  w().AuthorBox().setText(QStringLiteral("Before"));
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Late"))) << errors_.join(' ').toStdString();
  EXPECT_EQ(w().AuthorBox().text(), QStringLiteral("Before"));
  const QStringList lines = w().Panels().memo->toPlainText().split(QLatin1Char('\n'));
  // Each message is one line of the box. Keys count from 1, so "2=" replaces lines[1], and "16="
  // would need a sixteenth line, which the box does not get.
  EXPECT_EQ(lines.size(), 15);
  EXPECT_EQ(lines[1], QStringLiteral("Inna wiadomość"));
  EXPECT_FALSE(lines.contains(QStringLiteral("Nigdzie")));
}

TEST_F(SkinEditorTest, ASkinThatStopsLoadingIsReportedAndLeavesThePanelsHidden) {
  const fs::path folder = playerSkins_ / "Broken";
  fs::create_directories(folder);
  // The position is a word where a number is needed, which stops the load partway.
  std::ofstream(folder / "skin.all") << "Version=1\r\n[BtnRestart]\r\nLeft=twelve\r\n";
  window_ = MakeWindow();
  EXPECT_FALSE(w().LoadSkin(QStringLiteral("Broken")));
  EXPECT_EQ(errors_.size(), 1);
  // The area appears only after a load that succeeds, so a half-loaded skin cannot be edited.
  EXPECT_FALSE(w().DesignArea().isVisibleTo(&w()));
}

TEST_F(SkinEditorTest, ClosingWithUnsavedChangesAsksFirst) {
  ASSERT_TRUE(w().LoadSkin(QStringLiteral("Morska")));
  w().show();
  EXPECT_FALSE(w().isWindowModified());
  // Any edit would do; moving a control by 5 pixels is enough to make the window modified.
  Drag(Control("BtnClose"), QPoint(3, 3), QPoint(5, 0));
  EXPECT_TRUE(w().isWindowModified());
  closeAnswer_ = -1;
  // close() returns false when the window turned the request down, and the window stays open for
  // the second try.
  EXPECT_FALSE(w().close());
  closeAnswer_ = 0;
  EXPECT_TRUE(w().close());
}

}  // namespace
}  // namespace orbelia::editor

// The test has a main of its own because widgets need a QApplication that lives as long as all the
// tests do.
int main(int argc, char** argv) {
  // Listing the tests needs no display either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Has to come after the platform is set: the application picks its platform while it is
  // constructed.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
