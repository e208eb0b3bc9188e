/*
 * Registers the bar's fields and keeps values given to SetValue within 0 to 1; direct writes are
 * not clamped.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ComponentTypes.h"

#include "engine/Math.h"

namespace engine {

void Scrollbar::Describe(ClassBuilder<Scrollbar>& c) {
  c.Field("value", &Scrollbar::value);
  c.Field("handleSize", &Scrollbar::handleSize);
  c.Field("vertical", &Scrollbar::vertical);
}

void Scrollbar::SetValue(float v) { value = Clamp01(v); }

}  // namespace engine
