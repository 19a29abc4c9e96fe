// The short glow of a bonus button that a strike has just earned: a warm rim around the button
// over a faint wash, fading with the frames the model counts down. It lies above the button and
// lets the mouse through.
#pragma once

#include <QPointer>
#include <QWidget>

namespace orbelia {

class BonusGlow : public QWidget {
  Q_OBJECT
 public:
  // Beside `button`, on its parent; hidden until shown.
  explicit BonusGlow(QWidget& button);

  // The glow at `strength` 0..1 around the button where it stands now (a skin may have moved
  // it); 0, or a hidden button, hides it.
  void Show(double strength);
  double Strength() const { return strength_; }

  static constexpr int kReach = 4;  // pixels beyond the button's edges

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<QWidget> button_;
  double strength_ = 0;
};

}  // namespace orbelia
