#include "device/hex_text.h"

#include "foundation/trace.h"

namespace velbrin {

_chTString<char> HexText(std::span<const std::uint8_t> bytes, char cSeparator)
{
    constexpr const char* DIGITS = "0123456789ABCDEF";
    _chTString<char> strText;
    for (const std::uint8_t nByte : bytes) {
        strText += DIGITS[nByte / 16];
        strText += DIGITS[nByte % 16];
        strText += cSeparator;
    }
    return strText;
}

void TraceBytesOut(std::span<const std::uint8_t> bytes)
{
    if (_TraceHelper.Sink())
        etlTrace(">+>-%s", HexText(bytes, ' ').c_str());
}

void TraceBytesIn(std::span<const std::uint8_t> bytes)
{
    if (_TraceHelper.Sink())
        etlTrace("<-<-%s", HexText(bytes, ' ').c_str());
}

}  // namespace velbrin
