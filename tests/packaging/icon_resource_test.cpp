// SPDX-License-Identifier: GPL-3.0-or-later
#include <QColor>
#include <QImage>
#include <QString>
#include <string>

#include <gtest/gtest.h>

namespace {

// The parameter is the icon's size in pixels, which also names its resource.
class IconResourceTest : public testing::TestWithParam<int> {
 protected:
  static QImage loadIcon() {
    return QImage(QStringLiteral(":/icons/sortierverfahren-%1.png").arg(GetParam()));
  }

  // The icon is drawn on a 128-unit grid; this maps a point of that grid to the icon's pixels.
  static QColor pixelAtUnits(const QImage& icon, int x, int y) {
    return icon.pixelColor(x * GetParam() / 128, y * GetParam() / 128);
  }
};

TEST_P(IconResourceTest, LoadsAtItsSize) {
  const QImage icon = loadIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.width(), GetParam());
  EXPECT_EQ(icon.height(), GetParam());
}

TEST_P(IconResourceTest, ShowsNavyMarksOnAWhiteFieldWithATransparentMargin) {
  const QImage icon = loadIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(pixelAtUnits(icon, 0, 0).alpha(), 0);
  EXPECT_EQ(pixelAtUnits(icon, 16, 16), QColor(Qt::white));
  // The mark of the seventh element on the diagonal.
  EXPECT_EQ(pixelAtUnits(icon, 64, 56), QColor(0, 0, 128));
}

INSTANTIATE_TEST_SUITE_P(WindowIcon, IconResourceTest, testing::Values(48, 128),
                         [](const auto& info) { return std::to_string(info.param) + "Pixels"; });

}  // namespace
