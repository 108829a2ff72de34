/*
 * Draws the shots as lit displays with their labels below, in rows of COLUMNS, and writes them to
 * one PNG file. WriteSheet sizes the image by the number of shots, paints the background and has
 * DrawShot fill one cell after another. The sizes of glass, cell and image all follow from the
 * dots of sim::DotScreen and the constants here.
 */
#include "tools/screens/sheet.h"

#include <cairo.h>

namespace velbrin::tools {
namespace {

constexpr int COLUMNS = 4;

// Pixels.
constexpr int PITCH = 4;
// Less than PITCH, so that a thin line of glass shows between neighbouring dots.
constexpr double DOT_SIZE = 3.6;
constexpr int RIM = 10;
constexpr int GAP = 24;
constexpr int LABEL_SIZE = 20;
constexpr int GLASS_WIDTH = sim::DotScreen::WIDTH * PITCH + 2 * RIM;
constexpr int GLASS_HEIGHT = sim::DotScreen::HEIGHT * PITCH + 2 * RIM;
constexpr int CELL_WIDTH = GLASS_WIDTH + GAP;
// A cell carries its gap on the right and below; WriteSheet adds the one at the left and top edge.
// The label's base line lies 24 pixels under the glass, which leaves 30 down to the next row.
constexpr int CELL_HEIGHT = GLASS_HEIGHT + LABEL_SIZE + GAP + RIM;

enum Colour : unsigned {
    PAPER = 0x23272E,
    LABEL = 0xE6E9EE,
    GLASS = 0xBFD3A0,
    DOT_OFF = 0xB5CA95,
    DOT_ON = 0x1C2A1E,
};

void Use(cairo_t* pCanvas, Colour colour)
{
    cairo_set_source_rgb(pCanvas, (colour >> 16) / 255.0, (colour >> 8 & 0xFF) / 255.0,
                         (colour & 0xFF) / 255.0);
}

void Fill(cairo_t* pCanvas, Colour colour, int x, int y, double dWidth, double dHeight)
{
    Use(pCanvas, colour);
    cairo_rectangle(pCanvas, x, y, dWidth, dHeight);
    cairo_fill(pCanvas);
}

void DrawShot(cairo_t* pCanvas, const Shot& shot, int nLeft, int nTop)
{
    Fill(pCanvas, GLASS, nLeft, nTop, GLASS_WIDTH, GLASS_HEIGHT);
    for (int y = 0; y < sim::DotScreen::HEIGHT; ++y) {
        for (int x = 0; x < sim::DotScreen::WIDTH; ++x) {
            Fill(pCanvas, shot.screen.At(x, y) ? DOT_ON : DOT_OFF, nLeft + RIM + x * PITCH,
                 nTop + RIM + y * PITCH, DOT_SIZE, DOT_SIZE);
        }
    }
    Use(pCanvas, LABEL);
    cairo_set_font_size(pCanvas, LABEL_SIZE);
    cairo_move_to(pCanvas, nLeft, nTop + GLASS_HEIGHT + LABEL_SIZE + PITCH);
    cairo_show_text(pCanvas, shot.label.c_str());
}

}  // namespace

bool WriteSheet(const std::vector<Shot>& shots, const char* szPath)
{
    const int nShots = static_cast<int>(shots.size());
    // Rounds up, so that a last row that is not full still gets its space: 21 to 24 shots make 6
    // rows, 25 make 7.
    const int nRows = (nShots + COLUMNS - 1) / COLUMNS;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> pImage(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, GAP + COLUMNS * CELL_WIDTH, GAP + nRows * CELL_HEIGHT),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pCanvas(cairo_create(pImage.get()),
                                                                     cairo_destroy);

    Use(pCanvas.get(), PAPER);
    cairo_paint(pCanvas.get());
    for (int i = 0; i < nShots; ++i)
        DrawShot(pCanvas.get(), shots[i], GAP + i % COLUMNS * CELL_WIDTH, GAP + i / COLUMNS * CELL_HEIGHT);
    return cairo_surface_write_to_png(pImage.get(), szPath) == CAIRO_STATUS_SUCCESS;
}

}  // namespace velbrin::tools
