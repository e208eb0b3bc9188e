#pragma once
// std::from_chars for integers and floating point alike. The libc++ 14 of the browser build's
// toolchain parses only integers, so there floating point goes through strtod/strtof, with
// from_chars's own rules kept: no leading space or '+', no hexadecimal, nothing read past last.
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& out) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r') ||
        (last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')))
      return {first, std::errc::invalid_argument};
    const std::string text(first, last);  // strtod needs the end marked
    char* end = nullptr;
    errno = 0;
    const T value = std::is_same_v<T, float> ? T(std::strtof(text.c_str(), &end)) : T(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text.c_str()), std::errc::result_out_of_range};
    out = value;
    return {first + (end - text.c_str()), std::errc()};
  } else {
    return std::from_chars(first, last, out);
  }
#else
  return std::from_chars(first, last, out);
#endif
}

}  // namespace engine
