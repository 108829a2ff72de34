/*
 * Reads text art sheets into a map of pictures, and writes pictures as bytes to files. ReadSheet
 * goes line by line: a [Name] line opens an entry in the caller's map, and AddRow checks the rows
 * below it and appends their dots. A faulty sheet stops at its first fault, and what was read
 * before stays in the map. ReadSheet and WriteFile report through Fail, whose false they hand on.
 */
#include "tools/pictures/text_art.h"

#include <fstream>
#include <iostream>

namespace velbrin::tools {
namespace {

bool Fail(const std::string& strPlace, const char* szReason)
{
    std::cerr << strPlace << ": " << szReason << '\n';
    return false;
}

// Returns what is wrong with the row, or null.
const char* AddRow(Picture* pPicture, const std::string& strRow)
{
    if (!pPicture)
        return "a row before the first [Name]";
    if (strRow.find_first_not_of("#.") != std::string::npos)
        return "a row holds only '#' and '.'";
    if (pPicture->nHeight > 0 && strRow.size() != pPicture->nWidth)
        return "this row is not as long as the one above";

    pPicture->nWidth = strRow.size();
    ++pPicture->nHeight;
    for (const char dot : strRow)
        pPicture->strDots += dot == '#' ? '\1' : '\0';
    return nullptr;
}

}  // namespace

// Width, then height, as four bytes each with the lowest first, then the dots: a width of 300
// begins 2C 01 00 00. A picture without dots still gives its eight header bytes.
std::string Picture::ToDob() const
{
    std::string strHeader;
    for (const unsigned nSide : {nWidth, nHeight})
        for (const int nShift : {0, 8, 16, 24})
            strHeader += static_cast<char>(nSide >> nShift);
    return strHeader + strDots;
}

bool ReadSheet(const std::filesystem::path& sheet, PicturesByName& pictures)
{
    std::ifstream file(sheet);
    if (!file)
        return Fail(sheet, "cannot be read");

    Picture* pPicture = nullptr;
    std::string strLine;
    for (int nLine = 1; std::getline(file, strLine); ++nLine) {
        const char* szFault = nullptr;
        if (strLine.starts_with('[') && strLine.ends_with(']')) {
            const auto [pEntry, bNew] = pictures.try_emplace(strLine.substr(1, strLine.size() - 2));
            // Entries of a std::map stay where they are when others are added, so the pointer
            // holds until the next name.
            pPicture = &pEntry->second;
            szFault = bNew ? nullptr : "this name is taken";
        } else if (!strLine.empty() && !strLine.starts_with(';')) {
            szFault = AddRow(pPicture, strLine);
        }
        if (szFault)
            return Fail(sheet.string() + ':' + std::to_string(nLine), szFault);
    }
    return true;
}

bool WriteFile(const std::filesystem::path& file, const std::string& strContent)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream stream(file, std::ios::binary);
    stream << strContent;
    // Closing flushes the stream, so an error that shows only then still reaches good().
    stream.close();
    return stream.good() || Fail(file, "cannot be written");
}

}  // namespace velbrin::tools
