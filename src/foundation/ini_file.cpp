#include "foundation/ini_file.h"

#include "foundation/file_stdio.h"

#include <cerrno>

namespace velbrin {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr auto NOWHERE = std::string_view::npos;

std::string_view Trim(std::string_view text)
{
    const std::size_t nFirst = text.find_first_not_of(BLANKS);
    return nFirst == NOWHERE ? "" : text.substr(nFirst, text.find_last_not_of(BLANKS) - nFirst + 1);
}

void AppendSection(std::string& strContent, const chIniSectionPaser& section)
{
    strContent += section.header.GetText();
    for (const chIniLineParser& line : section.listLines)
        strContent += line.GetText();
}

}  // namespace

void chIniLineParser::PaserLine(std::string strLine)
{
    *this = {};
    m_strText = std::move(strLine);
    const std::string_view line = Trim(m_strText);
    const std::size_t nEquals = line.find('=', 1);

    if (line.starts_with(';')) {
        m_Kind = Kind::Comment;
    } else if (line.starts_with('[')) {
        m_strName = Trim(line.substr(1, line.find(']') - 1));
        if (!m_strName.empty())
            m_Kind = Kind::Section;
    } else if (nEquals != NOWHERE && !line.starts_with('=')) {
        m_Kind = Kind::Key;
        m_strName = Trim(line.substr(0, nEquals));
        m_nValueStart =
            std::min(m_strText.find_first_not_of(BLANKS, m_strText.find('=') + 1), m_strText.size());
    }
}

bool chIniLineParser::CompareWithFirstName(const char* szName) const
{
    const std::string_view name = Trim(szName);
    return name.size() == m_strName.size() &&
           chStrncmp<char, false>(name.data(), m_strName.c_str(), static_cast<int>(name.size())) == 0;
}

void chIniLineParser::SetValue(const char* szValue)
{
    // An empty value starts after the line end; the new one belongs before it.
    const std::size_t nKept = std::min(m_nValueStart, m_strText.find_first_of("\r\n", m_strText.find('=')));
    PaserLine(m_strText.substr(0, nKept) + szValue);
}

void chIniLineParser::EnsureLineEnd()
{
    if (!m_strText.empty() && !m_strText.ends_with('\n'))
        PaserLine(m_strText + '\n');
}

chIniLineParser* chIniSectionPaser::FindKey(const char* szKey)
{
    for (chIniLineParser& line : listLines) {
        if (line.GetKind() == chIniLineParser::Kind::Key && line.CompareWithFirstName(szKey))
            return &line;
    }
    return nullptr;
}

bool chIniFileBase::LoadFile(const char* szFileName)
{
    m_strFileName = szFileName;
    Clear();

    chFileStdio file;
    if (!file.OpenRegularToRead(m_strFileName)) {
        m_bUnreadable = errno != ENOENT;
        return false;
    }
    for (std::string strLine; !(strLine = file.ReadLine(m_nMaxLineLength)).empty();)
        AppendLine(std::move(strLine));
    m_bUnreadable = file.HasFailed();
    if (m_bUnreadable)
        Clear();
    return !m_bUnreadable;
}

bool chIniFileBase::ArchiveToFile()
{
    if (m_bUnreadable || m_strFileName.IsEmpty())
        return false;
    std::string strContent;
    AppendSection(strContent, m_Preamble);
    for (const chIniSectionPaser& section : m_listSections)
        AppendSection(strContent, section);
    return etlReplaceFile(m_strFileName, strContent);
}

chIniSectionPaser* chIniFileBase::FindSectionByName(const char* szSection)
{
    for (chIniSectionPaser& section : m_listSections) {
        if (section.header.CompareWithFirstName(szSection))
            return &section;
    }
    return nullptr;
}

unsigned chIniFileBase::GetUINTValue(const char* szSection, const char* szKey, unsigned nDefault)
{
    const char* szValue = GetTextValue(szSection, szKey, "");
    long nValue = 0;
    return chStrtol(szValue, &nValue, 10) == szValue ? nDefault : static_cast<unsigned>(nValue);
}

const char* chIniFileBase::GetTextValue(const char* szSection, const char* szKey, const char* szDefault)
{
    chIniSectionPaser* pSection = FindSectionByName(szSection);
    const chIniLineParser* pLine = pSection ? pSection->FindKey(szKey) : nullptr;
    return pLine ? pLine->GetValue() : szDefault;
}

bool chIniFileBase::SetUINTValue(const char* szSection, const char* szKey, unsigned nValue)
{
    chIniSectionPaser* pSection = FindSectionByName(szSection);
    if (!pSection) {
        (m_listSections.empty() ? m_Preamble : m_listSections.back()).LastLine().EnsureLineEnd();
        pSection = &*m_listSections.AllocInsertAt(m_listSections.end());
        pSection->header.PaserLine(_chTempString<char>("[ %s ]\n", szSection).c_str());
    }

    const auto nSigned = static_cast<int>(nValue);
    const _chTempString<char> strPlainLine("%s = %d\n", szKey, nSigned);
    if (chIniLineParser* pLine = pSection->FindKey(szKey)) {
        pLine->SetValue(_chTempString<char>("%d\n", nSigned));
        if (std::ssize(pLine->GetText()) > m_nMaxLineLength)  // the next load would cut the number
            pLine->PaserLine(strPlainLine.c_str());
    } else {
        pSection->LastLine().EnsureLineEnd();
        pSection->listLines.push_back({})->PaserLine(strPlainLine.c_str());
    }
    return ArchiveToFile();
}

void chIniFileBase::Clear()
{
    m_Preamble.listLines.clear();
    m_listSections.clear();
}

void chIniFileBase::AppendLine(std::string strLine)
{
    chIniLineParser line;
    line.PaserLine(std::move(strLine));
    if (line.GetKind() == chIniLineParser::Kind::Section)
        m_listSections.AllocInsertAt(m_listSections.end())->header = std::move(line);
    else
        (m_listSections.empty() ? m_Preamble : m_listSections.back()).listLines.push_back(std::move(line));
}

}  // namespace velbrin
