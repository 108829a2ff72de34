#pragma once

namespace velbrin {

[[noreturn]] void etlFailCheck(const char* szFile, unsigned nLine, const char* szExpression);

}  // namespace velbrin

// Stops the program, in every kind of build, when a condition that it cannot run without is false.
#define VELBRIN_CHECK(condition)                                                                             \
    ((condition) ? void() : ::velbrin::etlFailCheck(__FILE__, __LINE__, #condition))
