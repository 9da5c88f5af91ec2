# With KOLVEX_SANITIZER on, everything (libraries, programs, test programs) is
# built with AddressSanitizer and UndefinedBehaviorSanitizer; undefined
# behaviour stops the program instead of being reported and skipped.
option(KOLVEX_SANITIZER "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(KOLVEX_SANITIZER)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
