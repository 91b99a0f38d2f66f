# libFuzzer harnesses (clang only), off by default. With ORV_FUZZ=ON the
# whole build gets coverage and the address and undefined-behaviour
# sanitizers, so build only the fuzz targets in such a folder (README).
option(ORV_FUZZ "Build the libFuzzer harnesses in fuzz/ (needs clang++)" OFF)
if(ORV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ORV_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
