/*
 * Registers an image's content fields and limits its fill through the setter.
 */
#include "engine/ui/Image.h"

#include "engine/ComponentTypes.h"

#include "engine/Math.h"

namespace engine {

void Image::Describe(ClassBuilder<Image>& c) {
  c.Field("sprite", &Image::sprite);
  c.Field("color", &Image::color);
  c.Field("fill", &Image::fill);
  c.Field("fillAmount", &Image::fillAmount);
  c.Field("style", &Image::style);
}

// Only this path clamps; writing fillAmount directly does not.
void Image::SetFillAmount(float f) { fillAmount = Clamp01(f); }

}  // namespace engine
