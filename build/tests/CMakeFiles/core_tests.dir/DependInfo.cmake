
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/core/test_conversions.cpp" "tests/CMakeFiles/core_tests.dir/core/test_conversions.cpp.o" "gcc" "tests/CMakeFiles/core_tests.dir/core/test_conversions.cpp.o.d"
  "/work/main/tests/core/test_nmr_strafe.cpp" "tests/CMakeFiles/core_tests.dir/core/test_nmr_strafe.cpp.o" "gcc" "tests/CMakeFiles/core_tests.dir/core/test_nmr_strafe.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/core/CMakeFiles/core.dir/DependInfo.cmake"
  "/work/main/build/platform/CMakeFiles/platform_base.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
