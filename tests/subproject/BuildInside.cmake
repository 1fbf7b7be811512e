# Builds the game inside another project's tree and checks the result: the game's folder (the
# executable with Sound/ and Help/) is the game's own binary folder, nothing of the game lands
# at the top of the outer tree, and a program of the outer tree builds against the game's
# libraries. Run with cmake -P; the variables come from tests/subproject/CMakeLists.txt.

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${result}): ${command}")
    endif()
endfunction()

# The outer build shows only the paths the game's own build uses; the tests' and benchmarks'
# CMake files must name their own folders too, so every CMake file of the source tree (build
# folders aside) is read for the variables that name the top of the whole tree.
file(GLOB_RECURSE cmake_files RELATIVE ${PLATTERDASH_SOURCE_DIR}
     ${PLATTERDASH_SOURCE_DIR}/*CMakeLists.txt ${PLATTERDASH_SOURCE_DIR}/*.cmake)
foreach(file IN LISTS cmake_files)
    if(file MATCHES "^(build|\\.)")
        continue()
    endif()
    file(STRINGS ${PLATTERDASH_SOURCE_DIR}/${file} lines REGEX "CMAKE_(SOURCE|BINARY)_DIR")
    if(lines)
        message(SEND_ERROR "${file} names the top of the whole tree; use PROJECT_SOURCE_DIR, "
                           "PROJECT_BINARY_DIR or the CMAKE_CURRENT_ ones: ${lines}")
    endif()
endforeach()

# The build folder is kept between runs, but what is checked is made anew: nothing left by an
# earlier run may pass or fail this one.
set(game ${OUTER_BUILD_DIR}/platterdash)
foreach(made Platterdash Sound Help CPackConfig.cmake tests packaging)
    file(REMOVE_RECURSE ${OUTER_BUILD_DIR}/${made} ${game}/${made})
endforeach()

# With a compiler cache the outer build compiles as the game's own build did, and finds its
# objects in the cache; without one, as cheaply as it can.
set(flags -DCMAKE_BUILD_TYPE=)
if(CXX_COMPILER_LAUNCHER)
    set(flags -DCMAKE_CXX_COMPILER_LAUNCHER=${CXX_COMPILER_LAUNCHER} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
    if(WARNING_AS_ERROR)
        list(APPEND flags -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
    endif()
endif()
run(${CMAKE_COMMAND} -S ${OUTER_SOURCE_DIR} -B ${OUTER_BUILD_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} ${flags} -DPLATTERDASH_SOURCE_DIR=${PLATTERDASH_SOURCE_DIR})
# The outer project's own program is compiled at its compiler's default standard and must still
# build against the game's headers.
run(${CMAKE_COMMAND} --build ${OUTER_BUILD_DIR} --target Platterdash outer_consumer)

foreach(expected Platterdash Sound/Score.wav Sound/Miss.wav Sound/GameOver.wav Help/index.html)
    if(NOT EXISTS ${game}/${expected})
        message(SEND_ERROR "${expected} is not in the game's folder ${game}")
    endif()
endforeach()
foreach(foreign Platterdash Sound Help CPackConfig.cmake tests)
    if(EXISTS ${OUTER_BUILD_DIR}/${foreign})
        message(SEND_ERROR "${foreign} landed at the top of the outer build folder")
    endif()
endforeach()
# The game's tests, install rules and package are its own business, not the outer project's,
# which has not asked for them (PLATTERDASH_INSTALL).
if(EXISTS ${game}/tests)
    message(SEND_ERROR "the game's tests were configured in the outer tree")
endif()
if(EXISTS ${game}/packaging)
    message(SEND_ERROR "the game's install rules and package were configured in the outer tree")
endif()
