# cmake -P: builds the small library in cartelle/ once per case, with sources
# moved between its folders or added, and checks that the folder decides the
# target: a widgets source in the domain folder and a domain source in the
# windows folder fail the build, naming what they miss; a source in no target's
# folder fails the configuration; a new domain file builds with no CMake edit.
cmake_minimum_required(VERSION 3.25)
foreach(v KOLVEX_CMAKE CARTELLA COMPILATORE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} not given")
  endif()
endforeach()

# name | files moved (from>to, comma separated) | what the build's output names,
# or "configurazione:" and what the configuration's names, or ok
set(casi
  "come_e||ok"
  "nuovo_file_di_dominio||ok"
  "widget_nel_dominio|finestre/Etichetta.cpp>dominio/Etichetta.cpp,finestre/Etichetta.h>dominio/Etichetta.h|QLabel"
  "widget_col_percorso_del_modulo_nel_dominio|finestre/Cornice.cpp>dominio/Cornice.cpp,finestre/Cornice.h>dominio/Cornice.h|undefined reference to `QFrame::"
  "dominio_tra_le_finestre|dominio/Tariffa.cpp>finestre/Tariffa.cpp,dominio/Tariffa.h>finestre/Tariffa.h|Tariffa.h"
  "dominio_senza_intestazione_tra_le_finestre|dominio/Tariffa.cpp>finestre/Tariffa.cpp|undefined reference to `tariffa("
  "fuori_dalle_cartelle|dominio/Tariffa.cpp>Tariffa.cpp|configurazione:Sources that belong to no target: Tariffa.cpp."
)
foreach(caso IN LISTS casi)
  string(REPLACE "|" ";" parti "${caso}")
  list(GET parti 0 nome)
  list(GET parti 1 spostamenti)
  list(GET parti 2 atteso)
  set(sorgente ${CARTELLA}/${nome}/sorgente)
  file(REMOVE_RECURSE ${CARTELLA}/${nome})
  file(COPY ${CMAKE_CURRENT_LIST_DIR}/cartelle/ DESTINATION ${sorgente})
  string(REPLACE "," ";" spostamenti "${spostamenti}")
  foreach(s IN LISTS spostamenti)
    string(REPLACE ">" ";" da_a "${s}")
    list(GET da_a 0 da)
    list(GET da_a 1 a)
    file(RENAME ${sorgente}/${da} ${sorgente}/${a})
  endforeach()
  if(nome STREQUAL "nuovo_file_di_dominio")
    # A new file of the domain folder, called by a domain source, and nothing else touched.
    file(WRITE ${sorgente}/dominio/Sconto.h "#pragma once\nint sconto(int importo);\n")
    file(WRITE ${sorgente}/dominio/Sconto.cpp "#include \"Sconto.h\"\nint sconto(int importo) { return importo - importo / 10; }\n")
    file(READ ${sorgente}/dominio/Preventivo.cpp testo)
    string(REPLACE "#include \"Tariffa.h\"" "#include \"Sconto.h\"\n#include \"Tariffa.h\"" testo "${testo}")
    string(REPLACE "tariffa(colli)" "sconto(tariffa(colli))" testo "${testo}")
    file(WRITE ${sorgente}/dominio/Preventivo.cpp "${testo}")
  endif()
  if(nome STREQUAL "dominio_senza_intestazione_tra_le_finestre")
    # The caller declares the function itself: only the link can miss it.
    file(READ ${sorgente}/dominio/Preventivo.cpp testo)
    string(REPLACE "#include \"Tariffa.h\"" "int tariffa(int colli);" testo "${testo}")
    file(WRITE ${sorgente}/dominio/Preventivo.cpp "${testo}")
  endif()

  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${sorgente} -B ${CARTELLA}/${nome}/build -G Ninja
            -DCMAKE_CXX_COMPILER=${COMPILATORE} -DKOLVEX_CMAKE=${KOLVEX_CMAKE}
    RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
  if(atteso MATCHES "^configurazione:(.*)")
    set(atteso "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "[ \n]+" " " uscita "${uscita}")
    string(FIND "${uscita}" "${atteso}" trovato)
    if(esito EQUAL 0 OR trovato EQUAL -1)
      message(FATAL_ERROR "${nome}: the configuration did not fail naming ${atteso}:\n${uscita}")
    endif()
    continue()
  endif()
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "${nome}: the configuration failed:\n${uscita}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${CARTELLA}/${nome}/build
                  RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
  if(atteso STREQUAL "ok")
    if(NOT esito EQUAL 0)
      message(FATAL_ERROR "${nome}: the build failed:\n${uscita}")
    endif()
  else()
    if(esito EQUAL 0)
      message(FATAL_ERROR "${nome}: the build went through")
    endif()
    string(FIND "${uscita}" "${atteso}" trovato)
    if(trovato EQUAL -1)
      message(FATAL_ERROR "${nome}: the build failed without naming ${atteso}:\n${uscita}")
    endif()
  endif()
endforeach()
