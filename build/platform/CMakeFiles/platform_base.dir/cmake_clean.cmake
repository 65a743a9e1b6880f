file(REMOVE_RECURSE
  "CMakeFiles/platform_base.dir/Conversions.cpp.o"
  "CMakeFiles/platform_base.dir/Conversions.cpp.o.d"
  "libplatform_base.a"
  "libplatform_base.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/platform_base.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
