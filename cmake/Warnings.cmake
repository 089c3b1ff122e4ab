# Project-wide warning and sanitizer flags, applied through the slots_options interface target.
add_library(slots_options INTERFACE)
target_compile_options(slots_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wno-missing-field-initializers)
# The game's own code (every target defined under src/) also rejects silent narrowing, sign changes
# and C casts: a size or a coin count that changes type does so through a visible static_cast.
# Targets defined elsewhere build without these: the tests, tools and benchmarks (gtest, CLI11 and
# benchmark macros expand to mixed-sign comparisons and casts of their own), the toolkit fixture in
# tests/fixtures, and the vendored ImGui SDL backends in src/platform/sdl/imgui_backends, which are
# exempted file by file below the library that compiles them (slots_vendored_sources).
set(SLOTS_STRICT_WARNINGS -Wconversion -Wsign-conversion -Wold-style-cast)
target_compile_options(slots_options INTERFACE
  "$<$<PATH:IS_PREFIX,NORMALIZE,${CMAKE_SOURCE_DIR}/src,$<TARGET_PROPERTY:SOURCE_DIR>>:${SLOTS_STRICT_WARNINGS}>")
if(SLOTS_WERROR)
  target_compile_options(slots_options INTERFACE -Werror)
endif()
if(SLOTS_SANITIZE)
  target_compile_options(slots_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(slots_options INTERFACE -fsanitize=address,undefined)
endif()

# slots_vendored_sources(TARGET DIR): the sources under DIR that TARGET compiles are code kept as
# upstream wrote it, so they build without the strict warnings above.
function(slots_vendored_sources target dir)
  file(GLOB_RECURSE vendored CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(TRANSFORM SLOTS_STRICT_WARNINGS REPLACE "^-W" "-Wno-" OUTPUT_VARIABLE relaxed)
  set_source_files_properties(${vendored} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "${relaxed}")
endfunction()
