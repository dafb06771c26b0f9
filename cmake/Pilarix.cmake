# The .cpp files of a folder, and of its sub-folders when recurse is true.
function(pilarix_sources out dir recurse)
  if(recurse)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# One static library per source folder: every .cpp of the folder (and of its
# sub-folders when RECURSE is given) goes into it. A folder with no sources
# yet gives an interface library, so that targets can name it already.
function(pilarix_library name dir)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  pilarix_sources(srcs ${dir} ${ARG_RECURSE})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# One test executable per test folder, run by ctest headless as one process:
# nearly all of a test's time is the window system starting, so a process per
# test case would spend the suite's time starting Qt. A failing case is named
# in the output ctest shows on failure (a crash, by the last case it started).
function(pilarix_test name dir)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  pilarix_sources(srcs ${dir} ${ARG_RECURSE})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE pilarix_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 900)
endfunction()
