#pragma once
// The coroutine library types in namespace std, whichever header the standard library has them in:
// <coroutine>, or <experimental/coroutine> (namespace std::experimental) in the libc++ 14 of the
// browser build's toolchain, whose clang then finds them in either place.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
