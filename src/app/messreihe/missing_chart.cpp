// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messreihe/missing_chart.h"

// Sets up the centred, wrapping note shown in the chart's place, at least 200 pixels high so that
// the splitter keeps room for it.
MissingChart::MissingChart(QWidget* parent)
    : QLabel(QStringLiteral("Das Diagramm kann nicht gezeigt werden: das Modul "
                            "\u201Esortierverfahren-chart\u201C mit Qt Charts lässt sich nicht "
                            "laden.\nDie Tabelle zeigt alle Messwerte."),
             parent) {
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setMinimumHeight(200);
}
