#include "screen/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "assets/builtin_look.h"
#include "controls/bit_to_frm.h"
#include "controls/vt_png_button.h"
#include "players/score_list.h"
#include "screen/app_setup.h"
#include "screen/board_surface.h"
#include "screen/bonus_panel/bonus_panel_view.h"
#include "screen/cursor_shape.h"
#include "screen/frame_clock.h"
#include "screen/full_screen_host.h"
#include "screen/game_over_card_view.h"
#include "screen/help_window.h"
#include "screen/hint_line.h"
#include "screen/input_gate.h"
#include "screen/key_focus.h"
#include "screen/model_timers.h"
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

  SetBackground(QImage(look::picturePath(look::kMainBackground)));
  cellTile_ = QImage(look::picturePath(look::kCellTile));
  blast_ = QImage(look::picturePath(look::kBlast));
  setWindowIcon(QIcon(look::picturePath(look::kAppIcon)));

  c_ = CreateMainControls(*this);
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
  // Tab starts beside the board, the title buttons come last; the announced balls only show.
  focus_ =
      new KeyFocus(*this, [this] { return board_.top(); },
                   {QStringLiteral("KNew1"), QStringLiteral("KNew2"), QStringLiteral("KNew3")});

  clock_ = new FrameClock(
      game_.state.DXTimer.interval, [this] { return RunFrame(); }, this);
  clock_->SetApplicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    clock_->SetApplicationActive(s == Qt::ApplicationActive);
  });

  GameState& s = game_.state;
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
  imageStart_ = QImage(look::picturePath(look::kBallStrip));
  ballImages_ = CutBallPictures(imageStart_);
  bonusView_->SetBallImages(ballImages_.data());
  s.SuperBonus.enabled = false;
  ZrobPlansze(true);
  const QString title = ApplicationTitle(c_.LGameName->text());
  QGuiApplication::setApplicationDisplayName(title);
  setWindowTitle(title);
  game_.surfaceReady = false;
  game_.StartUp();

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
    connect(b, &TVtPngButton::OnClick, this, [this, name] {
      // A refused click may have flipped a speed button: show the model again.
      if (!session_.Press(name)) Refresh();
    });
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
  for (TVtPngButton* b : {c_.BtnListOnline, c_.BtnListALL, c_.BtnListOne})
    connect(b, &TVtPngButton::OnClick, this, [this, b] { BtnListClick(b->Tag()); });
  c_.ImageScore->installEventFilter(this);
  connect(dxdraw_, &BoardSurface::MousePressed, this, &TForm1::BoardPressed);
  connect(dxdraw_, &BoardSurface::MouseReleased, this,
          [this](Qt::MouseButton, QPoint pos) { BoardReleased(pos); });
}

void TForm1::Refresh() {
  const GameState& s = game_.state;
  const QString score = QString::fromStdString(s.Punkty.caption);
  if (c_.Punkty->text() != score) c_.Punkty->setText(score);

  TVtPngButton* announced[3] = {c_.KNew1, c_.KNew2, c_.KNew3};
  for (int slot = 1; slot <= 3; ++slot) {
    const int glyph = s.KNew(slot).glyph;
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

  const Qt::CursorShape cursor = CursorShape(s.BoardCursor);
  if (dxdraw_->cursor().shape() != cursor) dxdraw_->setCursor(cursor);

  bonusView_->Sync();
  timers_->Sync();
  clock_->SetEnabled(s.DXTimer.enabled);
  clock_->SetAnimating(session_.Animating());
  clock_->RequestFrame();
  gate_->SetBlocked(!s.MainWindowEnabled);
  if (scoreList_) SyncScoreListControls();
  ShowNotices();
}

void TForm1::ShowNotices() {
  const bool english = helpEnglish_.value_or(HelpWindow::English());
  const QString family = c_.Punkty->font().family();
  gameOver_->Show(board_, english, family);
  QString line;
  if (game_.state.Refusal.hintFramesLeft > 0)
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
  if (clock_->FrameRate() >= 0) game_.state.FrameRate = clock_->FrameRate();
  clock_->WaitForRefresh();
  const bool painted = dxdraw_->Present(game_.lastFrame(), game_.state.FrameRate);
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
  game_.scores().PokazListe();
  QCoreApplication::processEvents();
  DXDrawInitialize();
  game_.state.DXTimer.enabled = true;
  dxdraw_->show();
  Refresh();
}

void TForm1::ZrobPlansze(bool margin) {
  game_.state.CellSize = board_.width() / kBoardSide;
  if (margin) {
    const int side = kBoardSide * game_.state.CellSize + 2 * kBoardMargin;
    board_ = QRect(board_.left() - kBoardMargin, board_.top() - kBoardMargin, side, side);
  }
}

void TForm1::DXDrawInitialize() {
  BoardArt art;
  art.cellSize = game_.state.CellSize;
  art.lookFamily = c_.Punkty->font().family();
  art.background = ComposeBoardBackground(Background(), board_, cellTile_, art.cellSize);
  art.sprites = MakeBoardSprites(ballImages_, cellTile_.width(), blast_);
  dxdraw_->setGeometry(board_);
  dxdraw_->Initialize(std::move(art));
  // Pobierzorbelia ends by clearing the travel of every cell.
  for (int i = 1; i <= kCellCount; ++i) game_.state.BoardGrid[i].moving = 0;
  game_.surfaceReady = dxdraw_->Ready();
}

void TForm1::RestartBoardDisplay(bool adjust) {
  ZrobPlansze(adjust);
  if (dxdraw_->Ready()) {
    game_.surfaceReady = false;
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
    strip = imageStart_;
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
    game_.surfaceReady = false;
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
  game_.surfaceReady = false;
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

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == c_.ImageScore && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    emit ScoreListClicked();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::SetHelpLanguage(std::optional<bool> english) {
  helpEnglish_ = english;
  if (help_) help_->SetEnglish(english.value_or(HelpWindow::English()));
}

void TForm1::ShowHelp() {
  if (!help_) {
    help_ = new HelpWindow(this);
    help_->SetEnglish(helpEnglish_.value_or(HelpWindow::English()));
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

bool TForm1::focusNextPrevChild(bool next) {
  focus_->Step(next);
  return true;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Any key takes the game-over card away, and does nothing else.
  if (session_.DismissGameOver()) return;
  if (event->key() == Qt::Key_Escape && FullScreen()) {
    BtnFullscreenClick();
    return;
  }
  switch (event->key()) {
    case Qt::Key_F1:
      ShowHelp();
      return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A button in focus takes the press; otherwise it acts on the board.
      if (!focus_->Press()) session_.ActOnKeyCursor();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      focus_->Clear();  // back to the board
      break;
    default:
      break;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      session_.MoveKeyCursor(-1, 0);
      return;
    case Qt::Key_Right:
      session_.MoveKeyCursor(1, 0);
      return;
    case Qt::Key_Up:
      session_.MoveKeyCursor(0, -1);
      return;
    case Qt::Key_Down:
      session_.MoveKeyCursor(0, 1);
      return;
    default:
      break;
  }
  const QString text = event->text();
  if (text.isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  session_.Key(text.front().unicode());
}

void TForm1::BtnListClick(int tag) {
  if (!scoreList_) {
    for (TVtPngButton* b : {c_.BtnListOnline, c_.BtnListALL, c_.BtnListOne})
      b->SetDown(b->Tag() == tag);
    c_.LOnline->setVisible(c_.BtnListOnline->Down());
    return;
  }
  scoreList_->BtnListClick(tag);
  SyncScoreListControls();
}

void TForm1::ShowScoreList(ScoreList* list, ScoreListPicture::FlagSource flags) {
  if (scoreList_) scoreList_->onPaint = nullptr;
  scoreList_ = list;
  flags_ = std::move(flags);
  if (!list) return;
  list->onPaint = [this] { PaintScoreList(); };
  PaintScoreList();
}

void TForm1::PaintScoreList() {
  if (!scoreList_) return;
  SyncScoreListControls();
  const QImage picture =
      ScoreListPicture().Paint(*scoreList_, c_.ImageScore->size(), c_.ImageScore->font(), flags_);
  c_.ImageScore->setPixmap(QPixmap::fromImage(picture));
}

// The mode buttons, the online label and the One button's caption show the list's state.
void TForm1::SyncScoreListControls() {
  const ScoreList& list = *scoreList_;
  for (TVtPngButton* b : {c_.BtnListOnline, c_.BtnListALL, c_.BtnListOne}) {
    const bool down = b->Tag() == static_cast<int>(list.mode());
    if (b->Down() != down) b->SetDown(down);
  }
  c_.LOnline->setVisible(list.onlineLabelVisible());
  const QString label = QString::fromStdString(list.onlineLabel());
  if (c_.LOnline->text() != label) c_.LOnline->setText(label);
  const QString one = QString::fromStdString(list.oneCaption());
  if (c_.BtnListOne->Caption() != one) c_.BtnListOne->SetCaption(one);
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
  game_.scores().PokazListe();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  closing_ = true;
  game_.state.DXTimer.enabled = false;
  clock_->SetEnabled(false);
  game_.surfaceReady = false;
  dxdraw_->Release();
  emit Closing();
  if (fullScreen_) fullScreen_->Leave();
  event->accept();
}

}  // namespace orbelia
