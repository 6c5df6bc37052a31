#include "run/sort_run.h"

void SortRun::QuickSort() {}
void SortRun::QuickSortRange(int32_t, int32_t) {}
void SortRun::BSort(int32_t, int32_t, int32_t) {}
