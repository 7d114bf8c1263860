/*
 * Loads each code picture once, scaled to fit 16 x 16 with its white masked out, and keeps it for
 * the rest of the program in a static cache keyed by path.
 */
#include "ui/table/CodePictures.h"

#include <QHash>
#include <QBitmap>
#include <QImage>

#include "ui/ports/QtText.h"

const QPixmap& CodePicture(const std::string& path) {
    static QHash<QString, QPixmap> cache;
    const QString key = ToQt(path);
    auto found = cache.find(key);
    if (found == cache.end()) {
        QPixmap picture;
        QImage image;
        if (!key.isEmpty() && image.load(key)) {
            picture = QPixmap::fromImage(image.scaled(16, 16, Qt::KeepAspectRatio));
            // White is the pictures' background: selected and read-only rows show through it.
            picture.setMask(picture.createMaskFromColor(Qt::white));
        }
        // A failed load is cached too, as a null pixmap, so a bad path is not read again.
        found = cache.insert(key, picture);
    }
    return *found;
}
