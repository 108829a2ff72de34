// A monochrome picture, and the "dob" file that holds one:
//
//   width    4 bytes, little-endian
//   height   4 bytes, little-endian
//   dots     width x height bytes, row by row from the top; 0 is off, anything else on
#pragma once

#include "foundation/file_stdio.h"
#include "foundation/obj_array.h"
#include "logic/dot/drawing/rect.h"

namespace velbrin {

// Every drawing operation is clipped to the bitmap.
class dotBitmap {
public:
    // A file that claims a longer side is damaged.
    static constexpr unsigned MAX_FILE_SIDE = 1024;

    dotBitmap() = default;
    dotBitmap(int nWidth, int nHeight) { Create(nWidth, nHeight); }
    dotBitmap(dotBitmap&& other) noexcept;

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    // The dot lies inside the bitmap.
    bool IsOn(int x, int y) const { return Row(y)[x] != 0; }
    void SetDot(int x, int y, bool bOn) { Row(y)[x] = bOn; }

    // A new size, with every dot off.
    void Create(int nWidth, int nHeight);

    // A copy of a part of another bitmap; off where the rectangle reaches beyond the source.
    void CreateFromBitmap(const dotBitmap& source, const CRect& rect);

    // True when every dot was read. A missing or damaged file gives 0 x 0; one that is merely cut short
    // keeps the dots it has. With bRelative the name is taken from the program's folder.
    bool LoadFromFile(const char* szFileName, bool bRelative);

    // The same for the picture that comes next in an open file.
    bool ReadFrom(chFileStdio& file);

    // An opaque copy. A source that starts left of or above this bitmap still shows its beginning: it is
    // moved to the edge and loses as much at its far end.
    void dotDrawBitmap(const dotBitmap& source, int x, int y);

    // The rectangle only places the source, by the ALIGN_ flags; a larger source overflows it.
    void dotDrawBitmapInRect(const dotBitmap& source, const CRect& rect, unsigned nAlign);

    // Leaves the rectangle clipped to the bitmap.
    void InvertRect(CRect& rect);

    void FillRect(const CRect& rect);

    // Here right and bottom are the frame's last column and row. An edge beyond the bitmap is pulled in.
    void DrawRectFrame(CRect rect);

private:
    unsigned char* Row(int y) { return m_arrDots.data() + y * m_nWidth; }
    const unsigned char* Row(int y) const { return m_arrDots.data() + y * m_nWidth; }

    CRect Clip(const CRect& rect) const;
    void CopyDots(const dotBitmap& source, const CRect& from, int x, int y);

    _chObjArray<unsigned char, 256> m_arrDots;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

}  // namespace velbrin
