# At install time: a folder the build names (absolute, or relative to the
# prefix) as the absolute path it has on the running system, without a
# trailing slash.
function(tarrowby_installed_path out folder)
    if(IS_ABSOLUTE "${folder}")
        set(path "${folder}")
    else()
        set(path "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    cmake_path(NORMAL_PATH path)
    string(REGEX REPLACE "(.)/+$" "\\1" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()
