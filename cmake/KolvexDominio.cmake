# A library's domain target (rules, reads, saves) links no Qt Gui, Widgets or PrintSupport.
# kolvex_dominio(<target>) marks a target as domain: at the end of the
# configuration every library it reaches through its links is walked, and the
# configuration fails when one of them is a Qt graphics module; the target is
# also linked (unless it is headers only) with --no-undefined, so that a widget
# symbol reached by a header outside the linked modules fails the build.
set(KOLVEX_MODULI_GRAFICI "^Qt[0-9]*::(Gui|Widgets|PrintSupport|OpenGL|OpenGLWidgets|Svg|SvgWidgets|Quick|Qml)$")

function(kolvex_dominio bersaglio)
  get_target_property(tipo ${bersaglio} TYPE)
  if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
    target_link_options(${bersaglio} PRIVATE LINKER:--no-undefined)
  endif()
  # A deferred call reads its arguments when it runs: the name goes in as text.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _kolvex_verifica_dominio [[${bersaglio}]])")
endfunction()

# The link items of a target with generator expressions opened ($<LINK_ONLY:x>,
# $<TARGET_NAME_IF_EXISTS:x>, ...) and directory markers dropped.
function(_kolvex_collegamenti bersaglio uscita)
  set(voci)
  get_target_property(importato ${bersaglio} IMPORTED)
  set(proprieta INTERFACE_LINK_LIBRARIES)
  if(NOT importato)
    list(APPEND proprieta LINK_LIBRARIES)
  endif()
  foreach(p IN LISTS proprieta)
    get_target_property(valori ${bersaglio} ${p})
    if(valori)
      list(APPEND voci ${valori})
    endif()
  endforeach()
  set(risultato)
  foreach(voce IN LISTS voci)
    if(voce MATCHES "^::@")
      continue()
    endif()
    while(voce MATCHES "\\$<[A-Za-z_]+:([^<>]*)>")
      string(REGEX REPLACE "\\$<[A-Za-z_]+:([^<>]*)>" "\\1" voce "${voce}")
    endwhile()
    string(REPLACE "," ";" parti "${voce}")
    list(APPEND risultato ${parti})
  endforeach()
  set(${uscita} ${risultato} PARENT_SCOPE)
endfunction()

function(_kolvex_verifica_dominio bersaglio)
  # Breadth-first over the link graph; catena_<id> keeps how each item was reached.
  set(da_vedere ${bersaglio})
  set(visti)
  string(MAKE_C_IDENTIFIER "${bersaglio}" id)
  set(catena_${id} ${bersaglio})
  while(da_vedere)
    list(POP_FRONT da_vedere corrente)
    if(corrente IN_LIST visti)
      continue()
    endif()
    list(APPEND visti ${corrente})
    if(NOT TARGET ${corrente})
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${corrente}" id_corrente)
    set(collegati)
    get_target_property(vero ${corrente} ALIASED_TARGET)
    if(vero)
      set(collegati ${vero})
    else()
      _kolvex_collegamenti(${corrente} collegati)
    endif()
    foreach(c IN LISTS collegati)
      if(c MATCHES "${KOLVEX_MODULI_GRAFICI}")
        message(FATAL_ERROR
          "Domain target ${bersaglio} links ${c} (${catena_${id_corrente}} -> ${c}): "
          "a domain target links no Qt Gui, Widgets or PrintSupport.")
      endif()
      string(MAKE_C_IDENTIFIER "${c}" id_c)
      if(NOT DEFINED catena_${id_c})
        set(catena_${id_c} "${catena_${id_corrente}} -> ${c}")
      endif()
      list(APPEND da_vedere ${c})
    endforeach()
  endwhile()
endfunction()
