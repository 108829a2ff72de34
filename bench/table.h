// The results, printed as the rows of a Markdown table.
#pragma once

#include <string>

namespace velbrin::bench {

struct Row {
    std::string what;
    double dValue;
    const char* szUnit;
};

void PrintHeading();

// The three kinds of target.
void PrintRatio(const Row& row, double dFloor, double dMaxRatio);
void PrintExcess(const Row& row, double dFloor, double dMaxExcess);
void PrintLimit(const Row& row, double dLimit);

}  // namespace velbrin::bench
