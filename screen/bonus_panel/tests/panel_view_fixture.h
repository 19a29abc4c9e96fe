// A real game and bonus panel shown by the panel's widgets on a bare 1024 x 768 window.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <array>
#include <string>

#include "assets/builtin_look.h"
#include "controls/vt_png_button.h"
#include "engine/headless.h"
#include "engine/testing/recording_effects.h"
#include "screen/bonus_panel/bonus_panel_view.h"
#include "screen/cursor_shape.h"
#include "session/game_session.h"

namespace orbelia::test {

// Balls of every colour, enough for the bomb to find any colour it draws.
inline constexpr const char* kMixedBoard =
    "123456700"
    "000000000"
    "765432100"
    "000000000"
    "000010000"
    "000000000"
    "123000000"
    "000000000"
    "000000007";

inline const char* const kButtonNames[] = {"Bonus1", "BonusBomba", "Bonus2",    "Bonus3",
                                           "Bonus9", "Bonus7",     "Bonus5",    "Bonus4",
                                           "Bonus6", "Bonus8",     "SuperBonus"};

// Counts the inputs the session took.
struct ChangeCounter : SessionView {
  void StateChanged() override { ++count; }
  int count = 0;
};

class PanelViewTest : public ::testing::Test {
 protected:
  PanelViewTest()
      : random(2024), session(effects, random), game(session.game()), panel(session.bonusPanel()) {
    look::initBuiltinLook();
    window.resize(1024, 768);
    view = new BonusPanelView(&window, session);
    const QImage strip(look::picturePath(look::kBallStrip));
    for (int i = 0; i < 9; ++i) balls[i] = strip.copy(45 * i, 0, 45, 45);
    view->SetBallImages(balls.data());
    session.AddView(counter);
  }
  ~PanelViewTest() override { session.RemoveView(counter); }

  TVtPngButton* Button(const std::string& name) const {
    auto* button = qobject_cast<TVtPngButton*>(view->Control(QString::fromStdString(name)));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  QLabel* Label(const std::string& name) const {
    auto* label = qobject_cast<QLabel*>(view->Control(QString::fromStdString(name)));
    EXPECT_NE(label, nullptr) << name;
    return label;
  }
  void FillBoard() { ASSERT_TRUE(SetBoard(game, kMixedBoard)); }
  // A full press and release in the middle of the button, as the player clicks.
  void ClickOn(const std::string& name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
  // The panel full: every bonus held, the bomb counter at 9.
  void FillPanel() {
    panel.AwardBonus(19);
    panel.SuperBonusClick();
    view->Sync();
  }

  const ButtonState& State(const std::string& name) const {
    const GameState& s = game.state;
    const std::pair<const char*, const ButtonState*> all[] = {
        {"Bonus1", &s.Bonus1}, {"BonusBomba", &s.BonusBomba}, {"Bonus2", &s.Bonus2},
        {"Bonus3", &s.Bonus3}, {"Bonus9", &s.Bonus9},         {"Bonus7", &s.Bonus7},
        {"Bonus5", &s.Bonus5}, {"Bonus4", &s.Bonus4},         {"Bonus6", &s.Bonus6},
        {"Bonus8", &s.Bonus8}, {"SuperBonus", &s.SuperBonus}};
    for (const auto& [n, b] : all)
      if (name == n) return *b;
    ADD_FAILURE() << name;
    return s.Bonus1;
  }
  // The widgets agree with the state, button by button.
  void ExpectButtonsShowState() const {
    for (const char* name : kButtonNames) {
      SCOPED_TRACE(name);
      const ButtonState& s = State(name);
      TVtPngButton* b = Button(name);
      EXPECT_EQ(b->isEnabled(), s.enabled);
      EXPECT_EQ(b->Caption().toStdString(), panel.Caption(name));
      EXPECT_EQ(b->cursor().shape(),
                CursorShape(game.view.PanelCursors.*GameSession::FindButton(name)->cursor));
      EXPECT_EQ(b->Down(), s.down);
      EXPECT_EQ(b->Tag(), s.Tag);
    }
  }

  RecordingEffects effects;
  Random random;
  GameSession session;
  Game& game;
  BonusPanel& panel;
  QWidget window;
  BonusPanelView* view;  // owned by the window
  std::array<QImage, 9> balls;
  ChangeCounter counter;
  int& changes = counter.count;
};

}  // namespace orbelia::test
