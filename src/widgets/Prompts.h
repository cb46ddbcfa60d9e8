#pragma once

#include <QString>

class QWidget;

namespace kwibo {

constexpr int PromptYes = 6;
constexpr int PromptNo = 7;

// A modal question with the information icon and the buttons Yes (the
// default) and No. Returns PromptYes or PromptNo.
int askYesNo(QWidget* parent, const QString& title, const QString& text);

// A modal message with the information icon and one OK button.
void tellInformation(QWidget* parent, const QString& title, const QString& text);

}  // namespace kwibo
