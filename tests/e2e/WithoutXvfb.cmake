# Configures the source tree as on a machine without xvfb-run and fails unless every test that
# would run in Xvfb is disabled there, so that ctest lists it as not run instead of failing it.
# Run with cmake -P; the variables come from tests/e2e/CMakeLists.txt.

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${result}): ${command}\n${output}")
    endif()
endfunction()

# A cache entry that holds a false value is never searched again: xvfb-run stays missing.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DBUILD_TESTING=ON -DPLATTERDASH_REQUIRE_TEST_TOOLS=OFF
    -DPLATTERDASH_BENCH=OFF -DXVFB_RUN=OFF -DPLATTERDASH_TOOL_xvfb_run=OFF)
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --show-only=json-v1 WORKING_DIRECTORY ${BUILD_DIR}
    OUTPUT_VARIABLE json RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR}")
endif()

# Without xvfb-run a test meant for Xvfb runs its script through `cmake -E env` alone.
set(display_tests "")
set(enabled "")
string(JSON count LENGTH "${json}" tests)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON words ERROR_VARIABLE no_command LENGTH "${json}" tests ${i} command)
    if(no_command OR words LESS 3)
        continue()
    endif()
    string(JSON word1 GET "${json}" tests ${i} command 1)
    string(JSON word2 GET "${json}" tests ${i} command 2)
    if(NOT (word1 STREQUAL "-E" AND word2 STREQUAL "env"))
        continue()
    endif()
    string(JSON name GET "${json}" tests ${i} name)
    list(APPEND display_tests ${name})
    set(disabled FALSE)
    string(JSON properties ERROR_VARIABLE no_properties LENGTH "${json}" tests ${i} properties)
    set(p 0)
    while(NOT no_properties AND p LESS properties)
        string(JSON property GET "${json}" tests ${i} properties ${p} name)
        if(property STREQUAL "DISABLED")
            string(JSON disabled GET "${json}" tests ${i} properties ${p} value)
        endif()
        math(EXPR p "${p} + 1")
    endwhile()
    if(NOT disabled)
        list(APPEND enabled ${name})
    endif()
endforeach()

if(NOT display_tests)
    message(FATAL_ERROR "no test runs in Xvfb: the check has lost sight of them")
endif()
if(enabled)
    list(JOIN enabled ", " text)
    message(FATAL_ERROR "without xvfb-run these would run, and fail, instead of being skipped: "
                        "${text}")
endif()
list(JOIN display_tests ", " text)
message(STATUS "skipped without xvfb-run: ${text}")
