// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/screen_scales.h"

void SetUpScaling() {
  // Qt's default passes fractional ratios through, which would spread a pixel of the plot over
  // parts of device pixels and blur it.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

namespace {

// Whether the factors of the screens are Qt's to choose: factors the user gives Qt are the user's,
// and on other platforms than these (Wayland, macOS) the window system scales the window itself,
// by a ratio that Qt's factors would multiply.
bool QtChoosesTheFactors() {
  if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS") ||
      qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
      qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
    return false;
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
         platform == QLatin1String("offscreen");
}

// What the screens of the application object in being need to hold the window.
ScaleOverride OverrideForTheScreens() {
  std::vector<int> rounded;
  std::vector<int> fitting;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const qreal ratio = screen->devicePixelRatio();
    const QSizeF available = QSizeF(screen->availableGeometry().size()) * ratio;
    rounded.push_back(static_cast<int>(std::lround(ratio)));
    fitting.push_back(LargestFittingFactor(rounded.back(), available.toSize()));
  }
  return OverrideFor(rounded, fitting);
}

}  // namespace

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  // The application object takes its options out of the arguments; a second one needs them too.
  const std::vector<char*> given(argv, argv + argc);
  auto application = std::make_unique<QApplication>(argc, argv);
  if (!QtChoosesTheFactors()) return application;
  const ScaleOverride override = OverrideForTheScreens();
  if (override.variables.empty()) return application;
  // Only an application object knows the screens, and Qt takes their factors only before one
  // exists: it is made again, which costs the second start of the platform only here.
  application.reset();
  for (const ScaleOverride::Variable& variable : override.variables)
    qputenv(variable.name, variable.value);
  std::ranges::copy(given, argv);
  argc = static_cast<int>(given.size());
  return std::make_unique<QApplication>(argc, argv);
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
