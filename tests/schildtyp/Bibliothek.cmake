# The label-sheet library: small library files written by the tests, read, searched and written.
add_executable(schildtyp_bibliothek_tests BibliothekTest.cpp)
target_include_directories(schildtyp_bibliothek_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(schildtyp_bibliothek_tests PRIVATE varnelo_schildtyp_bibliothek GTest::gtest_main)
include(GoogleTest)
gtest_discover_tests(schildtyp_bibliothek_tests DISCOVERY_TIMEOUT 60)
