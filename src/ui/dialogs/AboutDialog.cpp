/*
 * Builds the about dialog. It reads the machine's physical memory and the free space of the file
 * system holding the current folder, turns both into text lines and paints them onto the program
 * picture. The picture is shown above a single close button. The two lines stay in members so they
 * can be read back after construction.
 */
#include "ui/dialogs/AboutDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <unistd.h>

#include "frame/AboutTexts.h"
#include "ui/dialogs/ProgramPicture.h"
#include "ui/ports/QtText.h"

namespace {

// Physical memory is the page count times the page size, or 0 when either sysconf call fails (it
// returns -1). For example, 2,000,000 pages of 4096 bytes give 8,192,000,000.
uint64_t TotalMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0 ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) : 0;
}

// Black text with a white copy one pixel up and to the left, readable on any picture.
void DrawEmbossed(QPainter& painter, QPoint at, const QString& text) {
    painter.setPen(Qt::black);
    painter.drawText(at, text);
    painter.setPen(Qt::white);
    painter.drawText(at - QPoint(1, 1), text);
}

}  // namespace

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Сведения о программе"));
    m_strMemory = ToQt(MemoryText(TotalMemory()));
    const QStorageInfo storage(QDir::currentPath());
    // Free space is left unknown when the volume can't be read or isn't ready, so no false count
    // is passed on.
    const std::optional<uint64_t> freeBytes =
        storage.isValid() && storage.isReady() ? std::optional<uint64_t>(storage.bytesAvailable()) : std::nullopt;
    m_strDisk = ToQt(DiskText(freeBytes, FromQt(storage.rootPath())));

    QPixmap picture = ProgramPicture();
    {
        QPainter painter(&picture);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        // Text baselines: the lines' tops at 305 and 320 pixels, right of the network drawing.
        const int ascent = painter.fontMetrics().ascent();
        DrawEmbossed(painter, QPoint(300, 305 + ascent), m_strMemory);
        DrawEmbossed(painter, QPoint(300, 320 + ascent), m_strDisk);
    }
    auto* image = new QLabel(this);
    image->setPixmap(picture);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8("Закрыть"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(image);
    layout->addWidget(buttons);
    // The dialog takes the picture's size and can't be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
