# Read by ctest before it runs (from each test program's include file): registers one ctest test per test
# suite of the program, and one per case for the suites named in `case_suites`, whose cases start programs
# of their own and so are worth running side by side. Most cases take a few milliseconds, and starting a
# process (the Qt application, the fonts) costs more than that: a process per case spent most of a test
# run starting processes.
#
# Inputs: target (the program's name), binary (its path), listing (where the ctest commands are kept
# between runs), case_suites (a list), working_dir.
#
# The program is asked for its tests only when it, or what registers them, is newer than the kept commands.

if(NOT EXISTS "${binary}")
    add_test("${target}_NOT_BUILT" "${binary}")
    return()
endif()

if(NOT EXISTS "${listing}" OR "${binary}" IS_NEWER_THAN "${listing}" OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN
   "${listing}" OR "${CMAKE_PARENT_LIST_FILE}" IS_NEWER_THAN "${listing}")
    # The test main goes offscreen by itself when no platform is named.
    execute_process(COMMAND "${binary}" --gtest_list_tests
                    WORKING_DIRECTORY "${working_dir}" TIMEOUT 60 OUTPUT_VARIABLE listed ERROR_VARIABLE said
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${binary} --gtest_list_tests failed (${result}):\n${listed}\n${said}")
    endif()

    # The listing names a suite on a line of its own ("Suite." or "Prefix/Suite.  # TypeParam = ..."), then
    # its cases indented ("  Case" or "  Case/0  # GetParam() = ...").
    string(REPLACE ";" "\\;" listed "${listed}")
    string(REPLACE "\n" ";" lines "${listed}")
    set(commands "")
    set(suite "")
    set(by_case -1)
    # A whole suite's output is long: gtest's brief form keeps the failures, and the test main names each
    # case as it starts, so a case that crashes or hangs is the last one named.
    set(run_args --gtest_brief=1)
    # The test main prints this line at the end of a run whose cases passed but for some skipped (a skip
    # after a failure counts as a failure): ctest then counts the test as skipped and lists it in its
    # summary, where a skipped case among passing ones would otherwise pass unseen. gtest's own
    # "[  SKIPPED ]" is not the sign, as it prints that after a failure elsewhere in the run too, and ctest
    # would then call a failing suite skipped.
    string(CONCAT properties "WORKING_DIRECTORY [=[${working_dir}]=] ENVIRONMENT QT_QPA_PLATFORM=offscreen "
           "SKIP_REGULAR_EXPRESSION [=[\\[ SKIPPED, NONE FAILED \\]]=]")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE " *#.*$" "" line "${line}")
        if(line MATCHES "^([^ ].*)\\.$")
            set(suite "${CMAKE_MATCH_1}")
            # ctest reads this with no policies set, so no if(IN_LIST).
            list(FIND case_suites "${suite}" by_case)
            if(by_case EQUAL -1 AND NOT suite MATCHES "(^|/)DISABLED_")
                string(APPEND commands "add_test([=[${suite}]=] [=[${binary}]=] [=[--gtest_filter=${suite}.*]=] ${run_args})\n"
                       "set_tests_properties([=[${suite}]=] PROPERTIES ${properties})\n")
            endif()
        elseif(line MATCHES "^  +([^ ]+)$" AND NOT by_case EQUAL -1)
            set(name "${suite}.${CMAKE_MATCH_1}")
            if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
                string(APPEND commands "add_test([=[${name}]=] [=[${binary}]=] [=[--gtest_filter=${name}]=] ${run_args})\n"
                       "set_tests_properties([=[${name}]=] PROPERTIES ${properties})\n")
            endif()
        endif()
    endforeach()
    file(WRITE "${listing}" "${commands}")
endif()

include("${listing}")
