#include "players/window/player_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "assets/builtin_backgrounds.h"
#include "assets/builtin_control_look.h"
#include "assets/builtin_look.h"
#include "controls/bit_to_frm.h"
#include "controls/vt_png_button.h"
#include "players/country_list.h"
#include "players/player_roster.h"
#include "players/window/country_flags.h"
#include "players/window/country_list_model.h"
#include "players/window/flag_icon.h"
#include "players/window/photo_store.h"
#include "skins/control_builder.h"
#include "skins/window_tables.h"

namespace orbelia {

namespace {

// The photo dialog's filter, in the form the skins and the old layouts write it. PNG pictures
// are offered too; every photo is stored as JPEG all the same.
constexpr const char* kPhotoFilter =
    "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|PNG Image File (*.png)|*.png";

QString Utf8(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TFormUser::TFormUser(GameSession& session, PlayerRoster& roster, PhotoStore& photos)
    : ShapedWindow(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      choosePhotoFile([](QWidget& parent, const QString& filter) {
        return QFileDialog::getOpenFileName(&parent, QString(), QString(), filter);
      }),
      session_(session),
      roster_(roster),
      photos_(photos) {
  const skin::WindowTable& table = skin::PlayerWindowTable();
  setObjectName(QString::fromLatin1(table.name));
  setWindowTitle(QStringLiteral("Wybierz Gracza"));
  setFixedSize(table.width, table.height);
  // Opaque, as the main window it stands over: the outline comes from the window's shape, and a
  // translucent window makes the X server blend all of it with what lies behind at every map
  // and repaint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // It stands in front of the board whichever window has the keys: hints show all the same.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  look::initBuiltinLook();
  SetBackgroundLoader([] { return look::BuiltinBackground(look::kPlayerBackground); });
  for (const skin::ControlSpec& spec : table.controls)
    BuildControl(*this, spec, look::builtinControlLook());

  auto button = [this](const QString& name) {
    return findChild<TVtPngButton*>(name, Qt::FindDirectChildrenOnly);
  };
  for (int slot = 1; slot <= PlayerRoster::kGuestSlot; ++slot)
    users_[slot] = button(QStringLiteral("BtnUser%1").arg(slot));
  for (int tag = 1; tag <= 3; ++tag) levels_[tag] = button(QStringLiteral("BtnULevel%1").arg(tag));
  name_ = findChild<QLineEdit*>(QStringLiteral("EUserName"), Qt::FindDirectChildrenOnly);
  year_ = findChild<QLineEdit*>(QStringLiteral("EUserYear"), Qt::FindDirectChildrenOnly);
  country_ = findChild<QComboBox*>(QStringLiteral("ECountry"), Qt::FindDirectChildrenOnly);
  userPhoto_ = findChild<QLabel*>(QStringLiteral("UserPhoto"), Qt::FindDirectChildrenOnly);
  imagePhoto_ = findChild<QLabel*>(QStringLiteral("ImagePhoto"), Qt::FindDirectChildrenOnly);
  name_->setMaxLength(PlayerRoster::kNameLength);
  year_->setMaxLength(PlayerRoster::kYearLength);
  imagePhoto_->setPixmap(QPixmap::fromImage(photos_.defaultPhoto()));
  FillCountries();
  ConnectControls();

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  session_.AddView(*this);
}

TFormUser::~TFormUser() {
  session_.RemoveView(*this);
}

void TFormUser::FillCountries() {
  SetListIconSize(*country_, QSize(kFlagWidth, kFlagHeight));
  country_->setMaxVisibleItems(16);
  country_->setModel(new CountryListModel(country_));
}

void TFormUser::ConnectControls() {
  for (int slot = 1; slot <= PlayerRoster::kGuestSlot; ++slot)
    connect(users_[slot], &TVtPngButton::OnClick, this, [this, slot] {
      roster_.BtnUserChange(slot);
      Refresh();  // a click on the chosen slot's button must not leave it up
    });
  for (int tag = 1; tag <= 3; ++tag)
    connect(levels_[tag], &TVtPngButton::OnClick, this, [this, tag] {
      roster_.BtnLevelClick(tag);
      Refresh();
    });
  connect(button(QStringLiteral("BtnUPlay")), &TVtPngButton::OnClick, this,
          [this] { roster_.BtnUPlayClick(); });
  connect(button(QStringLiteral("BtnUClose")), &TVtPngButton::OnClick, this,
          [this] { roster_.BtnUPlayClick(); });
  connect(button(QStringLiteral("BtnUSetting")), &TVtPngButton::OnClick, this,
          [this] { roster_.BtnUSettingClick(); });
  // Only the player's own edits: what Refresh() puts in the boxes is not an edit.
  connect(name_, &QLineEdit::textEdited, this,
          [this](const QString& text) { roster_.EUserNameChange(text.toStdString()); });
  connect(year_, &QLineEdit::textEdited, this,
          [this](const QString& text) { roster_.EUserYearChange(text.toStdString()); });
  connect(country_, &QComboBox::activated, this, [this](int index) { roster_.SetCountry(index); });
  userPhoto_->installEventFilter(this);
}

TVtPngButton* TFormUser::button(const QString& name) const {
  return findChild<TVtPngButton*>(name, Qt::FindDirectChildrenOnly);
}

void TFormUser::Refresh() {
  for (int slot = 1; slot <= PlayerRoster::kGuestSlot; ++slot) {
    const QString caption = Utf8(roster_.buttonCaption(slot));
    if (users_[slot]->Caption() != caption) users_[slot]->SetCaption(caption);
    users_[slot]->SetDown(slot == roster_.slot());
  }
  const int level = session_.game().state.Level;
  for (int tag = 1; tag <= 3; ++tag) levels_[tag]->SetDown(level == tag - 1);
  // Setting equal text would move the cursor of the box being typed in.
  const QString name = Utf8(roster_.currentName()), year = Utf8(roster_.currentYear());
  if (name_->text() != name) name_->setText(name);
  if (year_->text() != year) year_->setText(year);
  if (country_->currentIndex() != roster_.countryIndex())
    country_->setCurrentIndex(roster_.countryIndex());

  if (roster_.visible() && !isVisible()) {
    show();
    raise();
    activateWindow();
  } else if (!roster_.visible() && isVisible()) {
    hide();
    // Back to the board: the main window (the first companion) takes the keys again.
    for (const QPointer<QWidget>& w : Companions()) {
      if (w && w->isVisible()) {
        w->activateWindow();
        break;
      }
    }
  }
}

void TFormUser::ShowSlotPhoto(int slot) {
  photo_ = photos_.Load(slot);
  userPhoto_->setPixmap(QPixmap::fromImage(photo_));
}

void TFormUser::ShowPhotoAgain() {
  userPhoto_->setPixmap(QPixmap::fromImage(photo_));
}

void TFormUser::ProcessMessages() {
  QCoreApplication::processEvents();
}

void TFormUser::OpenSettings() {
  emit SettingsRequested();
}

std::string TFormUser::UserImagetoStr() {
  return PhotoAsText(photo_.isNull() ? photos_.defaultPhoto() : photo_);
}

void TFormUser::UserImageChangeClick() {
  // The guest keeps the photo the folder gives it.
  if (roster_.slot() == PlayerRoster::kGuestSlot || !choosePhotoFile) return;
  const QString file = choosePhotoFile(*this, QtFileFilter(kPhotoFilter));
  if (file.isEmpty()) return;
  const QImage chosen = photos_.Replace(roster_.slot(), file);
  if (chosen.isNull()) return;  // not a picture: the photo stays
  photo_ = chosen;
  userPhoto_->setPixmap(QPixmap::fromImage(photo_));
}

QWidget* TFormUser::Control(const QString& name) const {
  return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

bool TFormUser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == userPhoto_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      userPhoto_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
    UserImageChangeClick();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orbelia
