// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_scales.h"

#include <QByteArrayList>
#include <algorithm>

namespace {

bool Fits(const QSize& needed, const QSize& available) {
  return needed.width() <= available.width() && needed.height() <= available.height();
}

}  // namespace

int LargestFittingFactor(int rounded, const QSize& available, const QSize& window) {
  int factor = std::max(rounded, 1);
  while (factor > 1 && !Fits(window * factor, available))
    --factor;
  return factor;
}

ScaleOverride OverrideFor(const std::vector<int>& rounded, const std::vector<int>& fitting) {
  if (fitting == rounded) return {};
  const bool allOne = std::ranges::all_of(fitting, [](int factor) { return factor == 1; });
  // Qt 6.4 heeds the screens' factors only once one of them is other than 1; factors of 1 alone
  // leave every screen at its rounded ratio. Twice the factors with a global factor of a half
  // come to the same ratios.
  const int multiple = allOne ? 2 : 1;
  QByteArrayList factors;
  for (const int factor : fitting)
    factors.append(QByteArray::number(factor * multiple));
  ScaleOverride override{{{"QT_SCREEN_SCALE_FACTORS", factors.join(';')}}};
  if (allOne) override.variables.push_back({"QT_SCALE_FACTOR", "0.5"});
  return override;
}
