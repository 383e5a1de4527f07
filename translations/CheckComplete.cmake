# SPDX-License-Identifier: MIT
# Reads the sources into a copy of each catalogue, as update_translations
# would, and fails on any text the copy holds without a translation.
set(missing "")
foreach(catalogue IN LISTS CATALOGUES)
    set(copy ${WORK}/check_${catalogue})
    configure_file(${SOURCE_DIR}/${catalogue} ${copy} COPYONLY)
    execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete @${LIST} -ts ${copy}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "lupdate failed on ${catalogue}")
    endif()
    file(READ ${copy} text)
    # One list item a message; the texts' own semicolons kept out of the way.
    string(REPLACE ";" "@semicolon@" text "${text}")
    string(REPLACE "<message" ";" messages "${text}")
    foreach(message IN LISTS messages)
        if(message MATCHES "type=\"unfinished\"" AND message MATCHES "<source>([^<]*)</source>")
            string(REPLACE "@semicolon@" ";" source "${CMAKE_MATCH_1}")
            string(APPEND missing "\n  ${catalogue}: ${source}")
        endif()
    endforeach()
endforeach()
if(missing)
    message(FATAL_ERROR "Texts without a translation (build the update_translations target, then translate):${missing}")
endif()
