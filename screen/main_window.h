// The main window TForm1: the 1024 x 768 frameless, shaped scene with the board, the announced
// balls, the score, the level and window buttons and the bonus panel. It shows the game
// session and forwards input to it; the session tells it after every input it took, and
// Refresh() makes every control show the model again.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "controls/shaped_window.h"
#include "screen/board_skin_parts.h"
#include "screen/help_opener.h"
#include "screen/keyboard_play.h"
#include "screen/main_controls.h"
#include "screen/score_list_picture.h"
#include "session/game_session.h"
#include "skins/ball_pictures.h"

class QGraphicsView;
class QTimer;

namespace orbelia {

class BoardSurface;
class BonusPanelView;
class FrameClock;
class FullScreenHost;
class GameOverCardView;
class HelpWindow;
class HintLine;
class InputGate;
class KeyFocus;
class ModelTimers;
class ScoreList;
class ScoreListView;

class TForm1 : public ShapedWindow, private SessionView {
  Q_OBJECT
 public:
  // FormCreate: cuts the ball pictures, lays out the board, sets the application title and
  // makes the first announcement. The session must outlive the window.
  explicit TForm1(GameSession& session);
  ~TForm1() override;

  GameSession& Session() { return session_; }

  // Shows the model: score, announced balls, level buttons, board cursor, bonus panel, timers.
  void Refresh();
  // A frame computed by the rules is shown (Effects::PresentFrame).
  void PresentFrame();
  // The rules block or release the window's input (Effects::MainWindowEnabledChanged).
  void SetInputEnabled(bool enabled);

  // Start-up: the deferred board start runs 100 ms after this.
  void StartZmienGraf();
  void ZmienGrafTimer();
  void DXDrawInitialize();
  void ZrobPlansze(bool margin);

  void BtnCloseClick();
  void BtnFullscreenClick();
  void BtnHide2Click();
  bool FullScreen() const;
  // The keyboard's focus over the buttons (Tab, Shift+Tab; Space or Enter presses).
  KeyFocus& Focus() { return keyboard_->Focus(); }
  // F1 and the "?" button: the help window, created when first asked for.
  void ShowHelp() { help_.Show(); }
  HelpWindow* Help() const { return help_.Window(); }
  // The language a skin asks the help to speak (true: English); nothing: the system's.
  void SetHelpLanguage(std::optional<bool> english) { help_.SetLanguage(english); }
  std::optional<bool> HelpLanguage() const { return help_.Language(); }
  // The view that shows the scene while full screen lasts, or null.
  QGraphicsView* FullScreenView() const;

  // The score list this window shows in ImageScore and switches with its three mode buttons;
  // null: none (the list keeps its start rows). It must outlive the window or be unplugged.
  void ShowScoreList(ScoreList* list, ScoreListPicture::FlagSource flags = {});
  // PokazListe: paints the list picture again.
  void PaintScoreList();

  // What a skin may replace: the background, the board frame and the empty-cell picture (and the
  // built-in ball strip, SetImageStart).
  QRect BoardFrameRect() const { return skin_.Frame(); }
  void SetBoardFrameRect(QRect frame) { skin_.SetFrame(frame); }
  const QImage& CellTile() const { return skin_.CellTile(); }
  void SetCellTile(const QImage& picture) { skin_.SetCellTile(picture); }
  // After a skin: the cell size from the frame (moved out by the margin when `adjust`), then the
  // board display started again on the new pictures.
  void RestartBoardDisplay(bool adjust);

  // Windows that follow the main window when it is dragged (player and settings windows).

  // A control by its name, or null (bonus panel controls included).
  QWidget* Control(const QString& name) const;
  BoardSurface& DXDraw() { return *dxdraw_; }
  FrameClock& Clock() { return *clock_; }
  const BallPictures& BallImages() const { return ballImages_; }
  // The picture of ImageStart: the built-in ball set. A skin may replace it; the ball pictures
  // are cut from it again only when the built-in set is chosen next.
  const QImage& ImageStart() const { return skin_.BallStrip(); }
  void SetImageStart(const QImage& strip) { skin_.SetBallStrip(strip); }
  // WybGrafChange (graphics choice changed): loads the ball set `choice`, "WBUDOWANE" or the
  // full path of a ball set file, into BallImages, and shows it on the board, the announced
  // balls and the bonus panel. Returns false, changing nothing, when the file no longer exists.
  // Throws BallSetError, changing nothing, when the file is no usable ball set; its what() is
  // the text for the player's message box.
  bool WybGrafChange(const QString& choice);
  QRect BoardRect() const { return skin_.Frame(); }

 signals:
  void SettingsRequested();
  void UserChangeRequested();
  // A click on the score list: the world list page opens.
  void ScoreListClicked();
  // The window is closing: the game is to be saved.
  void Closing();
  // FormActivate: the window became the active one (the player window comes to the front).
  void Activated();

 protected:
  // In full screen the window keeps its rectangle and stays where it is.
  bool Shaped() const override { return !FullScreen(); }
  bool Draggable() const override { return !FullScreen(); }
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void StateChanged() override { Refresh(); }
  void ConnectControls();
  bool LeaveFullScreen();
  void BoardPressed();
  void BoardReleased(QPoint pos);
  bool RunFrame();
  // The game-over card and the line under the board, in the skin's language and the look's font.
  void ShowNotices();

  GameSession& session_;
  Game& game_;
  BoardSkinParts skin_;
  QImage blast_;
  BallPictures ballImages_;
  MainControls c_{};
  BoardSurface* dxdraw_ = nullptr;
  BonusPanelView* bonusView_ = nullptr;
  FrameClock* clock_ = nullptr;
  ModelTimers* timers_ = nullptr;
  InputGate* gate_ = nullptr;
  QTimer* zmienGraf_ = nullptr;
  std::vector<QPointer<QWidget>> hiddenWithMe_;  // hidden by "Schowaj", back with this window
  HelpOpener help_{*this};
  std::unique_ptr<KeyboardPlay> keyboard_;
  std::unique_ptr<FullScreenHost> fullScreen_;
  int shownGlyph_[3] = {-2, -2, -2};
  bool closing_ = false;
  ScoreListView* scoreListView_ = nullptr;
  GameOverCardView* gameOver_ = nullptr;
  HintLine* hintLine_ = nullptr;
  QTimer* companionsStay_ = nullptr;  // runs while the line says the other windows stayed
};

}  // namespace orbelia
