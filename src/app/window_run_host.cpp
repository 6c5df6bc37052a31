#include "app/window_run_host.h"

#include <utility>

#include "platform/widgets/message_dispatch.h"
#include "platform/widgets/paint_box.h"

WindowRunHost::WindowRunHost(PaintBox& plot, MessageDispatch& dispatch,
                             std::function<void()> repaint)
    : plot_(plot), dispatch_(dispatch), repaint_(std::move(repaint)) {}

Canvas* WindowRunHost::PlotCanvas() {
  return &plot_.PaintCanvas();
}

int32_t WindowRunHost::PlotWidth() const {
  return plot_.width();
}

bool WindowRunHost::DispatchDue(uint64_t work) {
  return dispatch_.DispatchDue(work);
}

void WindowRunHost::ProcessMessages() {
  dispatch_.ProcessMessages();
}

void WindowRunHost::RepaintPlot() {
  repaint_();
}
