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

SkinChanger::SkinChanger(TFormUser& players, PlayerRoster& roster, SkinMessages& messages)
    : players_(players), roster_(roster), messages_(messages) {
  windows_[kPlayers] = &players;
  // The player's photo is the window's own picture.
  looks_[kPlayers].emplace(
      skin::PlayerWindowTable(), [&players](const QString& name) { return players.Control(name); },
      std::initializer_list<std::string_view>{"UserPhoto"});
  backgrounds_[kPlayers] = players.CurrentBackgroundLoader();
}

SkinChanger::~SkinChanger() {
  ReleaseFont();
}

void SkinChanger::AddWindows(TForm1& main, TFrmSet& settings) {
  main_ = &main;
  settings_ = &settings;
  windows_[kMain] = &main;
  windows_[kSettings] = &settings;
  // The score list is the main window's own picture.
  looks_[kMain].emplace(
      skin::MainWindowTable(), [&main](const QString& name) { return main.Control(name); },
      std::initializer_list<std::string_view>{"ImageScore"});
  looks_[kSettings].emplace(skin::SettingsWindowTable(),
                            [&settings](const QString& name) { return settings.Control(name); });
  for (const Window w : {kMain, kSettings})
    backgrounds_[w] = windows_[w]->CurrentBackgroundLoader();
  imageStart_ = main.ImageStart();
  cellTile_ = main.CellTile();
  boardFrame_ = main.BoardFrameRect();
  if (!waiting_) return;  // no skin yet: all three show the built-in look

  Waiting waiting = std::move(*waiting_);
  waiting_.reset();
  if (waiting.builtIn) {
    main.SetHelpLanguage(false);
    KeepMainCaptions();
    main.SetBoardFrameRect(boardFrame_);
    main.RestartBoardDisplay(/*adjust=*/false);
    RefreshWindows();
    ForgetUnusedSharedPictures();
    return;
  }
  main.SetHelpLanguage(waiting.english);
  // The player window's pass set no texts and no frame: these passes set them as a pass over all
  // three windows would have.
  messages_.Reset();
  std::array<fs::path, kWindows> backgrounds;
  QRect frame = boardFrame_;  // the skin's frame starts from the built-in one
  SkinPass pass(*waiting.checked.file, waiting.folder, messages_, frame,
                std::move(waiting.checked.checks));
  try {
    ApplyToMainWindows(pass, backgrounds);
  } catch (...) {
    // Passes over all three would have stopped before the player window's: it shows the
    // built-in look, as it would have then.
    RestorePlayerWindowLook();
    ShowBackgrounds(backgrounds, {true, true, true});
    KeepMainCaptions();
    KeepPlayerCaptions();
    RefreshWindows();
    throw;
  }
  ShowBackgrounds(backgrounds, {true, true, false});
  KeepMainCaptions();
  main.SetBoardFrameRect(frame);
  main.RestartBoardDisplay(/*adjust=*/true);
  RefreshWindows();
  ForgetUnusedSharedPictures();
  if (waiting.playerFailure) std::rethrow_exception(waiting.playerFailure);
}

void SkinChanger::ReleaseFont() {
  if (fontId_ >= 0) QFontDatabase::removeApplicationFont(fontId_);
  fontId_ = -1;
}

void SkinChanger::RestorePlayerWindowLook() {
  looks_[kPlayers]->Restore();
  players_.ShowPhotoAgain();
}

void SkinChanger::RestoreBuiltInLook() {
  for (const Window w : {kMain, kSettings}) looks_[w]->Restore();
  RestorePlayerWindowLook();
  messages_.Reset();
  main_->SetImageStart(imageStart_);
  main_->SetCellTile(cellTile_);
}

void SkinChanger::ShowBackgrounds(const std::array<fs::path, kWindows>& skins,
                                  std::array<bool, kWindows> which) {
  // A skin's background for a window on screen, or about to be, is decoded at once and each on
  // a thread of its own: it is the largest picture a window has, and the windows are shown
  // one after the other while the pictures decode side by side.
  std::array<std::shared_future<QImage>, kWindows> decoding;
  for (size_t i = 0; i < windows_.size(); ++i) {
    if (!which[i] || skins[i].empty()) continue;
    if (ahead_) decoding[i] = ahead_->Take(skins[i]);
    const bool soon = windows_[i]->isVisible() || (starting_ && i != kSettings);
    if (decoding[i].valid() || !soon) continue;
    decoding[i] = std::async(std::launch::async, [file = skins[i]] {
                    return ReadSkinBackgroundAhead(file);
                  }).share();
  }
  for (size_t i = 0; i < windows_.size(); ++i) {
    if (!which[i]) continue;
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

void SkinChanger::KeepMainCaptions() {
  // The bonus buttons show captions the game keeps (the panel shows the game's text): a skin's
  // caption becomes the game's.
  for (const char* name :
       {"Bonus2", "Bonus3", "Bonus5", "Bonus7", "Bonus8", "Bonus9", "SuperBonus"}) {
    if (auto* b = qobject_cast<TVtPngButton*>(main_->Control(QString::fromLatin1(name))))
      main_->Session().SetButtonCaption(name, b->Caption().toStdString());
  }
}

void SkinChanger::KeepPlayerCaptions() {
  // The player buttons: the skin's captions, then the stored names over them.
  for (int slot = 1; slot <= 5; ++slot) {
    if (auto* b =
            qobject_cast<TVtPngButton*>(players_.Control(QStringLiteral("BtnUser%1").arg(slot))))
      roster_.SetButtonCaption(slot, b->Caption().toStdString());
  }
  roster_.GetUserName();
}

void SkinChanger::RefreshWindows() {
  main_->Refresh();
  players_.Refresh();
  settings_->Refresh();
}

void SkinChanger::ApplyToPlayerWindowAlone(Waiting waiting) {
  RestorePlayerWindowLook();
  std::array<fs::path, kWindows> backgrounds;
  if (!waiting.builtIn) {
    // The texts and the board frame are the main window's passes' to set.
    SkinMessages messages;
    QRect frame;
    SkinPass pass(*waiting.checked.file, waiting.folder, messages, frame,
                  std::move(waiting.checked.checks));
    try {
      ApplyToPlayerWindow(pass, backgrounds);
    } catch (...) {
      waiting.playerFailure = std::current_exception();
    }
    waiting.checked.checks = pass.TakeChecks();
  }
  ShowBackgrounds(backgrounds, {false, false, true});
  KeepPlayerCaptions();
  players_.Refresh();
  waiting_ = std::move(waiting);
}

void SkinChanger::ApplyBuiltIn(const fs::path& folder) {
  ReleaseFont();
  current_ = folder;
  if (!main_) {
    messages_.Reset();
    Waiting waiting;
    waiting.builtIn = true;
    waiting.folder = folder;
    ApplyToPlayerWindowAlone(std::move(waiting));
    return;
  }
  main_->SetHelpLanguage(false);
  RestoreBuiltInLook();
  ShowBackgrounds({});
  KeepMainCaptions();
  KeepPlayerCaptions();
  // The frame as the program started with it, margin included.
  main_->SetBoardFrameRect(boardFrame_);
  main_->RestartBoardDisplay(/*adjust=*/false);
  RefreshWindows();
  ForgetUnusedSharedPictures();
}

void SkinChanger::ApplyToMainWindows(SkinPass& pass, std::array<fs::path, kWindows>& backgrounds) {
  pass.Apply({.table = &skin::MainWindowTable(),
              .control = [this](const QString& name) { return main_->Control(name); },
              .setBackground = {},
              .setPicture =
                  [this](std::string_view name, const QImage& p) {
                    if (name == "ImageStart") main_->SetImageStart(p);
                    if (name == "ImageQuad") main_->SetCellTile(p);
                    return true;
                  },
              .setBackgroundFile = [&backgrounds](const fs::path& f) { backgrounds[kMain] = f; }});
  pass.Apply(
      {.table = &skin::SettingsWindowTable(),
       .control = [this](const QString& name) { return settings_->Control(name); },
       .setBackground = {},
       .setPicture = {},
       .setBackgroundFile = [&backgrounds](const fs::path& f) { backgrounds[kSettings] = f; }});
}

void SkinChanger::ApplyToPlayerWindow(SkinPass& pass, std::array<fs::path, kWindows>& backgrounds) {
  pass.Apply(
      {.table = &skin::PlayerWindowTable(),
       .control = [this](const QString& name) { return players_.Control(name); },
       .setBackground = {},
       .setPicture = {},
       .setBackgroundFile = [&backgrounds](const fs::path& f) { backgrounds[kPlayers] = f; }});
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

  ReleaseFont();
  current_ = folder;
  // A header line "Language=en" (or "=pl") says which language the skin speaks: the help follows.
  std::optional<bool> english;
  for (const std::string& line : checked.file->header) {
    if (line == "Language=en") english = true;
    if (line == "Language=pl") english = false;
  }
  if (const std::optional<fs::path> font = skin::SkinFontFile(folder))
    fontId_ = QFontDatabase::addApplicationFont(QString::fromStdString(font->string()));
  if (!main_) {
    Waiting waiting;
    waiting.folder = folder;
    waiting.checked = std::move(checked);
    waiting.english = english;
    ApplyToPlayerWindowAlone(std::move(waiting));
    return;
  }
  main_->SetHelpLanguage(english);

  const skin::SkinFile& file = *checked.file;
  QRect frame = boardFrame_;  // the skin's frame starts from the built-in one
  SkinPass pass(file, folder, messages_, frame, std::move(checked.checks));
  RestoreBuiltInLook();
  // The board takes the skin's frame once the passes are done.
  std::array<fs::path, kWindows> backgrounds;
  try {
    ApplyToMainWindows(pass, backgrounds);
    ApplyToPlayerWindow(pass, backgrounds);
  } catch (...) {
    // What was applied stays; the controls the game drives show the game again.
    ShowBackgrounds(backgrounds);
    KeepMainCaptions();
    KeepPlayerCaptions();
    RefreshWindows();
    throw;
  }
  ShowBackgrounds(backgrounds);

  KeepMainCaptions();
  KeepPlayerCaptions();
  // The board in its new frame, then the states a skin must not override.
  main_->SetBoardFrameRect(frame);
  main_->RestartBoardDisplay(/*adjust=*/true);
  RefreshWindows();
  ForgetUnusedSharedPictures();
}

}  // namespace orbelia
