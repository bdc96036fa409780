#pragma once
// Which thread is the main one. main() and test fixtures record it before the
// frame loop starts; everything that must run on it asks IsMainThread().
namespace platform::async {

// Records the calling thread as the main thread. The first record holds for
// the process: recording the same thread again does nothing, recording
// another one is an InvalidOperationException.
void RecordMainThread();
bool IsMainThread();

}  // namespace platform::async
