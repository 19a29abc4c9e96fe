// The player window TFormUser: five player slots, the current player's name, year, country and
// photo, the level buttons, play and settings. It shows the PlayerRoster and forwards every
// click and edit to it; the pictures and the other windows are its part of the work
// (PlayerScreen).
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "controls/shaped_window.h"
#include "players/player_screen.h"
#include "session/game_session.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace orbelia {

class PhotoStore;
class PlayerRoster;
class TVtPngButton;

class TFormUser : public ShapedWindow, public PlayerScreen, private SessionView {
  Q_OBJECT
 public:
  // Builds the controls from the window's table and the country box with its flags, centred on
  // the screen. Everything given must outlive the window; call roster.PlugScreen(this) and then
  // roster.FormCreate(...) after making it.
  TFormUser(GameSession& session, PlayerRoster& roster, PhotoStore& photos);
  ~TFormUser() override;

  // Makes every control show the roster and the game's level; shows or hides the window.
  void Refresh();

  // PlayerScreen.
  void ShowSlotPhoto(int slot) override;
  // The photo last shown, again over a picture a skin put in its place.
  void ShowPhotoAgain();
  void ProcessMessages() override;
  void OpenSettings() override;
  std::string UserImagetoStr() override;

  // A click on the photo: a picture chosen for slots 1..4 becomes the slot's photo.
  void UserImageChangeClick();
  // Where the photo comes from: an open-picture dialog; tests put their own choice here.
  std::function<QString(QWidget& parent, const QString& filter)> choosePhotoFile;

  // The main window, moved to this window's place when it is dragged; likewise the others.
  QWidget* Control(const QString& name) const;

 signals:
  // The settings window is to be shown at the main window's place.
  void SettingsRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StateChanged() override { Refresh(); }
  void FillCountries();
  void ConnectControls();
  TVtPngButton* button(const QString& name) const;

  GameSession& session_;
  PlayerRoster& roster_;
  PhotoStore& photos_;
  QImage photo_;
  TVtPngButton* users_[6] = {};   // slots 1..5
  TVtPngButton* levels_[4] = {};  // tags 1..3
  QLineEdit* name_ = nullptr;
  QLineEdit* year_ = nullptr;
  QComboBox* country_ = nullptr;
  QLabel* userPhoto_ = nullptr;
  QLabel* imagePhoto_ = nullptr;
};

}  // namespace orbelia
