# How the game's folders become libraries: one static library a layer, and for each service
# that differs by system, the file of the system the build is for.

# One static library a layer, each linking only the layers below it. Every layer includes as
# "folder/File.h" from the top of the source tree, which the platform layer passes on to all
# above it; since that folder holds every layer, the compiler cannot refuse an upward include,
# and tools/check-layers.sh (run by the tests) does. A call upwards fails to link.
function(platterdash_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_library(${name} STATIC ${arg_SOURCES})
    platterdash_target(${name})
    # The layers' headers are C++20 too (defaulted comparisons...): whoever includes them, a
    # project that adds this one with add_subdirectory and links platterdash_core included,
    # is compiled as C++20 whatever its own default.
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
endfunction()

# Adds to `target` the file of each service named: <system>/<Service>.cpp of the calling
# folder (posix/, windows/ or web/, PLATTERDASH_SYSTEM), or else none/<Service>.cpp, the one
# a system takes that has nothing to do for the service. Neither is an error that names the
# service and the system.
function(platterdash_services target)
    foreach(service IN LISTS ARGN)
        set(own ${CMAKE_CURRENT_SOURCE_DIR}/${PLATTERDASH_SYSTEM}/${service}.cpp)
        set(none ${CMAKE_CURRENT_SOURCE_DIR}/none/${service}.cpp)
        if(EXISTS ${own})
            target_sources(${target} PRIVATE ${own})
        elseif(EXISTS ${none})
            target_sources(${target} PRIVATE ${none})
        else()
            file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
            message(FATAL_ERROR "The service ${service} has no file for ${PLATTERDASH_SYSTEM}: "
                "neither ${folder}/${PLATTERDASH_SYSTEM}/${service}.cpp nor "
                "${folder}/none/${service}.cpp")
        endif()
    endforeach()
    # Which file serves is learnt here, as CMake runs: a file added to or taken from the
    # folders (which changes their times) has the build run CMake again.
    foreach(folder ${PLATTERDASH_SYSTEM} none)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        endif()
    endforeach()
endfunction()
