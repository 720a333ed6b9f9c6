# encerrado_module(<target> DIR <folder> [DEPS ...])
# A static library made of every source file of a folder (and its subfolders),
# so that adding a class pair needs no edit of a shared list.
function(encerrado_module target)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${M_DIR}/*.cpp")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${M_DEPS})
  if(target MATCHES "^platform_")
    set_property(GLOBAL APPEND PROPERTY ENCERRADO_PLATFORM_LIBRARIES ${target})
  endif()
endfunction()

# encerrado_tests(<target> DIR <folder> [DEPS ...])
# One test binary per folder of tests; each GoogleTest case becomes a CTest test.
function(encerrado_tests target)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${T_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE test_support ${T_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target} WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ENCERRADO_ASSETS=${CMAKE_SOURCE_DIR}/assets")
  # The whole binary in one process, in its own order and shuffled: what one
  # test leaves in the process must not decide another.
  add_test(NAME ${target}.whole COMMAND ${target})
  add_test(NAME ${target}.shuffled COMMAND ${target} --gtest_shuffle)
  set_tests_properties(${target}.whole ${target}.shuffled PROPERTIES WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    ENVIRONMENT "ENCERRADO_ASSETS=${CMAKE_SOURCE_DIR}/assets" TIMEOUT 900)
endfunction()
