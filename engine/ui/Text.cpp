/*
 * Registers the label's fields under their content names; it holds only data and does no layout or
 * drawing here.
 */
#include "engine/ui/Text.h"

#include "engine/ComponentTypes.h"

namespace engine {

void Text::Describe(ClassBuilder<Text>& c) {
  c.Field("text", &Text::text);
  c.Field("font", &Text::font);
  c.Field("fontSize", &Text::fontSize);
  c.Field("color", &Text::color);
  c.Field("alignment", &Text::alignment);
  c.Field("richText", &Text::richText);
}

}  // namespace engine
