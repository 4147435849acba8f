# Helpers that keep each folder's CMakeLists.txt to a line or two.

set(ZJ_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)

# Tests of a target: every tests/*.cpp of the folder in one executable.
function(zj_tests target)
  file(GLOB _tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(NOT _tests)
    return()
  endif()
  add_executable(${target}_tests ${_tests})
  target_link_libraries(${target}_tests PRIVATE ${target} ZJTestSupport GTest::gtest GTest::gmock Qt6::Test ${ZJ_QT_LIBS})
  target_compile_definitions(${target}_tests PRIVATE
    ZJ_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    ZJ_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZJ_STAGE_DIR="${ZJ_STAGE}"
    ZJ_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${target}_tests
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZJ_STAGE_DIR=${ZJ_STAGE}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# A library: every *.cpp/*.h of the folder (not tests/). DEPS are linked publicly.
function(zj_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  # Headers stay in the sources so that AUTOMOC sees header-only Q_OBJECT classes.
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    add_library(${target} STATIC ${_src})
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} ${ZJ_QT_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} ${ZJ_QT_LIBS})
  endif()
  zj_tests(${target})
endfunction()

# A program: main.cpp makes the executable, every other source a library
# (<target>_core) that the tests link. SUBDIR is its place in the program folder.
function(zj_program target)
  cmake_parse_arguments(ARG "" "SUBDIR" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    add_library(${target}_core STATIC ${_src})
  else()
    add_library(${target}_core STATIC "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  target_include_directories(${target}_core PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${target}_core PUBLIC ${ARG_DEPS} ${ZJ_QT_LIBS})
  add_executable(${target} "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
  target_link_libraries(${target} PRIVATE ${target}_core)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${ZJ_STAGE}/${ARG_SUBDIR}")
  set(_t ${target}_core)
  file(GLOB _tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(_tests)
    zj_tests(${target}_core)
    add_dependencies(${target}_core_tests ${target} zj_data)
  endif()
endfunction()
