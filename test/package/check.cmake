# Installs the build tree into a fresh staging prefix, builds the consumer
# project against it, checks the consumer's output and reads it back with the
# installed velk-opt. Run with `cmake -P` and:
#   VELK_BINARY_DIR  the build tree to install
#   STAGING_DIR      the prefix to install into (emptied first)
#   CONSUMER_DIR     the consumer's build directory
#   CXX_COMPILER, GENERATOR, FILECHECK

function(run)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "`${command}` failed (${result}):\n${output}")
  endif()
endfunction()

file(REMOVE_RECURSE ${STAGING_DIR})
run(${CMAKE_COMMAND} --install ${VELK_BINARY_DIR} --prefix ${STAGING_DIR})

# Nothing but the staging prefix tells the consumer where velk is; MLIR is
# found by the package itself.
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${CONSUMER_DIR}
    -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_PREFIX_PATH=${STAGING_DIR})
run(${CMAKE_COMMAND} --build ${CONSUMER_DIR})

set(printed ${CONSUMER_DIR}/printed.mlir)
execute_process(COMMAND ${CONSUMER_DIR}/velk-consumer
  OUTPUT_FILE ${printed} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "velk-consumer failed (${result})")
endif()
execute_process(COMMAND ${FILECHECK} ${CMAKE_CURRENT_LIST_DIR}/consumer.cpp
  INPUT_FILE ${printed} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the consumer's output fails its checks")
endif()

# The installed tool reads the printed design back to the same text.
execute_process(COMMAND ${STAGING_DIR}/bin/velk-opt ${printed}
  OUTPUT_VARIABLE reprinted RESULT_VARIABLE result)
file(READ ${printed} expected)
if(NOT result EQUAL 0 OR NOT reprinted STREQUAL expected)
  message(FATAL_ERROR "the installed velk-opt does not read the output back "
                      "to the same text:\n${reprinted}")
endif()
