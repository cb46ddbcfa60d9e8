#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <memory>

namespace kwibo::testing {

// A control of a screen by its name, with the index for control arrays
// (control<ImageBox>(screen, "imgDier", 3) finds "imgDier3"). A missing
// control fails the test.
template <class Control>
Control* control(const QObject* screen, const QString& name, int index = -1)
{
    const QString fullName = index < 0 ? name : name + QString::number(index);
    auto* found = screen->findChild<Control*>(fullName);
    if (!found)
        ADD_FAILURE() << "no control " << fullName.toStdString();
    return found;
}

// The same for a screen the test owns.
template <class Control = QWidget, class Screen>
Control* part(const std::unique_ptr<Screen>& screen, const char* name, int index = -1)
{
    return control<Control>(screen.get(), QString::fromLatin1(name), index);
}

// A left click in the middle of a widget, as the mouse gives it.
inline void clickOn(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// A double-click as a desktop delivers it: a click, then a second press that
// comes with a double-click event, then its release. QTest::mouseDClick alone
// gives only the double-click event.
inline void doubleClickOn(QWidget* widget)
{
    const QPoint centre = widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
}

// Presses Enter in the next modal box as soon as it is open, as a player
// closes a message with OK.
inline void answerNextBox()
{
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Return);
        else
            answerNextBox();
    });
}

}  // namespace kwibo::testing
