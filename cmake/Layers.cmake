set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Runs moc for a target. CMake 3.25 does not run it again for a file that a glob has newly found, so the
# target also gets a header that changes whenever its list of sources does.
function(bandwise_use_moc target)
    get_target_property(sources ${target} SOURCES)
    string(REPLACE "${PROJECT_SOURCE_DIR}" "" sources "${sources}")
    file(CONFIGURE OUTPUT ${target}_sources.h CONTENT "// ${sources}\n")
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.h)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# Makes the current folder a static library and a QML module. Every source, skin and picture below the
# folder belongs to it, apart from those named by EXCEPT.
#
#   bandwise_add_layer(<target> URI <module> [ABOVE <layer>] [EXCEPT <file>...] [LIBRARIES <library>...])
function(bandwise_add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI;ABOVE" "EXCEPT;LIBRARIES")

    set(here RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS)
    file(GLOB_RECURSE sources ${here} *.cpp *.h)
    file(GLOB_RECURSE qmlFiles ${here} *.qml)
    file(GLOB_RECURSE resources ${here} *.svg *.png *.css *.html)
    list(REMOVE_ITEM sources "" ${arg_EXCEPT})

    set(dependencies QtQuick)
    if(arg_ABOVE)
        get_target_property(dependencies ${arg_ABOVE} BANDWISE_QML_MODULES)
    endif()
    if(NOT BANDWISE_COMPILE_QML)
        set(cachegen NO_CACHEGEN)
    endif()

    qt_add_library(${target} STATIC)
    set_target_properties(${target} PROPERTIES AUTOMOC ON BANDWISE_QML_MODULES "${dependencies};${arg_URI}")
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml ${cachegen}
        DEPENDENCIES ${dependencies} SOURCES ${sources} QML_FILES ${qmlFiles} RESOURCES ${resources})
    # Compiled to byte code only: the native code that the compiler can also write for bindings made the
    # program 2 MB larger, all of it resident once the home screen has settled, and opened no screen sooner.
    set_property(TARGET ${target} APPEND PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_link_libraries(${target} PUBLIC ${arg_ABOVE} ${arg_LIBRARIES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    bandwise_use_precompiled_header(${target})
    bandwise_use_moc(${target})

    # The generated type registration includes headers by their bare names.
    list(TRANSFORM sources REPLACE "[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    list(TRANSFORM folders PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()

# Everything that a program needs to run the application: all layers and their QML plug-ins.
add_library(application INTERFACE)
target_link_libraries(application INTERFACE app skins platformplugin frameworkplugin appplugin skinsplugin)
