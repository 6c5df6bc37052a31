#include "run/sort_run.h"

void SortRun::InsertSort() {}
void SortRun::InsertSortBinary() {}
void SortRun::ShellSort() {}
void SortRun::SelectSort() {}
