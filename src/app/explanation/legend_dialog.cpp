// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/explanation/legend_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "app/explanation/explanation_painter.h"

namespace {

using namespace explanation_style;

// Builds the legend from one table, kRows, which pairs each German text with a function that
// paints its sample. The constructor renders every row into a small pixmap and sets it beside its
// text in a grid, and Texts hands out the same texts in the same order. The samples take their
// shapes and colours from explanation_style, which keeps them in step with the plot; only the
// caption box in the last row is drawn by hand.
constexpr int kSampleWidth = 44;
// The coordinates in kRows are written for a sample of 44 x 24 with its middle at (22, 12), so a
// change of size means going through all of them.
constexpr int kSampleHeight = 24;

// The painter is a plain function pointer, so the lambdas in the table must not capture anything.
struct Row {
  const char* text;
  void (*paint)(QPainter& painter);
};

// Covers columns 20..23 and rows 10..13, which is the raster's mark centred on (22, 12); the rings
// below use that centre to fit round it.
void MarkSample(QPainter& painter, const QColor& color) {
  painter.fillRect(20, 10, 4, 4, color);
}

// The size has to match the number of rows: with too few, the rest would hold null pointers that
// Sample would call; with too many, the table does not compile.
const std::array<Row, 20> kRows{{
    {"Dunkelblaues Quadrat: ein Wert, seine Stelle von links nach rechts, sein Wert von unten nach "
     "oben",
     [](QPainter& p) { MarkSample(p, Navy()); }},
    {"Rotes Quadrat: die Werte der Operation, die gerade gezeigt wird (Tausch, Verschieben, "
     "Einfügen)",
     [](QPainter& p) { MarkSample(p, Red()); }},
    {"Orange Ringe: die beiden Werte des Vergleichs, der gerade gezeigt wird",
     [](QPainter& p) {
       MarkSample(p, Navy());
       // One pixel clear of the mark at columns 20..23, the ring's sides fall on columns 18 and
       // 25.
       PaintRing(p, {22, 12}, 4, 1, 1, Compared());
     }},
    {"Orange Linie: der Wert, mit dem verglichen wird, ohne dass er an einer Stelle steht (der "
     "Wert in der Hand, das Pivot)",
     [](QPainter& p) { PaintRowLine(p, 12, 2, 42, 1, Compared(), false); }},
    {"Schwarzer Ring: die führende Seite des Vergleichs (Minimum, feste Stelle, abzusenkender "
     "Wert, Wurzel, Pivot, Wert in der Hand)",
     [](QPainter& p) {
       MarkSample(p, Navy());
       PaintRing(p, {22, 12}, 4, 1, 1, Compared());
       // With clearance 3 and width 2 the black ring's sides take columns 15..16 and 27..28, so it
       // encloses the orange ring with one pixel between them.
       PaintRing(p, {22, 12}, 4, 3, 2, RoleRingColor());
     }},
    {"Hohles Quadrat: wohin der Wert in der Hand käme (Insert-Sort, Shell-Sort)",
     [](QPainter& p) {
       PaintHeldMark(p, {22, 12}, 1);
     }},
    {"Grüner Streifen unten: diese Werte stehen an ihrem endgültigen Platz",
     [](QPainter& p) { PaintStrip(p, StripKind::kFinal, QRect(2, 9, 40, 6)); }},
    {"Schraffierter hellgrüner Streifen unten: diese Werte sind unter sich geordnet, aber noch "
     "nicht endgültig",
     [](QPainter& p) { PaintStrip(p, StripKind::kOrdered, QRect(2, 9, 40, 6)); }},
    {"Hellblauer Streifen unten: der Heap, während er aufgebaut wird",
     [](QPainter& p) { PaintStrip(p, StripKind::kHeapBuilding, QRect(2, 9, 40, 6)); }},
    {"Blauer Streifen unten: der fertige Heap, von dem die Werte ans Ende genommen werden",
     [](QPainter& p) { PaintStrip(p, StripKind::kHeapWhole, QRect(2, 9, 40, 6)); }},
    {"Violette Klammern: der Bereich, an dem der innerste Aufruf arbeitet (Quick-, B-, "
     "Stooge-Sort, ein Block von Bitonic-Sort)",
     [](QPainter& p) { PaintFrame(p, FrameKind::kRange, 4, 40, 1, 23, 1); }},
    {"Violette gestrichelte Linie: das Pivot, quer über den Bereich",
     [](QPainter& p) { PaintRowLine(p, 12, 2, 42, 1, FrameColor(FrameKind::kRange), true); }},
    {"Violette Striche oben und unten: die Drittel des Bereichs (Stooge-Sort)",
     [](QPainter& p) {
       // Columns 15 and 29 cut the 44 columns of the sample roughly into thirds.
       PaintColumnLine(p, 15, 1, 9, 2, ThirdsColor());
       PaintColumnLine(p, 29, 15, 23, 2, ThirdsColor());
     }},
    {"Violetter Pfeil: die Richtung eines Blocks von Bitonic-Sort, aufsteigend oder absteigend",
     [](QPainter& p) {
       PaintArrow(p, ArrowKind::kAscending, {22, 12}, 1);
     }},
    {"Blaue gestrichelte Klammern: die Grenzen von Shaker-Sort; außerhalb stehen die Werte "
     "endgültig",
     [](QPainter& p) { PaintFrame(p, FrameKind::kBounds, 4, 40, 1, 23, 1); }},
    {"Blauer Pfeil: die Richtung, in der Shaker-Sort gerade durchläuft",
     [](QPainter& p) {
       PaintArrow(p, ArrowKind::kSweepUp, {22, 12}, 1);
     }},
    {"Graue Klammer: die Lücke zwischen den beiden Stellen des Schritts (Shell-, Comb-Sort)",
     [](QPainter& p) { PaintBracket(p, BracketKind::kGap, 6, 38, 18, 1); }},
    {"Blaue Klammer: das Intervall, in dem die Stelle gesucht wird (Insert-Sort (binär))",
     [](QPainter& p) { PaintBracket(p, BracketKind::kSearch, 6, 38, 18, 1); }},
    {"Graue Striche unten: die Paare, die eine Phase vergleicht (Oet-Sort)",
     [](QPainter& p) {
       for (const int x : {8, 18, 28, 38})
         PaintColumnLine(p, x, 12, 17, 1, PairTickColor());
     }},
    {"Kasten oben: die Phase in Worten, bei 10 /s und langsamer auch der Schritt",
     [](QPainter& p) {
       // An alpha of 217 out of 255 makes the box about 85 percent opaque.
       p.fillRect(QRect(2, 4, 40, 16), QColor(255, 255, 255, 217));
       p.setPen(QColor(128, 128, 128));
       // An outline drawn with a pen one pixel wide reaches one column and one row beyond the size
       // given, so 39 x 15 just borders the filled 40 x 16.
       p.drawRect(QRect(2, 4, 39, 15));
       p.setPen(Qt::black);
       // Stands for a line of text.
       p.drawLine(6, 12, 36, 12);
     }},
}};

QPixmap Sample(const Row& row) {
  QPixmap sample(kSampleWidth, kSampleHeight);
  // A new pixmap holds undefined pixels, so it has to be filled before anything is painted on it.
  sample.fill(Qt::white);
  QPainter painter(&sample);
  row.paint(painter);
  return sample;
}

}  // namespace

LegendDialog::LegendDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Legende"));
  auto* layout = new QVBoxLayout(this);
  // Has no parent until addLayout below hands it to the dialog's layout; the labels belong to the
  // dialog from the start.
  auto* rows = new QGridLayout;
  int line = 0;
  for (const Row& row : kRows) {
    auto* sample = new QLabel(this);
    sample->setPixmap(Sample(row));
    // The table's texts hold umlauts as UTF-8 bytes, hence fromUtf8.
    auto* text = new QLabel(QString::fromUtf8(row.text), this);
    text->setWordWrap(true);
    // Aligned to the top, so that the sample stays beside the first line of a text that wraps.
    rows->addWidget(sample, line, 0, Qt::AlignTop);
    rows->addWidget(text, line, 1);
    ++line;
  }
  // Gives all spare width to the texts, while the samples keep theirs.
  rows->setColumnStretch(1, 1);
  layout->addLayout(rows);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close =
      buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  layout->addWidget(buttons);
  // Comes last because the height is taken from the size hint, which has to count every row and
  // the button.
  resize(560, sizeHint().height());
}

// Reads kRows itself, so a row added to the table appears here and in the dialog alike.
QStringList LegendDialog::Texts() {
  QStringList texts;
  for (const Row& row : kRows)
    texts.append(QString::fromUtf8(row.text));
  return texts;
}
