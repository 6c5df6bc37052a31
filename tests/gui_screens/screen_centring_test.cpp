// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/screen_centring.h"
#include "screens.h"
#include "support/gui/window_fixture.h"

namespace {

// Checks the centring first as plain arithmetic and then on real windows, which are started on a
// named screen and compared with what CentredTopLeft() gives for their frame.
TEST(CentredTopLeft, CentresTheFrameInTheArea) {
  struct Case {
    const char* name;
    QRect area;
    QSize frame;
    QPoint topLeft;
  };
  // Half the spare room is added to the area's corner, and a half pixel is dropped toward zero:
  // (1280 - 915) / 2 = 182.5 gives 182, and (800 - 915) / 2 = -57.5 gives -57.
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

class Centring : public WindowTest {
 protected:
  // Empty, because each test starts the window itself, once for each screen.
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
    EXPECT_EQ(frame.topLeft(), CentredTopLeft(screen->availableGeometry(), frame.size())) << name;
  }
}

TEST_F(Centring, TheWindowStaysWhereItIsMovedAfterItIsShown) {
  for (const char* name : kScreens) {
    Start(ScreenNamed(name));
    // The offset takes the window off its centred place, so centring again at the second show
    // would be noticed.
    const QPoint moved = window->pos() + QPoint(40, 30);
    window->move(moved);
    QCoreApplication::processEvents();
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->pos(), moved) << name;
  }
}

}  // namespace
