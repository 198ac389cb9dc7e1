# The distribution medium in build/medium/: the installer, its setup script INSTALL.CFG
# and the files the script lists, NAVILOT.EXE being the NAVILOT program and NAVILOT.SVG
# its icon, which the menu entry shows. AOLLISTE.TXT
# is packed by the Microsoft compression tool under its listed name, as files on the
# old disks were, so every installation expands one.
#
# Included by the project, this file declares the target; run with -P (by that target)
# it builds the medium.

set(NAVILOT_MEDIUM_FILES AOLLISTE.TXT AOLINFO.TXT NAVILOT.HLP)
set(NAVILOT_MEDIUM_PACKED AOLLISTE.TXT)

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(SET CMP0057 NEW)
  file(REMOVE_RECURSE "${MEDIUM}")
  file(MAKE_DIRECTORY "${MEDIUM}")
  file(COPY_FILE "${INSTALLER}" "${MEDIUM}/navilot-install")
  file(COPY_FILE "${NAVILOT}" "${MEDIUM}/NAVILOT.EXE")
  file(COPY_FILE "${ICON}" "${MEDIUM}/NAVILOT.SVG")
  file(COPY_FILE "${DATA}/INSTALL.CFG" "${MEDIUM}/INSTALL.CFG")
  foreach(name IN LISTS NAVILOT_MEDIUM_FILES)
    file(COPY_FILE "${DATA}/${name}" "${MEDIUM}/${name}")
    if(name IN_LIST NAVILOT_MEDIUM_PACKED)
      execute_process(COMMAND "${MSCOMPRESS}" "${MEDIUM}/${name}" RESULT_VARIABLE packed)
      if(NOT packed EQUAL 0)
        message(FATAL_ERROR "mscompress could not pack ${name}")
      endif()
      # The tool names its output with a "_" added or in place of the last character.
      string(REGEX REPLACE ".$" "_" replaced "${name}")
      foreach(out IN ITEMS "${name}_" "${replaced}")
        if(EXISTS "${MEDIUM}/${out}")
          file(RENAME "${MEDIUM}/${out}" "${MEDIUM}/${name}")
          break()
        endif()
      endforeach()
    endif()
  endforeach()
  # The script's [SIZE] must cover what is installed; a program that outgrew it is told.
  file(STRINGS "${DATA}/INSTALL.CFG" script)
  list(FIND script "[SIZE]" at)
  math(EXPR at "${at} + 1")
  list(GET script ${at} kilobytes)
  set(total 0)
  foreach(name IN ITEMS NAVILOT.EXE NAVILOT.SVG ${NAVILOT_MEDIUM_FILES})
    file(SIZE "${MEDIUM}/${name}" size)
    if(name IN_LIST NAVILOT_MEDIUM_PACKED)
      file(SIZE "${DATA}/${name}" size)
    endif()
    math(EXPR total "${total} + ${size}")
  endforeach()
  math(EXPR needed "(${total} + 1023) / 1024")
  if(needed GREATER kilobytes)
    message(WARNING "the medium's files need ${needed} KB, more than the [SIZE] of data/INSTALL.CFG (${kilobytes})")
  endif()
  file(TOUCH "${STAMP}")
  return()
endif()

find_program(MSCOMPRESS_EXECUTABLE mscompress REQUIRED)
set(medium_dir ${CMAKE_BINARY_DIR}/medium)
set(medium_stamp ${CMAKE_BINARY_DIR}/medium.stamp)
set(medium_icon ${CMAKE_SOURCE_DIR}/resources/icons/navilot.svg)
set(medium_inputs ${CMAKE_SOURCE_DIR}/data/INSTALL.CFG ${CMAKE_SOURCE_DIR}/cmake/medium.cmake ${medium_icon})
foreach(name IN LISTS NAVILOT_MEDIUM_FILES)
  list(APPEND medium_inputs ${CMAKE_SOURCE_DIR}/data/${name})
endforeach()
add_custom_command(
  OUTPUT ${medium_stamp}
  COMMAND ${CMAKE_COMMAND} -DMEDIUM=${medium_dir} -DSTAMP=${medium_stamp}
          -DINSTALLER=$<TARGET_FILE:navilot-install> -DNAVILOT=$<TARGET_FILE:navilot>
          -DDATA=${CMAKE_SOURCE_DIR}/data -DICON=${medium_icon} -DMSCOMPRESS=${MSCOMPRESS_EXECUTABLE}
          -P ${CMAKE_SOURCE_DIR}/cmake/medium.cmake
  DEPENDS navilot navilot-install ${medium_inputs}
  COMMENT "Building the distribution medium in ${medium_dir}"
  VERBATIM)
add_custom_target(navilot_medium ALL DEPENDS ${medium_stamp})

# Installed, the medium lies read-only in the data folder, as on a write-protected disk;
# the installer comes to bin/ instead (see package.cmake), and finds the medium from there.
set(medium_read_only OWNER_READ GROUP_READ WORLD_READ)
install(PROGRAMS ${medium_dir}/NAVILOT.EXE DESTINATION ${navilot_medium_destination}
        PERMISSIONS ${medium_read_only} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
# A stripped installation (`cmake --install --strip`, the package) strips the medium's
# program too, which the rules for programs do not reach.
# The tool writes into the file it strips, so the file is writable for that while.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${navilot_medium_destination}/NAVILOT.EXE\")
  file(CHMOD \"\${program}\" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(COMMAND \"${CMAKE_STRIP}\" \"\${program}\" COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD \"\${program}\" PERMISSIONS ${medium_read_only} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
endif()")
list(TRANSFORM NAVILOT_MEDIUM_FILES PREPEND ${medium_dir}/ OUTPUT_VARIABLE medium_data)
install(FILES ${medium_dir}/INSTALL.CFG ${medium_dir}/NAVILOT.SVG ${medium_data}
        DESTINATION ${navilot_medium_destination} PERMISSIONS ${medium_read_only})
