#include "screen/bonus_panel/bonus_panel_view.h"

#include <QAnyStringView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <map>
#include <vector>

#include "assets/builtin_control_look.h"
#include "controls/vt_png_button.h"
#include "screen/bonus_panel/bonus_glow.h"
#include "screen/cursor_shape.h"
#include "skins/control_builder.h"

namespace orbelia {

namespace {

// The panel's labels: whether each shows is the state's, what it shows the view's.
struct LabelBinding {
  std::string_view name;
  ShownState GameState::*state;
  std::string BonusPanelCaptions::*caption;
};
constexpr LabelBinding kLabels[] = {{"LBonus4", &GameState::LBonus4, &BonusPanelCaptions::LBonus4},
                                    {"LBonus5", &GameState::LBonus5, &BonusPanelCaptions::LBonus5},
                                    {"LBonus6", &GameState::LBonus6, &BonusPanelCaptions::LBonus6},
                                    {"LBonus8", &GameState::LBonus8, &BonusPanelCaptions::LBonus8}};
// The colour that Bonus7 removes, stretched over its place; the bomb's colour, 25 x 25; the
// holder of the bomb's colour.
constexpr std::string_view kImageBonus7 = "ImageBonus7";
constexpr std::string_view kImageBonusBomba = "ImageBonusBomba";
constexpr std::string_view kBombColour = "BBWybKolor";
constexpr int kBombPictureSize = 25;

bool IsBonusButton(std::string_view name) {
  const SessionButton* b = GameSession::FindButton(name);
  return b && b->state;
}

TVtPngButton::TButtonStyle WidgetStyle(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::btFlat:
      return TVtPngButton::btFlat;
    case ButtonStyle::btSpeed:
      return TVtPngButton::btSpeed;
    case ButtonStyle::btSpeedFlat:
      return TVtPngButton::btSpeedFlat;
    case ButtonStyle::btNormal:
      break;
  }
  return TVtPngButton::btNormal;
}

bool SameText(const QString& shown, const std::string& text) {
  return QAnyStringView::equal(shown, QUtf8StringView(text));
}

// Every setter below runs only when the value differs from what the widget shows, so a Sync
// with nothing changed repaints nothing.
void ShowButton(TVtPngButton& widget, const ButtonState& state, const std::string& caption,
                Cursor cursor, ButtonStyle style) {
  if (widget.isEnabledTo(widget.parentWidget()) != state.enabled) widget.setEnabled(state.enabled);
  if (!SameText(widget.Caption(), caption)) widget.SetCaption(QString::fromStdString(caption));
  const Qt::CursorShape shape = CursorShape(cursor);
  if (widget.cursor().shape() != shape) widget.setCursor(shape);
  // The style first: it decides whether the button can be down at all.
  widget.SetButtonStyle(WidgetStyle(style));
  if (widget.Down() != state.down) widget.SetDown(state.down);
  widget.SetTag(state.Tag);
}

// Like a self-sizing label, it grows to fit a longer text ("(00:29)", "x12") instead of
// clipping it; the laid-out size stays the least.
void FitLabel(QLabel& widget) {
  const int needed = widget.fontMetrics().horizontalAdvance(widget.text());
  if (needed > widget.width()) widget.resize(needed, widget.height());
}

void ShowLabel(QLabel& widget, bool visible, const std::string& caption) {
  if (!SameText(widget.text(), caption)) {
    widget.setText(QString::fromStdString(caption));
    FitLabel(widget);
  }
  if (widget.isHidden() == visible) widget.setVisible(visible);
}

}  // namespace

struct BonusPanelView::Impl {
  struct Button {
    const SessionButton* binding;
    TVtPngButton* widget;
  };
  struct Label {
    const LabelBinding* binding;
    QLabel* widget;
  };
  // A ball picture and the tile it shows (-1: none yet).
  struct Picture {
    QLabel* widget;
    int shown = -1;
  };

  explicit Impl(GameSession& s) : session(s) {}

  QPixmap BallPixmap(int tile, int size) const {
    if (tile < 0 || tile >= int(balls.size()) || balls[tile].isNull()) return QPixmap();
    const QImage& ball = balls[tile];
    if (size <= 0) return QPixmap::fromImage(ball);
    return QPixmap::fromImage(
        ball.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }

  void ShowPicture(Picture& picture, const LabelState& state, int size) {
    if (state.visible && picture.shown != state.Tag) {
      picture.widget->setPixmap(BallPixmap(state.Tag, size));
      picture.shown = state.Tag;
    }
    if (picture.widget->isHidden() == state.visible) picture.widget->setVisible(state.visible);
  }

  GameSession& session;
  std::vector<Button> buttons;
  std::vector<Label> labels;
  Picture imageBonus7;
  Picture imageBonusBomba;
  QLabel* bombColor = nullptr;
  std::map<QWidget*, QPointer<BonusGlow>> glows;  // by button, made at its first glow
  std::array<QImage, 9> balls;
  std::vector<QPointer<QWidget>> owned;  // gathered when the view goes
};

BonusPanelView::BonusPanelView(QWidget* window, GameSession& session)
    : QObject(window), impl_(std::make_unique<Impl>(session)) {
  // In the table's order: buttons first, so the labels and pictures that overlap their edges
  // lie above them.
  for (const skin::ControlSpec& spec : skin::MainWindowTable().controls) {
    if (!Owns(spec.name)) continue;
    QWidget* widget = BuildControl(*window, spec, look::builtinControlLook());
    const std::string_view name = spec.name;
    if (auto* button = qobject_cast<TVtPngButton*>(widget); button && IsBonusButton(name)) {
      impl_->buttons.push_back({GameSession::FindButton(name), button});
      connect(button, &TVtPngButton::OnMouseDown, this,
              [this, name] { impl_->session.ButtonDown(name); });
      // Down shows the session's state only: a click the session refuses changes nothing.
      button->SetLatchOnClick(false);
      connect(button, &TVtPngButton::OnClick, this, [this, name] { impl_->session.Press(name); });
      continue;
    }
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label) continue;
    for (const LabelBinding& binding : kLabels)
      if (binding.name == name) impl_->labels.push_back({&binding, label});
    if (name == kImageBonus7) impl_->imageBonus7.widget = label;
    if (name == kImageBonusBomba) impl_->imageBonusBomba.widget = label;
    if (name == kBombColour) impl_->bombColor = label;
  }
  Sync();
  session.AddView(*this);
}

bool BonusPanelView::Owns(std::string_view name) {
  if (IsBonusButton(name) || name == kImageBonus7 || name == kImageBonusBomba ||
      name == kBombColour)
    return true;
  for (const LabelBinding& binding : kLabels)
    if (binding.name == name) return true;
  return false;
}

BonusPanelView::~BonusPanelView() {
  impl_->session.RemoveView(*this);
  // The controls go with the view; the window may outlive it (or be going down already).
  for (const Impl::Button& b : impl_->buttons) impl_->owned.emplace_back(b.widget);
  for (const Impl::Label& l : impl_->labels) impl_->owned.emplace_back(l.widget);
  impl_->owned.emplace_back(impl_->imageBonus7.widget);
  impl_->owned.emplace_back(impl_->imageBonusBomba.widget);
  impl_->owned.emplace_back(impl_->bombColor);
  for (const auto& [button, glow] : impl_->glows) impl_->owned.emplace_back(glow.data());
  for (const QPointer<QWidget>& widget : impl_->owned) delete widget.data();
}

void BonusPanelView::SetBallImages(const QImage* balls) {
  for (size_t i = 0; i < impl_->balls.size(); ++i) {
    QImage tile = balls ? balls[i] : QImage();
    // A tile without alpha is transparent where it has its top-left pixel's colour.
    if (!tile.isNull() && !tile.hasAlphaChannel()) {
      const QImage mask = tile.createMaskFromColor(tile.pixel(0, 0), Qt::MaskOutColor);
      tile = tile.convertToFormat(QImage::Format_ARGB32);
      tile.setAlphaChannel(mask);
    }
    impl_->balls[i] = tile;
  }
  impl_->imageBonus7.shown = -1;
  impl_->imageBonusBomba.shown = -1;
  Sync();
}

void BonusPanelView::Sync() {
  const GameState& s = impl_->session.state();
  const GameView& v = impl_->session.view();
  const BonusPanel& panel = impl_->session.bonusPanel();
  for (const Impl::Button& b : impl_->buttons) {
    ShowButton(*b.widget, s.*(b.binding->state), panel.Caption(b.binding->name),
               v.PanelCursors.*(b.binding->cursor), BonusButtonStyle(s, b.binding->name));
  }
  for (const Impl::Label& l : impl_->labels)
    ShowLabel(*l.widget, (s.*(l.binding->state)).visible, v.PanelCaptions.*(l.binding->caption));
  impl_->ShowPicture(impl_->imageBonus7, s.ImageBonus7, 0);
  impl_->ShowPicture(impl_->imageBonusBomba, s.ImageBonusBomba, kBombPictureSize);
  SyncGlow();
}

void BonusPanelView::SyncGlow() {
  const EarnedBonusState& earned = impl_->session.view().EarnedBonus;
  for (const Impl::Button& b : impl_->buttons) {
    const auto lit = earned.glow.find(b.widget->objectName().toStdString());
    const int frames = lit == earned.glow.end() ? 0 : lit->second;
    QPointer<BonusGlow>& glow = impl_->glows[b.widget];
    if (!glow && frames == 0) continue;
    if (!glow) glow = new BonusGlow(*b.widget);
    glow->Show(double(frames) / EarnedBonusState::kFrames);
  }
}

void BonusPanelView::ShowAgain() {
  impl_->imageBonus7.shown = -1;
  impl_->imageBonusBomba.shown = -1;
  for (const Impl::Label& l : impl_->labels) FitLabel(*l.widget);
  Sync();
}

QWidget* BonusPanelView::Control(const QString& name) const {
  for (const Impl::Button& b : impl_->buttons)
    if (b.widget->objectName() == name) return b.widget;
  for (const Impl::Label& l : impl_->labels)
    if (l.widget->objectName() == name) return l.widget;
  for (QWidget* other : {static_cast<QWidget*>(impl_->imageBonus7.widget),
                         static_cast<QWidget*>(impl_->imageBonusBomba.widget),
                         static_cast<QWidget*>(impl_->bombColor)})
    if (other->objectName() == name) return other;
  return nullptr;
}

}  // namespace orbelia
