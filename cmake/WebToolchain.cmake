# The browser build: Debian's Emscripten 3.1.6 with what this code base needs on top.
#   cmake -S . -B build/web -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake -DVELLURA_TESTS=OFF
# It includes Emscripten's own toolchain file, which is what emcmake would pass.
#
# The header-only libraries come from Debian's /usr/include, but that folder also
# holds the host's libc headers, which must never reach em++: a folder of links to
# just nlohmann/, glm/ and stb/ is taken as -isystem instead.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# try_compile projects read this file again with their own binary dir; they all
# share the links of the top build.
if(NOT DEFINED VELLURA_WEB_INCLUDE)
  set(VELLURA_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
endif()
set(VELLURA_WEB_INCLUDE "${VELLURA_WEB_INCLUDE}" CACHE INTERNAL "")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELLURA_WEB_INCLUDE)

file(MAKE_DIRECTORY "${VELLURA_WEB_INCLUDE}")
foreach(library nlohmann glm stb)
  if(NOT EXISTS "/usr/include/${library}")
    message(FATAL_ERROR "/usr/include/${library} is missing: install the Debian package that provides it")
  endif()
  if(NOT EXISTS "${VELLURA_WEB_INCLUDE}/${library}")
    file(CREATE_LINK "/usr/include/${library}" "${VELLURA_WEB_INCLUDE}/${library}" SYMBOLIC)
  endif()
endforeach()

# The engine's error model throws and catches C++ exceptions. -fwasm-exceptions
# has WebAssembly itself unwind: with -fexceptions every call that may throw goes
# out to JavaScript and back, about a tenth of a heavy frame. -msimd128 lets the
# compiler vectorise the matrix and vector work of drawing (a fifth or more off
# a heavy frame). Every browser since 2023 runs both.
set(CMAKE_C_FLAGS_INIT "-isystem ${VELLURA_WEB_INCLUDE} -fwasm-exceptions -msimd128")
set(CMAKE_CXX_FLAGS_INIT "-isystem ${VELLURA_WEB_INCLUDE} -fwasm-exceptions -msimd128")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -msimd128")
# -O2 rather than -O3: nearly as fast here, and it keeps a 2-core CI build short.
set(CMAKE_C_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")

# find_package(nlohmann_json) would find Debian's config, which points at
# /usr/include; this one points at the links.
set(_config_dir "${VELLURA_WEB_INCLUDE}/cmake")
if(NOT EXISTS "${_config_dir}/nlohmann_jsonConfig.cmake")
  file(WRITE "${_config_dir}/nlohmann_jsonConfig.cmake"
       "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
       "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
       "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES\n"
       "                        INTERFACE_INCLUDE_DIRECTORIES \"${VELLURA_WEB_INCLUDE}\")\n"
       "endif()\n")
endif()
set(nlohmann_json_DIR "${_config_dir}" CACHE PATH "nlohmann_json for the browser build" FORCE)
