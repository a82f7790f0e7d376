# Own label types and their designer in real data directories (files and a server of the tests'
# own), printed through the real batch print and read back from its PDF.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(schildtyp_tests
  ${CMAKE_SOURCE_DIR}/tests/printing/Druckdaten.cpp ${CMAKE_SOURCE_DIR}/tests/editor/Testdaten.cpp
  Schildtypdaten.cpp EigenerschildtypTest.cpp AssistentTest.cpp)
target_include_directories(schildtyp_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/editor
  ${CMAKE_SOURCE_DIR}/tests/printing)
target_link_libraries(schildtyp_tests PRIVATE varnelo_schildtyp varnelo_printing varnelo_editor
  varnelo_test_support varnelo_test_programmordner varnelo_test_postgres PkgConfig::PQXX Qt6::Test)
target_compile_definitions(schildtyp_tests PRIVATE VARNELO_PROGRAMM="$<TARGET_FILE:Varnelo_Server_Demo>")
add_dependencies(schildtyp_tests Varnelo_Server_Demo)
include(GoogleTest)
gtest_discover_tests(schildtyp_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
