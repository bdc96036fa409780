#pragma once
// Allocations per frame of the last run of the audio frame case; -1 before it ran.
extern double AudioFrameAllocations;
