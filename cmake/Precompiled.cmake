# Precompiled headers: the JSON library, GoogleTest and the standard headers most files include are
# parsed once per set of compile flags instead of once per file. Targets compiled with the same
# flags share one precompiled header (REUSE_FROM); a target whose flags differ (the SDL front end
# and its tests: SDL's pkg-config flags change what the C library headers declare) has its own.
# -DZORVIK_PCH=OFF builds without them, which shows a file that forgot an include.
option(ZORVIK_PCH "Precompile the headers most files include" ON)

set(ZORVIK_PCH_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <sstream> <string> <string_view> <unordered_map> <variant> <vector>
  <nlohmann/json.hpp>)
set(ZORVIK_TEST_PCH_HEADERS ${ZORVIK_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# zorvik_precompile(<target> LIBRARY|TEST [OWN])
function(zorvik_precompile target kind)
  if(NOT ZORVIK_PCH)
    return()
  endif()
  if(kind STREQUAL "TEST")
    set(headers ${ZORVIK_TEST_PCH_HEADERS})
  else()
    set(headers ${ZORVIK_PCH_HEADERS})
  endif()
  if("OWN" IN_LIST ARGN)
    target_precompile_headers(${target} PRIVATE ${headers})
    return()
  endif()
  string(TOLOWER "zorvik_pch_${kind}" owner)
  if(NOT TARGET ${owner})
    # An empty object library that only holds the shared header, with the usage requirements
    # (definitions, include folders) every user of it has.
    set(empty ${CMAKE_BINARY_DIR}/${owner}.cpp)
    if(NOT EXISTS ${empty})
      file(WRITE ${empty} "")
    endif()
    add_library(${owner} OBJECT ${empty})
    target_include_directories(${owner} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${owner} PRIVATE nlohmann_json::nlohmann_json box2d::box2d PkgConfig::PUGIXML)
    if(kind STREQUAL "TEST")
      target_link_libraries(${owner} PRIVATE GTest::gtest GTest::gmock)
    endif()
    target_precompile_headers(${owner} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()
