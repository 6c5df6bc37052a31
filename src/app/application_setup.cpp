// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <cmath>
#include <vector>

#include "app/screen_scales.h"

namespace {

// Factors the user gives Qt are the user's.
bool ScalesAreTheUsers() {
  return qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS") ||
         qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
         qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING");
}

// Each screen's rounded factor, and the one the window fits at. Only an application object knows
// the screens, and Qt takes screens' factors only before its application object exists: this one
// is made to ask and ends before the program's own is made.
void AskTheScreens(int argc, char** argv, std::vector<int>& rounded, std::vector<int>& fitting) {
  // The application object takes its options out of the arguments, which the program's own
  // application object must still find.
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(nullptr);
  int count = argc;
  const QGuiApplication probe(count, arguments.data());
  for (const QScreen* screen : QGuiApplication::screens()) {
    const qreal ratio = screen->devicePixelRatio();
    const QSizeF available = QSizeF(screen->availableGeometry().size()) * ratio;
    rounded.push_back(static_cast<int>(std::lround(ratio)));
    fitting.push_back(LargestFittingFactor(rounded.back(), available.toSize()));
  }
}

}  // namespace

void SetUpScaling(int argc, char** argv) {
  // Qt's default passes fractional ratios through, which would spread a pixel of the plot over
  // parts of device pixels and blur it.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  if (ScalesAreTheUsers()) return;
  std::vector<int> rounded;
  std::vector<int> fitting;
  AskTheScreens(argc, argv, rounded, fitting);
  for (const ScaleOverride::Variable& variable : OverrideFor(rounded, fitting).variables)
    qputenv(variable.name, variable.value);
}

QtCommandLine::QtCommandLine(const char* programName)
    : programName_(programName != nullptr && *programName != '\0' ? programName
                                                                  : "sortierverfahren"),
      arguments_{programName_.data(), nullptr} {}

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Sortierverfahren"));
  // The installed desktop entry's name without ".desktop". On Wayland it is the window's app id;
  // on X11 the entry's StartupWMClass pairs the window's WM_CLASS with the entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(SORT_APP_ID));
}

void SetUpWindowIcon() {
  QIcon icon(QStringLiteral(":/icons/sortierverfahren-128.png"));
  icon.addFile(QStringLiteral(":/icons/sortierverfahren-48.png"));
  QApplication::setWindowIcon(icon);
}
