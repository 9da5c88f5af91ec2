# The folder decides the target: every library of the tree is one folder whose
# CMakeLists.txt calls kolvex_libreria(<target> [DOMINIO]). Its sources are
# every .cpp and .h below that folder, taken again at each build, except tests/
# and the folders below it that hold a CMakeLists.txt of their own (another
# target's folder). The folder is the target's public include directory.
#
# DOMINIO marks the target as domain (kolvex_dominio): a source using Qt Gui,
# Widgets or PrintSupport put into its folder fails the build, since neither
# their headers nor their symbols are reachable from it. A domain source put
# into a windows folder leaves its domain callers without it, and fails too.
#
# A folder with headers only gives an INTERFACE library.
function(kolvex_libreria bersaglio)
  cmake_parse_arguments(L "DOMINIO" "" "" ${ARGN})
  if(L_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kolvex_libreria(${bersaglio}): unknown arguments ${L_UNPARSED_ARGUMENTS}")
  endif()
  set(cartella ${CMAKE_CURRENT_SOURCE_DIR})
  get_property(gia DIRECTORY ${cartella} PROPERTY KOLVEX_LIBRERIA)
  if(gia)
    message(FATAL_ERROR "${cartella} already holds the library ${gia}: one folder per target.")
  endif()
  set_property(DIRECTORY ${cartella} PROPERTY KOLVEX_LIBRERIA ${bersaglio})

  file(GLOB_RECURSE sorgenti CONFIGURE_DEPENDS ${cartella}/*.cpp ${cartella}/*.h)
  file(GLOB_RECURSE altri LIST_DIRECTORIES false ${cartella}/*/CMakeLists.txt)
  set(esclusi)
  foreach(a IN LISTS altri)
    get_filename_component(d ${a} DIRECTORY)
    list(APPEND esclusi ${d})
  endforeach()
  set(propri)
  foreach(s IN LISTS sorgenti)
    file(RELATIVE_PATH relativo ${cartella} ${s})
    if(relativo MATCHES "(^|/)tests/")
      continue()
    endif()
    set(altrui FALSE)
    foreach(e IN LISTS esclusi)
      cmake_path(IS_PREFIX e "${s}" altrui)
      if(altrui)
        break()
      endif()
    endforeach()
    if(NOT altrui)
      list(APPEND propri ${s})
    endif()
  endforeach()

  set(compilati ${propri})
  list(FILTER compilati INCLUDE REGEX "\\.cpp$")
  if(compilati)
    add_library(${bersaglio} ${propri})
    target_include_directories(${bersaglio} PUBLIC ${cartella})
  else()
    add_library(${bersaglio} INTERFACE ${propri})
    target_include_directories(${bersaglio} INTERFACE ${cartella})
  endif()
  if(L_DOMINIO)
    kolvex_dominio(${bersaglio})
  endif()
endfunction()

# Every .cpp and .h of the tree, outside tests/ and the build folders, belongs to
# a target: a source left beside the target folders (a library's own folder, a
# new folder with no CMakeLists.txt) would be built by none, and fails the
# configuration instead. Checked once the whole tree is configured.
# Every target defined in `cartella` and in the folders below it (also read by
# the windows list, cmake/KolvexFinestre.cmake).
function(_kolvex_bersagli_di cartella uscita)
  get_property(bersagli DIRECTORY ${cartella} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(sotto DIRECTORY ${cartella} PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS sotto)
    _kolvex_bersagli_di(${s} altri)
    list(APPEND bersagli ${altri})
  endforeach()
  set(${uscita} ${bersagli} PARENT_SCOPE)
endfunction()

function(_kolvex_cartelle_di cartella uscita)
  set(cartelle ${cartella})
  get_property(sotto DIRECTORY ${cartella} PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS sotto)
    _kolvex_cartelle_di(${s} altre)
    list(APPEND cartelle ${altre})
  endforeach()
  set(${uscita} ${cartelle} PARENT_SCOPE)
endfunction()

function(_kolvex_verifica_sparsi)
  _kolvex_bersagli_di(${CMAKE_SOURCE_DIR} bersagli)
  set(costruiti)
  foreach(b IN LISTS bersagli)
    get_target_property(cartella ${b} SOURCE_DIR)
    get_target_property(sorgenti ${b} SOURCES)
    foreach(s IN LISTS sorgenti)
      if(NOT s MATCHES "\\$<")
        cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${cartella} NORMALIZE OUTPUT_VARIABLE assoluto)
        list(APPEND costruiti ${assoluto})
      endif()
    endforeach()
  endforeach()
  _kolvex_cartelle_di(${CMAKE_SOURCE_DIR} configurate)
  file(GLOB_RECURSE tutti CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/*.h)
  set(sparsi)
  foreach(f IN LISTS tutti)
    file(RELATIVE_PATH relativo ${CMAKE_SOURCE_DIR} ${f})
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${f}" generato)
    if(generato OR relativo MATCHES "(^|/)tests/" OR relativo MATCHES "^build" OR f IN_LIST costruiti)
      continue()
    endif()
    # A folder of its own left out of this configuration (the benchmarks when
    # they are not built) is not looked at.
    set(esclusa FALSE)
    get_filename_component(d ${f} DIRECTORY)
    while(NOT d STREQUAL CMAKE_SOURCE_DIR AND NOT esclusa)
      if(EXISTS ${d}/CMakeLists.txt AND NOT d IN_LIST configurate)
        set(esclusa TRUE)
      endif()
      get_filename_component(d ${d} DIRECTORY)
    endwhile()
    if(NOT esclusa)
      list(APPEND sparsi ${relativo})
    endif()
  endforeach()
  if(sparsi)
    list(JOIN sparsi ", " elenco)
    message(FATAL_ERROR "Sources that belong to no target: ${elenco}. "
                        "A source goes into the folder of its target (kolvex_libreria).")
  endif()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _kolvex_verifica_sparsi)
