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

# One test executable per test folder, run by ctest headless. A folder with
# no tests yet gives no executable.
function(pilarix_test name dir)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  pilarix_sources(srcs ${dir} ${ARG_RECURSE})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE pilarix_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  include(GoogleTest)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
