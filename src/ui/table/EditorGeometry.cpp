/*
 * Splits an editor cell into equal angle fields and maps an x position back to a field, or to the
 * caret index nearest it, so the painting and the mouse agree on where each part lies.
 */
#include "ui/table/EditorGeometry.h"

#include <algorithm>

QRect AngleFieldRect(const QRect& cell, int field, int count) {
    // A count below 1 divides by 1; with a cell 0 to 99 and count 3 the fields run 0 to 32, 33 to
    // 65 and 66 to 99.
    const int width = cell.width() / std::max(count, 1);
    const int left = cell.left() + field * width;
    // The last field takes what the division leaves over.
    const int right = field == count - 1 ? cell.right() : left + width - 1;
    return QRect(QPoint(left, cell.top()), QPoint(right, cell.bottom()));
}

int AngleFieldAt(const QRect& cell, int count, int x) {
    for (int field = 0; field < count; ++field) {
        if (x <= AngleFieldRect(cell, field, count).right()) return field;
    }
    return count - 1;
}

int CaretIndexAt(const QFontMetrics& metrics, const QString& text, int left, int x) {
    int best = 0;
    int bestDistance = std::abs(x - left);
    for (int index = 1; index <= text.size(); ++index) {
        const int distance = std::abs(x - (left + metrics.horizontalAdvance(text.left(index))));
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}
