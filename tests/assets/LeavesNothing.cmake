# Runs a program the build runs (PROGRAM, with ARGS) as a build does, without a runtime folder,
# and fails when it leaves anything in the temporary folder it was given (SCRATCH, emptied
# first): Qt's programs otherwise make /tmp/runtime-<user> there and leave it.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/tmp)
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_RUNTIME_DIR TMPDIR=${SCRATCH}/tmp
            ${PROGRAM} ${arguments}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed: ${result}")
endif()
file(GLOB left RELATIVE ${SCRATCH}/tmp ${SCRATCH}/tmp/*)
file(REMOVE_RECURSE ${SCRATCH})
if(left)
    message(FATAL_ERROR "${PROGRAM} left in the temporary folder: ${left}")
endif()
