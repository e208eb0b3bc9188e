/*
 * Supplies pooled memory for coroutine frames and the suspending half of the timed waits. An
 * await_suspend notes the current clock, so that await_resume can return the time elapsed, and
 * passes a Wait to SuspendOn. That stores it at the root of the nested chain, where
 * World::RunSequences reads it before resuming the leaf.
 */
#include "engine/Task.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Time.h"

namespace engine {

namespace {
constexpr size_t kGrain = 64;   // frame sizes are pooled in steps of this many bytes
constexpr size_t kClasses = 32;  // up to 2 KiB; larger frames go to the heap directly
struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* freeLists[kClasses] = {};
}  // namespace

// Sizes round up to a class: 100 bytes give class 2, a 128-byte block. From 1985 bytes on the
// class is 32 and the pool is bypassed.
void* Task::promise_type::operator new(size_t size) {
  size_t cls = (size + kGrain - 1) / kGrain;
  if (cls >= kClasses) return ::operator new(size);
  if (FreeBlock* b = freeLists[cls]) {
    freeLists[cls] = b->next;
    return b;
  }
  return ::operator new(cls * kGrain);
}

// size must give the class used at allocation, because the block carries no record of it.
void Task::promise_type::operator delete(void* p, size_t size) noexcept {
  size_t cls = (size + kGrain - 1) / kGrain;
  if (cls >= kClasses) {
    ::operator delete(p);
    return;
  }
  auto* b = static_cast<FreeBlock*>(p);
  b->next = freeLists[cls];
  freeLists[cls] = b;
}

void detail::SuspendOn(Task::Handle h, Wait&& w) {
  auto* root = h.promise().root;
  root->leaf = h;
  // Bars a resume within this frame, so even WaitSeconds(0) takes one.
  w.afterFrame = Time::frameCount;
  root->wait = std::move(w);
}

namespace {
float Finite(float s, const char* what) {
  if (!std::isfinite(s)) throw std::invalid_argument(std::string(what) + ": the time is not finite (" + std::to_string(s) + ")");
  return s;
}
}  // namespace

WaitSeconds::WaitSeconds(float s) : seconds(Finite(s, "WaitSeconds")) {}
WaitRealSeconds::WaitRealSeconds(float s) : seconds(Finite(s, "WaitRealSeconds")) {}

void WaitSeconds::await_suspend(Task::Handle h) {
  since = Time::time;
  detail::SuspendOn(h, Wait{Wait::Kind::Scaled, Time::time + seconds, 0, nullptr});
}
void WaitRealSeconds::await_suspend(Task::Handle h) {
  since = Time::unscaledTime;
  detail::SuspendOn(h, Wait{Wait::Kind::Real, Time::unscaledTime + seconds, 0, nullptr});
}
void NextFrame::await_suspend(Task::Handle h) {
  since = Time::time;
  detail::SuspendOn(h, Wait{Wait::Kind::Frame, 0, 0, nullptr});
}
void WaitUntil::await_suspend(Task::Handle h) {
  since = Time::time;
  detail::SuspendOn(h, Wait{Wait::Kind::Until, 0, 0, std::move(condition)});
}

}  // namespace engine
