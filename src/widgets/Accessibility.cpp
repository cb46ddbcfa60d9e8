#include "widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"

namespace kwibo {
namespace {

// Qt shows a plain QFrame as a frame, the role of a top-level window, and a
// screen reader drops the focus events of a window that is not active.
class CaptionFrameAccessible : public QAccessibleWidget {
public:
    explicit CaptionFrameAccessible(CaptionFrame* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const CaptionFrame*>(widget())->caption().simplified();
        return QAccessibleWidget::text(t);
    }
};

class ImageBoxAccessible : public QAccessibleWidget {
public:
    explicit ImageBoxAccessible(ImageBox* box) : QAccessibleWidget(box) {}

    QAccessible::Role role() const override
    {
        switch (box()->use()) {
        case ImageBox::Use::Button:
            return QAccessible::Button;
        case ImageBox::Use::Toggle:
            return QAccessible::CheckBox;
        case ImageBox::Use::Picture:
            break;
        }
        return QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (box()->use() == ImageBox::Use::Toggle) {
            state.checkable = true;
            state.checked = box()->hasBorder();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (const QString press = pressName(); !press.isEmpty())
            names.prepend(press);
        return names;
    }

    void doAction(const QString& name) override
    {
        if (!name.isEmpty() && name == pressName() && box()->isEnabled())
            box()->press();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    ImageBox* box() const { return static_cast<ImageBox*>(widget()); }

    QString pressName() const
    {
        switch (box()->use()) {
        case ImageBox::Use::Button:
            return pressAction();
        case ImageBox::Use::Toggle:
            return toggleAction();
        case ImageBox::Use::Picture:
            break;
        }
        return {};
    }
};

// The text of a widget that paints it itself: read-only, with no selection,
// and a caret that stays at the start, as a reader needs no more to read it.
class PaintedTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    PaintedTextAccessible(QWidget* widget, const PaintedText& text)
        : QAccessibleWidget(widget, QAccessible::StaticText), text_(text)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override
    {
        return text_.paintedText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(text_.paintedText().size()); }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    const PaintedText& text_;
};

// Asked for each class of an object from the most derived one up, before
// Qt's own interfaces for the classes they derive from.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    // Whatever its class, before the interfaces of the classes it derives from.
    if (const auto* text = dynamic_cast<const PaintedText*>(object); text && object->isWidgetType())
        return new PaintedTextAccessible(static_cast<QWidget*>(object), *text);
    if (className == QLatin1String(CaptionFrame::staticMetaObject.className()))
        return new CaptionFrameAccessible(static_cast<CaptionFrame*>(object));
    if (className == QLatin1String(ImageBox::staticMetaObject.className()))
        return new ImageBoxAccessible(static_cast<ImageBox*>(object));
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(interfaceFor);
}

}  // namespace kwibo
