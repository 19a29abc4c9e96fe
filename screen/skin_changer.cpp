#include "screen/skin_changer.h"

#include <QFontDatabase>
#include <future>
#include <memory>
#include <optional>
#include <system_error>

#include "controls/vt_png_button.h"
#include "players/player_roster.h"
#include "players/window/player_window.h"
#include "screen/main_window.h"
#include "screen/settings_window.h"
#include "screen/skin_read_ahead.h"
#include "skins/apply/checked_skin.h"
#include "skins/apply/skin_messages.h"
#include "skins/apply/skin_pass.h"
#include "skins/apply/skin_pictures.h"
#include "skins/shared_pictures.h"
#include "skins/skin_file.h"
#include "skins/window_tables.h"

namespace orbelia {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSkinFile = "skin.all";

}  // namespace

SkinChanger::SkinChanger(TForm1& main, TFrmSet& settings, TFormUser& players, PlayerRoster& roster,
                         SkinMessages& messages)
    : main_(main),
      settings_(settings),
      players_(players),
      roster_(roster),
      messages_(messages),
      windows_{&main, &settings, &players},
      // The score list and the player's photo are the windows' own pictures.
      looks_{
          WindowLook(skin::MainWindowTable(),
                     [&main](const QString& name) { return main.Control(name); }, {"ImageScore"}),
          WindowLook(skin::SettingsWindowTable(),
                     [&settings](const QString& name) { return settings.Control(name); }),
          WindowLook(skin::PlayerWindowTable(),
                     [&players](const QString& name) { return players.Control(name); },
                     {"UserPhoto"})},
      imageStart_(main.ImageStart()),
      cellTile_(main.CellTile()),
      boardFrame_(main.BoardFrameRect()) {
  for (size_t i = 0; i < windows_.size(); ++i)
    backgrounds_[i] = windows_[i]->CurrentBackgroundLoader();
}

SkinChanger::~SkinChanger() {
  ReleaseFont();
}

void SkinChanger::ReleaseFont() {
  if (fontId_ >= 0) QFontDatabase::removeApplicationFont(fontId_);
  fontId_ = -1;
}

void SkinChanger::RestoreBuiltInLook() {
  for (const WindowLook& look : looks_) look.Restore();
  players_.ShowPhotoAgain();
  messages_.Reset();
  main_.SetImageStart(imageStart_);
  main_.SetCellTile(cellTile_);
}

void SkinChanger::ShowBackgrounds(const std::array<fs::path, 3>& skins) {
  // A skin's background for a window on screen, or about to be, is decoded at once and each on
  // a thread of its own: it is the largest picture a window has, and the windows are shown
  // one after the other while the pictures decode side by side.
  std::array<std::shared_future<QImage>, 3> decoding;
  for (size_t i = 0; i < windows_.size(); ++i) {
    if (skins[i].empty()) continue;
    if (ahead_) decoding[i] = ahead_->Take(skins[i]);
    const bool soon = windows_[i]->isVisible() || (starting_ && windows_[i] != &settings_);
    if (decoding[i].valid() || !soon) continue;
    decoding[i] = std::async(std::launch::async, [file = skins[i]] {
                    return ReadSkinBackgroundAhead(file);
                  }).share();
  }
  for (size_t i = 0; i < windows_.size(); ++i) {
    const bool own = !skins[i].empty();
    if (!own && !skinBackground_[i]) continue;  // the built-in one shows already
    if (own) {
      windows_[i]->SetBackgroundLoader(
          [file = skins[i], decoded = decoding[i], builtIn = backgrounds_[i]] {
            // A file whose header was sound but whose pixels are not leaves the built-in picture.
            const QImage picture = decoded.valid() ? decoded.get() : ReadSkinBackground(file);
            return picture.isNull() ? builtIn() : picture;
          });
    } else {
      windows_[i]->SetBackgroundLoader(backgrounds_[i]);
    }
    skinBackground_[i] = own;
  }
}

void SkinChanger::KeepCaptions() {
  // The bonus buttons show captions the game keeps (the panel shows the game's text): a skin's
  // caption becomes the game's.
  for (const char* name :
       {"Bonus2", "Bonus3", "Bonus5", "Bonus7", "Bonus8", "Bonus9", "SuperBonus"}) {
    if (auto* b = qobject_cast<TVtPngButton*>(main_.Control(QString::fromLatin1(name))))
      main_.Session().SetButtonCaption(name, b->Caption().toStdString());
  }
  // The player buttons: the skin's captions, then the stored names over them.
  for (int slot = 1; slot <= 5; ++slot) {
    if (auto* b =
            qobject_cast<TVtPngButton*>(players_.Control(QStringLiteral("BtnUser%1").arg(slot))))
      roster_.SetButtonCaption(slot, b->Caption().toStdString());
  }
  roster_.GetUserName();
}

void SkinChanger::ApplyBuiltIn(const fs::path& folder) {
  ReleaseFont();
  current_ = folder;
  main_.SetHelpLanguage(false);
  RestoreBuiltInLook();
  ShowBackgrounds({});
  KeepCaptions();
  // The frame as the program started with it, margin included.
  main_.SetBoardFrameRect(boardFrame_);
  main_.RestartBoardDisplay(/*adjust=*/false);
  main_.Refresh();
  players_.Refresh();
  settings_.Refresh();
  ForgetUnusedSharedPictures();
}

void SkinChanger::Apply(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_regular_file(folder / kSkinFile, error)) {
    // The previous skin's font goes even when the new folder turns out to hold no skin.
    ReleaseFont();
    current_ = folder;
    return;
  }
  // A skin that cannot be read, or whose pictures would take too much, changes nothing: the
  // player keeps the skin they had, its font included.
  std::optional<CheckedSkin> ahead;
  if (ahead_) ahead = ahead_->TakeCheckedSkin(folder);
  CheckedSkin checked = ahead ? std::move(*ahead) : CheckSkin(folder);
  if (checked.failure) std::rethrow_exception(checked.failure);
  const skin::SkinFile& file = *checked.file;
  QRect frame = boardFrame_;  // the skin's frame starts from the built-in one
  SkinPass pass(file, folder, messages_, frame, std::move(checked.checks));

  ReleaseFont();
  current_ = folder;
  // A header line "Language=en" (or "=pl") says which language the skin speaks: the help follows.
  std::optional<bool> english;
  for (const std::string& line : file.header) {
    if (line == "Language=en") english = true;
    if (line == "Language=pl") english = false;
  }
  main_.SetHelpLanguage(english);
  if (const std::optional<fs::path> font = skin::SkinFontFile(folder))
    fontId_ = QFontDatabase::addApplicationFont(QString::fromStdString(font->string()));

  RestoreBuiltInLook();
  // The board takes the skin's frame once the passes are done.
  std::array<fs::path, 3> backgrounds;
  try {
    pass.Apply({.table = &skin::MainWindowTable(),
                .control = [this](const QString& name) { return main_.Control(name); },
                .setBackground = {},
                .setPicture =
                    [this](std::string_view name, const QImage& p) {
                      if (name == "ImageStart") main_.SetImageStart(p);
                      if (name == "ImageQuad") main_.SetCellTile(p);
                      return true;
                    },
                .setBackgroundFile = [&backgrounds](const fs::path& f) { backgrounds[0] = f; }});
    pass.Apply({.table = &skin::SettingsWindowTable(),
                .control = [this](const QString& name) { return settings_.Control(name); },
                .setBackground = {},
                .setPicture = {},
                .setBackgroundFile = [&backgrounds](const fs::path& f) { backgrounds[1] = f; }});
    pass.Apply({.table = &skin::PlayerWindowTable(),
                .control = [this](const QString& name) { return players_.Control(name); },
                .setBackground = {},
                .setPicture = {},
                .setBackgroundFile = [&backgrounds](const fs::path& f) { backgrounds[2] = f; }});
  } catch (...) {
    // What was applied stays; the controls the game drives show the game again.
    ShowBackgrounds(backgrounds);
    KeepCaptions();
    main_.Refresh();
    players_.Refresh();
    settings_.Refresh();
    throw;
  }
  ShowBackgrounds(backgrounds);

  KeepCaptions();
  // The board in its new frame, then the states a skin must not override.
  main_.SetBoardFrameRect(frame);
  main_.RestartBoardDisplay(/*adjust=*/true);
  main_.Refresh();
  players_.Refresh();
  settings_.Refresh();
  ForgetUnusedSharedPictures();
}

}  // namespace orbelia
