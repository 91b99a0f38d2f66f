# Run by cmake --install: the desktop entry of the launcher and the command
# bin/orvanta, both naming the launcher in the installed folder.
set(dir "${CMAKE_INSTALL_PREFIX}/${ORV_INSTALL_DIR}")
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# Exec: the path quoted, with the characters special inside quotes escaped,
# then the backslashes of the entry's own string escapes doubled.
set(exec "${dir}/launcher")
foreach(ch "\\" "\"" "`" "$")
  string(REPLACE "${ch}" "\\${ch}" exec "${exec}")
endforeach()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(path "${dir}")
string(REPLACE "\\" "\\\\" path "${path}")

set(entry "[Desktop Entry]
Type=Application
Name=Orvanta
GenericName=Celestial Mechanics Simulations
Comment=Interactive simulations of motion under gravitation
Exec=\"${exec}\"
Path=${path}
Terminal=false
Categories=Education;Astronomy;
")
set(file "${root}/share/applications/orvanta.desktop")
message(STATUS "Installing: ${file}")
file(WRITE "${file}" "${entry}")

set(link "${root}/bin/orvanta")
message(STATUS "Installing: ${link}")
file(MAKE_DIRECTORY "${root}/bin")
file(REMOVE "${link}")
file(CREATE_LINK "../${ORV_INSTALL_DIR}/launcher" "${link}" SYMBOLIC)
