#include "widgets/Prompts.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <cmath>

namespace kwibo {

QFont boxFont(double scale)
{
    QFont font = QApplication::font();
    font.setPixelSize(static_cast<int>(std::lround(9 * 96.0 / 72.0 * std::max(1.0, scale))));
    return font;
}

namespace {

int runBox(QMessageBox& box, double scale)
{
    box.setFont(boxFont(scale));
    box.setTextFormat(Qt::PlainText);
    // A help screen lies above its exercise screen; the box must not open
    // beneath it, out of the child's reach.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec();
}

}  // namespace

PromptAnswer askYesNo(QWidget* parent, const QString& title, const QString& text, double scale)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return runBox(box, scale) == QMessageBox::Yes ? PromptAnswer::Yes : PromptAnswer::No;
}

void showMessage(QWidget* parent, const QString& title, const QString& text, double scale)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    runBox(box, scale);
}

}  // namespace kwibo
