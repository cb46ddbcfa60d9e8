#include "screens/ExerciseScreen.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <optional>

#include "rules/GridNavigation.h"
#include "screens/AnswerFrame.h"
#include "screens/HelpScreen.h"
#include "screens/MusicPanel.h"
#include "screens/SettingsPanel.h"
#include "widgets/CaptionFrame.h"
#include "widgets/Controls.h"
#include "widgets/ImageBox.h"
#include "widgets/Outline.h"
#include "widgets/Palette.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

// The width of the pick mark: it lies just inside the focus ring, so the two
// show side by side on a focused, picked picture.
constexpr int kPickMarkTwips = 75;
constexpr int kPickTintAlpha = 70;

std::optional<GridDirection> arrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return GridDirection::Left;
    case Qt::Key_Right:
        return GridDirection::Right;
    case Qt::Key_Up:
        return GridDirection::Up;
    case Qt::Key_Down:
        return GridDirection::Down;
    default:
        return std::nullopt;
    }
}

void sortByPlace(std::vector<QWidget*>& widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->geometry().topLeft();
        const QPoint pb = b->geometry().topLeft();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
}

}  // namespace

void ExerciseScreen::setUpKeyboard()
{
    // Space picks a grid picture; Enter is left to "Juist ?".
    for (ImageBox* picture : fraDier->imgDier) {
        picture->setFocusPolicy(Qt::StrongFocus);
        picture->setPressKeys({Qt::Key_Space});
    }
    // The toolbar is reached by Tab only, so that a click on an icon leaves
    // the focus where it was. Enter presses an icon only when the child went
    // there by Tab; else it is left to "Starten" or "Juist ?".
    for (ImageBox* icon : toolbarIcons()) {
        icon->setFocusPolicy(Qt::TabFocus);
        icon->setPressKeys({Qt::Key_Space});
        icon->setTabPressKeys({Qt::Key_Return, Qt::Key_Enter});
    }
    // The ring and the mark grow with the play area.
    layout_.onApply([this] {
        const Outline ring = focusRing(layout_);
        QColor tint = vbColor(palette::kPickTint);
        tint.setAlpha(kPickTintAlpha);
        const Outline pickMark{.color = vbColor(palette::kPickMark),
                               .width = layout_.pixels(kPickMarkTwips),
                               .inset = ring.width,
                               .tint = tint};
        for (ImageBox* picture : fraDier->imgDier) {
            picture->setFocusOutline(ring);
            picture->setBorderOutline(pickMark);
        }
        for (ImageBox* icon : toolbarIcons())
            icon->setFocusOutline(ring);
    });

    pressOnEnter(this, fraDier->cmdControleer);
    setTabOrderByPlace();
}

std::vector<ImageBox*> ExerciseScreen::toolbarIcons() const
{
    std::vector<ImageBox*> icons;
    for (ImageBox* icon : {imgInfo, imgMuziek, imgMuziek2, imgHelp, imgInstellen, imgSluiten})
        if (icon)
            icons.push_back(icon);
    return icons;
}

void ExerciseScreen::setTabOrderByPlace()
{
    // Top to bottom as the screen shows them: "Starten", the grid row by row
    // and "Juist ?", the two panels, then the toolbar from left to right.
    std::vector<QWidget*> chain{cmdStarten};
    for (int slot : gridReadingOrder(config_.gridSlots))
        chain.push_back(fraDier->imgDier[slot]);
    chain.push_back(fraDier->cmdControleer);

    std::vector<QWidget*> tunes(fraMuziek->optMuziek.begin(), fraMuziek->optMuziek.end());
    sortByPlace(tunes);
    chain.insert(chain.end(), tunes.begin(), tunes.end());
    chain.insert(chain.end(), {fraMuziek->cmdMuziekKeuze, fraInstellen3->chkGeluid, fraInstellen3->cmdInstellen});

    const std::vector<ImageBox*> toolbar = toolbarIcons();
    std::vector<QWidget*> icons(toolbar.begin(), toolbar.end());
    sortByPlace(icons);
    chain.insert(chain.end(), icons.begin(), icons.end());

    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void ExerciseScreen::focusTopLeftPicture()
{
    fraDier->imgDier[gridReadingOrder(config_.gridSlots).front()]->setFocus(Qt::OtherFocusReason);
}

bool ExerciseScreen::moveGridFocus(int key)
{
    const auto direction = arrowDirection(key);
    const auto focused = std::find(fraDier->imgDier.begin(), fraDier->imgDier.end(), focusWidget());
    if (!direction || focused == fraDier->imgDier.end())
        return false;
    // At the edge the key is used up all the same: a held arrow stays in the grid.
    const int from = static_cast<int>(focused - fraDier->imgDier.begin());
    if (const auto next = gridNeighbour(config_.gridSlots, from, *direction))
        fraDier->imgDier[*next]->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void ExerciseScreen::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (moveGridFocus(key)) {
        event->accept();
        return;
    }
    if (key != Qt::Key_F1 && key != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key acts once, like one click.
    if (!event->isAutoRepeat()) {
        if (key == Qt::Key_F1)
            on_imgHelp_clicked();
        else
            closeTopmostHelpOrPanel();
    }
    event->accept();
}

void ExerciseScreen::closeTopmostHelpOrPanel()
{
    if (closeNewestHelpScreen(*this))
        return;
    // Of two open panels the one raised last lies on top.
    const QObjectList& stack = children();
    QWidget* top = nullptr;
    for (QWidget* panel : {static_cast<QWidget*>(fraMuziek), static_cast<QWidget*>(fraInstellen3)}) {
        if (!panel->isHidden() && (!top || stack.indexOf(panel) > stack.indexOf(top)))
            top = panel;
    }
    // Escape closes a panel as its button does; a child on the keyboard
    // then goes on from the icon that opened it.
    if (top == fraMuziek) {
        fraMuziek->cmdMuziekKeuze->click();
        imgMuziek2->setFocus(Qt::ShortcutFocusReason);
    } else if (top == fraInstellen3) {
        fraInstellen3->cmdInstellen->click();
        imgInstellen->setFocus(Qt::ShortcutFocusReason);
    }
}

void ExerciseScreen::focusPanel(QWidget* panel)
{
    // The chosen tune when there is one, else the panel's first control.
    for (QRadioButton* option : panel->findChildren<QRadioButton*>()) {
        if (option->isChecked()) {
            option->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    for (QWidget* control : panel->findChildren<QWidget*>()) {
        if (control->focusPolicy() & Qt::TabFocus) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void ExerciseScreen::hidePanel(QWidget* panel, QWidget* focusAfter)
{
    const bool focusInPanel = panel->isAncestorOf(focusWidget());
    panel->hide();
    if (focusInPanel)
        focusAfter->setFocus(Qt::OtherFocusReason);
}

}  // namespace kwibo
