/*
 * Builds the settings window from a table of control specs, finds the controls by object name and
 * wires them to the session, the sound list, the score list or outgoing signals. A switch click
 * changes the session or sound list first, and Refresh then copies that state back into the
 * controls. The lookups need the controls built, and ConnectControls and Refresh need the lookups
 * done.
 */
#include "screen/settings_window.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "assets/builtin_backgrounds.h"
#include "assets/builtin_control_look.h"
#include "assets/builtin_look.h"
#include "controls/bit_to_frm.h"
#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"
#include "players/score_list.h"
#include "screen/sound_list.h"
#include "skins/ball_sets.h"
#include "skins/control_builder.h"
#include "skins/window_tables.h"

namespace orbelia {

TFrmSet::TFrmSet(GameSession& session, SoundList& sounds, ScoreList& scores)
    : ShapedWindow(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      session_(session),
      sounds_(sounds),
      scores_(scores) {
  const skin::WindowTable& table = skin::SettingsWindowTable();
  setObjectName(QString::fromLatin1(table.name));
  setWindowTitle(QStringLiteral("Ustawienia"));  // the built-in look speaks Polish
  setFixedSize(table.width, table.height);
  // Opaque, as the main window it stands over: the outline comes from the window's shape, and a
  // translucent window makes the X server blend all of it with what lies behind at every map
  // and repaint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  look::initBuiltinLook();
  SetBackgroundLoader([] { return look::BuiltinBackground(look::kSettingsBackground); });
  for (const skin::ControlSpec& spec : table.controls)
    BuildControl(*this, spec, look::builtinControlLook());
  slider_ =
      findChild<PictureSlider*>(QStringLiteral("SliderBallSpeed"), Qt::FindDirectChildrenOnly);
  balls_ = findChild<QComboBox*>(QStringLiteral("BallsList"), Qt::FindDirectChildrenOnly);
  skins_ = findChild<QComboBox*>(QStringLiteral("SkinList"), Qt::FindDirectChildrenOnly);
  slider_->setRange(0, 10);
  slider_->setSingleStep(1);
  slider_->setPageStep(1);
  slider_->setTracking(true);
  balls_->setIconSize(QSize(180, 30));
  ConnectControls();
  // Centres the window in the area that panels leave free: for 1920x1040 at the origin and a
  // 400x300 window, (959, 519) minus (199, 149) gives (760, 370).
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // Registered once the controls are found, because StateChanged runs Refresh, which uses them
  // unchecked.
  session_.AddView(*this);
  Refresh();
}

TFrmSet::~TFrmSet() {
  // The session outlives this window and would otherwise call a destroyed view at its next change.
  session_.RemoveView(*this);
}

// Null when no direct child has this name and type. Callers here don't check, so the window table
// must keep the names they use.
TVtPngButton* TFrmSet::button(const QString& name) const {
  return findChild<TVtPngButton*>(name, Qt::FindDirectChildrenOnly);
}

QWidget* TFrmSet::Control(const QString& name) const {
  return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

void TFrmSet::ConnectControls() {
  // The switches show the sound list's and the session's state only: Refresh sets them.
  for (const char* name : {"BtnSSound", "BtnSGrafikError"})
    button(QString::fromLatin1(name))->SetLatchOnClick(false);
  connect(button(QStringLiteral("BtnSSound")), &TVtPngButton::OnClick, this,
          &TFrmSet::BtnSSoundClick);
  connect(button(QStringLiteral("BtnSGrafikError")), &TVtPngButton::OnClick, this,
          &TFrmSet::BtnSGrafikErrorClick);
  connect(slider_, &QSlider::valueChanged, this,
          [this](int value) { session_.SetBallSpeed(value); });
  for (const char* name : {"BtnSSave", "BtnSClose"})
    connect(button(QString::fromLatin1(name)), &TVtPngButton::OnClick, this, [this] {
      // Both buttons do the same: the switches and slider have already taken effect, so nothing is
      // left to commit. Listeners of Closed find the window hidden.
      hide();
      emit Closed();
    });
  connect(button(QStringLiteral("BtnSInfo")), &TVtPngButton::OnClick, this,
          &TFrmSet::AboutRequested);
  connect(button(QStringLiteral("BtnSHide")), &TVtPngButton::OnClick, this, &TFrmSet::HideRequested,
          Qt::QueuedConnection);
  connect(button(QStringLiteral("BtnSendScore")), &TVtPngButton::OnClick, this,
          &TFrmSet::SendScoreRequested);
  const std::pair<const char*, int> clears[] = {
      {"BtnSClearScore7", 7}, {"BtnSClearScore5", 5}, {"BtnSClearScore3", 3}};
  for (const auto& [name, colours] : clears) {
    // The number is copied into the lambda, which outlives the loop and its array: BtnSClearScore5
    // calls WyborMenuKasuj(5).
    connect(button(QString::fromLatin1(name)), &TVtPngButton::OnClick, this,
            [this, c = colours] { scores_.WyborMenuKasuj(c); });
  }
  connect(button(QStringLiteral("BtnSClearScoreALL")), &TVtPngButton::OnClick, this,
          [this] { scores_.KasujWszystkieWyniki1Click(); });
  // activated fires for the player's choices, even of the current entry, and stays silent when
  // code fills or selects.
  connect(balls_, &QComboBox::activated, this, &TFrmSet::BallSetChosen);
  connect(skins_, &QComboBox::activated, this, &TFrmSet::SkinChosen);
}

void TFrmSet::BtnSSoundClick() {
  sounds_.SetEnabled(!sounds_.Enabled());
  Refresh();
}

void TFrmSet::BtnSGrafikErrorClick() {
  session_.SetGraphicsProblem(!session_.state().BtnSGrafikErrorDown);
  Refresh();
}

void TFrmSet::Refresh() {
  const GameState& s = session_.state();
  TVtPngButton* sound = button(QStringLiteral("BtnSSound"));
  if (sound->Down() != sounds_.Enabled()) sound->SetDown(sounds_.Enabled());
  TVtPngButton* grafik = button(QStringLiteral("BtnSGrafikError"));
  if (grafik->Down() != s.BtnSGrafikErrorDown) grafik->SetDown(s.BtnSGrafikErrorDown);
  if (slider_->value() != s.SliderBallSpeed) {
    // Unblocked, setValue would emit valueChanged and send the session its own speed back. The
    // slider clamps to 0..10, so a speed of 12 would show as 10 while the session kept 12.
    const QSignalBlocker quiet(slider_);
    slider_->setValue(s.SliderBallSpeed);
  }
}

void TFrmSet::ShowBuiltInBallSetIn(bool english) {
  const int at = balls_->findData(QString(kBuiltInBallSet));
  if (at >= 0) balls_->setItemText(at, BuiltInBallSetCaption(english));
}

void TFrmSet::ShowAt(QPoint topLeft) {
  move(topLeft);
  // The sound list announces no changes, so its switch may be stale until this call; it comes
  // before show so the window appears up to date.
  Refresh();
  show();
  raise();
  activateWindow();
}

}  // namespace orbelia
