# cmake -P: configures the small project in dominio/ once per kind of link and
# checks that kolvex_dominio() lets QtCore through and stops the graphics
# modules, naming the path by which the domain target reaches them.
foreach(v KOLVEX_CMAKE CARTELLA COMPILATORE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} not given")
  endif()
endforeach()

set(casi
  "Qt6::Core|ok"
  "Qt6::Widgets|dominio -> tramite -> Qt6::Widgets"
  "Qt6::Gui|dominio -> tramite -> Qt6::Gui"
  "$<LINK_ONLY:Qt6::PrintSupport>|dominio -> tramite -> Qt6::PrintSupport"
)
set(n 0)
foreach(caso IN LISTS casi)
  string(REPLACE "|" ";" parti "${caso}")
  list(GET parti 0 collega)
  list(GET parti 1 atteso)
  math(EXPR n "${n} + 1")
  file(REMOVE_RECURSE ${CARTELLA}/${n})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/dominio -B ${CARTELLA}/${n} -G Ninja
            -DCMAKE_CXX_COMPILER=${COMPILATORE} -DKOLVEX_CMAKE=${KOLVEX_CMAKE} "-DCOLLEGA=${collega}"
    RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
  string(REGEX REPLACE "[ \n]+" " " uscita "${uscita}")
  if(atteso STREQUAL "ok")
    if(NOT esito EQUAL 0)
      message(FATAL_ERROR "linking ${collega}: the configuration failed:\n${uscita}")
    endif()
  else()
    if(esito EQUAL 0)
      message(FATAL_ERROR "linking ${collega}: the configuration went through")
    endif()
    string(FIND "${uscita}" "Domain target dominio links " trovato)
    string(FIND "${uscita}" "(${atteso})" percorso)
    if(trovato EQUAL -1 OR percorso EQUAL -1)
      message(FATAL_ERROR "linking ${collega}: failed without naming (${atteso}):\n${uscita}")
    endif()
  endif()
endforeach()
