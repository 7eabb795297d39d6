# Run at install time: installs the desktop entry. Where the program's
# folder is on everyone's PATH (/usr/bin, /usr/local/bin) the entry names
# it `tarrowby`, as written; anywhere else (~/.local/bin, /opt/...) its
# Exec and TryExec name it by its full path, so the menu shows it and the
# desktop opens files with it whatever the user's PATH holds.
include(${CMAKE_CURRENT_LIST_DIR}/install_paths.cmake)

tarrowby_installed_path(bindir "${tarrowby_bindir}")
tarrowby_installed_path(share "${tarrowby_datadir}")
get_filename_component(name "${tarrowby_desktop_entry}" NAME)
# file(INSTALL) puts DESTDIR before its destination itself.
file(INSTALL "${tarrowby_desktop_entry}" DESTINATION "${share}/applications"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(installed "$ENV{DESTDIR}${share}/applications/${name}")

if(NOT bindir STREQUAL "/usr/bin" AND NOT bindir STREQUAL "/usr/local/bin")
    set(program "${bindir}/tarrowby")
    if(program MATCHES "[\n\r\t]")
        message(FATAL_ERROR "A desktop entry cannot name a program whose path holds a control character: ${program}")
    endif()
    # TryExec is a plain string: only a backslash is escaped.
    string(REPLACE "\\" "\\\\" try_exec "${program}")
    # Exec is a command line: the path is quoted when it holds a character
    # the command line reserves (a space, say), and inside the quotes ",
    # `, $ and \ take a backslash. The value's own escaping then doubles
    # every backslash, and a % is written %%.
    set(exec "${program}")
    if(exec MATCHES "[^-A-Za-z0-9/._+,:@=]")
        string(REPLACE "\\" "\\\\" exec "${exec}")
        string(REPLACE "\"" "\\\"" exec "${exec}")
        string(REPLACE "`" "\\`" exec "${exec}")
        string(REPLACE "$" "\\$" exec "${exec}")
        set(exec "\"${exec}\"")
    endif()
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "%" "%%" exec "${exec}")

    file(READ "${installed}" entry)
    foreach(line "TryExec=tarrowby\n|TryExec=${try_exec}\n" "Exec=tarrowby |Exec=${exec} ")
        string(FIND "${line}" "|" bar)
        string(SUBSTRING "${line}" 0 ${bar} from)
        math(EXPR bar "${bar} + 1")
        string(SUBSTRING "${line}" ${bar} -1 to)
        string(FIND "${entry}" "\n${from}" at)
        if(at LESS 0)
            message(FATAL_ERROR "${tarrowby_desktop_entry} has no line starting ${from}")
        endif()
        string(REPLACE "\n${from}" "\n${to}" entry "${entry}")
    endforeach()
    file(WRITE "${installed}" "${entry}")
endif()
