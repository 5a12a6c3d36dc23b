#pragma once

// Saving offscreen renders of widgets for a person to look at.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace tolvaren::testing {

// <build>/gallery/<relative>, the file a gallery picture is saved to; the
// folder it is in is created when missing.
inline QString galleryPath(const QString& relative) {
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    const QString path = dir.filePath(QStringLiteral("gallery/") + relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

// <build>/gallery/<folder>, created when missing.
inline QString galleryFolder(const QString& folder) {
    const QString path = galleryPath(folder);
    QDir().mkpath(path);
    return path;
}

// Renders the widget at twice its size into <build>/gallery/<folder>/<name>.
inline bool saveGalleryPng(QWidget* widget, const QString& folder, const QString& name) {
    QApplication::processEvents();
    QImage image(widget->size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return image.save(QDir(galleryFolder(folder)).filePath(name));
}

}  // namespace tolvaren::testing
