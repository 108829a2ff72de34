#include "platform/linux/exec_line.h"

#include "platform/linux/glib_pointer.h"

namespace velbrin {
namespace {

constexpr std::string_view ESCAPED_IN_QUOTES = "\"`$\\";

// The first word may hold no '=', and GLib looks for that file before it has turned "%%" back into '%'.
// Such a path goes to a shell as an argument, which the shell runs without reading it as a command.
constexpr const char* UNFIT_FOR_FIRST_WORD = "=%";
constexpr std::string_view RUN_ARGUMENT = R"(/bin/sh -c "exec \"\$0\"" )";

}  // namespace

std::string ExecLineFor(const std::string& strProgram)
{
    std::string strLine(strProgram.find_first_of(UNFIT_FOR_FIRST_WORD) == std::string::npos ? ""
                                                                                            : RUN_ARGUMENT);
    strLine += '"';
    for (const char character : strProgram) {
        if (character == '%')
            strLine += '%';
        else if (ESCAPED_IN_QUOTES.find(character) != std::string_view::npos)
            strLine += '\\';
        strLine += character;
    }
    return strLine + '"';
}

std::string ProgramInExecLine(std::string strLine)
{
    if (strLine.starts_with(RUN_ARGUMENT))
        strLine.erase(0, RUN_ARGUMENT.size());
    char** pWords = nullptr;
    if (!g_shell_parse_argv(strLine.c_str(), nullptr, &pWords, nullptr))
        return {};
    std::string strProgram = GLibPointer<char*, g_strfreev>(pWords).get()[0];
    for (size_t nAt = 0; (nAt = strProgram.find("%%", nAt)) != std::string::npos; ++nAt)
        strProgram.erase(nAt, 1);
    return strProgram;
}

}  // namespace velbrin
