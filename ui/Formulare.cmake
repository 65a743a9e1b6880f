# Formular_<Unit>.h for each named resources/<Unit>.ui: the window's layout
# for the Qt back end (uic's setupUi, wrapped by scripts/formular.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(razave_formulare target)
    set(ziel ${CMAKE_CURRENT_BINARY_DIR}/formulare)
    file(MAKE_DIRECTORY ${ziel})
    foreach(unit IN LISTS ARGN)
        set(ui ${PROJECT_SOURCE_DIR}/resources/${unit}.ui)
        qt6_wrap_ui(uic_kopf ${ui})
        add_custom_command(
            OUTPUT ${ziel}/Formular_${unit}.h
            COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/formular.py --qt ${ui} ${ziel}/Formular_${unit}.h
            DEPENDS ${ui} ${PROJECT_SOURCE_DIR}/scripts/formular.py
            VERBATIM)
        target_sources(${target} PRIVATE ${ziel}/Formular_${unit}.h ${uic_kopf})
    endforeach()
    target_include_directories(${target} PRIVATE ${ziel} ${CMAKE_CURRENT_BINARY_DIR})
    # The layouts come from qt6_wrap_ui above, not from AUTOUIC.
    set_target_properties(${target} PROPERTIES AUTOUIC OFF)
endfunction()
