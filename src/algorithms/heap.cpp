#include "run/sort_run.h"

void SortRun::HeapSort() {}
void SortRun::HeapSortBottomUp() {}
void SortRun::SiftDown(int32_t, int32_t) {}
void SortRun::SiftDownBottomUp(int32_t, int32_t) {}
