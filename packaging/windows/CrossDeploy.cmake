# The Windows folder built on Linux. windeployqt is a Windows program, so what
# ri-razave.exe needs is gathered here: Qt's libraries and the plugins the
# program loads, the MinGW runtime, and Liberation Sans for systems without
# the windows' font (Wine). Everything sits beside the program; with
# `--strip` (CPack strips) the libraries are stripped too.

# Platform integration, the native widget style, and .ico pictures.
set(razave_plugins Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin Qt6::QICOPlugin)
set(razave_plugin_files)
foreach(plugin IN LISTS razave_plugins)
    get_target_property(plugin_type ${plugin} QT_PLUGIN_TYPE)
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${plugin_type})
    list(APPEND razave_plugin_files "${plugin_type}/$<TARGET_FILE_NAME:${plugin}>")
endforeach()

set(razave_font_dir /usr/share/fonts/truetype/liberation)
install(FILES ${razave_font_dir}/LiberationSans-Regular.ttf ${razave_font_dir}/LiberationSans-Bold.ttf
        DESTINATION fonts)
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION fonts RENAME LiberationSans-LICENSE.txt)

# Where the DLLs are found: Qt's bin folder and the compiler's runtime.
get_target_property(razave_qtcore_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(razave_qt_bin ${razave_qtcore_dll} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE razave_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE razave_winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(razave_gcc_dir ${razave_libstdcxx} DIRECTORY)
get_filename_component(razave_pthread_dir ${razave_winpthread} DIRECTORY)
string(REGEX REPLACE "-(g\\+\\+|gcc)(-posix)?$" "-objdump" razave_objdump ${CMAKE_CXX_COMPILER})

# Programs name the DLLs they import in any case ("QT6CORE.dll" and
# "Qt6Core.dll" are the same file on Windows), and the dependency lookup asks
# for the lower-case name. On Linux only the exact name is found, so Qt's DLLs
# are also offered under their lower-case names, as links to the real files.
set(razave_qt_dlls ${CMAKE_CURRENT_BINARY_DIR}/qt-dlls)
file(REMOVE_RECURSE ${razave_qt_dlls})
file(MAKE_DIRECTORY ${razave_qt_dlls})
file(GLOB razave_dlls ${razave_qt_bin}/*.dll)
foreach(dll IN LISTS razave_dlls)
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} name)
    file(CREATE_LINK ${dll} ${razave_qt_dlls}/${name} SYMBOLIC)
endforeach()

install(CODE "
    # Read and stripped under DESTDIR; file(INSTALL) adds DESTDIR itself.
    set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${razave_objdump})
    set(plugins)
    foreach(p IN ITEMS ${razave_plugin_files})
        list(APPEND plugins \"\${dir}/\${p}\")
    endforeach()
    file(GET_RUNTIME_DEPENDENCIES
         EXECUTABLES \"\${dir}/$<TARGET_FILE_NAME:ri-razave>\"
         MODULES \${plugins}
         DIRECTORIES ${razave_qt_dlls} ${razave_gcc_dir} ${razave_pthread_dir}
         RESOLVED_DEPENDENCIES_VAR found
         UNRESOLVED_DEPENDENCIES_VAR system)
    # Whatever is not found is Windows' own (KERNEL32.dll and the like).
    list(JOIN system \" \" system)
    message(STATUS \"Left to Windows: \${system}\")
    set(stripped \${plugins})
    foreach(f IN LISTS found)
        # The file itself under its own name, not the lower-case link.
        file(REAL_PATH \${f} f)
        file(INSTALL \${f} DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
        get_filename_component(name \${f} NAME)
        list(APPEND stripped \"\${dir}/\${name}\")
    endforeach()
    if(CMAKE_INSTALL_DO_STRIP AND stripped)
        execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${stripped} COMMAND_ERROR_IS_FATAL ANY)
    endif()
")
