#include "engine/Task.h"

#include "engine/Time.h"

namespace engine {

void detail::SuspendOn(Task::Handle h, Wait&& w) {
  auto* root = h.promise().root;
  root->leaf = h;
  w.afterFrame = Time::frameCount;
  root->wait = std::move(w);
}

void WaitSeconds::await_suspend(Task::Handle h) {
  detail::SuspendOn(h, Wait{Wait::Kind::Scaled, Time::time + seconds, 0, nullptr});
}
void WaitRealSeconds::await_suspend(Task::Handle h) {
  detail::SuspendOn(h, Wait{Wait::Kind::Real, Time::unscaledTime + seconds, 0, nullptr});
}
void NextFrame::await_suspend(Task::Handle h) { detail::SuspendOn(h, Wait{Wait::Kind::Frame, 0, 0, nullptr}); }
void WaitUntil::await_suspend(Task::Handle h) {
  detail::SuspendOn(h, Wait{Wait::Kind::Until, 0, 0, std::move(condition)});
}

}  // namespace engine
