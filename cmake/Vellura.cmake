# Shared build rules: warnings, sanitizers and the library helper every module uses.

add_library(vellura_options INTERFACE)
target_compile_options(vellura_options INTERFACE -Wall -Wextra -Werror
  # g++ 12 at -O3 reports impossible overlaps inside std::string's own copies
  # (a known false positive of its -Wrestrict); the check stays on for clang.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
target_include_directories(vellura_options INTERFACE ${PROJECT_SOURCE_DIR})
if(VELLURA_SANITIZE)
  # g++ 12 reports false "may be used uninitialized" inside <regex> and <functional>
  # once sanitizers instrument them; the plain build keeps the warning. clang keeps
  # only line tables, all a sanitizer's report needs: half the object size, quicker
  # links on CI's two cores.
  target_compile_options(vellura_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined
                                                   $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>
                                                   $<$<CXX_COMPILER_ID:Clang>:-gline-tables-only>)
  target_link_options(vellura_options INTERFACE -fsanitize=address,undefined)
endif()
if(VELLURA_FUZZ)
  # The fuzzers see the code they drive: every library (and so every test, in
  # the build they share) carries libFuzzer's coverage counters and comparison
  # hooks. Where no fuzzer is linked in, the sanitizers' runtime answers the
  # hooks; without sanitizers libFuzzer's own runtime (no main) does.
  target_compile_options(vellura_options INTERFACE -fsanitize=fuzzer-no-link)
  if(NOT VELLURA_SANITIZE)
    target_link_options(vellura_options INTERFACE -fsanitize=fuzzer-no-link)
  endif()
endif()

# vellura_module(NAME DIR dir DEPS dep...): a static library of every .cpp in `dir`
# (not its subfolders, which are modules of their own).
# vellura_module(NAME SOURCES file... DEPS dep...): of the files named, for a module
# whose sources differ by platform, so each build's list reads in one place.
function(vellura_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS;SOURCES" ${ARGN})
  if(M_SOURCES AND M_DIR)
    message(FATAL_ERROR "vellura_module(${name}): DIR or SOURCES, not both")
  endif()
  if(M_SOURCES)
    set(sources ${M_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC vellura_options ${M_DEPS})
endfunction()

# vellura_test(NAME DIR dir DEPS dep... [GL]): one GoogleTest binary of every .cpp in `dir`.
# GL: the binary opens an OpenGL context; Mesa's drivers keep allocations past exit
# from libraries unloaded by then, which LeakSanitizer cannot attribute, so leak
# checking is off for it (AddressSanitizer's other checks stay on).
function(vellura_test name)
  cmake_parse_arguments(T "GL" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "vellura_test(${name}): no test sources in ${T_DIR}")
  endif()
  add_executable(${name} ${sources})
  # A unity build (tools/release-build.sh, the sanitized and browser builds) merges
  # the libraries' sources; each test file keeps its own helpers, so tests build apart.
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(${name} PRIVATE ${T_DEPS} vellura_test_support GTest::gtest_main GTest::gmock)
  set(properties ENVIRONMENT "VELLURA_DATA=${PROJECT_SOURCE_DIR}/data")
  if(T_GL)
    list(APPEND properties ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=set:detect_leaks=0")
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ${properties})
endfunction()
