// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/screen_centring.h"

#include <QMenuBar>
#include <QMoveEvent>
#include <QSlider>
#include <QWidget>

#include "screens.h"
#include "support/gui/window_fixture.h"

namespace {

TEST(CentredTopLeft, CentresTheFrameInTheArea) {
  struct Case {
    const char* name;
    QRect area;
    QSize frame;
    QPoint topLeft;
  };
  // Half of what the frame leaves over goes before it, rounded towards zero: (1280 - 915) / 2 =
  // 182 and (1024 - 717) / 2 = 153. The area's own corner is added afterwards, so below the panel
  // y is 32 + (1048 - 742) / 2 = 185. A frame too large gets a negative offset: (800 - 915) / 2 =
  // -57.
  const Case cases[] = {
      {"no frame", {0, 0, 1280, 1024}, {915, 717}, {182, 153}},
      {"title bar and borders", {0, 0, 1280, 1024}, {917, 742}, {181, 141}},
      {"area below a panel", {0, 32, 1920, 1048}, {917, 742}, {501, 185}},
      {"second screen", {1920, 0, 1280, 1024}, {917, 742}, {2101, 141}},
      {"frame larger than the area", {0, 0, 800, 600}, {915, 717}, {-57, -58}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CentredTopLeft(c.area, c.frame), c.topLeft) << c.name;
}

TEST(PlacedTopLeft, CentresTheFrameButNeverAboveOrLeftOfTheArea) {
  struct Case {
    const char* name;
    QRect area;
    QSize frame;
    QPoint topLeft;
  };
  // Each coordinate is the centred one, raised to the area's edge where it would fall short. A
  // frame of 742 rows in 600 would start at -71 and is put at 0, while x stays centred at 53. The
  // limit is the area's edge, not zero: below the panel, 32 - 19 = 13 becomes 32.
  const Case cases[] = {
      {"frame that fits", {0, 0, 1280, 1024}, {917, 742}, {181, 141}},
      {"frame as tall as the area", {0, 0, 1024, 600}, {917, 600}, {53, 0}},
      {"frame taller than the area", {0, 0, 1024, 600}, {917, 742}, {53, 0}},
      {"frame larger than the area", {0, 0, 800, 600}, {915, 717}, {0, 0}},
      {"area below a panel", {0, 32, 1366, 704}, {917, 742}, {224, 32}},
      {"second screen", {1920, 0, 800, 600}, {915, 717}, {1920, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlacedTopLeft(c.area, c.frame), c.topLeft) << c.name;
}

class Centring : public WindowTest {
 protected:
  // Replaces the inherited set-up with nothing, because each test calls Start() itself with the
  // screen it is about.
  void SetUp() override {}
};

const char* const kScreens[] = {"dpi-096", "dpi-192"};

TEST_F(Centring, TheWindowIsCentredOnItsScreenWithItsFrame) {
  for (const char* name : kScreens) {
    QScreen* screen = ScreenNamed(name);
    ASSERT_NE(screen, nullptr) << name;
    Start(screen);
    const QRect frame = window->frameGeometry();
    // The platform reports a frame, so centring the client area alone would not do.
    ASSERT_NE(frame.size(), window->size()) << name;
    EXPECT_EQ(window->screen(), screen) << name;
    // The expected corner is computed from the frame the platform reports, so the test holds for
    // any frame size.
    EXPECT_EQ(frame.topLeft(), CentredTopLeft(screen->availableGeometry(), frame.size())) << name;
  }
}

// Where a control lies on the screen.
QRect OnScreen(const QWidget& control) {
  // A widget's geometry() is relative to its parent, whereas a screen's available area is in
  // global coordinates; mapping the control's own origin makes the two comparable.
  return {control.mapToGlobal(QPoint(0, 0)), control.size()};
}

TEST_F(Centring, OnSmallAndDenseScreensTheWholeWindowIsInTheAvailableArea) {
  for (const char* name : {"hd-dpi-192", "uhd-dpi-288", "wxga-dpi-096", "xga-dpi-096"}) {
    QScreen* screen = ScreenNamed(name);
    ASSERT_NE(screen, nullptr) << name;
    Start(screen);
    const QRect area = screen->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry())) << name;
    EXPECT_TRUE(area.contains(OnScreen(*window->MM1))) << name;
    EXPECT_TRUE(area.contains(OnScreen(*window->TrackBar1))) << name;
    // The panel keeps its full 915 by 698 directly below the menu bar: fitting the screen must not
    // come from shrinking it.
    EXPECT_EQ(window->Panel0->geometry(), QRect(0, window->MM1->height(), 915, 698)) << name;
    EXPECT_EQ(window->frameGeometry().topLeft(),
              CentredTopLeft(area, window->frameGeometry().size()))
        << name;
  }
}

TEST_F(Centring, OnAScreenTooShortForItTheWindowFillsItsHeightAndThePlotShrinks) {
  QScreen* screen = ScreenNamed("netbook-dpi-096");
  ASSERT_NE(screen, nullptr);
  Start(screen);
  const QRect area = screen->availableGeometry();
  const QRect frame = window->frameGeometry();
  EXPECT_EQ(frame.top(), area.top());
  EXPECT_EQ(frame.height(), area.height());
  EXPECT_EQ(frame.left(), CentredTopLeft(area, frame.size()).x());
  EXPECT_TRUE(area.contains(OnScreen(*window->MM1)));
  // The minimum size has to follow the reduced height; a larger minimum would push the window back
  // out of the area.
  EXPECT_EQ(window->minimumSize(), window->size());
  const int clientHeight = window->height() - window->MM1->height();
  // Makes sure that this screen really is too short. Otherwise the checks below would pass on the
  // unshrunk layout.
  ASSERT_LT(clientHeight, 698);
  EXPECT_EQ(window->Panel0->geometry(), QRect(0, window->MM1->height(), 915, clientHeight));
  // Only the height gives way; the plot stays 698 wide.
  EXPECT_EQ(window->PB5->size(), QSize(698, clientHeight));
  EXPECT_EQ(window->PB5->Surface().Height(), clientHeight);
  // Compares the contents too, since a surface of the right size could still show an outdated
  // plot.
  EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot());
}

// As a screen of 768 rows below a taskbar can be, with a title bar instead of the offscreen
// platform's frame of 4 rows: the client area is some rows short of the design.
TEST_F(Centring, OnAScreenAFewRowsTooShortTheTempoSliderMovesUpIntoTheArrangements) {
  QScreen* screen = ScreenNamed("below-taskbar-dpi-096");
  ASSERT_NE(screen, nullptr);
  Start(screen);
  const QRect area = screen->availableGeometry();
  EXPECT_EQ(window->frameGeometry().height(), area.height());
  ASSERT_LT(window->Panel3->height(), 698);
  EXPECT_TRUE(window->Panel3->rect().contains(window->TrackBar1->geometry()));
  EXPECT_TRUE(area.contains(OnScreen(*window->TrackBar1)));
  // QRect::bottom() is the last row inside the rectangle, so a strict comparison means that no row
  // is shared: a control at 0 with height 20 ends at 19, and the next may start at 20.
  EXPECT_LT(window->RadioGroup1->geometry().bottom(), window->Label9->geometry().top());
  EXPECT_LT(window->Label9->geometry().bottom(), window->TrackBar1->geometry().top());
  const int textHeight = window->RadioGroup1->fontMetrics().height();
  for (int index = 0; index < window->RadioGroup1->Count(); ++index) {
    const QRect item = window->RadioGroup1->Item(index)->geometry();
    EXPECT_TRUE(window->RadioGroup1->rect().contains(item)) << index;
    // Items squeezed closer together must still have room for a full line of text.
    EXPECT_GE(item.height(), textHeight) << index;
    if (index > 0) {
      EXPECT_GT(item.top(), window->RadioGroup1->Item(index - 1)->geometry().bottom()) << index;
    }
  }
}

TEST_F(Centring, TheWindowStaysWhereItIsMovedAfterItIsShown) {
  for (const char* name : kScreens) {
    Start(ScreenNamed(name));
    const QPoint moved = window->pos() + QPoint(40, 30);
    window->move(moved);
    QCoreApplication::processEvents();
    // Showing the window a second time must not centre it again.
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->pos(), moved) << name;
  }
}

// Centring with the frame that the test says the window system reports.
class ReportedFrameCentring : public ScreenCentring {
 public:
  explicit ReportedFrameCentring(QWidget& window) : ScreenCentring(window) {}
  QMargins reported;

 protected:
  QMargins FrameMargins() const override { return reported; }
};

class CentringByReportedFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(915, 717);
    window.setScreen(ScreenNamed("dpi-096"));
    // Created before show(), so that the first showing is already centred. `reported` is still all
    // zero then, which means no frame.
    centring = new ReportedFrameCentring(window);
    window.show();
    QCoreApplication::processEvents();
  }

  // The frame as the window system reports it from now on, and the event that brings the news.
  void Report(const QMargins& frame) {
    centring->reported = frame;
    // Old and new position are equal: the event moves nothing and only gives the centring an
    // occasion to read the margins, which therefore have to be set first.
    QMoveEvent moved(window.pos(), window.pos());
    QCoreApplication::sendEvent(&window, &moved);
    QCoreApplication::processEvents();
  }

  // Where the client area lies when the window is centred with `frame`.
  QPoint CentredWith(const QMargins& frame) const {
    const QRect area = window.screen()->availableGeometry();
    // grownBy() adds the margins on both sides, and the left and top ones then lead from the
    // frame's corner to the client area. With margins 1, 20, 1, 5 in an area of 1280 by 1024 at
    // the origin, the frame is 917 by 742 at (181, 141) and the client area starts at (182, 161).
    return CentredTopLeft(area, window.size().grownBy(frame)) + QPoint(frame.left(), frame.top());
  }

  QWidget window;
  ReportedFrameCentring* centring = nullptr;
};

// Left, top, right, bottom: 2 columns and 25 rows in all, the same totals as the provisional frame
// in the test below.
const QMargins kFrame(1, 20, 1, 5);

TEST_F(CentringByReportedFrame, FollowsEveryNewFrameUntilTheLastIsRight) {
  EXPECT_EQ(window.geometry().topLeft(), CentredWith({}));
  // While the window manager reparents the window, the window can seem to lie in the frame's
  // top-left corner: the frame's size is right, its sides are not.
  Report(QMargins(0, 0, 2, 25));
  EXPECT_EQ(window.geometry().topLeft(), CentredWith(QMargins(0, 0, 2, 25)));
  Report(kFrame);
  // The frame's corner is the same for both reports, but the client area has to shift by (1, 20).
  // Comparing frame sizes alone would miss this change.
  EXPECT_EQ(window.geometry().topLeft(), CentredWith(kFrame));
}

TEST_F(CentringByReportedFrame, AMoveWithTheSameFrameIsTheUsers) {
  // Makes the frame known first, so that the later report of it brings nothing new.
  Report(kFrame);
  const QPoint moved = window.pos() + QPoint(40, 30);
  window.move(moved);
  QCoreApplication::processEvents();
  Report(kFrame);
  EXPECT_EQ(window.pos(), moved);
}

TEST_F(CentringByReportedFrame, ANewFrameMovesTheWindowNoLongerOnceTheUserHasPressedAKey) {
  Report(kFrame);
  const QPoint centred = window.geometry().topLeft();
  // Sent to the window handle, so the key takes Qt's usual path from the window to the widget.
  QTest::keyClick(window.windowHandle(), Qt::Key_Shift);
  // Centring again would show in y only: in an area of 1280 by 1024 the client area would go from
  // (182, 161) to (182, 166).
  Report(QMargins(4, 30, 4, 4));
  EXPECT_EQ(window.geometry().topLeft(), centred);
}

}  // namespace
