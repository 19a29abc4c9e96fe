#include "screen/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "assets/builtin_backgrounds.h"
#include "assets/builtin_look.h"
#include "controls/bit_to_frm.h"
#include "controls/vt_png_button.h"
#include "screen/app_setup.h"
#include "screen/board_surface.h"
#include "screen/bonus_panel/bonus_panel_view.h"
#include "screen/cursor_shape.h"
#include "screen/frame_clock.h"
#include "screen/full_screen_host.h"
#include "screen/game_over_card_view.h"
#include "screen/hint_line.h"
#include "screen/input_gate.h"
#include "screen/model_timers.h"
#include "screen/score_list_view.h"
#include "skins/ball_sets.h"

namespace orbelia {

namespace {

constexpr int kBoardStartDelayMs = 100;

}  // namespace

TForm1::TForm1(GameSession& session)
    : ShapedWindow(nullptr, Qt::Window | Qt::FramelessWindowHint),
      session_(session),
      game_(session.game()) {
  setObjectName(QStringLiteral("TForm1"));
  setFixedSize(skin::MainWindowTable().width, skin::MainWindowTable().height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);

  SetBackgroundLoader([] { return look::BuiltinBackground(look::kMainBackground); });
  blast_ = look::readPicture(look::kBlast);

  c_ = CreateMainControls(*this);
  scoreListView_ = new ScoreListView(c_, this);
  dxdraw_ = new BoardSurface(this);
  dxdraw_->setObjectName(QStringLiteral("DXDraw"));
  dxdraw_->hide();
  bonusView_ = new BonusPanelView(this, session_);
  gameOver_ = new GameOverCardView(*this, session_);
  hintLine_ = new HintLine(*this);
  // Where the desktop drags the window, the player and settings windows cannot come along.
  companionsStay_ = new QTimer(this);
  companionsStay_->setSingleShot(true);
  companionsStay_->setInterval(5000);
  connect(companionsStay_, &QTimer::timeout, this, &TForm1::ShowNotices);
  connect(this, &ShapedWindow::DesktopDragStarted, this, [this] {
    companionsStay_->start();
    ShowNotices();
  });
  keyboard_ = std::make_unique<KeyboardPlay>(
      session_, KeyboardPlay::Window{*this, [this] { return skin_.Frame().top(); },
                                     [this] { return LeaveFullScreen(); }, [this] { ShowHelp(); }});

  clock_ = new FrameClock(
      game_.state.DXTimer.interval, [this] { return RunFrame(); }, this);
  clock_->SetApplicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    clock_->SetApplicationActive(s == Qt::ApplicationActive);
  });

  const GameState& s = session_.state();
  timers_ = new ModelTimers(this);
  for (const SessionTimer& t : GameSession::Timers()) {
    const std::string_view name = t.name;
    timers_->Add(QString::fromLatin1(name.data(), qsizetype(name.size())), s.*t.state,
                 [this, name] { session_.Tick(name); });
  }

  gate_ = new InputGate(*this);
  zmienGraf_ = new QTimer(this);
  zmienGraf_->setSingleShot(true);
  zmienGraf_->setInterval(kBoardStartDelayMs);
  connect(zmienGraf_, &QTimer::timeout, this, &TForm1::ZmienGrafTimer);

  // FormCreate, in its order.
  ballImages_ = CutBallPictures(skin_.BallStrip());
  bonusView_->SetBallImages(ballImages_.data());
  ZrobPlansze(true);
  const QString title = ApplicationTitle(c_.LGameName->text());
  QGuiApplication::setApplicationDisplayName(title);
  setWindowTitle(title);
  session_.StartUpForWindow();

  ConnectControls();
  session_.AddView(*this);
  Refresh();
}

TForm1::~TForm1() {
  session_.RemoveView(*this);
  fullScreen_.reset();
}

void TForm1::ConnectControls() {
  // The window's own buttons whose clicks belong to the rules go to the session by name; the
  // bonus panel's view connects its own.
  for (TVtPngButton* b : {c_.BtnRestart, c_.BtnLevel1, c_.BtnLevel2, c_.BtnLevel3}) {
    const SessionButton* button = GameSession::FindButton(b->objectName().toStdString());
    if (!button) continue;
    const std::string_view name = button->name;
    // Down shows the session's state only: a click the session refuses changes nothing.
    b->SetLatchOnClick(false);
    connect(b, &TVtPngButton::OnClick, this, [this, name] { session_.Press(name); });
  }
  connect(c_.BtnClose, &TVtPngButton::OnClick, this, &TForm1::BtnCloseClick);
  if (auto* help = qobject_cast<TVtPngButton*>(Control(QStringLiteral("BtnHelp"))))
    connect(help, &TVtPngButton::OnClick, this, &TForm1::ShowHelp);
  // Queued: leaving full screen takes the scene out of the view that delivers this very click.
  connect(c_.BtnFullscreen, &TVtPngButton::OnClick, this, &TForm1::BtnFullscreenClick,
          Qt::QueuedConnection);
  connect(c_.BtnHide, &TVtPngButton::OnClick, this, &TForm1::BtnHide2Click, Qt::QueuedConnection);
  connect(c_.BtnHide2, &TVtPngButton::OnClick, this, &TForm1::BtnHide2Click, Qt::QueuedConnection);
  connect(c_.BtnSetting, &TVtPngButton::OnClick, this, &TForm1::SettingsRequested);
  connect(c_.BtnUserChange, &TVtPngButton::OnClick, this, &TForm1::UserChangeRequested);
  connect(scoreListView_, &ScoreListView::Clicked, this, &TForm1::ScoreListClicked);
  connect(dxdraw_, &BoardSurface::MousePressed, this, &TForm1::BoardPressed);
  connect(dxdraw_, &BoardSurface::MouseReleased, this,
          [this](Qt::MouseButton, QPoint pos) { BoardReleased(pos); });
}

void TForm1::Refresh() {
  const GameState& s = game_.state;
  const QString score = QString::fromStdString(game_.view.ScoreCaption);
  if (c_.Punkty->text() != score) c_.Punkty->setText(score);

  TVtPngButton* announced[3] = {c_.KNew1, c_.KNew2, c_.KNew3};
  for (int slot = 1; slot <= 3; ++slot) {
    const int glyph = game_.view.AnnouncedPicture(slot);
    if (glyph == shownGlyph_[slot - 1]) continue;
    shownGlyph_[slot - 1] = glyph;
    const bool known = glyph >= 0 && glyph < kBallPictureCount;
    announced[slot - 1]->SetGlyphUp(known ? ballImages_[glyph] : QImage());
  }

  const std::pair<TVtPngButton*, bool> levels[] = {{c_.BtnLevel1, s.BtnLevel1.down},
                                                   {c_.BtnLevel2, s.BtnLevel2.down},
                                                   {c_.BtnLevel3, s.BtnLevel3.down}};
  for (const auto& [button, down] : levels)
    if (button->Down() != down) button->SetDown(down);

  const Qt::CursorShape cursor = CursorShape(game_.view.BoardCursor);
  if (dxdraw_->cursor().shape() != cursor) dxdraw_->setCursor(cursor);

  bonusView_->Sync();
  timers_->Sync();
  clock_->SetEnabled(s.DXTimer.enabled);
  clock_->SetAnimating(session_.Animating());
  clock_->RequestFrame();
  gate_->SetBlocked(!s.MainWindowEnabled);
  scoreListView_->Sync();
  ShowNotices();
}

void TForm1::ShowNotices() {
  const bool english = help_.English();
  const QString family = c_.Punkty->font().family();
  gameOver_->Show(skin_.Frame(), english, family);
  QString line;
  if (game_.view.Refusal.hintFramesLeft > 0)
    line = RefusedMoveLine(english);
  else if (companionsStay_->isActive())
    line = CompanionsStayLine(english);
  hintLine_->Show(line, family);
}

bool TForm1::RunFrame() {
  const bool travelled = session_.Frame();
  // A frame that the surface could not draw still ends here; keep the model's timers in step.
  if (!game_.surfaceReady) Refresh();
  return travelled;
}

void TForm1::PresentFrame() {
  clock_->CountFrame();
  session_.ReportFrameRate(clock_->FrameRate());
  clock_->WaitForRefresh();
  const bool painted = dxdraw_->Present(game_.lastFrame(), game_.view.FrameRate);
  clock_->MarkShown();
  if (painted && FullScreen())
    fullScreen_->RepaintNow(dxdraw_->LastDamage().boundingRect().translated(dxdraw_->pos()));
  // A long effect shows its steps only through its frames; a plain frame changes the rest of
  // the window only when a ball arrived or a cell emptied. Otherwise only whether the board
  // still animates can have changed, and the full refresh would cost as much as the frame.
  if (session_.Busy() || game_.lastFrameChangedGame()) {
    Refresh();
  } else {
    clock_->SetAnimating(session_.Animating());
    bonusView_->SyncGlow();  // an earned bonus's glow fades with the frames
    ShowNotices();           // the line under the board ends with the frames
  }
}

void TForm1::SetInputEnabled(bool enabled) {
  gate_->SetBlocked(!enabled);
}

void TForm1::StartZmienGraf() {
  zmienGraf_->start();
}

void TForm1::ZmienGrafTimer() {
  QCoreApplication::processEvents();
  zmienGraf_->stop();
  QCoreApplication::processEvents();
  session_.ShowScoreList();
  QCoreApplication::processEvents();
  DXDrawInitialize();
  session_.SetFrameLoopRunning(true);
  dxdraw_->show();
  Refresh();
}

void TForm1::ZrobPlansze(bool margin) {
  session_.SetCellSize(skin_.LayOutCells(margin));
}

void TForm1::DXDrawInitialize() {
  BoardArt art;
  art.cellSize = game_.view.CellSize;
  art.lookFamily = c_.Punkty->font().family();
  art.background =
      ComposeBoardBackground(Background(), skin_.Frame(), skin_.CellTile(), art.cellSize);
  art.sprites = MakeBoardSprites(ballImages_, skin_.CellTile().width(), blast_);
  dxdraw_->setGeometry(skin_.Frame());
  dxdraw_->Initialize(std::move(art));
  // Pobierzorbelia ends by clearing the travel of every cell.
  session_.BoardSurfaceStarted(dxdraw_->Ready());
}

void TForm1::RestartBoardDisplay(bool adjust) {
  ZrobPlansze(adjust);
  if (dxdraw_->Ready()) {
    session_.BoardSurfaceStopped();
    dxdraw_->Release();
    DXDrawInitialize();
  }
  // A skin clears the pictures of every button it names, the announced balls' too, and may
  // cover the bonus panel's pictures.
  for (int& glyph : shownGlyph_) glyph = -2;
  bonusView_->ShowAgain();
  Refresh();
}

bool TForm1::WybGrafChange(const QString& choice) {
  QImage strip;
  if (choice == kBuiltInBallSet) {
    strip = skin_.BallStrip();
  } else {
    // A set whose file went away since the list was made: the current set stays.
    if (!QFileInfo(choice).isFile()) return false;
    strip = ReadBallStrip(choice);
  }
  ballImages_ = CutBallPictures(strip);
  bonusView_->SetBallImages(ballImages_.data());

  // The board's sprites are scaled from the ball pictures when the surface starts: start it
  // again. One that has not started yet takes the new pictures when it does. The cell size
  // stays: the frame is already laid out around the cells.
  if (dxdraw_->Ready()) {
    session_.BoardSurfaceStopped();
    dxdraw_->Release();
    DXDrawInitialize();
  }

  // The announced balls and the colour-removal picture take their new pictures.
  for (int& glyph : shownGlyph_) glyph = -2;
  session_.BallSetChanged();
  Refresh();
  return true;
}

void TForm1::BtnCloseClick() {
  close();
}

bool TForm1::FullScreen() const {
  return fullScreen_ && fullScreen_->Active();
}

QGraphicsView* TForm1::FullScreenView() const {
  return FullScreen() ? fullScreen_->View() : nullptr;
}

void TForm1::BtnFullscreenClick() {
  session_.BoardSurfaceStopped();
  dxdraw_->Release();
  if (FullScreen()) {
    fullScreen_->Leave();
    show();
    activateWindow();
  } else {
    if (!fullScreen_)
      fullScreen_ = std::make_unique<FullScreenHost>(*this, [this] {
        if (FullScreen()) BtnFullscreenClick();
      });
    fullScreen_->Enter();
  }
  DXDrawInitialize();
  Refresh();
}

void TForm1::BtnHide2Click() {
  if (FullScreen()) BtnFullscreenClick();
  // The whole game goes: every other window of ours is hidden until this one comes back.
  hiddenWithMe_.clear();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == this || !w->isVisible()) continue;
    hiddenWithMe_.emplace_back(w);
    w->hide();
  }
  showMinimized();
}

bool TForm1::LeaveFullScreen() {
  if (!FullScreen()) return false;
  BtnFullscreenClick();
  return true;
}

QWidget* TForm1::Control(const QString& name) const {
  if (QWidget* own = findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) return own;
  return bonusView_->Control(name);
}

void TForm1::BoardPressed() {
  // A hand that jitters while playing never moves the window.
  CancelDrag();
}

void TForm1::BoardReleased(QPoint pos) {
  session_.ReleaseOnBoard(pos.x(), pos.y());
}

bool TForm1::focusNextPrevChild(bool next) {
  keyboard_->Step(next);
  return true;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (!keyboard_->KeyPressed(*event)) QWidget::keyPressEvent(event);
}

void TForm1::ShowScoreList(ScoreList* list, ScoreListPicture::FlagSource flags) {
  scoreListView_->Show(list, std::move(flags));
}

void TForm1::PaintScoreList() {
  scoreListView_->Paint();
}

void TForm1::showEvent(QShowEvent* event) {
  // Given at the first showing: reading the icon held up the player window, which shows first.
  if (!testAttribute(Qt::WA_SetWindowIcon))
    setWindowIcon(QIcon(QPixmap::fromImage(look::readPicture(look::kAppIcon))));
  ShapedWindow::showEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && !isMinimized() && !hiddenWithMe_.empty()) {
    for (const QPointer<QWidget>& w : hiddenWithMe_)
      if (w) w->show();
    hiddenWithMe_.clear();
  }
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  emit Activated();
  session_.ShowScoreList();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  closing_ = true;
  session_.SetFrameLoopRunning(false);
  clock_->SetEnabled(false);
  session_.BoardSurfaceStopped();
  dxdraw_->Release();
  emit Closing();
  if (fullScreen_) fullScreen_->Leave();
  event->accept();
}

}  // namespace orbelia
