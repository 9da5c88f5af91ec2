# The windows targets and their sources, for the checks that read every
# window's code. A windows target is any target of the tree that reaches Qt
# Widgets through its links and is not a test or benchmark program (it does not
# reach GoogleTest or Google Benchmark). kolvex_elenca_finestre(<file>) writes,
# once the whole tree is configured, one line "<target>|<absolute path>" for
# each C++ source of every windows target.
function(kolvex_elenca_finestre file)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _kolvex_scrivi_finestre [[${file}]])")
endfunction()

function(_kolvex_scrivi_finestre file)
  # _kolvex_bersagli_di: cmake/KolvexCartella.cmake.
  _kolvex_bersagli_di(${CMAKE_SOURCE_DIR} bersagli)
  set(righe)
  foreach(b IN LISTS bersagli)
    get_target_property(tipo ${b} TYPE)
    if(NOT tipo MATCHES "^(SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # _kolvex_raggiunge: cmake/KolvexDominio.cmake.
    _kolvex_raggiunge(${b} "^Qt[0-9]*::Widgets$" finestre)
    _kolvex_raggiunge(${b} "^(GTest::|benchmark::)" prove)
    if(NOT finestre OR prove)
      continue()
    endif()
    get_target_property(cartella ${b} SOURCE_DIR)
    get_target_property(sorgenti ${b} SOURCES)
    foreach(s IN LISTS sorgenti)
      if(s MATCHES "\\$<" OR NOT s MATCHES "\\.cpp$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${cartella} NORMALIZE OUTPUT_VARIABLE assoluto)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${assoluto}" generato)
      if(NOT generato)
        list(APPEND righe "${b}|${assoluto}")
      endif()
    endforeach()
  endforeach()
  list(JOIN righe "\n" testo)
  file(WRITE ${file} "${testo}\n")
endfunction()
