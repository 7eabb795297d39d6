# Run at install time before the first file is installed (see
# install_record.cmake): notes the folders the install is about to make.
include(${CMAKE_CURRENT_LIST_DIR}/install_paths.cmake)

# The folders the install is about to make, DESTDIR or not: made under
# any umask, they are given 0755 at the end.
set(tarrowby_new_folders "")
foreach(folder IN LISTS tarrowby_folders)
    tarrowby_installed_path(folder "${folder}")
    set(folder "$ENV{DESTDIR}${folder}")
    while(NOT EXISTS "${folder}")
        list(APPEND tarrowby_new_folders "${folder}")
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES tarrowby_new_folders)

set(tarrowby_record_live FALSE)
if("$ENV{DESTDIR}" STREQUAL "")
    set(tarrowby_record_live TRUE)
    if(CMAKE_INSTALL_PREFIX MATCHES "\n")
        message(FATAL_ERROR "Tarrowby cannot be installed under a folder whose name holds a line break")
    endif()
    tarrowby_installed_path(tarrowby_record_dir "${tarrowby_libdir}/tarrowby")
    set(tarrowby_record "${tarrowby_record_dir}/installed")
    set(tarrowby_made_folders ${tarrowby_new_folders})
    set(tarrowby_made_files "")
    # Installed again over an earlier install: what that one made is
    # still this install's to take away.
    if(EXISTS "${tarrowby_record}")
        file(STRINGS "${tarrowby_record}" earlier)
        foreach(line IN LISTS earlier)
            if(line MATCHES "^folder (.+)$")
                list(APPEND tarrowby_made_folders "${CMAKE_MATCH_1}")
            elseif(line MATCHES "^file (.+)$")
                list(APPEND tarrowby_made_files "${CMAKE_MATCH_1}")
            endif()
        endforeach()
    endif()
    list(REMOVE_DUPLICATES tarrowby_made_folders)
endif()
