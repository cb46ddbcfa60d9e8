#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

#include "widgets/TwipsLayout.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kwibo {

class ImageBox;

// The about screen frmGebruik: the maker's logo and links and the terms of
// use. It is opened from an exercise screen, which hides itself meanwhile;
// the agreement button shows that same screen again and closes this one, and
// a close request from the window manager does the same. The screen opens
// with the keyboard focus on that button, which Enter, Space and Escape press.
class AboutScreen : public QWidget {
    Q_OBJECT
public:
    // `openLink` hands the mail and web links to the desktop.
    AboutScreen(QWidget* exerciseScreen, std::function<void(const QUrl&)> openLink);

    void on_lblMail_clicked();
    void on_lblURL_clicked();
    void on_cmdSluit_clicked();

    ImageBox* imgLogo = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblMail = nullptr;
    QLabel* lblWebsite = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblGebruik = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdSluit = nullptr;
    ImageBox* curHand = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    QPointer<QWidget> exerciseScreen_;
    const std::function<void(const QUrl&)> openLink_;
    TwipsLayout layout_{this};
};

}  // namespace kwibo
