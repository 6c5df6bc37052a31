#pragma once

#include <functional>

#include "run/run_host.h"

class MessageDispatch;
class PaintBox;

// The window as host of a run: the plot is the paint box, a yield point is the window's message
// dispatch, and a full repaint is the window's paint handler.
class WindowRunHost : public RunHost {
 public:
  WindowRunHost(PaintBox& plot, MessageDispatch& dispatch, std::function<void()> repaint);

  Canvas* PlotCanvas() override;
  int32_t PlotWidth() const override;
  bool DispatchDue(uint64_t work) override;
  void ProcessMessages() override;
  void RepaintPlot() override;

 private:
  PaintBox& plot_;
  MessageDispatch& dispatch_;
  std::function<void()> repaint_;
};
