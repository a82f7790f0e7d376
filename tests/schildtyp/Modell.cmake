# The label type model on real SQLCipher files; it links no widgets. The store tests' helpers
# give the folder per test and the sqlcipher client as a second reader.
find_program(SQLCIPHER_CLI sqlcipher)
if(NOT SQLCIPHER_CLI)
  set(SQLCIPHER_CLI sqlcipher)
endif()
add_executable(schildtyp_model_tests SchildtypTest.cpp PruefungTest.cpp FormatdateiTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/storage/TestHilfe.cpp)
target_include_directories(schildtyp_model_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(schildtyp_model_tests PRIVATE SQLCIPHER_CLI="${SQLCIPHER_CLI}")
target_link_libraries(schildtyp_model_tests PRIVATE varnelo_schildtyp_model GTest::gmock GTest::gtest_main)
include(GoogleTest)
gtest_discover_tests(schildtyp_model_tests)
