# The test programs of a build for Windows made on Linux run under Wine: each through
# wine-run.sh (CMAKE_CROSSCOMPILING_EMULATOR), which gives it a prefix of its own copied from one
# template prefix a ctest run makes first (the fixture wine_prefix) and removes last. The Qt
# libraries, the offscreen and Windows platform plugins, the native style and the MinGW runtime
# are copied beside the test programs, where Windows looks for them.
# Included by tests/CMakeLists.txt before the test programs are made; uses TEST_BIN_DIR.

set(wine_libraries $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    $<TARGET_FILE:Qt6::Test>)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${runtime} was not found")
    endif()
    list(APPEND wine_libraries ${path})
endforeach()
set(wine_plugins platforms $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>
    platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
    styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
set(wine_copies "")
foreach(library IN LISTS wine_libraries)
    list(APPEND wine_copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${library} ${TEST_BIN_DIR})
endforeach()
while(wine_plugins)
    list(POP_FRONT wine_plugins folder plugin)
    list(APPEND wine_copies
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TEST_BIN_DIR}/${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${plugin} ${TEST_BIN_DIR}/${folder})
endwhile()
set(wine_stamp ${CMAKE_CURRENT_BINARY_DIR}/wine-libraries.stamp)
add_custom_command(OUTPUT ${wine_stamp} ${wine_copies}
    COMMAND ${CMAKE_COMMAND} -E touch ${wine_stamp}
    DEPENDS ${wine_libraries}
    COMMENT "Copying the Qt libraries and the MinGW runtime beside the test programs" VERBATIM)
add_custom_target(platterdash_test_files DEPENDS ${wine_stamp})

set(WINE_TEMPLATE ${PROJECT_BINARY_DIR}/tests/wine-template)
# The sprite sheet's test leaves pictures of it in the build folder, for a person to look at.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-run.sh
    --template ${WINE_TEMPLATE} --libraries ${TEST_BIN_DIR}
    --writes ${PROJECT_BINARY_DIR}/sprite-preview)
set(PLATTERDASH_TEST_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR})
# Every test under Wine requires the template.
set(PLATTERDASH_TEST_PROPERTIES FIXTURES_REQUIRED wine_prefix)

add_test(NAME wine_prefix
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-prefix.sh create ${WINE_TEMPLATE})
add_test(NAME wine_prefix_removed
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-prefix.sh remove ${WINE_TEMPLATE})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 120 LABELS windows)
# A prefix made inside a folder only root may enter, as the template is when the clone lies in
# root's home.
add_test(NAME wine_private_folder COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/private-folder.sh)
set_tests_properties(wine_private_folder PROPERTIES TIMEOUT 120 LABELS windows
    SKIP_RETURN_CODE 77)
# A server folder a prefix's own Wine left in /tmp fails a test; a stale one of the same name,
# another user's or older than the prefix, fails none.
add_test(NAME wine_end COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-end.sh)
set_tests_properties(wine_end PROPERTIES TIMEOUT 60 LABELS windows)
# The runner leaves the build's files as they were and nothing of Wine in /tmp.
add_test(NAME wine_runner
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/runner.sh ${TEST_BIN_DIR}
            ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:core_tests> --gtest_filter=RandomTest.*)
set_tests_properties(wine_runner PROPERTIES FIXTURES_REQUIRED wine_prefix TIMEOUT 120
    LABELS windows)
set_tests_properties(wine_prefix_removed PROPERTIES FIXTURES_CLEANUP wine_prefix LABELS windows)
