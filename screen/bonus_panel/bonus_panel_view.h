// The bonus panel's controls on the main window: eleven state buttons, four countdown labels
// and two ball pictures. They only show the session's state and forward presses and clicks to
// the session by the button's name.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string_view>

#include "session/game_session.h"

class QWidget;
class QImage;

namespace orbelia {

class BonusPanelView : public QObject, private SessionView {
  Q_OBJECT
 public:
  // Creates the controls as children of `window` at their built-in places, in the built-in
  // look, and shows the current state; from then on it shows every change the session
  // reports. The controls are deleted with the view; the session must outlive it.
  BonusPanelView(QWidget* window, GameSession& session);
  ~BonusPanelView() override;

  // The nine ball pictures (0 special, 1..8); the view keeps a copy and shows the new set at
  // once. A tile without alpha is transparent where it has its top-left pixel's colour.
  void SetBallImages(const QImage* balls /* [9] */);
  // Shows the current state (also while a long effect draws frames, between inputs).
  void Sync();
  // Only the glow of the bonuses just earned, which fades frame by frame.
  void SyncGlow();
  // After a skin, which may have put pictures of its own in the ball pictures' places and
  // narrowed the countdown labels: the game's pictures again, the labels wide enough for their
  // texts.
  void ShowAgain();
  // A control by its name ("Bonus1", "LBonus4", "ImageBonus7", "BBWybKolor", …), or null.
  QWidget* Control(const QString& name) const;
  // Whether the control of the main window's table is the panel's to build and show.
  static bool Owns(std::string_view name);

 private:
  void StateChanged() override { Sync(); }

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbelia
