/*
 * Formats measurements as table rows and writes them to a private copy of standard output. The
 * three kinds of target differ in how they compare a value with its floor or limit; each hands its
 * finished texts to one function that prints the row. The first use of the output silences the
 * ordinary stdout for the rest of the run.
 */
#include "bench/table.h"

#include "foundation/check.h"
#include "foundation/tstring.h"

#include <cmath>
#include <cstdio>

#include <unistd.h>

namespace velbrin::bench {
namespace {

using Text = _chTempString<char>;

// The core prints a line at every start, which does not belong in the table: standard output is the table's
// alone from its first use.
std::FILE* Output()
{
    // The descriptor is duplicated before freopen points stdout at /dev/null; the other way round,
    // the table would vanish too.
    static std::FILE* const s_pOutput = [] {
        std::FILE* pOutput = fdopen(dup(STDOUT_FILENO), "w");
        VELBRIN_CHECK(pOutput && std::freopen("/dev/null", "w", stdout));
        return pOutput;
    }();
    return s_pOutput;
}

std::string Amount(double dValue, const char* szUnit)
{
    const double dSize = std::abs(dValue);
    // Two decimals below 10, one below 100, otherwise none: 7.254 gives "7.25", 42.31 gives "42.3"
    // and 350.4 gives "350".
    const int nDecimals = dSize == 0 ? 0 : (dSize < 100) + (dSize < 10);
    return Text("%.*f %s", nDecimals, dValue, szUnit).c_str();
}

void Print(const Row& row, const std::string& floor, const char* szComparison, const char* szTarget,
           bool bMet)
{
    std::fprintf(Output(), "| %s | %s%s | %s | %s | %s |\n", row.what.c_str(),
                 Amount(row.dValue, row.szUnit).c_str(), szComparison, floor.c_str(), szTarget,
                 bMet ? "yes" : "**no**");
    std::fflush(Output());
}

}  // namespace

void PrintHeading()
{
    std::fputs("| what | measured | floor | at most | met |\n|---|---|---|---|---|\n", Output());
}

void PrintRatio(const Row& row, double dFloor, double dMaxRatio)
{
    // The floor must not be 0. A value of 90 over a floor of 75 prints "(1.20 x)" and meets a
    // target of 1.25.
    const double dRatio = row.dValue / dFloor;
    Print(row, Amount(dFloor, row.szUnit), Text(" (%.2f x)", dRatio), Text("%g x", dMaxRatio),
          dRatio <= dMaxRatio);
}

void PrintExcess(const Row& row, double dFloor, double dMaxExcess)
{
    const double dExcess = row.dValue - dFloor;
    Print(row, Amount(dFloor, row.szUnit), Text(" (%+.1f)", dExcess),
          Text("%g %s more", dMaxExcess, row.szUnit), dExcess <= dMaxExcess);
}

void PrintLimit(const Row& row, double dLimit)
{
    Print(row, "", "", Text("%g %s", dLimit, row.szUnit), row.dValue <= dLimit);
}

}  // namespace velbrin::bench
