// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Messreihe" without a chart, however the program would have got one: a note where
// the chart would be, and the table.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>

#include "app/messreihe/chart_module.h"
#include "app/messreihe/messreihe_window.h"
#include "app/messreihe/series_table.h"
#include "support/gui/window_fixture.h"

namespace {

using MissingChartWindow = WindowTest;

TEST_F(MissingChartWindow, WithoutAChartTheMessreiheShowsANoteWhereTheChartWouldBe) {
  UseSeriesPlotFactory([](QWidget*) -> SeriesPlot* { return nullptr; });
  window->activateWindow();
  QTest::keyClick(window.get(), Qt::Key_F5);
  UseSeriesPlotFactory(nullptr);
  MessreiheWindow* messreihe = window->Messreihe();
  ASSERT_NE(messreihe, nullptr);
  auto* note = qobject_cast<QLabel*>(messreihe->seriesChart()->Widget());
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(note->text().startsWith(QStringLiteral("Das Diagramm kann nicht gezeigt werden")));
  EXPECT_TRUE(messreihe->seriesTable()->isVisible());
  // "Bild kopieren" puts the note on the clipboard.
  QTest::mouseClick(messreihe->copyPictureButton(), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), note->grab().size());
}

}  // namespace
