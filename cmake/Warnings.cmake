# Project-wide warning and sanitizer flags, applied through the slots_options interface target.
add_library(slots_options INTERFACE)
target_compile_options(slots_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wno-missing-field-initializers)
if(SLOTS_WERROR)
  target_compile_options(slots_options INTERFACE -Werror)
endif()
if(SLOTS_SANITIZE)
  target_compile_options(slots_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(slots_options INTERFACE -fsanitize=address,undefined)
endif()
