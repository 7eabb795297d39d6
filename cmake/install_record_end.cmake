# Run at install time after the last file is installed (see
# install_record.cmake): installs the uninstaller and writes the record of
# what the install made; keeps the build folder's manifest its owner's.
include(${CMAKE_CURRENT_LIST_DIR}/install_paths.cmake)

if(tarrowby_record_live)
    file(INSTALL "${tarrowby_uninstaller}" DESTINATION "${tarrowby_record_dir}"
         RENAME uninstall
         PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
    tarrowby_installed_path(share "${tarrowby_datadir}")
    set(files ${tarrowby_made_files} ${CMAKE_INSTALL_MANIFEST_FILES} "${tarrowby_record}")
    list(REMOVE_DUPLICATES files)
    set(content "")
    foreach(path IN LISTS files)
        string(APPEND content "file ${path}\n")
    endforeach()
    foreach(path IN LISTS tarrowby_made_folders)
        if(IS_DIRECTORY "${path}")
            string(APPEND content "folder ${path}\n")
        endif()
    endforeach()
    # The desktop's caches the uninstaller brings up to date.
    string(APPEND content "mime ${share}/mime\n" "applications ${share}/applications\n"
           "icons ${share}/icons/hicolor\n")
    file(WRITE "${tarrowby_record}" "${content}")
    file(CHMOD "${tarrowby_record}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    message(STATUS "Installing: ${tarrowby_record}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${tarrowby_record}")
endif()

# mkdir leaves out of a folder's mode what the umask takes away: every
# folder this install made is given its mode again.
foreach(folder IN LISTS tarrowby_new_folders)
    if(IS_DIRECTORY "${folder}")
        file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                           GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()

# CMake writes install_manifest.txt into the build folder after this: made
# now and given the folder's owner, it is that user's however the install
# was run (sudo cmake --install leaves no root-owned file a later install
# by the user would fail on).
set(manifest "${tarrowby_build_dir}/install_manifest.txt")
if(NOT EXISTS "${manifest}")
    file(TOUCH "${manifest}")
    file(CHMOD "${manifest}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
execute_process(COMMAND chown --reference=${tarrowby_build_dir} ${manifest}
                RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
