// Settings files:
//
//     ; a comment
//     [ Section ]
//     Key = value
//
// Every line is kept as it was read, so a write changes nothing but the line of its key. Names are
// matched without their outer blanks and without ASCII case; the first match wins.
#pragma once

#include "foundation/obj_list.h"
#include "foundation/tstring.h"

#include <string>
#include <string_view>

namespace velbrin {

class chIniLineParser {
public:
    enum class Kind { Other, Key, Section, Comment };

    // Takes a line with its line end.
    void PaserLine(std::string strLine);

    Kind GetKind() const { return m_Kind; }
    const std::string& GetText() const { return m_strText; }
    bool CompareWithFirstName(const char* szName) const;

    // Of a key line: from the value's first non-blank character to the end, line end included.
    const char* GetValue() const { return m_strText.c_str() + m_nValueStart; }
    void SetValue(const char* szValue);

    void EnsureLineEnd();

private:
    Kind m_Kind = Kind::Other;
    std::string m_strText;  // not a _chTString: a damaged file's NUL bytes are written back too
    std::string m_strName;
    std::size_t m_nValueStart = 0;
};

struct chIniSectionPaser {
    chIniLineParser* FindKey(const char* szKey);
    chIniLineParser& LastLine() { return listLines.empty() ? header : listLines.back(); }

    chIniLineParser header;
    chObjList<chIniLineParser, 16> listLines;
};

// One thread at a time uses an object; whoever shares the file keeps its writers apart.
class chIniFileBase {
public:
    // False when the file cannot be read, which leaves the object empty. Only a regular file is read: what
    // else stands there (a named pipe, a device) counts as unreadable.
    bool LoadFile(const char* szFileName);

    // False on any failure, and for a file that exists but could not be read; the file is then as it was.
    bool ArchiveToFile();

    chIniSectionPaser* FindSectionByName(const char* szSection);
    unsigned GetUINTValue(const char* szSection, const char* szKey, unsigned nDefault);

    // The text keeps its line end, and is valid until the object changes.
    const char* GetTextValue(const char* szSection, const char* szKey, const char* szDefault);

    // Rewrites the file at once and returns what ArchiveToFile does.
    bool SetUINTValue(const char* szSection, const char* szKey, unsigned nValue);

protected:
    explicit chIniFileBase(int nMaxLineLength) : m_nMaxLineLength(nMaxLineLength) {}
    ~chIniFileBase() = default;

private:
    void Clear();
    void AppendLine(std::string strLine);

    int m_nMaxLineLength;
    _chTString<char> m_strFileName;
    bool m_bUnreadable = false;
    chIniSectionPaser m_Preamble;  // what stands before the first section; never looked up
    chObjList<chIniSectionPaser, 16> m_listSections;
};

// A line longer than nLineSize - 1 bytes is read in pieces, each a line of its own.
template <int nLineSize>
class chIniFile : public chIniFileBase {
public:
    chIniFile() : chIniFileBase(nLineSize - 1) {}
    explicit chIniFile(const char* szFileName) : chIniFile() { LoadFile(szFileName); }
};

}  // namespace velbrin
