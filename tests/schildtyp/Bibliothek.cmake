# The label-sheet library: small library files written by the tests, read, searched and written.
add_executable(schildtyp_bibliothek_tests BibliothekTest.cpp)
target_include_directories(schildtyp_bibliothek_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(schildtyp_bibliothek_tests PRIVATE varnelo_schildtyp_bibliothek GTest::gtest_main)
include(GoogleTest)
gtest_discover_tests(schildtyp_bibliothek_tests DISCOVERY_TIMEOUT 60)

# Its command line as a whole process: imported, stored, printed and read back from the PDF.
add_executable(schildtyp_befehl_tests
  ${CMAKE_SOURCE_DIR}/tests/printing/Druckdaten.cpp ${CMAKE_SOURCE_DIR}/tests/editor/Testdaten.cpp
  SchildtypbefehlTest.cpp)
target_include_directories(schildtyp_befehl_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/editor
  ${CMAKE_SOURCE_DIR}/tests/printing)
target_link_libraries(schildtyp_befehl_tests PRIVATE varnelo_printing varnelo_editor varnelo_schildtyp_model varnelo_test_support Qt6::Test)
target_compile_definitions(schildtyp_befehl_tests PRIVATE VARNELO_PROGRAMM="$<TARGET_FILE:Varnelo_Server_Demo>")
add_dependencies(schildtyp_befehl_tests Varnelo_Server_Demo)
gtest_discover_tests(schildtyp_befehl_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
