#include "ui/table/EditorGeometry.h"

#include <algorithm>

namespace {

// Shares of the cell width, in percent: the degrees take three digits and a sign, the minutes
// two digits, the seconds two digits with their decimals; without seconds the decimal minutes
// take the larger share.
constexpr int kThreeFieldShares[] = {38, 22, 40};
constexpr int kTwoFieldShares[] = {40, 60};

int FieldLeft(const QRect& cell, int field, int count) {
    const int* shares = count < 3 ? kTwoFieldShares : kThreeFieldShares;
    int percent = 0;
    for (int before = 0; before < field; ++before) percent += shares[before];
    return cell.left() + cell.width() * percent / 100;
}

}  // namespace

QRect AngleFieldRect(const QRect& cell, int field, int count) {
    count = std::clamp(count, 2, 3);
    const int left = FieldLeft(cell, field, count);
    // The last field takes what the division leaves over.
    const int right = field == count - 1 ? cell.right() : FieldLeft(cell, field + 1, count) - 1;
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
