#pragma once
// Marks where the AI worker hands its work to the main thread. Qt's own
// synchronisation (QThread::wait, the event queue) runs in the Qt libraries,
// which the distribution does not build with ThreadSanitizer, so a sanitised
// build cannot see it; these marks make the hand-over visible and cost nothing
// in other builds.

namespace tavoli {

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
inline void handOver(void* token) { __tsan_release(token); }
inline void takeOver(void* token) { __tsan_acquire(token); }
#else
inline void handOver(void*) {}
inline void takeOver(void*) {}
#endif

}  // namespace tavoli
