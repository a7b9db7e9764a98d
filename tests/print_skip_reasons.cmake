# Run by ctest after the tests (CTestCustom.cmake): the reason each skipped test gave. Printed
# on standard output, the only stream ctest shows of it.
if(EXISTS "${REASONS}")
  file(STRINGS "${REASONS}" lines)
  list(SORT lines)
  list(JOIN lines "\n\t" reasons)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "Why they were skipped:\n\t${reasons}")
endif()
