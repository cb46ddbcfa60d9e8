/*
 * Opens the game's modal boxes in two steps: a PlacedBox is built on the opener's layout, then
 * runBox fills it and blocks in exec() until it is closed. The question and the message share
 * runBox, so their icon, text format and stacking stay alike.
 */
#include "widgets/Prompts.h"

#include <QApplication>
#include <QMessageBox>

#include "widgets/BoxPlacement.h"
#include "widgets/Twips.h"

#include <algorithm>

namespace kwibo {

QFont boxFont(double scale)
{
    QFont font = QApplication::font();
    // A scale below 1 counts as 1: 9 points give 12 pixels at scale 0.5 and 24 at scale 2.
    font.setPixelSize(fontPixels(9, std::max(1.0, scale)));
    return font;
}

namespace {

int runBox(QMessageBox& box, const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(buttons);
    if (buttons.testFlag(QMessageBox::Yes))
        box.setDefaultButton(QMessageBox::Yes);
    // A help screen lies above its exercise screen; the box must not open
    // beneath it, out of the child's reach.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec();
}

}  // namespace

PromptAnswer askYesNo(const TwipsLayout& opener, const QString& title, const QString& text)
{
    PlacedBox<QMessageBox> box(opener);
    const int answer = runBox(box, title, text, QMessageBox::Yes | QMessageBox::No);
    // Any result but Yes counts as No, so closing the question with Escape answers No.
    return answer == QMessageBox::Yes ? PromptAnswer::Yes : PromptAnswer::No;
}

void showMessage(const TwipsLayout& opener, const QString& title, const QString& text,
                 std::optional<TwipsRect> keepInSight)
{
    PlacedBox<QMessageBox> box(opener, keepInSight);
    runBox(box, title, text, QMessageBox::Ok);
}

}  // namespace kwibo
