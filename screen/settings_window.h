// The settings window TFrmSet: the sound and graphics switches, the ball speed, the ball set and
// skin lists, and the buttons to the about window, hiding, sending scores and clearing them. The
// switches and the slider act on the game at once; the window shows the game's state and the
// sound list's switch, and forwards everything else as signals.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "controls/shaped_window.h"
#include "session/game_session.h"

class QComboBox;
class QLabel;

namespace orbelia {

class PictureSlider;
class ScoreList;
class SoundList;
class TVtPngButton;

class TFrmSet : public ShapedWindow, private SessionView {
  Q_OBJECT
 public:
  // Created hidden. Everything given must outlive the window.
  TFrmSet(GameSession& session, SoundList& sounds, ScoreList& scores);
  ~TFrmSet() override;

  // The main window's BtnSetting and the player window's BtnUSetting: shown at `topLeft` (the
  // main window's place), in front.
  void ShowAt(QPoint topLeft);
  // Shows the switches and the slider as the game has them.
  void Refresh();

  void BtnSSoundClick();
  void BtnSGrafikErrorClick();

  // Windows moved to this window's place when it is dragged (the player and main windows).
  QWidget* Control(const QString& name) const;
  QComboBox* BallsList() const { return balls_; }
  // Captions the built-in ball set's entry (the one whose data is its stable name) in the skin's
  // language; the other entries show their files' names.
  void ShowBuiltInBallSetIn(bool english);
  QComboBox* SkinList() const { return skins_; }
  PictureSlider* Slider() const { return slider_; }

 signals:
  void AboutRequested();
  void HideRequested();
  void SendScoreRequested();
  // "Gotowe" or the close button hid the window.
  void Closed();
  // The player picked an entry of a list (not a selection made from code).
  void BallSetChosen(int index);
  void SkinChosen(int index);

 protected:
 private:
  void StateChanged() override { Refresh(); }
  void ConnectControls();
  TVtPngButton* button(const QString& name) const;

  GameSession& session_;
  SoundList& sounds_;
  ScoreList& scores_;
  PictureSlider* slider_ = nullptr;
  QComboBox* balls_ = nullptr;
  QComboBox* skins_ = nullptr;
};

}  // namespace orbelia
