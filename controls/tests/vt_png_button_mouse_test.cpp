/*
 * Sends synthetic mouse events to the fixture's window and checks which signals the button raises,
 * whether it ends up down and which picture it shows. The table-driven tests put a new button in
 * button_ for a row, set it up, connect counters and then act; connecting has to follow
 * NewButton(), since a connection belongs to the button that existed when it was made. Shown()
 * tells the pictures apart by colour. The dialog test stands apart, with a button of its own on
 * which it calls Click().
 */
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <string>
#include <vector>

#include "controls/tests/button_fixture.h"

namespace orbelia::test {

namespace {

using MouseTest = ButtonFixture;

TEST_F(MouseTest, ReleaseCountsAsInsideUpToTheBottomEdgeButNotTheRightEdge) {
  struct Case {
    QPoint release;
    bool clicks;
  };
  // The button is 40 by 40, so a release counts for x from 0 to 39 but for y from 0 to 40: (20,
  // 40) clicks, (20, 41) does not, and (40, 20) is already outside.
  const Case cases[] = {
      {{20, 40}, true},   // y == H, one pixel below the button
      {{20, 41}, false},  //
      {{39, 20}, true},   //
      {{40, 20}, false},  // x == W
      {{0, 0}, true},     //
      {{-1, 20}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "release at " << c.release.x() << "," << c.release.y());
    NewButton();
    GiveAllPictures();
    // A style that does not latch, so the picture is back to up after a click as well as after a
    // miss; the default btSpeed would stay down.
    button_->SetButtonStyle(TVtPngButton::btNormal);
    int clicks = 0;
    QObject::connect(button_.get(), &TVtPngButton::OnClick, [&] { ++clicks; });
    Press();
    Release(c.release);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    EXPECT_EQ(Shown(), Hex(kUp));
  }
}

TEST_F(MouseTest, OnlySpeedStylesCanBeDown) {
  struct Case {
    TVtPngButton::TButtonStyle style;
    bool down;
  };
  const Case cases[] = {{TVtPngButton::btNormal, false},
                        {TVtPngButton::btFlat, false},
                        {TVtPngButton::btSpeed, true},
                        {TVtPngButton::btSpeedFlat, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    NewButton();
    button_->SetButtonStyle(c.style);
    button_->SetDown(true);
    EXPECT_EQ(button_->Down(), c.down);
    button_->SetDown(false);
    button_->setProperty("Down", true);  // the way a property inspector sets it
    EXPECT_EQ(button_->Down(), c.down);
    // Two clicks flip a speed button from down to up and back to down, while the other styles stay
    // up throughout, so c.down is right for both.
    ClickAt();
    ClickAt();
    EXPECT_EQ(button_->Down(), c.down) << "after two clicks";
  }
}

TEST_F(MouseTest, SpeedButtonClickedTwiceIsUpAndItsClicksSawTheFlippedState) {
  GiveAllPictures();
  std::vector<bool> seen;
  QObject::connect(button_.get(), &TVtPngButton::OnClick, [&] { seen.push_back(button_->Down()); });
  ClickAt();
  EXPECT_EQ(Shown(), Hex(kDown));
  ClickAt();
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(button_->Down());
  EXPECT_EQ(Shown(), Hex(kUp));
}

TEST_F(MouseTest, AClickThatFlipsDownTellsOfItBeforeTheClickHandlerRuns) {
  struct Case {
    TVtPngButton::TButtonStyle style;
    bool latchOnClick;
    std::vector<std::string> heard;
  };
  // Two clicks inside, then a release outside. A latching speed button reports its new state
  // before each click; btNormal has no down state to report.
  const Case cases[] = {
      {TVtPngButton::btSpeed, true, {"down", "click", "up", "click"}},
      {TVtPngButton::btNormal, true, {"click", "click"}},
      // Its owner sets Down; the click alone changes nothing.
      {TVtPngButton::btSpeed, false, {"click", "click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << (c.latchOnClick ? "" : " not latching"));
    NewButton();
    button_->SetButtonStyle(c.style);
    button_->SetLatchOnClick(c.latchOnClick);
    std::vector<std::string> heard;
    QObject::connect(button_.get(), &TVtPngButton::DownChanged,
                     [&](bool down) { heard.push_back(down ? "down" : "up"); });
    QObject::connect(button_.get(), &TVtPngButton::OnClick, [&] { heard.push_back("click"); });
    ClickAt();
    ClickAt();
    Press();
    Release({20, 60});  // outside: no click, nothing flips
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(MouseTest, DraggingOutAndBackInShowsUpAndPressedAndReleasingOutsideDoesNotClick) {
  GiveAllPictures();
  int clicks = 0;
  QObject::connect(button_.get(), &TVtPngButton::OnClick, [&] { ++clicks; });
  Press();
  EXPECT_EQ(Shown(), Hex(kDown));
  // The press is still held here: leaving shows the up picture, and coming back shows the down one
  // again without a new press.
  Move({20, 60});
  EXPECT_EQ(Shown(), Hex(kUp));
  Move({20, 40});  // the row just below still counts as inside
  EXPECT_EQ(Shown(), Hex(kDown));
  Move({20, 60});
  EXPECT_EQ(Shown(), Hex(kUp));
  Release({20, 60});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button_->Down());
  EXPECT_EQ(Shown(), Hex(kUp));
}

TEST_F(MouseTest, DisabledButtonTakesNoPressAndRepaintsItsStateWhenEnabledAgain) {
  struct Case {
    bool down;
    QColor shownAfter;
  };
  for (const Case& c : {Case{false, kUp}, Case{true, kDown}}) {
    SCOPED_TRACE(c.down ? "down" : "up");
    NewButton();
    GiveAllPictures();
    button_->SetDown(c.down);
    int events = 0;
    // Both signals have the same member pointer type, which a braced list in a range for needs;
    // the other two are connected one by one.
    for (auto signal : {&TVtPngButton::OnClick, &TVtPngButton::OnMouseEnter})
      QObject::connect(button_.get(), signal, [&] { ++events; });
    QObject::connect(button_.get(), &TVtPngButton::OnMouseDown, [&] { ++events; });
    QObject::connect(button_.get(), &TVtPngButton::OnMouseUp, [&] { ++events; });
    button_->setEnabled(false);
    EXPECT_EQ(Shown(), Hex(kDisable));
    Move(kMiddle);
    ClickAt();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(button_->Down(), c.down);
    EXPECT_EQ(Shown(), Hex(kDisable));
    // Takes the pointer off before enabling, so that the picture checked afterwards is the resting
    // one and not the over picture.
    Move({100, 100});
    button_->setEnabled(true);
    EXPECT_EQ(Shown(), Hex(c.shownAfter));
  }
}

TEST_F(MouseTest, HoverShowsTheOverPictureAndLeavingRestoresIt) {
  GiveAllPictures();
  int enters = 0;
  int leaves = 0;
  QObject::connect(button_.get(), &TVtPngButton::OnMouseEnter, [&] { ++enters; });
  QObject::connect(button_.get(), &TVtPngButton::OnMouseLeave, [&] { ++leaves; });
  Move(kMiddle);
  Move({25, 25});
  EXPECT_EQ(Shown(), Hex(kOver));
  Move({100, 100});
  EXPECT_EQ(Shown(), Hex(kUp));
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(leaves, 1);
}

TEST_F(MouseTest, DoubleClickReachesOnlyADownButton) {
  // Down() decides: the speed button is down when the second press comes, so that press is a
  // double click too, whereas btNormal is never down and gets two plain clicks.
  struct Case {
    TVtPngButton::TButtonStyle style;
    int doubleClicks;
    int clicks;
  };
  // A double click is two presses: a speed button goes down on the first and up on the second.
  const Case cases[] = {{TVtPngButton::btSpeed, 1, 2}, {TVtPngButton::btNormal, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    NewButton();
    button_->SetButtonStyle(c.style);
    int doubleClicks = 0;
    int clicks = 0;
    QObject::connect(button_.get(), &TVtPngButton::OnDblClick, [&] { ++doubleClicks; });
    QObject::connect(button_.get(), &TVtPngButton::OnClick, [&] { ++clicks; });
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, kAt + kMiddle);
    EXPECT_EQ(doubleClicks, c.doubleClicks);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(button_->Down());
  }
}

TEST_F(MouseTest, RightButtonNeitherPressesNorClicks) {
  GiveAllPictures();
  int clicks = 0;
  int downs = 0;
  QObject::connect(button_.get(), &TVtPngButton::OnClick, [&] { ++clicks; });
  QObject::connect(button_.get(), &TVtPngButton::OnMouseDown, [&] { ++downs; });
  QTest::mousePress(Window(), Qt::RightButton, {}, kAt + kMiddle);
  EXPECT_EQ(Shown(), Hex(kOver)) << "hovered, not pressed";
  QTest::mouseRelease(Window(), Qt::RightButton, {}, kAt + kMiddle);
  // OnMouseDown reports the right button as well; what such a press lacks is the pressed look, the
  // click and the flip.
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button_->Down());
}

TEST_F(MouseTest, DropDownMenuOpensBesideTheButtonAndFinishesThePressWithoutClicking) {
  struct Case {
    TVtPngButton::TDropDownMenuPos position;
    QPoint corner;  // in button coordinates, for a left-aligned menu
  };
  const Case cases[] = {{TVtPngButton::dmpBottom, {-1, 40}}, {TVtPngButton::dmpRight, {40, -1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    NewButton();
    GiveAllPictures();
    button_->SetButtonStyle(TVtPngButton::btNormal);
    button_->SetMenuPosition(c.position);
    // Destroyed at the end of the pass while button_ still has it set; DestroyedMenuIsForgotten
    // checks the rule that makes this work.
    QMenu menu;
    menu.addAction("one");
    button_->SetDropDownMenu(&menu);
    int clicks = 0;
    QObject::connect(button_.get(), &TVtPngButton::OnClick, [&] { ++clicks; });

    QPoint openedAt;
    QVariant component;
    std::string shownWhileOpen;
    // Queued before Press(), which blocks in the menu's own event loop; the timer fires inside
    // that loop, takes its readings and closes the menu so that Press() can return.
    QTimer::singleShot(20, &menu, [&] {
      openedAt = menu.pos();
      component = menu.property("PopupComponent");
      shownWhileOpen = Shown();
      menu.close();
    });
    QTimer::singleShot(3000, &menu, [&] { menu.close(); });  // never wait for ever
    Press();                                                 // returns once the menu has closed
    EXPECT_EQ(openedAt, button_->mapToGlobal(c.corner));
    EXPECT_EQ(component.value<QObject*>(), button_.get());
    EXPECT_EQ(shownWhileOpen, Hex(kDown));
    EXPECT_EQ(Shown(), Hex(kUp));
    Release();  // the release that follows belongs to no press any more
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(MouseTest, DestroyedMenuIsForgotten) {
  auto menu = std::make_unique<QMenu>();
  button_->SetDropDownMenu(menu.get());
  menu.reset();
  EXPECT_EQ(button_->DropDownMenu(), nullptr);
  int clicks = 0;
  QObject::connect(button_.get(), &TVtPngButton::OnClick, [&] { ++clicks; });
  ClickAt();
  EXPECT_EQ(clicks, 1);
}

TEST(PngButtonDialogTest, ModalResultClosesARunningDialogUnlessTheClickTakesItBack) {
  struct Case {
    int modalResult;
    bool takeBack;
    int expected;
  };
  // With 3 kept, the click closes the dialog and exec() returns 3. If the handler sets the result
  // back to 0, the dialog stays open until the second timer calls done(0), so exec() returns 0.
  const Case cases[] = {{3, false, 3}, {3, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.takeBack ? "taken back" : "kept");
    QDialog dialog;
    TVtPngButton button(&dialog);
    button.SetModalResult(c.modalResult);
    QObject::connect(&button, &TVtPngButton::OnClick, [&] {
      // This needs the button to store its result in the dialog before it raises OnClick and to
      // look at it again afterwards.
      if (c.takeBack) dialog.setResult(0);
    });
    // Both timers use the dialog as context, so one still pending when the dialog is destroyed
    // does not fire into the next pass.
    QTimer::singleShot(20, &dialog, [&] { button.Click(); });
    QTimer::singleShot(300, &dialog, [&] { dialog.done(0); });  // the dialog stayed open
    EXPECT_EQ(dialog.exec(), c.expected);
  }
}

}  // namespace

}  // namespace orbelia::test
