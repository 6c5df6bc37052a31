// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGroupBox>
#include <QImage>

#include "support/gui/window_fixture.h"

namespace {

using RadioGroupLook = WindowTest;

// The box paints its frame and caption in bands; what it shows must be what Qt's own group box
// shows, pixel by pixel, whether the box takes one band, a few or many.
TEST_F(RadioGroupLook, PaintsAsQtsGroupBoxAtEveryHeight) {
  for (const int height : {20, 63, 64, 65, 153, 400}) {
    // Beside the window's own in the same panel, so that both are drawn with its font and style.
    auto* banded = new RadioGroup(QStringLiteral("Vorsortierung"), window->Panel3);
    auto* whole = new QGroupBox(QStringLiteral("Vorsortierung"), window->Panel3);
    banded->setGeometry(16, 16, 185, height);
    whole->setGeometry(16, 16, 185, height);
    const QImage bandedPixels = banded->grab().toImage();
    const QImage wholePixels = whole->grab().toImage();
    EXPECT_EQ(bandedPixels, wholePixels) << "height " << height;
    delete banded;
    delete whole;
  }
}

}  // namespace
