include(GoogleTest)

# Every tests/test_*.cpp of a folder becomes one test program linked with the
# given libraries, the database fixture, the window test support
# and the test main (QApplication offscreen, Italian locale). Each test runs in
# its own process. The programs named under CARICO are stress checks (many
# processes, a server killed under them): they carry the label "carico", which
# ./test runs on its own after the rest. The programs named under DITTE create
# the companies database KolvexDitta, one name on the whole server: they take
# the resource lock "KolvexDitta", so that no two of them run at once.
function(kolvex_prove_cartella cartella)
  cmake_parse_arguments(P "" "" "LIBRERIE;CARICO;DITTE" ${ARGN})
  file(GLOB sorgenti CONFIGURE_DEPENDS ${cartella}/test_*.cpp)
  file(GLOB aiuti CONFIGURE_DEPENDS ${cartella}/aiuto_*.cpp ${cartella}/aiuto_*.h)
  foreach(sorgente IN LISTS sorgenti)
    get_filename_component(nome ${sorgente} NAME_WE)
    get_filename_component(padre ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(bersaglio ${padre}_${nome})
    add_executable(${bersaglio} ${sorgente} ${aiuti})
    target_include_directories(${bersaglio} PRIVATE ${cartella})
    target_link_libraries(${bersaglio} PRIVATE ${P_LIBRERIE} SupportoProve
                          SupportoProveUi MainProve)
    set(etichette prova)
    if(nome IN_LIST P_CARICO)
      set(etichette carico)
    endif()
    set(blocchi)
    if(nome IN_LIST P_DITTE)
      set(blocchi RESOURCE_LOCK KolvexDitta)
    endif()
    gtest_discover_tests(${bersaglio} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS ${etichette}
                                    ${blocchi})
  endforeach()
endfunction()
