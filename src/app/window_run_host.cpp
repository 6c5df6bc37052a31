#include "app/window_run_host.h"

#include <utility>

#include "platform/widgets/message_dispatch.h"
#include "platform/widgets/paint_box.h"
#include "run/run_state.h"

WindowRunHost::WindowRunHost(PaintBox& plot, MessageDispatch& dispatch,
                             std::function<void()> repaint)
    : plot_(plot), dispatch_(dispatch), repaint_(std::move(repaint)) {}

Canvas* WindowRunHost::PlotCanvas() {
  return &plot_.PaintCanvas();
}

int32_t WindowRunHost::PlotWidth() const {
  return plot_.width();
}

void WindowRunHost::ProcessMessages() {
  dispatch_.ProcessMessages(static_cast<uint64_t>(vergleiche + tauschungen));
}

void WindowRunHost::RepaintPlot() {
  repaint_();
}
