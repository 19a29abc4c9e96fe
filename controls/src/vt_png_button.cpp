/*
 * Runs a picture button: property setters store a value, ask for a repaint where the look depends
 * on it and then signal, while the mouse handlers drive the pressed, hover and latched states. A
 * left press sets FDragging, moves update the state, and FinishPress ends the press, flips a
 * latching button and calls Click. A button with a menu runs the menu inside the press instead.
 * Pictures may be given as loaders that are read on first use. Signal handlers may delete the
 * button, so the mouse handlers hold a QPointer to it across the signals they emit.
 */
#include "controls/vt_png_button.h"

#include <QDialog>
#include <QEnterEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>

#include "controls/src/png_button_layout.h"
#include "controls/src/vt_png_button_data.h"

namespace orbelia {

namespace {

// While the drop-down menu is open, a press on the button closes the menu; this keeps that
// press from being replayed to the button, which would pop the menu up again at once.
class PressOnButtonSwallower : public QObject {
 public:
  // Lives on the stack around the menu's exec, so the filter is in place only while the menu is
  // open. It keeps bare references to both widgets.
  PressOnButtonSwallower(QMenu& menu, QWidget& button) : menu_(menu), button_(button) {
    menu_.installEventFilter(this);
  }
  ~PressOnButtonSwallower() override { menu_.removeEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint local = button_.mapFromGlobal(mouse->globalPosition().toPoint());
      if (mouse->button() == Qt::LeftButton && button_.rect().contains(local))
        menu_.setAttribute(Qt::WA_NoMouseReplay);
    }
    // The event is passed on in either case, since the menu must still see the press in order to
    // close. Only the replay afterwards is turned off, and only for a left press within the
    // button.
    return false;
  }

 private:
  QMenu& menu_;
  QWidget& button_;
};

}  // namespace

TVtPngButton::TVtPngButton(QWidget* parent) : QWidget(parent), d_(std::make_unique<Data>()) {
  resize(40, 40);
  setMouseTracking(true);  // OnMouseMove fires on hover too, not only while pressed
}

TVtPngButton::~TVtPngButton() = default;

bool TVtPngButton::IsFlat() const {
  return d_->FButtonStyle == btFlat || d_->FButtonStyle == btSpeedFlat;
}

QString TVtPngButton::Caption() const {
  return d_->FCaption;
}
void TVtPngButton::SetCaption(const QString& value) {
  // Stopping at an equal value keeps two properties bound to each other from signalling back and
  // forth. The field is set before the signal, so a listener that reads the property gets the new
  // value.
  if (value == d_->FCaption) return;
  d_->FCaption = value;
  update();
  emit CaptionChanged(value);
}

TVtPngButton::TTextPos TVtPngButton::TextPosition() const {
  return d_->FTextPosition;
}
void TVtPngButton::SetTextPosition(TTextPos value) {
  if (value == d_->FTextPosition) return;
  d_->FTextPosition = value;
  update();
  emit TextPositionChanged(value);
}

bool TVtPngButton::Transparent() const {
  return d_->FTransparent;
}
void TVtPngButton::SetTransparent(bool value) {
  if (value == d_->FTransparent) return;
  d_->FTransparent = value;
  // An opaque button promises Qt to paint all its pixels, so Qt does not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent, !value);
  update();
  emit TransparentChanged(value);
}

bool TVtPngButton::GlyphTransparent() const {
  return d_->FGlyphTransparent;
}
void TVtPngButton::SetGlyphTransparent(bool value) {
  if (value == d_->FGlyphTransparent) return;
  d_->FGlyphTransparent = value;
  update();
  emit GlyphTransparentChanged(value);
}

TVtPngButton::TGlyphState TVtPngButton::GlyphState() const {
  return d_->FGlyphState;
}
void TVtPngButton::SetGlyphState(TGlyphState value) {
  if (ChangeGlyphState(value)) update();
}

// Without a repaint: the callers repaint themselves, or are painting.
bool TVtPngButton::ChangeGlyphState(TGlyphState value) {
  if (value == d_->FGlyphState) return false;
  d_->FGlyphState = value;
  emit GlyphStateChanged(value);
  return true;
}

TVtPngButton::TButtonStyle TVtPngButton::ButtonStyle() const {
  return d_->FButtonStyle;
}
void TVtPngButton::SetButtonStyle(TButtonStyle value) {
  if (value == d_->FButtonStyle) return;
  d_->FButtonStyle = value;
  update();
  emit ButtonStyleChanged(value);
}

bool TVtPngButton::Down() const {
  return d_->FDown;
}
void TVtPngButton::SetDown(bool value) {
  // Only the two speed styles can stay down; for the others a request for true is turned into
  // false, which releases the button if it was down and otherwise does nothing.
  if (d_->FButtonStyle == btFlat || d_->FButtonStyle == btNormal) value = false;
  if (value == d_->FDown) return;
  d_->FDown = value;
  if (value) {
    if (d_->FState == TButtonState::bsUp) update();
    d_->FState = TButtonState::bsExclusive;
  } else {
    d_->FState = TButtonState::bsUp;
    update();
  }
  emit DownChanged(value);
}

bool TVtPngButton::LatchOnClick() const {
  return d_->FLatchOnClick;
}
void TVtPngButton::SetLatchOnClick(bool value) {
  // Neither repaints nor signals: the flag matters only when FinishPress ends the next press.
  d_->FLatchOnClick = value;
}

bool TVtPngButton::Border() const {
  return d_->FBorder;
}
void TVtPngButton::SetBorder(bool value) {
  if (value == d_->FBorder) return;
  d_->FBorder = value;
  update();
  emit BorderChanged(value);
}

bool TVtPngButton::Shadow() const {
  return d_->FShadow;
}
void TVtPngButton::SetShadow(bool value) {
  if (value == d_->FShadow) return;
  d_->FShadow = value;
  update();
  emit ShadowChanged(value);
}

// Compares identity, not pixels, so that no loader has to run. Two sources with the same loader
// object are equal whether or not either has been read, and copies of one QImage share a cache
// key, while the same file decoded twice gives two different keys.
bool TVtPngButton::GlyphSource::Same(const GlyphSource& other) const {
  if (loader || other.loader) return loader == other.loader;
  return picture.cacheKey() == other.picture.cacheKey();
}

const QImage& TVtPngButton::GlyphSource::Get() {
  // The flag is cleared before the call, so the loader runs once for this source, and a loader
  // that asks for the same glyph gets the still empty picture instead of recursing. The loader is
  // kept after reading because Same compares it.
  if (unread) {
    unread = false;
    picture = (*loader)();
  }
  return picture;
}

// Although const, this may run the loader, so the first call can be slow. The other three glyph
// getters work alike.
const QImage& TVtPngButton::GlyphUp() const {
  return d_->FPngUp.Get();
}
void TVtPngButton::SetGlyphUp(const QImage& picture) {
  // With a loader in place the pictures are not compared, as that could mean reading one just to
  // throw it away; the new picture simply replaces the loader. Without one, QImage compares the
  // contents and equal pictures change nothing. The other glyph setters follow the same rule.
  if (!d_->FPngUp.loader && picture == d_->FPngUp.picture) return;
  d_->FPngUp = {picture, nullptr};
  update();
  emit GlyphUpChanged(picture);
}
const QImage& TVtPngButton::GlyphDown() const {
  return d_->FPngDown.Get();
}
void TVtPngButton::SetGlyphDown(const QImage& picture) {
  if (!d_->FPngDown.loader && picture == d_->FPngDown.picture) return;
  d_->FPngDown = {picture, nullptr};
  update();
  emit GlyphDownChanged(picture);
}
const QImage& TVtPngButton::GlyphDisable() const {
  return d_->FPngDisable.Get();
}
void TVtPngButton::SetGlyphDisable(const QImage& picture) {
  if (!d_->FPngDisable.loader && picture == d_->FPngDisable.picture) return;
  d_->FPngDisable = {picture, nullptr};
  update();
  emit GlyphDisableChanged(picture);
}
const QImage& TVtPngButton::GlyphOver() const {
  return d_->FPngOver.Get();
}
void TVtPngButton::SetGlyphOver(const QImage& picture) {
  if (!d_->FPngOver.loader && picture == d_->FPngOver.picture) return;
  d_->FPngOver = {picture, nullptr};
  update();
  emit GlyphOverChanged(picture);
}

TVtPngButton::GlyphSource TVtPngButton::GlyphSource::ReadLater(GlyphLoader load) {
  // An empty function becomes a source with a null picture and nothing to read, so Get never calls
  // an empty function.
  if (!load) return {};
  return {QImage(), std::make_shared<const GlyphLoader>(std::move(load)), true};
}

void TVtPngButton::SetGlyphLoaders(GlyphLoader up, GlyphLoader down, GlyphLoader disable,
                                   GlyphLoader over) {
  // All four sources are replaced before the first signal, so a listener that looks at another
  // glyph finds the new set and not a mixture.
  d_->FPngUp = GlyphSource::ReadLater(std::move(up));
  d_->FPngDown = GlyphSource::ReadLater(std::move(down));
  d_->FPngDisable = GlyphSource::ReadLater(std::move(disable));
  d_->FPngOver = GlyphSource::ReadLater(std::move(over));
  update();
  // A listener sees the pictures, read for it; without one nothing is read yet.
  if (isSignalConnected(QMetaMethod::fromSignal(&TVtPngButton::GlyphUpChanged)))
    emit GlyphUpChanged(GlyphUp());
  if (isSignalConnected(QMetaMethod::fromSignal(&TVtPngButton::GlyphDownChanged)))
    emit GlyphDownChanged(GlyphDown());
  if (isSignalConnected(QMetaMethod::fromSignal(&TVtPngButton::GlyphDisableChanged)))
    emit GlyphDisableChanged(GlyphDisable());
  if (isSignalConnected(QMetaMethod::fromSignal(&TVtPngButton::GlyphOverChanged)))
    emit GlyphOverChanged(GlyphOver());
}

// Hands out the stored source itself, so SetGlyph can assign through it; Glyph returns a copy.
// Over leaves the switch to reach the final return, which gives every path a result.
TVtPngButton::GlyphSource& TVtPngButton::GlyphIn(GlyphSlot slot) const {
  switch (slot) {
    case GlyphSlot::Up:
      return d_->FPngUp;
    case GlyphSlot::Down:
      return d_->FPngDown;
    case GlyphSlot::Disable:
      return d_->FPngDisable;
    case GlyphSlot::Over:
      break;
  }
  return d_->FPngOver;
}

TVtPngButton::GlyphSource TVtPngButton::Glyph(GlyphSlot slot) const {
  return GlyphIn(slot);
}

void TVtPngButton::SetGlyph(GlyphSlot slot, const GlyphSource& source) {
  GlyphSource& held = GlyphIn(slot);
  // Handing one button's Glyph to another that already has it costs no repaint and no read, since
  // both hold the same loader or picture.
  if (held.Same(source)) return;
  held = source;
  update();
  // As SetGlyphLoaders: an unread picture is read only for a listener.
  const auto tell = [&](auto signal, auto emitter) {
    if (isSignalConnected(QMetaMethod::fromSignal(signal))) emitter(held.Get());
  };
  switch (slot) {
    case GlyphSlot::Up:
      tell(&TVtPngButton::GlyphUpChanged, [this](const QImage& p) { emit GlyphUpChanged(p); });
      break;
    case GlyphSlot::Down:
      tell(&TVtPngButton::GlyphDownChanged, [this](const QImage& p) { emit GlyphDownChanged(p); });
      break;
    case GlyphSlot::Disable:
      tell(&TVtPngButton::GlyphDisableChanged,
           [this](const QImage& p) { emit GlyphDisableChanged(p); });
      break;
    case GlyphSlot::Over:
      tell(&TVtPngButton::GlyphOverChanged, [this](const QImage& p) { emit GlyphOverChanged(p); });
      break;
  }
}

int TVtPngButton::Margin() const {
  return d_->FMargin;
}
void TVtPngButton::SetMargin(int value) {
  // -1 is the lowest value accepted; anything below it is ignored and the old margin stays.
  if (value == d_->FMargin || value < -1) return;
  d_->FMargin = value;
  update();
  emit MarginChanged(value);
}

int TVtPngButton::ModalResult() const {
  return d_->FModalResult;
}
void TVtPngButton::SetModalResult(int value) {
  if (value == d_->FModalResult) return;
  d_->FModalResult = value;
  emit ModalResultChanged(value);
}

QMenu* TVtPngButton::DropDownMenu() const {
  return d_->FDropDownMenu;
}
void TVtPngButton::SetDropDownMenu(QMenu* menu) {
  if (menu == d_->FDropDownMenu) return;
  // Without this, the later deletion of a menu that has been replaced would announce a null menu
  // while the new one is still set.
  if (d_->FDropDownMenu) disconnect(d_->FDropDownMenu, &QObject::destroyed, this, nullptr);
  d_->FDropDownMenu = menu;
  // The pointer clears itself with the menu; those who follow the property hear of it too.
  if (menu) connect(menu, &QObject::destroyed, this, [this] { emit DropDownMenuChanged(nullptr); });
  // The menu itself shows only through the mark, so without the mark there is nothing to repaint.
  if (d_->FMarkDropDown) update();
  emit DropDownMenuChanged(menu);
}

bool TVtPngButton::MarkDropDown() const {
  return d_->FMarkDropDown;
}
void TVtPngButton::SetMarkDropDown(bool value) {
  if (value == d_->FMarkDropDown) return;
  d_->FMarkDropDown = value;
  update();
  emit MarkDropDownChanged(value);
}

TVtPngButton::TDropDownMenuPos TVtPngButton::MenuPosition() const {
  return d_->FMenuPosition;
}
void TVtPngButton::SetMenuPosition(TDropDownMenuPos value) {
  if (value == d_->FMenuPosition) return;
  d_->FMenuPosition = value;
  emit MenuPositionChanged(value);
}

int TVtPngButton::Tag() const {
  return d_->FTag;
}
void TVtPngButton::SetTag(int value) {
  if (value == d_->FTag) return;
  d_->FTag = value;
  emit TagChanged(value);
}

void TVtPngButton::Click() {
  QPointer<QDialog> form = qobject_cast<QDialog*>(window());
  // The result is set before OnClick so that a handler can change it. With a modal result of 1 the
  // dialog closes with 1, unless the handler calls setResult(0), which keeps it open.
  if (form) form->setResult(d_->FModalResult);
  emit OnClick();
  // The handler may have deleted the dialog, which the QPointer shows. No member of the button is
  // used from here on, so the button may be gone as well.
  if (form && form->isModal() && form->result() != 0) form->done(form->result());
}

void TVtPngButton::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) update();
}

void TVtPngButton::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  Data& f = *d_;
  // A repeated enter is ignored until a leave has cleared the flag, and so is one that comes while
  // a widget grabs the mouse.
  if (f.FMouseInControl || !isEnabled() || QWidget::mouseGrabber() != nullptr) return;
  f.FMouseInControl = true;
  if (IsFlat()) update();
  MouseEnterReaction();
}

void TVtPngButton::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  Data& f = *d_;
  // During a drag the flag stays set; FinishPress clears it if the release falls outside.
  if (!f.FMouseInControl || !isEnabled() || f.FDragging) return;
  f.FMouseInControl = false;
  if (IsFlat()) update();
  MouseLeaveReaction();
}

void TVtPngButton::MouseEnterReaction() {
  Data& f = *d_;
  // The state is tested first, so a button with gsNone does not load its hover picture. A latched
  // button keeps its glyph state under the pointer.
  if (f.FGlyphState != gsNone && !GlyphOver().isNull() && !f.FDown) {
    ChangeGlyphState(gsOver);
    update();
  }
  emit OnMouseEnter();
}

void TVtPngButton::MouseLeaveReaction() {
  Data& f = *d_;
  if (f.FGlyphState != gsNone && !GlyphOver().isNull()) {
    ChangeGlyphState(gsUp);
    update();
  }
  emit OnMouseLeave();
}

void TVtPngButton::mousePressEvent(QMouseEvent* event) {
  // A press is not taken up while an earlier one is still open, be it held by the mouse or by the
  // menu.
  if (d_->FMenuTracking || d_->FDragging) return;
  const QPoint pos = event->position().toPoint();
  QPointer<TVtPngButton> self(this);
  emit OnMouseDown(event->button(), event->modifiers(), pos);
  if (!self) return;

  Data& f = *d_;
  // The enter may have been skipped, for instance while another widget had the mouse, so the press
  // makes up for it.
  if (!f.FMouseInControl && isEnabled()) {
    f.FMouseInControl = true;
    update();
  }
  if (event->button() != Qt::LeftButton || !isEnabled()) return;

  // A latched button keeps its state and glyph while pressed; what happens to it is decided at the
  // release.
  if (!f.FDown) {
    f.FState = TButtonState::bsDown;
    if (f.FGlyphState != gsNone) ChangeGlyphState(gsDown);
    update();
  }
  f.FDragging = true;
  // Both flags are set before the menu opens, because exec runs an event loop in which further
  // mouse events can reach this button.
  f.FMenuTracking = true;
  if (f.FDropDownMenu) {
    PopUpDropDownMenu();  // returns when the menu closes
    if (!self) return;
    // The press is ended here with the point where it began. FMenuTracking is still set, so
    // FinishPress does not call Click: a button with a menu opens it instead of clicking.
    FinishPress(pos);
  }
  d_->FMenuTracking = false;
}

void TVtPngButton::PopUpDropDownMenu() {
  QMenu& menu = *d_->FDropDownMenu;
  const QPoint at = mapToGlobal(DropDownMenuPoint(d_->FMenuPosition, size()));
  // Lets a handler of a menu shared by several buttons find out which one opened it.
  menu.setProperty("PopupComponent", QVariant::fromValue(static_cast<QObject*>(this)));
  // The swallower may have left the attribute set on the previous opening; left as it was, it
  // would also hold back presses made elsewhere.
  menu.setAttribute(Qt::WA_NoMouseReplay, false);
  PressOnButtonSwallower swallower(menu, *this);
  menu.exec(at);
}

void TVtPngButton::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  QPointer<TVtPngButton> self(this);
  emit OnMouseMove(event->buttons(), event->modifiers(), pos);
  if (!self || !d_->FDragging) return;

  Data& f = *d_;
  const bool inside = pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() <= height();
  // While the left button is held, the button comes up when the pointer leaves and goes down again
  // when it returns; a latched one is bsExclusive in both places. At a width of 40, x 39 is inside
  // and 40 is not.
  const TButtonState state = f.FDown  ? TButtonState::bsExclusive
                             : inside ? TButtonState::bsDown
                                      : TButtonState::bsUp;
  if (state != f.FState) {
    f.FState = state;
    update();
  }
}

void TVtPngButton::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  QPointer<TVtPngButton> self(this);
  emit OnMouseUp(event->button(), event->modifiers(), pos);
  // After a menu the press has already been ended, so a late release is only signalled.
  if (!self || event->button() != Qt::LeftButton || !d_->FDragging) return;
  FinishPress(pos);
}

// Ends a left press at pos; the bottom row y == H still counts as inside, x == W does not.
void TVtPngButton::FinishPress(QPoint pos) {
  Data& f = *d_;
  f.FDragging = false;
  const bool inside = pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() <= height();
  f.FState = TButtonState::bsUp;
  const bool flips =
      inside && f.FLatchOnClick && (f.FButtonStyle == btSpeed || f.FButtonStyle == btSpeedFlat);
  // With latching on, a first click on a speed button sets FDown and leaves it at bsDown; a second
  // click clears FDown and it stays at bsUp.
  if (flips) {
    f.FDown = !f.FDown;
    if (f.FDown) f.FState = TButtonState::bsDown;
  } else if (!inside) {
    // leaveEvent ignored the pointer's leaving during the drag, so the flag is cleared here;
    // otherwise the next enter would be taken for a repeat.
    f.FMouseInControl = false;
    if (f.FDown) f.FState = TButtonState::bsExclusive;
  }
  update();
  if (flips) {
    QPointer<TVtPngButton> self(this);
    emit DownChanged(f.FDown);
    if (!self) return;
  }
  // A speed button's Down has already flipped when its click handler runs.
  if (inside && !f.FMenuTracking) Click();
}

void TVtPngButton::mouseDoubleClickEvent(QMouseEvent* event) {
  if (d_->FMenuTracking) return;
  QPointer<TVtPngButton> self(this);
  // Qt sends the double click in place of the second press, so without this call the second click
  // would have no press to end.
  mousePressEvent(event);  // the second press of a double click is a press like any other
  // Only a button that is down reports it. With latching, a double click on a raised button does
  // so, as its first click put it down; on one already down, the first click has raised it and
  // nothing is sent.
  if (self && d_->FDown) emit OnDblClick();
}

}  // namespace orbelia
