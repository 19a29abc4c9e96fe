// What skinmaker shows is what the game shows once it wears the saved skin, whichever skin the
// game wore before: every picture the panels show either went into the saved skin (the loaded
// skin named it, or the author changed it) or is the built-in one the game starts each skin from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"
#include "editor/design_panels.h"
#include "editor/property_inspector.h"
#include "editor/skin_editor_window.h"
#include "players/window/player_window.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/settings_window.h"
#include "screen/sound_list.h"
#include "skins/data_folders.h"

namespace orbelia::editor {
namespace {

namespace fs = std::filesystem;

class QuietOutput : public SoundOutput {
 public:
  void Play(int) override {}
};

// Premultiplied, so that formats and the colour of fully transparent pixels do not count.
QImage Pixels(const QImage& picture) {
  return picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage PictureOf(const QLabel& label) {
  return label.pixmap().toImage();
}

void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

QImage Filled(QSize size, QColor colour) {
  QImage picture(size, QImage::Format_ARGB32);
  picture.fill(colour);
  return picture;
}

class SavedSkinInGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit());
    shipped_ = ShippedDataFolder(QStringLiteral("Skins")).toStdString();
    playerSkins_ = PlayerDataFolder(QStringLiteral("Skins")).toStdString();
  }

  std::unique_ptr<SkinEditorWindow> MakeEditor() {
    auto editor = std::make_unique<SkinEditorWindow>(
        SkinEditorWindow::Folders{.skinRoots = {shipped_, playerSkins_}, .saveRoot = playerSkins_});
    editor->SetDialogs({.confirm = [](const QString&) { return true; },
                        .askToSave = [](const QString&) { return 0; },
                        .inform = [](const QString&) {},
                        .error = [this](const QString& text) { errors_ << text; },
                        .openPicture = [this](const QString&) { return pictureToOpen_; },
                        .chooseFont = [](const QFont&) { return std::optional<QFont>(); }});
    return editor;
  }

  // The game's control of that name in the window of `table`.
  static const QWidget* GameControl(Program& game, const skin::WindowTable& table,
                                    const QString& name) {
    if (&table == &skin::MainWindowTable()) return game.mainWindow().Control(name);
    if (&table == &skin::PlayerWindowTable()) return game.playerWindow().Control(name);
    return game.settingsWindow().Control(name);
  }

  // The game's picture for a picture the editor shows under `name` in the panel of `table`.
  static QImage GamePicture(Program& game, const skin::WindowTable& table, const QString& name) {
    const bool main = &table == &skin::MainWindowTable();
    if (name == QLatin1String(table.background)) {
      if (main) return game.mainWindow().Background();
      if (&table == &skin::PlayerWindowTable()) return game.playerWindow().Background();
      return game.settingsWindow().Background();
    }
    if (main && name == QLatin1String("ImageQuad")) return game.mainWindow().CellTile();
    if (main && name == QLatin1String("ImageStart")) return game.mainWindow().ImageStart();
    const auto* label = qobject_cast<const QLabel*>(GameControl(game, table, name));
    return label ? PictureOf(*label) : QImage();
  }

  QTemporaryDir home_;
  fs::path shipped_, playerSkins_;
  QStringList errors_;
  QString pictureToOpen_;
};

TEST_F(SavedSkinInGameTest, TheGameShowsEveryPictureTheEditorShowedWhateverSkinCameBefore) {
  // A skin of the player's that names one picture and nothing else.
  const fs::path partial = playerSkins_ / "Czesciowa";
  fs::create_directories(partial);
  Write(partial / "skin.all", "Version=1\r\n[SkinScreenShot]\r\nImage=shot.png\r\n");
  ASSERT_TRUE(Filled({205, 137}, Qt::darkCyan)
                  .save(QString::fromStdString((partial / "shot.png").string())));

  std::unique_ptr<SkinEditorWindow> editor = MakeEditor();
  ASSERT_TRUE(editor->LoadSkin(QStringLiteral("Czesciowa")));
  // The author gives the cells a picture of their own.
  QTemporaryDir pictures;
  pictureToOpen_ = pictures.filePath(QStringLiteral("cell.png"));
  ASSERT_TRUE(Filled({58, 59}, Qt::magenta).save(pictureToOpen_));
  editor->ControlList().setCurrentText(QStringLiteral("ImageQuad"));
  editor->Select(editor->Control(QStringLiteral("ImageQuad")));
  ASSERT_TRUE(editor->Inspector().PressEditButton(QStringLiteral("Picture")));
  editor->SaveAsBox().setText(QStringLiteral("Kopia"));
  ASSERT_TRUE(editor->Save()) << errors_.join(' ').toStdString();

  // The game wears the sea look first, which has pictures of its own for nearly everything.
  QuietOutput output;
  Program game(Program::Options{.seed = 2,
                                .soundOutput = &output,
                                .siteAddress = {},
                                .storeInMemory = true,
                                .skinRoots = {shipped_, playerSkins_}});
  ASSERT_TRUE(game.ApplySkin(game.SkinIndexOf(QStringLiteral("Morska"))).isEmpty());
  ASSERT_TRUE(game.ApplySkin(game.SkinIndexOf(QStringLiteral("Kopia"))).isEmpty());

  // Pictures the game fills itself: the score list, the player's photo and the default one, the
  // announced balls and the bonus panel's ball pictures.
  const std::set<QString> gameDrawn{
      QStringLiteral("ImageScore"),      QStringLiteral("UserPhoto"),
      QStringLiteral("ImagePhoto"),      QStringLiteral("ImageBonus7"),
      QStringLiteral("ImageBonusBomba"), QStringLiteral("KNew1"),
      QStringLiteral("KNew2"),           QStringLiteral("KNew3")};
  int compared = 0;
  for (const DesignPanel* panel : editor->Panels().all()) {
    for (const DesignControl& c : panel->controls) {
      const QString name = c.widget->objectName();
      if (gameDrawn.count(name)) continue;
      const std::string where = std::string(panel->table->name) + " " + name.toStdString();
      if (const auto* shown = qobject_cast<const TVtPngButton*>(c.widget)) {
        const auto* worn =
            qobject_cast<const TVtPngButton*>(GameControl(game, *panel->table, name));
        ASSERT_NE(worn, nullptr) << where;
        EXPECT_EQ(Pixels(worn->GlyphUp()), Pixels(shown->GlyphUp())) << where << " up";
        EXPECT_EQ(Pixels(worn->GlyphDown()), Pixels(shown->GlyphDown())) << where << " down";
        EXPECT_EQ(Pixels(worn->GlyphOver()), Pixels(shown->GlyphOver())) << where << " over";
        EXPECT_EQ(Pixels(worn->GlyphDisable()), Pixels(shown->GlyphDisable()))
            << where << " disabled";
      } else if (const auto* shown = qobject_cast<const PictureSlider*>(c.widget)) {
        const auto* worn =
            qobject_cast<const PictureSlider*>(GameControl(game, *panel->table, name));
        ASSERT_NE(worn, nullptr) << where;
        EXPECT_EQ(Pixels(worn->Ruler(worn->orientation())),
                  Pixels(shown->Ruler(shown->orientation())))
            << where;
        EXPECT_EQ(Pixels(worn->Thumb(worn->orientation())),
                  Pixels(shown->Thumb(shown->orientation())))
            << where;
      } else if (const auto* shown = qobject_cast<const QLabel*>(c.widget);
                 shown && c.kind == skin::ControlKind::Picture) {
        EXPECT_EQ(Pixels(GamePicture(game, *panel->table, name)), Pixels(PictureOf(*shown)))
            << where;
      } else {
        continue;
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 50);
}

}  // namespace
}  // namespace orbelia::editor

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
