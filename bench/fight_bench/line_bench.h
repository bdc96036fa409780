#pragma once
#include "bench/platform_bench/ratio_reporter.h"

// Prints the slack line's ratio to its baseline, when both ran.
void PrintLineRatio(const RatioReporter& reporter);
