file(REMOVE_RECURSE
  "CMakeFiles/core_tests.dir/core/test_conversions.cpp.o"
  "CMakeFiles/core_tests.dir/core/test_conversions.cpp.o.d"
  "CMakeFiles/core_tests.dir/core/test_nmr_strafe.cpp.o"
  "CMakeFiles/core_tests.dir/core/test_nmr_strafe.cpp.o.d"
  "core_tests"
  "core_tests.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/core_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
