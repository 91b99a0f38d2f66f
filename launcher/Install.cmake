# Installation: one folder holds every program of the suite, the example sets
# beside them and the help (the launcher starts the programs from its own
# folder); a command and a desktop entry start the launcher. Included at the
# end of the top-level CMakeLists, when every program and set is known.
set(ORV_INSTALL_DIR lib/orvanta)
set(ORV_PROGRAMS launcher velcurve ballistic oblatorb thrustlab ellipselaw arealaw periodlaw
    binstar moonpair twinsun multiorb)

foreach(program ${ORV_PROGRAMS})
  if(TARGET ${program})
    get_target_property(kind ${program} TYPE)
    if(kind STREQUAL "EXECUTABLE")
      install(TARGETS ${program} RUNTIME DESTINATION ${ORV_INSTALL_DIR})
    endif()
  endif()
endforeach()

get_property(sets GLOBAL PROPERTY ORV_EXAMPLE_SET_FILES)
if(sets)
  install(FILES ${sets} DESTINATION ${ORV_INSTALL_DIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/help/ DESTINATION ${ORV_INSTALL_DIR}/help)

# The entry names the launcher by its installed path, known only at install time.
install(CODE "set(ORV_INSTALL_DIR \"${ORV_INSTALL_DIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallEntry.cmake)
