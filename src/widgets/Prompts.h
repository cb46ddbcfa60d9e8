#pragma once

#include <QFont>
#include <QString>

#include <optional>

#include "widgets/TwipsLayout.h"

namespace kwibo {

// The answers of a Yes/No prompt, with the values the message box gave them.
enum class PromptAnswer { Yes = 6, No = 7 };

// The game's boxes are modal, show their text as plain text at the opener's
// scale (see boxFont) and are kept above every other window of the game, help
// screens included, so that a child can always answer them.

// A modal question with the information icon and the buttons Yes (the
// default) and No, over the play area of the screen that `opener` lays out,
// with text at that screen's scale (see BoxPlacement).
PromptAnswer askYesNo(const TwipsLayout& opener, const QString& title, const QString& text);

// A modal message with the information icon and the button OK, over the
// opener's play area, or beside a part of it that must stay in sight.
void showMessage(const TwipsLayout& opener, const QString& title, const QString& text,
                 std::optional<TwipsRect> keepInSight = std::nullopt);

// The text of the boxes that a screen opens: the desktop's font at 9 points
// times the opener's scale, never smaller than at scale 1, so a child can
// read them on a large display.
QFont boxFont(double scale);

}  // namespace kwibo
