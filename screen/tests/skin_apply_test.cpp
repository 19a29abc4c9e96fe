// Skins applied to the three windows, seen through the control dump: the board frame and its
// adjustment, the states a skin must not override, pictures, messages and errors.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <nlohmann/json.hpp>

#include "controls/vt_png_button.h"
#include "players/players.h"
#include "players/store_layout.h"
#include "players/store_opening.h"
#include "players/user_store.h"
#include "players/window/player_window.h"
#include "screen/control_dump.h"
#include "screen/help_window.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/settings_window.h"
#include "screen/skin_read_ahead.h"
#include "screen/tests/recording_output.h"
#include "skins/apply/skin_messages.h"
#include "skins/tests/declared_size_png.h"
#include "skins/window_tables.h"

namespace orbelia::test {
namespace {

// A PNG of a few dozen bytes whose header declares `width` x `height`; its data hold far less.
void WritePngDeclaring(const std::filesystem::path& file, quint32 width, quint32 height) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete when the function returns.
  const QByteArray png = skin::testing::EmptyPngDeclaring(width, height);
  std::ofstream(file, std::ios::binary).write(png.constData(), png.size());
}

// A font file of the system's, for the skins' fonts; empty when none is found.
QString SomeFontFile() {
  // Takes the first match in whatever order the folders are walked, so which font comes back
  // differs between systems. Callers may rely on its being a .ttf file, not on its family.
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::FontsLocation)) {
    QDirIterator it(folder, {QStringLiteral("*.ttf")}, QDir::Files, QDirIterator::Subdirectories);
    if (it.hasNext()) return it.next();
  }
  return {};
}

// Fixture that builds skins on disk and runs a whole Program on them. A test first writes its skin
// folders, then calls Start or StartWith, and only then Apply or Dump, which use `program` and
// need it to be set. Results are read back as JSON, so a test can check one control or compare
// complete states.
class SkinApplyTest : public ::testing::Test {
 protected:
  // A skin folder NAME holding skin.all with these lines (UTF-8 with its byte-order mark, CR LF)
  // and a red 10 x 10 "red.png" and "red.bmp".
  void MakeSkin(const std::string& name, const std::vector<std::string>& lines) {
    const std::filesystem::path folder = root() / name;
    std::filesystem::create_directories(folder);
    // Binary mode keeps the CR LF written below as it is on every platform. The stream stays open
    // until the function ends, so skin.all is complete only once MakeSkin has returned.
    std::ofstream out(folder / "skin.all", std::ios::binary);
    out << "\xEF\xBB\xBF";
    for (const std::string& line : lines) out << line << "\r\n";
    // The one image is saved twice, and QImage picks the format from the file's suffix, so the
    // same pixels serve the keys that take a PNG and those that take a BMP.
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    red.save(QString::fromStdString((folder / "red.png").string()));
    red.save(QString::fromStdString((folder / "red.bmp").string()));
  }
  std::filesystem::path root() const { return dir.path().toStdString(); }

  // Starts with no player prepared in the store and no read-ahead. The fixed seed and the store in
  // memory keep runs alike and apart from the user's own data.
  Program& Start() {
    program = std::make_unique<Program>(Program::Options{.seed = 3,
                                                         .soundOutput = &output,
                                                         .siteAddress = {},
                                                         .storeInMemory = true,
                                                         .skinRoots = {root()}});
    return *program;
  }
  // A start whose last player wears `skin`; `early`: read since before the toolkit started, as
  // the program entry has it read.
  Program& StartWith(const char* skin, bool early = false) {
    // Left empty unless `early` is set; an empty function in the options means that the caller
    // brings no read-ahead of its own.
    std::function<std::unique_ptr<SkinReadAhead>()> readAhead;
    if (early)
      readAhead = [folder = root() / skin] {
        return std::make_unique<SkinReadAhead>(folder, SkinReadAhead::Toolkit::kStarting);
      };
    // On a second call the new Program is built before the assignment destroys the old one, so for
    // a moment both exist and share `output`. The store callback keeps only the pointer `skin`, so
    // the string must live until the store has been opened; the tests pass literals.
    program = std::make_unique<Program>(Program::Options{
        .seed = 3,
        .soundOutput = &output,
        .siteAddress = {},
        .storeInMemory = true,
        .openStore =
            [skin] {
              OpenedStore opened = OpenUserStore(true);
              // Player 2 is made the last user and given the skin by name. This has to be written
              // before the store is handed over, because the start-up takes the player and their
              // skin from it.
              opened.store->OpenKey(kProgramKey, true)->WriteInteger("LastUser", 2);
              std::optional<StoreKey> player = opened.store->OpenKey(PlayerKey(2), true);
              player->WriteInteger("UserSkin", 0);
              player->WriteString("UserSkinName", skin);
              return opened;
            },
        .skinRoots = {root()},
        .readAhead = readAhead});
    return *program;
  }
  // Returns the error text, empty when the skin was applied, so tests assert isEmpty() for success
  // and search the text for a failure. Skins are named here because their indexes follow the
  // sorted list and shift when a test adds a folder.
  QString Apply(const char* name) { return program->ApplySkin(program->SkinIndexOf(name)); }
  void ReadAheadLooksAsOneAppliedLater(bool early);
  // One snapshot of the three windows, the message texts and the board with its cell size. Two
  // snapshots can be compared whole, which also catches changes in controls that a test does not
  // name.
  nlohmann::json Dump() {
    return DumpControls(program->mainWindow(), program->playerWindow(), program->settingsWindow(),
                        program->messages(), program->game().view.CellSize);
  }

  QTemporaryDir dir;
  RecordingOutput output;
  // Declared last so that it is destroyed first: the Program holds a pointer to `output` and uses
  // the folders in `dir`, and both must outlive it.
  std::unique_ptr<Program> program;
};

TEST_F(SkinApplyTest, OnlyFoldersWithASkinFileAreListedSortedByName) {
  // Zeta is made before Alfa so that the order of creation cannot pass for the sorted order.
  MakeSkin("Zeta", {"Version=1"});
  MakeSkin("Alfa", {"Version=1"});
  std::filesystem::create_directories(root() / "Empty");
  Start();
  QComboBox* list = program->settingsWindow().SkinList();
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->itemText(0), "Alfa");
  EXPECT_EQ(list->itemText(1), "Zeta");
}

TEST_F(SkinApplyTest, TheBoardFrameIsSetAndAdjustedEachTime) {
  MakeSkin("Framed", {"[Board]", "Left=240", "Top=150", "Width=466", "Height=466"});
  MakeSkin("Plain", {"Version=1"});
  Start();
  ASSERT_TRUE(Apply("Plain").isEmpty());
  // The built-in frame, kept as the reference for the last check of this test.
  const nlohmann::json plain = Dump()["board"];
  ASSERT_TRUE(Apply("Framed").isEmpty());
  // 466 / 9 = 51 a cell; the frame moves out by 8 and fits the cells.
  const nlohmann::json expected = {{"left", 232}, {"top", 142}, {"width", 475}, {"height", 475}};
  // Left is 240 - 8 = 232 and top 150 - 8 = 142. Nine cells of 51 take 459, and 8 more on each
  // side make 475, not the 466 the skin asked for.
  EXPECT_EQ(Dump()["board"], expected);
  EXPECT_EQ(Dump()["cellSize"], 51);
  // Guards against adjusting a frame that is already adjusted: starting from 232 instead of the
  // skin's 240, the second pass would put left at 224.
  ASSERT_TRUE(Apply("Framed").isEmpty());
  EXPECT_EQ(Dump()["board"], expected) << "applied twice, the frame stands where it stood";
  ASSERT_TRUE(Apply("Plain").isEmpty());
  EXPECT_EQ(Dump()["board"], plain) << "without [Board] the built-in frame, whatever came before";
}

// A skin shows the same whichever skin the windows wore before it: what it leaves out is the
// built-in look, not what the skin before it set.
TEST_F(SkinApplyTest, WhatASkinLeavesOutShowsTheBuiltInLookWhateverCameBefore) {
  // Sets many kinds of keys, on controls that "Alone" does not mention as well as on some it does.
  // For BtnRestart the two skins share no key: this one sets Top, the caption and the font, the
  // other only Left, so each value left over from here would show.
  MakeSkin("Before", {"Version=1",
                      "[Board]",
                      "Left=240",
                      "Width=466",
                      "[ImageBgn]",
                      "Image=red.png",
                      "[ImageSBgn]",
                      "Image=red.png",
                      "[ImageQuad]",
                      "Image=red.png",
                      "[ImageStart]",
                      "Image=red.png",
                      "[BtnRestart]",
                      "Top=5",
                      "Caption=Od nowa",
                      "Hint=Jeszcze raz",
                      "Transparent=0",
                      "Border=1",
                      "TextPos=5",
                      "Flat=1",
                      "FontName=Liberation Serif",
                      "FontSize=20",
                      "FontColor=255",
                      "FontBold=0",
                      "FontOrientation=900",
                      "GlyphUp=red.png",
                      "GlyphOver=red.png",
                      "[BtnClose]",
                      "GlyphDown=red.png",
                      "[Bonus2]",
                      "Caption=Dwa",
                      "Left=660",
                      "[BtnUser2]",
                      "Caption=Drugi",
                      "Top=300",
                      "[LGameName]",
                      "Visible=0",
                      "FontSize=30",
                      "[Punkty]",
                      "FontOrientation=450",
                      "FontColor=65280",
                      "[EUserName]",
                      "Color=255",
                      "FontSize=9",
                      "[SliderBallSpeed]",
                      "Orientation=0",
                      "ImageRuler=red.bmp",
                      "ImageThumb=red.bmp",
                      "[SkinScreenShot]",
                      "Image=red.png",
                      "[UserPhoto]",
                      "Image=red.png",
                      "[ImageBonus7]",
                      "Image=red.png",
                      "[Messages]",
                      "3=Graczy teraz:",
                      "17=siedemnaście"});
  // Names a few of the same controls and sets other keys of them. (A line after a Hint that
  // holds no "=" would go on with its text.) First in the list, the start-up applies it.
  MakeSkin("Alone", {"Version=1", "[BtnRestart]", "Left=30", "[LGameName]", "Hint=Tytuł", "Top=2",
                     "[Messages]", "1=Brawo!"});
  Start();
  ASSERT_TRUE(Apply("Alone").isEmpty());
  const nlohmann::json alone = Dump();
  ASSERT_TRUE(Apply("Before").isEmpty());
  // Without this check the test could pass for nothing: if "Before" changed nothing, the last
  // comparison would hold even when no control is ever reset.
  ASSERT_NE(Dump(), alone);
  ASSERT_TRUE(Apply("Alone").isEmpty());
  // The differences as a JSON patch: empty when the two match.
  EXPECT_EQ(nlohmann::json::diff(alone, Dump()), nlohmann::json::array());
}

TEST_F(SkinApplyTest, ControlsTakeTheirKeysAndButtonsOnlyTheirSectionsPictures) {
  // The line "gry" has no "=" and so continues the Hint above it. The section [btnclose] is in
  // lower case on purpose, and the messages include the numbers 0 and 21 beside an ordinary one.
  MakeSkin("Look", {"Version=1",
                    "Autor=Test",
                    "[BtnRestart]",
                    "Left=10",
                    "Top=20",
                    "[btnclose]",
                    "GlyphUp=red.png",
                    "Caption=Zamknij",
                    "Hint=Koniec",
                    "gry",
                    "FontSize=12",
                    "FontColor=$0000FF",
                    "FontBold=1",
                    "TextPos=5",
                    "Flat=1",
                    "[LGameName]",
                    "Visible=0",
                    "[EUserName]",
                    "Color=255",
                    "Hint=not for edit boxes",
                    "[SliderBallSpeed]",
                    "Orientation=0",
                    "[Messages]",
                    "3=Graczy teraz:",
                    "0=zero",
                    "21=dwadzieścia jeden"});
  Start();
  // An empty error also covers messages 0 and 21: they do not stop the pass, while a message key
  // that is no number does, as the case "BadSlot" shows further down.
  ASSERT_TRUE(Apply("Look").isEmpty());
  const nlohmann::json d = Dump();
  const nlohmann::json& restart = d["windows"]["TForm1"]["BtnRestart"];
  EXPECT_EQ(restart["left"], 10);
  EXPECT_EQ(restart["top"], 20);
  // The section [BtnRestart] names no picture, so all four slots are empty; a button that has a
  // section does not keep its built-in pictures.
  EXPECT_EQ(restart["glyphs"],
            (nlohmann::json{{"up", false}, {"down", false}, {"disable", false}, {"over", false}}));
  // Names are found ignoring case; the other windows' BtnClose-like names are not touched.
  const nlohmann::json& close = d["windows"]["TForm1"]["BtnClose"];
  EXPECT_EQ(close["glyphs"]["up"], true);
  EXPECT_EQ(close["glyphs"]["down"], false);
  EXPECT_EQ(close["caption"], "Zamknij");
  EXPECT_EQ(close["hint"], "Koniec\ngry");  // lines joined as a tooltip wants them
  EXPECT_EQ(close["fontSize"], 12);
  // The "$" marks a hexadecimal value, so $0000FF is read as 255.
  EXPECT_EQ(close["fontColor"], 255);  // red in the low byte
  EXPECT_EQ(close["fontBold"], true);
  EXPECT_EQ(close["textPos"], 5);
  EXPECT_EQ(close["flat"], true);
  // BtnSClose has no section in this skin and therefore keeps its built-in picture, in contrast to
  // BtnRestart above.
  EXPECT_EQ(d["windows"]["TFrmSet"]["BtnSClose"]["glyphs"]["up"], true) << "its own section only";
  EXPECT_EQ(d["windows"]["TForm1"]["LGameName"]["visible"], false);
  EXPECT_EQ(d["windows"]["TFormUser"]["EUserName"]["color"], 255);
  // The Color of the same section was taken, so the section was found and only the Hint was passed
  // over.
  EXPECT_EQ(d["windows"]["TFormUser"]["EUserName"]["hint"], "");
  EXPECT_EQ(d["windows"]["TFrmSet"]["SliderBallSpeed"]["orientation"], 0);
  // Messages are numbered from 1 in the skin and from 0 in the dump, so "3=" lands at index 2.
  EXPECT_EQ(d["messages"][2], "Graczy teraz:");
  // "0=zero" must not slip into the first text, which belongs to message 1.
  EXPECT_EQ(d["messages"][0], "Gratulacje!");
  EXPECT_EQ(d["error"], nullptr);
}

TEST_F(SkinApplyTest, ASkinCannotHideWhatTheGameShowsNorRenameStoredPlayers) {
  MakeSkin("Hiding", {"[LBonus4]", "Visible=0", "[BtnUser2]", "Caption=Ktoś", "[BtnUser5]",
                      "Caption=Gość specjalny"});
  Start();
  program->players().roster().ProgramClose();  // the names are stored now
  // Puts the game in a state in which LBonus4 has to be visible. The views are notified before the
  // skin is applied, so the skin's Visible=0 meets a label that is already shown.
  program->bonusPanel().StartX3();
  program->session().NotifyViews();
  ASSERT_TRUE(Apply("Hiding").isEmpty());
  const nlohmann::json d = Dump();
  EXPECT_EQ(d["windows"]["TForm1"]["LBonus4"]["visible"], true);
  EXPECT_EQ(d["windows"]["TFormUser"]["BtnUser2"]["caption"], "Player2");
  // The counterpart to BtnUser2: this button stands for no stored player, so the skin may caption
  // it.
  EXPECT_EQ(d["windows"]["TFormUser"]["BtnUser5"]["caption"], "Gość specjalny");
}

// Each skin sets Left=77 before its faulty line. The error must name the faulty value or file, and
// the 77 must still stand afterwards, since a pass that stops is not rolled back.
TEST_F(SkinApplyTest, AnErrorStopsThePassAndKeepsWhatWasApplied) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* fragment;
  };
  const Case cases[] = {
      {"BadNumber", {"[BtnRestart]", "Left=77", "Top=1 2", "Width=5"}, "1 2"},
      {"BadSlot", {"[BtnRestart]", "Left=77", "[Messages]", "x=tekst"}, "x"},
      {"MissingGlyph", {"[BtnRestart]", "Left=77", "GlyphUp=none.png", "Top=5"}, "none.png"},
      {"EscapingGlyph", {"[BtnRestart]", "Left=77", "GlyphUp=../red.png"}, "../red.png"},
      // Button pictures are decoded only when shown, so a damaged one is found by its checksums
      // and its closing chunk when the skin is applied.
      {"CutGlyph", {"[BtnRestart]", "Left=77", "GlyphUp=cut.png", "Top=5"}, "cut.png"},
      {"FlippedGlyph", {"[BtnRestart]", "Left=77", "GlyphUp=flipped.png", "Top=5"}, "flipped.png"},
  };
  for (const Case& c : cases) MakeSkin(c.name, c.lines);
  // Any of the red.png files would do, as MakeSkin writes the same picture into each folder. It
  // serves as the sound original for the two damaged copies.
  QFile red(QString::fromStdString((root() / "CutGlyph" / "red.png").string()));
  ASSERT_TRUE(red.open(QIODevice::ReadOnly));
  const QByteArray png = red.readAll();
  const auto write = [this](const char* file, const QByteArray& bytes) {
    std::ofstream(root() / file, std::ios::binary).write(bytes.constData(), bytes.size());
  };
  // The closing IEND chunk is 12 bytes: 4 of length, 4 of type, no data and 4 of checksum.
  write("CutGlyph/cut.png", png.left(png.size() - 12));  // without its closing chunk
  QByteArray flipped = png;
  // indexOf finds the chunk's type, its data start 4 bytes later, so + 6 is the third data byte.
  // Flipping one bit there leaves the length and structure intact, and only the chunk's checksum
  // can tell.
  flipped[png.indexOf("IDAT") + 6] ^= 0x01;
  write("FlippedGlyph/flipped.png", flipped);
  Start();
  for (const Case& c : cases) {
    const QString error = Apply(c.name);
    EXPECT_TRUE(error.contains(QString::fromLatin1(c.fragment)))
        << c.name << ": " << error.toStdString();
    EXPECT_EQ(Dump()["windows"]["TForm1"]["BtnRestart"]["left"], 77) << c.name;
  }
}

TEST_F(SkinApplyTest, AButtonPictureIsReadWhenTheButtonFirstNeedsIt) {
  MakeSkin("Look", {"[BtnClose]", "GlyphUp=red.png", "GlyphOver=red.png"});
  Start();
  ASSERT_TRUE(Apply("Look").isEmpty());
  // The cast gives null when the control is missing or of another class, hence the assertion
  // before it is used.
  auto* close = qobject_cast<TVtPngButton*>(program->mainWindow().Control("BtnClose"));
  ASSERT_NE(close, nullptr);
  using Slot = TVtPngButton::GlyphSlot;
  // Glyph() looks at a slot without reading its picture, while GlyphUp() below reads it. These two
  // checks must therefore come before that call.
  EXPECT_TRUE(close->Glyph(Slot::Up).unread);
  EXPECT_TRUE(close->Glyph(Slot::Over).unread);
  const QImage up = close->GlyphUp();
  ASSERT_EQ(up.size(), QSize(10, 10));
  EXPECT_EQ(up.pixelColor(5, 5), QColor(Qt::red));
  EXPECT_FALSE(close->Glyph(Slot::Up).unread);
  EXPECT_TRUE(close->Glyph(Slot::Over).unread) << "each picture waits for its own state";
  EXPECT_TRUE(close->GlyphDown().isNull()) << "what the section leaves out stays empty";
}

// At start the last player's skin is checked and its backgrounds decode while the windows are
// built: the windows show what applying the skin later gives, a damaged button picture still
// stops the pass and a skin whose pictures are too large is still refused.
TEST_F(SkinApplyTest, TheLastPlayersSkinReadAheadLooksAsOneAppliedLater) {
  // Both rounds use the same temporary folder, and the second writes the same skins over those of
  // the first.
  for (const bool early : {false, true}) {
    SCOPED_TRACE(early ? "read since before the toolkit started" : "read by the program");
    ReadAheadLooksAsOneAppliedLater(early);
  }
}

// Runs three starts in a row: a sound skin, one with a damaged button picture and one refused as a
// whole. A failed ASSERT returns only from this method, so the caller's loop still goes on to its
// other round.
void SkinApplyTest::ReadAheadLooksAsOneAppliedLater(bool early) {
  const auto startWith = [this, early](const char* skin) { StartWith(skin, early); };
  MakeSkin("Ahead", {"[BtnClose]", "GlyphUp=red.png", "Left=11", "[ImageUBgn]", "Image=bg.png",
                     "[ImageBgn]", "Image=bg.png"});
  QImage background(1024, 768, QImage::Format_ARGB32);
  background.fill(QColor(10, 200, 30));
  ASSERT_TRUE(background.save(QString::fromStdString((root() / "Ahead" / "bg.png").string())));
  startWith("Ahead");
  // Taken before Program::Start and before any Apply, so it shows what the constructor made of the
  // skin read ahead.
  const nlohmann::json ahead = Dump();
  EXPECT_EQ(ahead["windows"]["TForm1"]["BtnClose"]["left"], 11);
  EXPECT_EQ(ahead["windows"]["TForm1"]["BtnClose"]["glyphs"]["up"], true);
  EXPECT_EQ(program->playerWindow().Background().pixelColor(500, 400), QColor(10, 200, 30));
  EXPECT_EQ(program->mainWindow().Background().pixelColor(500, 400), QColor(10, 200, 30));
  program->Start();
  ASSERT_TRUE(Apply("Ahead").isEmpty());
  EXPECT_EQ(Dump()["windows"], ahead["windows"]) << "applied again, the skin looks the same";

  MakeSkin("Damaged", {"[BtnClose]", "Left=12", "GlyphUp=cut.png", "Top=5"});
  // Only the eight bytes of the PNG signature, with no chunk after them: recognisable as a PNG by
  // its start, but with nothing to decode.
  std::ofstream(root() / "Damaged" / "cut.png", std::ios::binary) << "\x89PNG\r\n\x1a\n";
  startWith("Damaged");
  const nlohmann::json damaged = Dump()["windows"]["TForm1"]["BtnClose"];
  EXPECT_EQ(damaged["left"], 12);
  // Top=5 stands after the damaged picture and Left=12 before it, so together the two checks show
  // where the pass stopped.
  EXPECT_NE(damaged["top"], 5) << "the pass stopped at the damaged picture";

  MakeSkin("Refused", {"[BtnClose]", "Left=13", "GlyphUp=wide.png"});
  QFile red(QString::fromStdString((root() / "Refused" / "red.png").string()));
  ASSERT_TRUE(red.open(QIODevice::ReadOnly));
  // The red picture with its declared width changed to 9000. A side of 8000 is still accepted for
  // a button, as a later test has it, but 9000 is not.
  std::ofstream(root() / "Refused" / "wide.png", std::ios::binary)
      << skin::testing::PngDeclaring(red.readAll(), 9000, 10).toStdString();
  startWith("Refused");
  // Left=13 comes before the picture in the file. A pass that merely stopped there would have set
  // it, as with "Damaged", so its absence shows that the refusal came before any key was applied.
  EXPECT_NE(Dump()["windows"]["TForm1"]["BtnClose"]["left"], 13)
      << "a skin refused as a whole changes nothing";
}

// At start the player window is skinned and drawn before the main and settings windows are
// built, which take the skin after it. A skin that fails half-way leaves the three windows and the
// message texts as it leaves them when it is applied to all three at once, later.
TEST_F(SkinApplyTest, ASkinThatFailsHalfWayAtStartLooksAsOneAppliedLater) {
  MakeSkin("Plain", {"Version=1"});
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {
      {"FailsInTheMainWindow",
       {"[BtnClose]", "Left=14", "Top=abc", "[BtnUPlay]", "Left=33", "[Messages]", "1=Hello"}},
      {"FailsInThePlayerWindow",
       {"[BtnUPlay]", "Left=33", "Top=abc", "[BtnClose]", "Left=14", "[Messages]", "1=Hello"}},
      {"FailsInTheMessages",
       {"[BtnUPlay]", "Left=33", "[Messages]", "x=Hello", "[BtnClose]", "Left=14"}},
      {"Sound", {"[BtnUPlay]", "Left=33", "[BtnClose]", "Left=14", "[Messages]", "1=Hello"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeSkin(c.name, c.lines);
    StartWith(c.name);
    const nlohmann::json atStart = Dump();
    // A new Program, so that nothing of the first start carries over. It begins with a skin that
    // sets no control and then gets the tested one in a single pass.
    StartWith("Plain");
    // The result is not checked, because three of the four skins are meant to fail here; the dumps
    // are what counts.
    Apply(c.name);
    const nlohmann::json later = Dump();
    EXPECT_EQ(atStart["windows"], later["windows"]);
    EXPECT_EQ(atStart["messages"], later["messages"]);
    // Both sides are booleans. The pass takes the main window, then the messages, then the player
    // window, whatever the order of sections in the file. "FailsInTheMessages" lists [BtnUPlay]
    // first and still leaves it untouched, while "FailsInThePlayerWindow" gets as far as Left=33
    // before Top=abc stops it.
    EXPECT_EQ(
        atStart["windows"]["TFormUser"]["BtnUPlay"]["left"] == 33,
        std::string_view(c.name) == "FailsInThePlayerWindow" || std::string_view(c.name) == "Sound")
        << "the player window keeps the skin only where passes over all three reach it";
  }
}

TEST_F(SkinApplyTest, TheHelpSpeaksTheSkinsLanguage) {
  MakeSkin("Polski", {"Version=1", "Language=pl"});
  MakeSkin("English", {"Version=1", "Language=en"});
  Start();
  ASSERT_TRUE(Apply("Polski").isEmpty());
  program->mainWindow().ShowHelp();
  ASSERT_NE(program->mainWindow().Help(), nullptr);
  EXPECT_FALSE(program->mainWindow().Help()->ShowsEnglish());
  // The help window is already open here, so applying a skin has to change its language in place.
  ASSERT_TRUE(Apply("English").isEmpty());
  EXPECT_TRUE(program->mainWindow().Help()->ShowsEnglish());
  EXPECT_TRUE(program->mainWindow().Help()->toPlainText().contains("Bonus"));
}

TEST_F(SkinApplyTest, HostilePicturesAreSkipped) {
  MakeSkin("Hostile", {"[UserPhoto]", "Image=huge.png", "[SkinScreenShot]", "Image=text.png",
                       "[ImageUBgn]", "Image=/etc/passwd"});
  // A PNG header that declares 30000 x 30000 pixels, and a text file named .png.
  std::ofstream huge(root() / "Hostile" / "huge.png", std::ios::binary);
  // 33 bytes: 8 of signature, then the IHDR chunk with its length 13, its type, 13 bytes of data
  // and 4 of checksum. Each side is the big-endian 0x7530, which is 30000.
  const unsigned char header[] = {0x89, 'P',  'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0, 0,
                                  13,   'I',  'H', 'D', 'R',  0,    0,    0x75, 0x30, 0, 0,
                                  0x75, 0x30, 8,   6,   0,    0,    0,    0,    0,    0, 0};
  huge.write(reinterpret_cast<const char*>(header), sizeof header);
  // Closed by hand because the stream lives until the end of the test, and the header must be on
  // disk before the skin is applied.
  huge.close();
  std::ofstream(root() / "Hostile" / "text.png") << "not a picture";
  std::ofstream(root() / "Hostile" / "MyFont.TTF") << "not a font either";
  Start();
  // No error is expected: a picture for an image control that cannot be used is left out, whereas
  // a bad button picture stops the pass.
  EXPECT_TRUE(Apply("Hostile").isEmpty());
  EXPECT_EQ(Dump()["windows"]["TFrmSet"]["SkinScreenShot"]["image"], false);
}

TEST_F(SkinApplyTest, PicturesThatWouldTakeTooMuchRefuseTheSkinWhole) {
  MakeSkin("Before", {"[BtnRestart]", "Left=77", "GlyphUp=red.png", "[Messages]", "1=Przed"});
  // Forty buttons, each with a picture of 8000 x 8000 pixels (fine by its side alone).
  std::vector<std::string> forty;
  for (const skin::WindowTable* table :
       {&skin::MainWindowTable(), &skin::PlayerWindowTable(), &skin::SettingsWindowTable()})
    for (const skin::ControlSpec& c : table->controls)
      if (c.kind == skin::ControlKind::Button && forty.size() < 40 * 3)
        forty.insert(forty.end(), {"[" + std::string(c.name) + "]", "Left=5", "GlyphUp=huge.png"});
  ASSERT_EQ(forty.size(), 40u * 3);
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::pair<const char*, QSize>> pictures;
    const char* named;  // the file the refusal names
  };
  const Case cases[] = {
      {"Forty", forty, {{"huge.png", {8000, 8000}}}, "huge.png"},
      // Each fits, together they do not: the picture that goes over is named.
      {"Together",
       {"[Messages]", "1=Po", "[ImageBgn]", "Image=first.png", "[BtnRestart]", "Left=5",
        "GlyphUp=red.png", "GlyphDown=second.png"},
       {{"first.png", {2000, 2000}}, {"second.png", {2000, 2000}}},
       "second.png"},
      {"WideButton",
       {"[BtnRestart]", "Left=5", "GlyphOver=wide.png"},
       {{"wide.png", {9000, 10}}},
       "wide.png"},
      {"TallSlider",
       {"[SliderBallSpeed]", "Left=5", "ImageThumb=tall.bmp", "[BtnRestart]", "Left=5"},
       {},
       "tall.bmp"},
  };
  for (const Case& c : cases) {
    MakeSkin(c.name, c.lines);
    // Comes after MakeSkin, which creates the folder; the stream would not. "TallSlider" lists no
    // pictures because its BMP is written by hand below.
    for (const auto& [file, size] : c.pictures)
      WritePngDeclaring(root() / c.name / file, size.width(), size.height());
  }
  // A BMP header that declares 10 x 10000 pixels.
  {
    // 54 bytes are the 14 of the file header and the 40 of the info header, with no pixels behind
    // them. The fields set next are the offset of the pixels (54), the header size (40), the width
    // (10), one plane and 24 bits a pixel.
    QByteArray bmp(54, '\0');
    bmp[0] = 'B', bmp[1] = 'M', bmp[10] = 54, bmp[14] = 40, bmp[18] = 10, bmp[26] = 1, bmp[28] = 24;
    // The height is stored low byte first: 10000 is 0x2710, so 0x10 goes to byte 22 and 0x27 to
    // byte 23.
    bmp[22] = char(10000 & 0xff), bmp[23] = char(10000 >> 8);
    std::ofstream(root() / "TallSlider" / "tall.bmp", std::ios::binary).write(bmp.constData(), 54);
  }
  Start();
  ASSERT_TRUE(Apply("Before").isEmpty());
  const nlohmann::json before = Dump();
  // Makes sure the reference state is that of "Before" and not the built-in look, so that a
  // refusal which reset the windows would be noticed.
  ASSERT_EQ(before["windows"]["TForm1"]["BtnRestart"]["left"], 77);
  // The refused skins set Left=5 or a message text ahead of or beside their large pictures, so a
  // skin applied even in part would differ from the snapshot.
  for (const Case& c : cases) {
    const QString error = Apply(c.name);
    EXPECT_TRUE(error.contains(QString::fromLatin1(c.named)))
        << c.name << ": " << error.toStdString();
    // Nothing of it shows: the player keeps the skin they had, and the list says so.
    EXPECT_EQ(Dump(), before) << c.name;
    EXPECT_EQ(program->settingsWindow().SkinList()->currentText(), QStringLiteral("Before"))
        << c.name;
  }
}

TEST_F(SkinApplyTest, AFontLinkedFromOutsideTheSkinIsNotTaken) {
  const QString font = SomeFontFile();
  if (font.isEmpty()) GTEST_SKIP() << "no font file on this system";
  MakeSkin("Own", {"Version=1"});
  MakeSkin("Linked", {"Version=1"});
  // This folder has no skin.all and is therefore not listed as a skin; it only holds the target of
  // the link.
  std::filesystem::create_directories(root() / "elsewhere");
  ASSERT_TRUE(QFile::copy(font, QString::fromStdString((root() / "Own" / "MyFont.TTF").string())));
  ASSERT_TRUE(
      QFile::copy(font, QString::fromStdString((root() / "elsewhere" / "font.ttf").string())));
  std::filesystem::create_symlink(root() / "elsewhere" / "font.ttf",
                                  root() / "Linked" / "MyFont.TTF");
  Start();
  ASSERT_TRUE(Apply("Own").isEmpty());
  EXPECT_TRUE(program->skinChanger().HasSkinFont());
  // "Linked" follows "Own" on purpose: the check after it fails if the linked font is taken, and
  // also if the font of the skin before stays in use.
  ASSERT_TRUE(Apply("Linked").isEmpty());
  EXPECT_FALSE(program->skinChanger().HasSkinFont());
}

}  // namespace
}  // namespace orbelia::test
