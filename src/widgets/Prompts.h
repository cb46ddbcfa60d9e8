#pragma once

#include <QString>

class QWidget;

namespace kwibo {

// The answers of a Yes/No prompt, with the values the message box gave them.
enum class PromptAnswer { Yes = 6, No = 7 };

// A modal question with the information icon and the buttons Yes (the
// default) and No.
PromptAnswer askYesNo(QWidget* parent, const QString& title, const QString& text);

}  // namespace kwibo
