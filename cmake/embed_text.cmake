# Writes a C++ source whose one function returns the text of a data file, so that the program carries a
# copy it can use without the data folder while the data file stays the one place to edit.
#   cmake -DINPUT=<text file> -DOUTPUT=<source> -DHEADER=<include> -DFUNCTION=<qualified name> -P embed_text.cmake
foreach(arg INPUT OUTPUT HEADER FUNCTION)
    if(NOT DEFINED ${arg})
        message(FATAL_ERROR "embed_text: ${arg} is not set")
    endif()
endforeach()

file(READ "${INPUT}" text)
# The text goes into a raw string literal; its closing sequence must not occur in it.
string(FIND "${text}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "embed_text: ${INPUT} contains the sequence that closes the literal")
endif()

file(RELATIVE_PATH shown "${CMAKE_CURRENT_LIST_DIR}/.." "${INPUT}")
set(source "// Written at build time from ${shown}: edit that file, not this one.
#include \"${HEADER}\"

std::string_view ${FUNCTION}() {
    static constexpr std::string_view text = R\"embedded(${text})embedded\";
    return text;
}
")
file(WRITE "${OUTPUT}.tmp" "${source}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
