// The skins that ship with the game, applied to the whole program: the first is the built-in look
// itself, the English one translates every text, the sea look keeps every control.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <set>

#include "controls/vt_png_button.h"
#include "players/player_roster.h"
#include "players/players.h"
#include "players/store_layout.h"
#include "players/user_store.h"
#include "players/window/photo_store.h"
#include "players/window/player_window.h"
#include "screen/control_dump.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/settings_window.h"
#include "screen/tests/recording_output.h"
#include "skins/apply/skin_messages.h"
#include "skins/window_tables.h"

namespace orbelia::test {
namespace {

// A program whose skin list holds the folders of `root`.
struct RunningProgram {
  explicit RunningProgram(const std::filesystem::path& root, bool defaultSkinBuiltIn = true)
      : program(Program::Options{.seed = 5,
                                 .soundOutput = &output,
                                 .siteAddress = {},
                                 .storeInMemory = true,
                                 .skinRoots = {root},
                                 .defaultSkinBuiltIn = defaultSkinBuiltIn}) {
    program.Start();
  }
  QString Apply(const QString& name) { return program.ApplySkin(program.SkinIndexOf(name)); }
  nlohmann::json Dump() {
    nlohmann::json d =
        DumpControls(program.mainWindow(), program.playerWindow(), program.settingsWindow(),
                     program.messages(), program.game().view.CellSize);
    // A skin's texts that go on over lines come back joined by CR LF; the tables write "\n".
    for (auto& [window, controls] : d["windows"].items())
      for (auto& [name, control] : controls.items()) {
        std::string hint = control["hint"];
        for (size_t at; (at = hint.find("\r\n")) != std::string::npos;) hint.erase(at, 1);
        control["hint"] = hint;
      }
    return d;
  }

  RecordingOutput output;
  Program program;
};

const std::filesystem::path kShipped = SHIPPED_SKINS_DIR;
const QString kDefault = QStringLiteral("Domyślna");

// Screenshots of the main window with each skin, for a look by eye.
void SaveScreenshot(Program& program, const QString& skin) {
  QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
  program.mainWindow().grab().save(QStringLiteral(SCREENSHOT_DIR "/skin-%1.png").arg(skin));
}

TEST(ShippedSkins, TheBuiltInLookComesFirst) {
  RunningProgram run(kShipped);
  QComboBox* list = run.program.settingsWindow().SkinList();
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemText(0), kDefault);
  EXPECT_EQ(list->itemText(1), "English");
  EXPECT_EQ(list->itemText(2), "Morska");
}

TEST(ShippedSkins, TheDefaultSkinChangesNothing) {
  QTemporaryDir noSkins;
  RunningProgram plain(noSkins.path().toStdString());
  const nlohmann::json builtIn = plain.Dump();

  // Read from its folder, the default skin is the built-in look; chosen as a player does, it
  // is taken from memory, after another skin too.
  RunningProgram fromMemory(kShipped);
  ASSERT_TRUE(fromMemory.Apply("Morska").isEmpty());
  ASSERT_TRUE(fromMemory.Apply(kDefault).isEmpty());
  // Taken before the next program starts: its start handles pending events, and the timers of
  // a program left running would fire in it.
  nlohmann::json remembered = fromMemory.Dump();
  RunningProgram skinned(kShipped, /*defaultSkinBuiltIn=*/false);
  ASSERT_TRUE(skinned.Apply(kDefault).isEmpty());
  nlohmann::json d = skinned.Dump();
  // The programs list different skin folders; everything else must match.
  d["windows"]["TFrmSet"]["SkinList"].erase("items");
  remembered["windows"]["TFrmSet"]["SkinList"].erase("items");
  nlohmann::json expected = builtIn;
  expected["windows"]["TFrmSet"]["SkinList"].erase("items");
  EXPECT_EQ(d["windows"], expected["windows"]);
  EXPECT_EQ(remembered["windows"], expected["windows"]);
  EXPECT_EQ(remembered["board"], builtIn["board"]);
  EXPECT_EQ(remembered["messages"], builtIn["messages"]);
  EXPECT_EQ(d["board"], builtIn["board"]) << "the frame stands where the built-in look puts it";
  EXPECT_EQ(d["cellSize"], builtIn["cellSize"]);
  EXPECT_EQ(d["messages"], builtIn["messages"]);

  // The dump shows sizes in points; the fonts must come back at the table's very pixels.
  const auto windowOf = [&](const skin::WindowTable& table) -> std::function<QWidget*(QString)> {
    if (&table == &skin::MainWindowTable())
      return [&](QString n) { return skinned.program.mainWindow().Control(n); };
    if (&table == &skin::PlayerWindowTable())
      return [&](QString n) { return skinned.program.playerWindow().Control(n); };
    return [&](QString n) { return skinned.program.settingsWindow().Control(n); };
  };
  for (const skin::WindowTable* table :
       {&skin::MainWindowTable(), &skin::PlayerWindowTable(), &skin::SettingsWindowTable()}) {
    const auto control = windowOf(*table);
    for (const skin::ControlSpec& spec : table->controls) {
      if (spec.font.pixels <= 0) continue;
      const QWidget* w = control(QString::fromLatin1(spec.name));
      ASSERT_NE(w, nullptr) << spec.name;
      EXPECT_EQ(w->font().pixelSize(), spec.font.pixels) << spec.name;
    }
  }
  SaveScreenshot(skinned.program, QStringLiteral("Domyslna"));
}

TEST(ShippedSkins, EnglishTranslatesEveryText) {
  QTemporaryDir noSkins;
  const nlohmann::json builtIn = RunningProgram(noSkins.path().toStdString()).Dump();
  RunningProgram run(kShipped);
  ASSERT_TRUE(run.Apply("English").isEmpty());
  const nlohmann::json d = run.Dump();
  EXPECT_EQ(d["error"], nullptr);
  const nlohmann::json& restart = d["windows"]["TForm1"]["BtnRestart"];
  EXPECT_EQ(restart["hint"], "Start a new game!");
  EXPECT_EQ(d["windows"]["TForm1"]["BtnSetting"]["caption"], "Settings");
  EXPECT_EQ(d["messages"][0], "Congratulations!");
  EXPECT_EQ(d["messages"][2], "Players online: ");

  // Words that are the same in both languages, and what the game itself writes.
  const std::set<std::string> kept{
      "ALL",     "One",     "Online",  "?",      "0", "Super Bonus !!!",
      "Player1", "Player2", "Player3", "Player4"};
  for (auto& [window, controls] : builtIn["windows"].items()) {
    for (auto& [name, before] : controls.items()) {
      const nlohmann::json& after = d["windows"][window][name];
      const std::string hint = before["hint"];
      if (!hint.empty()) {
        EXPECT_NE(after["hint"], hint) << name;
      }
      const bool button = before["class"] == "TVtPngButton";
      if (!button) continue;  // labels take their texts from the game
      const std::string caption = before["caption"];
      if (!caption.empty() && !kept.count(caption)) {
        EXPECT_NE(after["caption"], caption) << name;
      }
    }
  }
  for (int n = 0; n < 15; ++n) {
    const std::string polish = builtIn["messages"][n];
    if (!polish.empty() && polish != "Info") {
      EXPECT_NE(d["messages"][n], polish) << n + 1;
    }
  }
  SaveScreenshot(run.program, QStringLiteral("English"));
}

// The ball-set list captions the built-in set in the skin's language and the files without
// their extension; the player's choice is still stored under the set's stable name.
TEST(ShippedSkins, TheBuiltInBallSetIsCaptionedInTheSkinsLanguage) {
  RunningProgram run(kShipped);
  QComboBox& balls = *run.program.settingsWindow().BallsList();
  const std::pair<QString, const char*> cases[] = {{QStringLiteral("English"), "Built-in"},
                                                   {kDefault, "WBUDOWANE"},
                                                   {QStringLiteral("English"), "Built-in"},
                                                   {QStringLiteral("Morska"), "WBUDOWANE"}};
  for (const auto& [skin, caption] : cases) {
    ASSERT_TRUE(run.Apply(skin).isEmpty()) << skin.toStdString();
    EXPECT_EQ(balls.itemText(0), QString::fromLatin1(caption)) << skin.toStdString();
  }
  for (int i = 0; i < balls.count(); ++i)
    EXPECT_FALSE(balls.itemText(i).endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) << i;

  ASSERT_TRUE(run.Apply(QStringLiteral("English")).isEmpty());
  ASSERT_EQ(balls.currentIndex(), 0);
  run.program.players().roster().ProgramClose();
  std::optional<StoreKey> player = run.program.store().OpenKey(PlayerKey(1), false);
  ASSERT_TRUE(player.has_value());
  EXPECT_EQ(player->ReadString("UserBallsName"), "WBUDOWANE");
}

TEST(ShippedSkins, TheSeaLookKeepsEveryControlAndRepaintsTheWindow) {
  RunningProgram run(kShipped);
  ASSERT_TRUE(run.Apply(kDefault).isEmpty());
  const nlohmann::json builtIn = run.Dump();
  const QImage night = run.program.mainWindow().grab().toImage();
  ASSERT_TRUE(run.Apply("Morska").isEmpty());
  const nlohmann::json d = run.Dump();
  for (auto& [window, controls] : builtIn["windows"].items()) {
    for (auto& [name, before] : controls.items()) {
      ASSERT_TRUE(d["windows"][window].contains(name)) << name;
      const nlohmann::json& after = d["windows"][window][name];
      EXPECT_EQ(after["visible"], before["visible"]) << name;
      EXPECT_EQ(after["width"], before["width"]) << name;
      if (before.contains("glyphs")) {
        EXPECT_EQ(after["glyphs"], before["glyphs"]) << name;
      }
    }
  }
  EXPECT_EQ(d["board"], builtIn["board"]);
  // The indigo sky beside the board turns to the sea's teal: more green than red, and unlike
  // the night's.
  const QImage sea = run.program.mainWindow().grab().toImage();
  const QPoint sky(770, 600);
  const QColor before = night.pixelColor(sky), after = sea.pixelColor(sky);
  EXPECT_NE(before, after);
  EXPECT_GT(after.green(), after.red());
  EXPECT_GT(before.blue(), before.green());
  SaveScreenshot(run.program, QStringLiteral("Morska"));
}

// A caption is drawn on one line, centred: one wider than its button loses both ends. The
// captions the game writes itself (names, counts, chances) are not the skin's to fit.
TEST(ShippedSkins, EveryCaptionFitsItsButton) {
  constexpr int kSpareEachSide = 4;
  const std::set<std::string> gameCaptions{"BtnListOne", "BtnUser1", "BtnUser2",  "BtnUser3",
                                           "BtnUser4",   "Bonus1",   "BonusBomba"};
  RunningProgram run(kShipped);
  QComboBox* list = run.program.settingsWindow().SkinList();
  for (int skin = 0; skin < list->count(); ++skin) {
    ASSERT_TRUE(run.Apply(list->itemText(skin)).isEmpty());
    const auto control = [&](const skin::WindowTable& table, const QString& name) -> QWidget* {
      if (&table == &skin::MainWindowTable()) return run.program.mainWindow().Control(name);
      if (&table == &skin::PlayerWindowTable()) return run.program.playerWindow().Control(name);
      return run.program.settingsWindow().Control(name);
    };
    for (const skin::WindowTable* table :
         {&skin::MainWindowTable(), &skin::PlayerWindowTable(), &skin::SettingsWindowTable()}) {
      for (const skin::ControlSpec& spec : table->controls) {
        const auto* b =
            qobject_cast<const TVtPngButton*>(control(*table, QString::fromLatin1(spec.name)));
        if (!b || gameCaptions.count(spec.name) || b->TextPosition() != TVtPngButton::tpOnGlyph)
          continue;
        const int text = QFontMetrics(b->font()).horizontalAdvance(b->Caption());
        EXPECT_LE(text + 2 * kSpareEachSide, b->width())
            << list->itemText(skin).toStdString() << " " << spec.name << " \""
            << b->Caption().toStdString() << "\"";
      }
    }
  }
}

// The image plugins this process has loaded, by file name ("libqgif.so").
std::set<std::string> LoadedImagePlugins() {
  std::set<std::string> plugins;
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return plugins;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype at = line.indexOf("/imageformats/");
    if (at >= 0) plugins.insert(line.mid(at + 14).toStdString());
  }
  return plugins;
}

TEST(ShippedSkins, ShowingEverySkinLoadsNoImagePluginForAFormatItNames) {
  // Qt asks every installed image plugin whether it reads a format unless told the format alone
  // counts; each plugin it asks is loaded for good. The skins and the built-in look are PNG (the
  // sliders BMP), which Qt reads itself. The players' photos are there already (written, they
  // would need an encoder, which Qt finds by loading the plugins one by one); these are PNG.
  const QString photos = DefaultPhotoFolder();
  ASSERT_TRUE(QDir().mkpath(photos));
  for (int slot = 1; slot <= PlayerRoster::kGuestSlot; ++slot)
    ASSERT_TRUE(
        QFile::copy(QString::fromStdString((kShipped / "English" / "ImageUBgn.png").string()),
                    QStringLiteral("%1/%2.jpg").arg(photos).arg(slot)));
  RunningProgram run(kShipped);
  std::vector<QWidget*> windows{&run.program.mainWindow(), &run.program.playerWindow(),
                                &run.program.settingsWindow()};
  for (const QString& skin : {QStringLiteral("English"), QStringLiteral("Morska"), kDefault}) {
    ASSERT_TRUE(run.Apply(skin).isEmpty()) << skin.toStdString();
    for (QWidget* window : windows) window->grab();  // every button reads the picture it shows
  }
  const std::set<std::string> loaded = LoadedImagePlugins();
  EXPECT_TRUE(loaded.empty()) << *loaded.begin();
}

}  // namespace
}  // namespace orbelia::test
