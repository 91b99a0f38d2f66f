# cmake --install of the build into a temporary prefix: every program built
# in bin/ lands in one folder with the example sets and the help topics the
# launcher opens; the desktop entry names the installed launcher and passes
# desktop-file-validate when that tool is there; bin/orvanta leads to it.
# The window-hider library and its header are installed under lib/ and
# include/, and a program built against them links.
# -DBUILD_DIR=<build folder> [-DCXX=<C++ compiler>]
if(NOT BUILD_DIR)
  message(FATAL_ERROR "BUILD_DIR not given")
endif()
set(tmp "$ENV{TMPDIR}")
if(NOT tmp)
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 10 tag)
# A space in the prefix: the entry must quote the launcher's path.
set(prefix "${tmp}/orvanta install ${tag}")
file(REMOVE_RECURSE "${prefix}")

function(fail text)
  file(REMOVE_RECURSE "${prefix}")
  message(FATAL_ERROR "${text}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("cmake --install failed (${rc}):\n${out}\n${err}")
endif()

set(dir "${prefix}/lib/orvanta")
set(programs launcher velcurve ballistic oblatorb thrustlab ellipselaw arealaw periodlaw
    binstar moonpair twinsun multiorb)
set(found 0)
foreach(p ${programs})
  if(EXISTS "${BUILD_DIR}/bin/${p}")
    if(NOT EXISTS "${dir}/${p}" OR IS_DIRECTORY "${dir}/${p}")
      fail("${p} is built but not installed in ${dir}")
    endif()
    execute_process(COMMAND test -x "${dir}/${p}" RESULT_VARIABLE notx)
    if(notx)
      fail("${dir}/${p} is not executable")
    endif()
    math(EXPR found "${found} + 1")
  endif()
endforeach()
if(NOT EXISTS "${dir}/launcher")
  fail("the launcher is not installed")
endif()

file(GLOB sets RELATIVE "${BUILD_DIR}/bin" "${BUILD_DIR}/bin/*.dat")
foreach(s ${sets})
  if(NOT EXISTS "${dir}/${s}")
    fail("example set ${s} not installed beside the programs")
  endif()
endforeach()

foreach(topic index.html topic_20.html topic_50.html topic_100.html)
  if(NOT EXISTS "${dir}/help/${topic}")
    fail("help topic ${topic} not installed")
  endif()
endforeach()

set(entry "${prefix}/share/applications/orvanta.desktop")
if(NOT EXISTS "${entry}")
  fail("no desktop entry at ${entry}")
endif()
file(READ "${entry}" text)
string(FIND "${text}" "Exec=\"${dir}/launcher\"\n" at)
if(at LESS 0)
  fail("the entry does not start ${dir}/launcher:\n${text}")
endif()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} "${entry}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR "${out}${err}" MATCHES "error|warning")
    fail("desktop-file-validate refuses the entry:\n${out}${err}\n${text}")
  endif()
else()
  message(STATUS "desktop-file-validate is not installed: the entry is not validated")
endif()

file(REAL_PATH "${prefix}/bin/orvanta" target)
file(REAL_PATH "${dir}/launcher" launcher)
if(NOT target STREQUAL launcher)
  fail("bin/orvanta leads to ${target}, not ${launcher}")
endif()

if(EXISTS "${BUILD_DIR}/bin/libwinhider.so")
  set(lib "${prefix}/lib/libwinhider.so")
  set(header "${prefix}/include/winhider/winhider.h")
  if(NOT EXISTS "${lib}" OR NOT EXISTS "${header}")
    fail("libwinhider.so or its header is not installed under ${prefix}")
  endif()
  if(CXX)
    file(WRITE "${prefix}/use.cpp"
         "#include <winhider/winhider.h>\n"
         "int main(int argc, char**) { return argc > 9 ? HideWindos(\"\") + ShowOpenWindos(\"\") : 0; }\n")
    execute_process(COMMAND ${CXX} "${prefix}/use.cpp" -o "${prefix}/use" "-I${prefix}/include"
                            "-L${prefix}/lib" -lwinhider
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      fail("a program does not build against the installed library:\n${out}${err}")
    endif()
  endif()
endif()

message(STATUS "${found} programs installed with their sets and help")
file(REMOVE_RECURSE "${prefix}")
