# An install onto the running system (no DESTDIR) notes what it made, the
# files and the folders that were not there before, in
# LIBDIR/tarrowby/installed, and installs LIBDIR/tarrowby/uninstall
# beside it, which takes away exactly that and brings the desktop's caches
# up to date. A staged install (DESTDIR, as packages are made) brings
# neither: the package manager keeps its own record.
#
# Whoever installs (root too), the build folder's install_manifest.txt
# stays its owner's, so a later install by that user can write it again.

# Before the first install rule: which of the folders the install puts
# files in are missing.
function(tarrowby_install_record_begin)
    set(docs "")
    if(TARROWBY_INSTALL_DOCS)
        set(docs "${CMAKE_INSTALL_DATADIR}/doc/tarrowby")
    endif()
    set(icons "")
    foreach(size 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 scalable)
        list(APPEND icons "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps")
    endforeach()
    install(CODE "
set(tarrowby_build_dir [[${PROJECT_BINARY_DIR}]])
set(tarrowby_libdir [[${CMAKE_INSTALL_LIBDIR}]])
set(tarrowby_datadir [[${CMAKE_INSTALL_DATADIR}]])
set(tarrowby_bindir [[${CMAKE_INSTALL_BINDIR}]])
set(tarrowby_folders [[${CMAKE_INSTALL_BINDIR};${CMAKE_INSTALL_DATADIR}/applications;${CMAKE_INSTALL_DATADIR}/metainfo;${CMAKE_INSTALL_DATADIR}/mime/packages;${icons};${CMAKE_INSTALL_MANDIR}/man1;${docs};${CMAKE_INSTALL_LIBDIR}/tarrowby]])
")
    install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install_record_begin.cmake)
endfunction()

# After the last install rule: the uninstaller and the record.
function(tarrowby_install_record_end)
    install(CODE "set(tarrowby_uninstaller [[${PROJECT_SOURCE_DIR}/data/uninstall.sh]])")
    install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install_record_end.cmake)
endfunction()
