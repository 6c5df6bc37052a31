#include "run/sort_run.h"

void SortRun::CombSort(double) {}
void SortRun::StoogeSort(int32_t, int32_t) {}
void SortRun::BitonicSort(int32_t, int32_t) {}
void SortRun::BitonicMerge(int32_t, int32_t, bool) {}
void SortRun::OetSort(int32_t, int32_t, int32_t) {}
void SortRun::OetPass(int32_t, int32_t) {}
void SortRun::PadForBitonic(int32_t) {}
void SortRun::RestoreAfterStoppedBitonic(int32_t) {}
