# Helpers that keep each folder's CMakeLists.txt to a line or two.

set(ZJ_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)

# Links a test target to the independent barcode decoder (its CMake package, else pkg-config).
function(zj_link_zxing target)
  target_compile_definitions(${target} PRIVATE ZX_USE_UTF8)
  find_package(ZXing QUIET)
  if(TARGET ZXing::ZXing)
    target_link_libraries(${target} PRIVATE ZXing::ZXing)
  else()
    if(NOT TARGET PkgConfig::ZJ_ZXING)
      pkg_check_modules(ZJ_ZXING REQUIRED IMPORTED_TARGET GLOBAL zxing)
    endif()
    target_link_libraries(${target} PRIVATE PkgConfig::ZJ_ZXING)
  endif()
endfunction()

# Tests of a target: every tests/*.cpp of the folder in one executable.
# A program passes its tests (TESTS ...), gathered from its rooms.
function(zj_tests target)
  cmake_parse_arguments(ARG "" "" "TESTS" ${ARGN})
  if(ARG_TESTS)
    set(_tests ${ARG_TESTS})
  else()
    file(GLOB _tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  endif()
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

# A program: main.cpp makes the executable, every other source (in the folder and its rooms, the
# subfolders) a library (<target>_core) that the tests link. SUBDIR is its place in the program folder.
# A room's tests sit in its own tests/; the program's tests/ holds what they share (fixtures, data),
# and all of them make one test executable.
function(zj_program target)
  cmake_parse_arguments(ARG "" "SUBDIR" "DEPS" ${ARGN})
  # Relative names, so that the checkout's own path cannot match the filters.
  file(GLOB_RECURSE _rel RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(_src "")
  set(_tests "")
  foreach(_f ${_rel})
    if(_f MATCHES "(^|/)tests/")
      if(_f MATCHES "\\.cpp$" AND NOT _f MATCHES "(^|/)tests/data/")
        list(APPEND _tests "${CMAKE_CURRENT_SOURCE_DIR}/${_f}")
      endif()
    elseif(NOT _f STREQUAL "main.cpp")
      list(APPEND _src "${CMAKE_CURRENT_SOURCE_DIR}/${_f}")
    endif()
  endforeach()
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    add_library(${target}_core STATIC ${_src})
  else()
    add_library(${target}_core STATIC "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  # Every room is on the include path, so a header is included by its name wherever it lives.
  set(_dirs "${CMAKE_CURRENT_SOURCE_DIR}")
  foreach(_f ${_src})
    get_filename_component(_d "${_f}" DIRECTORY)
    list(APPEND _dirs "${_d}")
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  target_include_directories(${target}_core PUBLIC ${_dirs})
  target_link_libraries(${target}_core PUBLIC ${ARG_DEPS} ${ZJ_QT_LIBS})
  add_executable(${target} "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
  target_link_libraries(${target} PRIVATE ${target}_core)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${ZJ_STAGE}/${ARG_SUBDIR}")
  if(_tests)
    zj_tests(${target}_core TESTS ${_tests})
    set(_tdirs "${CMAKE_CURRENT_SOURCE_DIR}/tests")
    foreach(_f ${_tests})
      get_filename_component(_d "${_f}" DIRECTORY)
      list(APPEND _tdirs "${_d}")
    endforeach()
    list(REMOVE_DUPLICATES _tdirs)
    target_include_directories(${target}_core_tests PRIVATE ${_tdirs})
    add_dependencies(${target}_core_tests ${target} zj_data)
  endif()
endfunction()

# The design of databases' templates, built into a target: for each name, the CREATE statements of
# the database that the scripts of data/<name>/ make (the very ones the staged file is built from),
# as the resource ":/esquemas/<name>.sql".
find_program(ZJ_SQLITE3_ESQUEMAS sqlite3 REQUIRED)
function(zj_esquemas_plantilla target)
  set(_salidas "")
  foreach(_bd ${ARGN})
    file(GLOB _guiones CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/${_bd}/*.sql")
    set(_salida "${CMAKE_CURRENT_BINARY_DIR}/esquemas/${_bd}.sql")
    add_custom_command(OUTPUT "${_salida}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/esquemas"
      COMMAND "${CMAKE_COMMAND}" "-DSQLITE3=${ZJ_SQLITE3_ESQUEMAS}" "-DCARPETA=${PROJECT_SOURCE_DIR}/data/${_bd}"
              "-DESQUEMA=${_salida}" -P "${PROJECT_SOURCE_DIR}/data/cmake/ConstruirBaseDatos.cmake"
      DEPENDS ${_guiones} "${PROJECT_SOURCE_DIR}/data/cmake/ConstruirBaseDatos.cmake"
      COMMENT "Diseño de ${_bd}"
      VERBATIM)
    list(APPEND _salidas "${_salida}")
  endforeach()
  qt_add_resources(${target} "esquemas_${target}" PREFIX "/esquemas" BASE "${CMAKE_CURRENT_BINARY_DIR}/esquemas"
    FILES ${_salidas})
endfunction()
