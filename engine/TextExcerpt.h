#pragma once
// A piece of untrusted text fit to quote in a message: control and non-ASCII bytes escaped (\n,
// \x01), cut to about max characters with "..." and the full length when longer.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string TextExcerpt(std::string_view text, size_t max = 80);

}  // namespace engine
