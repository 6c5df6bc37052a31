#include "run/sort_run.h"

void SortRun::JumpSort() {}
void SortRun::RippleSort() {}
void SortRun::SimpleSort(int32_t, int32_t) {}
void SortRun::ShakerSort() {}
