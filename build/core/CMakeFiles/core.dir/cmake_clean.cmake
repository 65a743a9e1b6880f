file(REMOVE_RECURSE
  "CMakeFiles/core.dir/NMRStrafe.cpp.o"
  "CMakeFiles/core.dir/NMRStrafe.cpp.o.d"
  "libcore.a"
  "libcore.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
