#pragma once
// Where names may still be written on the scheme. Zoomed out over a dense network, names of
// neighbouring points would pile into an unreadable smear (and writing each costs time): a name
// is written only where no earlier name has started within one cell of 24 x 12 pixels, about
// the size of a short name. Points far enough apart all keep their names.

#include <vector>

#include "scheme/drawing/Canvas.h"

class CLabelSpace {
public:
    static constexpr int kCellWidth = 24;
    static constexpr int kCellHeight = 12;

    CLabelSpace(int clientWidth, int clientHeight);
    // True (and the cell is taken) when a name may start at the pixel; false when a name
    // already starts in its cell. Pixels off the client always get room.
    bool Take(CPixel topLeft);

private:
    int m_nColumns;
    int m_nRows;
    std::vector<bool> m_Taken;
};
