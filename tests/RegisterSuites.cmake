# Read by ctest before it runs (from each test program's include file): registers one ctest test per test
# suite of the program, and one per case for the suites named in `case_suites`, whose cases start programs
# of their own and so are worth running side by side. Most cases take a few milliseconds, and starting a
# process (the Qt application, the fonts) costs more than that: a process per case spent most of a test
# run starting processes.
#
# Inputs: target (the program's name), binary (its path), listing (where the ctest commands are kept
# between runs), case_suites (a list), working_dir, faces_suites and other_font_sets (the suites run again
# under each other set of fonts), machine_font_suites (those run again under the machine's own fonts).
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
    string(CONCAT properties "WORKING_DIRECTORY [=[${working_dir}]=] "
           "SKIP_REGULAR_EXPRESSION [=[\\[ SKIPPED, NONE FAILED \\]]=]")
    # One test, under the project's fonts; a faces suite's again under each other set of fonts, and a suite
    # named for it again under the machine's own fonts (the test main reads QUORVEL_FONT_SET).
    macro(register_test name filter)
        string(REGEX REPLACE "^.*/" "" base_suite "${suite}")
        set(font_sets project)
        list(FIND faces_suites "${base_suite}" faces_at)
        if(NOT faces_at EQUAL -1)
            list(APPEND font_sets ${other_font_sets})
        endif()
        list(FIND machine_font_suites "${base_suite}" machine_at)
        if(NOT machine_at EQUAL -1)
            list(APPEND font_sets machine)
        endif()
        foreach(font_set IN LISTS font_sets)
            # No variable is named as a set, so that the quoted names compare as themselves under every policy.
            if(font_set STREQUAL "project")
                set(test_name "${name}")
            elseif(font_set STREQUAL "machine")
                set(test_name "MachineFonts:${name}")
            else()
                set(test_name "Fonts_${font_set}:${name}")
            endif()
            string(APPEND commands "add_test([=[${test_name}]=] [=[${binary}]=] [=[--gtest_filter=${filter}]=] ${run_args})\n"
                   "set_tests_properties([=[${test_name}]=] PROPERTIES ${properties} "
                   "ENVIRONMENT [=[QT_QPA_PLATFORM=offscreen;QUORVEL_FONT_SET=${font_set}]=])\n")
        endforeach()
    endmacro()
    foreach(line IN LISTS lines)
        string(REGEX REPLACE " *#.*$" "" line "${line}")
        if(line MATCHES "^([^ ].*)\\.$")
            set(suite "${CMAKE_MATCH_1}")
            # ctest reads this with no policies set, so no if(IN_LIST).
            list(FIND case_suites "${suite}" by_case)
            if(by_case EQUAL -1 AND NOT suite MATCHES "(^|/)DISABLED_")
                register_test("${suite}" "${suite}.*")
            endif()
        elseif(line MATCHES "^  +([^ ]+)$" AND NOT by_case EQUAL -1)
            set(name "${suite}.${CMAKE_MATCH_1}")
            if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
                register_test("${name}" "${name}")
            endif()
        endif()
    endforeach()
    file(WRITE "${listing}" "${commands}")
endif()

include("${listing}")
