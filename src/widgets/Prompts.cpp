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

PromptAnswer askYesNo(QWidget* parent, const QString& title, const QString& text, double scale)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setFont(boxFont(scale));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? PromptAnswer::Yes : PromptAnswer::No;
}

}  // namespace kwibo
