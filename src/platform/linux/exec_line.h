// The value of a desktop entry's "Exec" key, before the escaping that every value of a key file gets.
#pragma once

#include <string>

namespace velbrin {

// Starts the program without arguments, whatever characters its path has.
std::string ExecLineFor(const std::string& strProgram);

// The program that a line starts; empty for a malformed line.
std::string ProgramInExecLine(std::string strLine);

}  // namespace velbrin
