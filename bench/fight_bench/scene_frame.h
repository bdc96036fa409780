#pragma once
#include "bench/platform_bench/ratio_reporter.h"

// Prints the location scene's Pulling frame against its hub frame, when both
// ran, and ends the game and the local server they ran on.
void PrintSceneFrameRatio(const RatioReporter& reporter);
