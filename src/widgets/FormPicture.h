#pragma once

#include <QPixmap>
#include <QString>

namespace kwibo {

// One of the pictures built into the program, `:/forms/<name>.png`. It is
// read by Qt's own PNG reader: a picture read by file name alone is first
// offered to every image-format plugin, and loading them all would delay the
// splash.
QPixmap formPicture(const QString& name);

}  // namespace kwibo
