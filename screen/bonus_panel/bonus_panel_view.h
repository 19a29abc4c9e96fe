// The bonus panel's controls on the main window: eleven state buttons, four countdown labels
// and two ball pictures. They only show the panel's state (GameState) and forward clicks to
// the panel's rules.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QWidget;
class QImage;

namespace orbelia {

class Game;
class BonusPanel;

class BonusPanelView : public QObject {
  Q_OBJECT
 public:
  // Creates the controls as children of `window` at their built-in places, in the built-in
  // look, and shows the current state. The controls are deleted with the view.
  BonusPanelView(QWidget* window, Game& game, BonusPanel& panel);
  ~BonusPanelView() override;

  // The nine ball pictures (0 special, 1..8); the view keeps a copy and shows the new set at
  // once. A tile without alpha is transparent where it has its top-left pixel's colour.
  void SetBallImages(const QImage* balls /* [9] */);
  // Shows the current state; call after every change of the game.
  void Sync();
  // A control by its name ("Bonus1", "LBonus4", "ImageBonus7", "BBWybKolor", …), or null.
  QWidget* Control(const QString& name) const;

 signals:
  // A click changed the game: the window should show everything anew.
  void Changed();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbelia
