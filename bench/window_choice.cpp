// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_choice.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "app/tfhaupt.h"
#include "bench_values.h"
#include "platform/pseudo_random.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/up_down.h"
#include "run/result_text.h"
#include "run/tempo.h"

void ChooseRun(Tfhaupt& window, int32_t verfahren, int32_t arrangement, int32_t count) {
  // Rows are matched by the number read from their text; if none matches, the earlier selection
  // stays.
  for (int row = 0; row < window.LB1->count(); ++row) {
    if (AlgorithmNumber(window.LB1->item(row)->text().toStdString()) == verfahren) {
      window.LB1->setCurrentRow(row);
    }
  }
  window.UpDown1->SetPosition(count);
  window.RadioGroup1->SetItemIndex(arrangement);
  // Seeded last, right before the click that generates the values, so that the same choice gives
  // the same values each time.
  SetRandomSeed(kBenchSeed);
  QTest::mouseClick(window.D2, Qt::LeftButton);
  // Handles events still pending from these changes now, so they do not fall into the caller's
  // timed run.
  QCoreApplication::processEvents();
}

bool ChooseTempo(Tfhaupt& window, int64_t rate) {
  for (int position = 0; position < static_cast<int>(kTempoRates.size()); ++position) {
    // Only an exact rate matches, and its index is the slider position; otherwise the slider stays
    // put.
    if (kTempoRates[position] == rate) {
      window.TrackBar1->setValue(position);
      return true;
    }
  }
  return false;
}
