#include "logic/dot/drawing/dot_bitmap.h"

#include "foundation/app_module.h"

#include <algorithm>
#include <cstdint>

namespace velbrin {
namespace {

constexpr unsigned char DOT_ON = 1;
constexpr std::size_t SIDE_SIZE = 4;

std::uint32_t SideAt(const unsigned char* pBytes)
{
    return pBytes[0] | pBytes[1] << 8 | pBytes[2] << 16 | std::uint32_t{pBytes[3]} << 24;
}

// How far from the near edge something starts that leaves nSpare dots of its place unused.
int OffsetOf(int nSpare, bool bCenter, bool bFarEdge)
{
    if (bCenter)
        return nSpare / 2;
    return bFarEdge ? nSpare : 0;
}

}  // namespace

dotBitmap::dotBitmap(dotBitmap&& other) noexcept
    : m_arrDots(std::move(other.m_arrDots)), m_nWidth(std::exchange(other.m_nWidth, 0)),
      m_nHeight(std::exchange(other.m_nHeight, 0))
{
}

void dotBitmap::Create(int nWidth, int nHeight)
{
    m_nWidth = std::max(nWidth, 0);
    m_nHeight = std::max(nHeight, 0);
    m_arrDots.RemoveAll();
    m_arrDots.SetArraySize(m_nWidth * m_nHeight);
}

void dotBitmap::CreateFromBitmap(const dotBitmap& source, const CRect& rect)
{
    Create(rect.Width(), rect.Height());
    CopyDots(source, source.Clip(rect), 0, 0);
}

bool dotBitmap::LoadFromFile(const char* szFileName, bool bRelative)
{
    Create(0, 0);
    const _chTString<char> strPath = bRelative ? _Module.GetPathOf(szFileName) : _chTString<char>(szFileName);
    chFileStdio file;
    return file.Open(strPath, chFileStdio::MODE_BINARY) && ReadFrom(file);
}

bool dotBitmap::ReadFrom(chFileStdio& file)
{
    Create(0, 0);
    unsigned char arrHeader[2 * SIDE_SIZE];
    if (file.Read(arrHeader, sizeof arrHeader) != sizeof arrHeader)
        return false;

    const std::uint32_t nWidth = SideAt(arrHeader);
    const std::uint32_t nHeight = SideAt(arrHeader + SIDE_SIZE);
    if (nWidth > MAX_FILE_SIDE || nHeight > MAX_FILE_SIDE)
        return false;

    Create(static_cast<int>(nWidth), static_cast<int>(nHeight));
    const std::size_t nDots = m_arrDots.size();
    return file.Read(m_arrDots.data(), nDots) == nDots;
}

void dotBitmap::dotDrawBitmap(const dotBitmap& source, int x, int y)
{
    const CRect to = Clip({x, y, x + source.m_nWidth, y + source.m_nHeight});
    CopyDots(source, {0, 0, to.Width(), to.Height()}, to.left, to.top);
}

void dotBitmap::dotDrawBitmapInRect(const dotBitmap& source, const CRect& rect, unsigned nAlign)
{
    const int x = OffsetOf(rect.Width() - source.m_nWidth, nAlign & ALIGN_HCENTER, nAlign & ALIGN_RIGHT);
    const int y = OffsetOf(rect.Height() - source.m_nHeight, nAlign & ALIGN_VCENTER, nAlign & ALIGN_BOTTOM);
    dotDrawBitmap(source, rect.left + x, rect.top + y);
}

void dotBitmap::InvertRect(CRect& rect)
{
    rect = Clip(rect);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            Row(y)[x] ^= DOT_ON;
}

void dotBitmap::FillRect(const CRect& rect)
{
    const CRect inside = Clip(rect);
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x)
            Row(y)[x] = DOT_ON;
}

void dotBitmap::DrawRectFrame(CRect rect)
{
    rect = {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, m_nWidth - 1),
            std::min(rect.bottom, m_nHeight - 1)};
    for (const int y : {rect.top, rect.bottom})
        FillRect({rect.left, y, rect.right + 1, y + 1});
    for (const int x : {rect.left, rect.right})
        FillRect({x, rect.top, x + 1, rect.bottom + 1});
}

CRect dotBitmap::Clip(const CRect& rect) const
{
    return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, m_nWidth),
            std::min(rect.bottom, m_nHeight)};
}

// The caller has clipped the rectangle to both bitmaps.
void dotBitmap::CopyDots(const dotBitmap& source, const CRect& from, int x, int y)
{
    if (from.IsEmpty())
        return;
    for (int nRow = 0; nRow < from.Height(); ++nRow)
        std::copy_n(source.Row(from.top + nRow) + from.left, from.Width(), Row(y + nRow) + x);
}

}  // namespace velbrin
