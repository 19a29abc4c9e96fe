// The settings window TFrmSet: the sound and graphics switches, the ball speed, the ball set and
// skin lists, and the buttons to the about window, hiding, sending scores and clearing them. The
// switches and the slider act on the game at once; the window shows the game's state and the
// sound list's switch, and forwards everything else as signals.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "controls/window_drag.h"
#include "game_session.h"

class QComboBox;
class QLabel;

namespace orbelia {

class PictureSlider;
class ScoreList;
class SoundList;
class TVtPngButton;

class TFrmSet : public QWidget, private SessionView {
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
  void AddCompanionWindow(QWidget* window);
  QWidget* Control(const QString& name) const;
  // A skin's background picture (drawn from the top left; the window keeps its size and shape
  // follows the picture).
  void SetBackground(const QImage& picture);
  QComboBox* BallsList() const { return balls_; }
  QComboBox* SkinList() const { return skins_; }
  PictureSlider* Slider() const { return slider_; }
  const QImage& Background() const { return background_; }

 signals:
  void AboutRequested();
  void HideRequested();
  void SendScoreRequested();
  // The player picked an entry of a list (not a selection made from code).
  void BallSetChosen(int index);
  void SkinChosen(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void StateChanged() override { Refresh(); }
  void ConnectControls();
  TVtPngButton* button(const QString& name) const;

  GameSession& session_;
  SoundList& sounds_;
  ScoreList& scores_;
  QImage background_;
  PictureSlider* slider_ = nullptr;
  QComboBox* balls_ = nullptr;
  QComboBox* skins_ = nullptr;
  WindowDrag drag_;
  std::vector<QPointer<QWidget>> companions_;
};

}  // namespace orbelia
