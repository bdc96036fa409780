#pragma once
// Which thread is the main one. main() and test fixtures record it before the
// frame loop starts; everything that must run on it asks IsMainThread().
namespace platform::async {

// Records the calling thread as the main thread.
void RecordMainThread();
bool IsMainThread();

}  // namespace platform::async
