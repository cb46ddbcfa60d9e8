/*
 * Builds the about window and handles its two links and its way out. The constructor places the
 * controls through the shared layout, whose callbacks renew the parts that depend on size: the
 * button's focus ring and the hand cursor. Clicks on the link labels arrive through the event
 * filter and go out as URLs through the openLink callback. Closing by button, key or window
 * manager ends in closeEvent, which brings back the exercise screen and schedules this one's
 * deletion.
 */
#include "screens/AboutScreen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QUrl>
#include <QUrlQuery>

#include "screens/MakerInfo.h"
#include "widgets/Controls.h"
#include "widgets/FormPicture.h"
#include "widgets/FullScreen.h"
#include "widgets/HandCursor.h"
#include "widgets/ImageBox.h"
#include "widgets/Outline.h"
#include "widgets/Palette.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

const QString kMailSubject = QStringLiteral("Een bedenking, een vraagje, ... voor LUMOKI.");

// A push button whose caption wraps onto several lines when it is wider than
// the button, keeping its access key underlined, and that shows the focus
// ring while it has the keyboard focus.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // Called again whenever the layout is applied, so the ring follows the scale; update()
    // repaints the button with the new outline.
    void setFocusOutline(const Outline& outline)
    {
        focusOutline_ = outline;
        update();
    }

protected:
    // Paints in three layers: the style's button without text, the wrapped caption, then the focus
    // ring on top.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        // The caption is saved first and then cleared, because the style would otherwise draw it
        // too, on one line beneath the wrapped text.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
        // The margin is taken off left and right only, so lines wrap before the button's edge
        // while the full height stays available. TextShowMnemonic turns the & in the caption into
        // the underlined access key.
        painter.drawItemText(rect().adjusted(margin, 0, -margin, 0),
                             Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(),
                             caption, QPalette::ButtonText);
        if (hasFocus())
            drawOutline(painter, rect(), focusOutline_);
    }

private:
    Outline focusOutline_;
};

}  // namespace

// The window has no parent, so no other widget deletes it; closeEvent does that. The exercise
// screen is held in a QPointer and not owned.
AboutScreen::AboutScreen(QWidget* exerciseScreen, std::function<void(const QUrl&)> openLink)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , exerciseScreen_(exerciseScreen)
    , openLink_(std::move(openLink))
{
    setObjectName(QStringLiteral("frmGebruik"));
    setWindowTitle(QStringLiteral("   LUMOKI - ") + QString::fromUtf8(maker::kSlogan));
    setBackground(this, vbColor(palette::kFormGrey));
    layout_.followWindowSize();
    addFullScreenKey(*this);

    imgLogo = layout_.place(new ImageBox(this, QStringLiteral("imgLogo")), {360, 240, 3240, 2220});
    imgLogo->setPicture(formPicture(QStringLiteral("logo")), QString());

    const LabelLook linkLook{.color = vbColor(palette::kBlue), .font = arial(12)};
    lblEmail = makeLabel(layout_, this, QStringLiteral("lblEmail"), QStringLiteral("E-mail : "), {3840, 240, 1095, 375},
                         linkLook);
    lblMail = makeLabel(layout_, this, QStringLiteral("lblMail"), QString::fromUtf8(maker::kMail),
                        {5760, 240, 3255, 375}, linkLook);
    lblWebsite = makeLabel(layout_, this, QStringLiteral("lblWebsite"), QStringLiteral("Website : "),
                           {3840, 1680, 1455, 375}, linkLook);
    // The label shows just the host name, while a click opens the full address.
    lblURL = makeLabel(layout_, this, QStringLiteral("lblURL"), QUrl(QString::fromUtf8(maker::kWebsite)).host(),
                       {5760, 1680, 2655, 375}, linkLook);
    lblGebruik = makeLabel(layout_, this, QStringLiteral("lblGebruik"), QStringLiteral("GEBRUIKSOVEREENKOMST"),
                           {360, 2760, 4455, 495}, {.color = vbColor(palette::kRed), .font = arial(14.25, {.underline = true})});

    Text2 = new QPlainTextEdit(QString::fromUtf8(maker::kTermsOfUse), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    layout_.place(Text2, {360, 3360, 11535, 3735});
    layout_.setFont(Text2, arial(9.75, {.bold = false}));
    // Read-only still lets the player scroll and select the terms.
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette termsPalette = Text2->palette();
    termsPalette.setColor(QPalette::Base, vbColor(palette::kLightYellow));
    Text2->setPalette(termsPalette);

    // The local pointer keeps the WrappingButton type for the layout callback below, since
    // cmdSluit is a plain QPushButton pointer without setFocusOutline.
    auto* agreement = new WrappingButton(QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), this);
    cmdSluit = agreement;
    cmdSluit->setObjectName(QStringLiteral("cmdSluit"));
    layout_.place(cmdSluit, {4680, 7440, 3375, 615});
    layout_.setFont(cmdSluit, arial(9.75));
    layout_.onApply([this, agreement] { agreement->setFocusOutline(focusRing(layout_)); });
    connect(cmdSluit, &QPushButton::clicked, this, &AboutScreen::on_cmdSluit_clicked);
    // The screen opens with the keyboard on its one way out. Space presses it
    // there; Enter and Escape press it wherever the focus is.
    cmdSluit->setFocus(Qt::OtherFocusReason);
    pressOnKeys(this, cmdSluit, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape});

    // This picture is never seen. It is placed in the layout so that its size scales with the
    // other controls, and Form_Load reads that size for the cursor.
    curHand = layout_.place(new ImageBox(this, QStringLiteral("curHand")), {2400, 8640, 465, 480});
    curHand->setPicture(handPicture(), QString());
    curHand->hide();

    // A QLabel has no clicked signal, so the screen watches the events of both labels itself.
    lblMail->installEventFilter(this);
    lblURL->installEventFilter(this);
    Form_Load();
}

// Registers a callback that uses curHand and both link labels, so it must run after the
// constructor has created them.
void AboutScreen::Form_Load()
{
    // The hand pointer grows with the screen.
    layout_.onApply([this] {
        const QCursor hand = handCursor(curHand->size());
        lblMail->setCursor(hand);
        lblURL->setCursor(hand);
    });
}

bool AboutScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release of the left button; the type is tested first because the cast to
    // QMouseEvent is valid only for mouse events.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblMail)
            on_lblMail_clicked();
        else if (watched == lblURL)
            on_lblURL_clicked();
    }
    // The event is passed on even after a link was opened, so the label still does its own
    // handling.
    return QWidget::eventFilter(watched, event);
}

// Builds a mailto URL with the address as its path and the subject as a query item. Using QUrl and
// QUrlQuery instead of joining strings leaves the encoding of the subject's spaces to Qt.
void AboutScreen::on_lblMail_clicked()
{
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(QString::fromUtf8(maker::kMail));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), kMailSubject);
    mail.setQuery(query);
    openLink_(mail);
}

void AboutScreen::on_lblURL_clicked()
{
    openLink_(QUrl(QString::fromUtf8(maker::kWebsite)));
}

void AboutScreen::on_cmdSluit_clicked()
{
    // Goes through closeEvent, so the button and a close request from the window manager share the
    // same clean-up.
    close();
}

void AboutScreen::showEvent(QShowEvent* event)
{
    // Without a window manager no one else gives a new window the keyboard.
    activateWindow();
    QWidget::showEvent(event);
}

// Runs for every way of closing. The exercise screen may have been destroyed meanwhile; the
// QPointer is then null and the step is skipped.
void AboutScreen::closeEvent(QCloseEvent* event)
{
    // The exercise screen comes back with the keyboard, as the screen it was.
    if (exerciseScreen_) {
        exerciseScreen_->show();
        exerciseScreen_->activateWindow();
    }
    // Deletion waits for the event loop, because this handler, and the button's click signal when
    // that led here, are still running on the object. Pointers to this screen must not be used
    // after that.
    deleteLater();
    event->accept();
}

}  // namespace kwibo
