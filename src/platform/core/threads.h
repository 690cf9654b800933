#pragma once
// Whether this build can start threads. The browser build has none: there the
// store writes and the SDKs answer on the main thread, at the same moments of
// the frame as their threads would hand their work over.
namespace rb {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace rb
