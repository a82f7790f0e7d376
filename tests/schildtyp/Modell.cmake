# The label type model on real SQLCipher files; it links no widgets.
add_executable(schildtyp_model_tests SchildtypTest.cpp PruefungTest.cpp)
target_include_directories(schildtyp_model_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(schildtyp_model_tests PRIVATE varnelo_schildtyp_model GTest::gmock GTest::gtest_main)
include(GoogleTest)
gtest_discover_tests(schildtyp_model_tests)
