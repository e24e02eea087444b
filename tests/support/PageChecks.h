#pragma once

#include <QFile>
#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QString>

// The number of pages of a PDF file: its page objects, not its page tree ("/Type /Pages"); -1 when
// the file cannot be read.
inline int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

// Whether any pixel of the area is darker than mid grey.
inline bool HasInk(const QImage& image, const QRect& area) {
    const QRect scan = area & image.rect();
    for (int y = scan.top(); y <= scan.bottom(); ++y)
        for (int x = scan.left(); x <= scan.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}
