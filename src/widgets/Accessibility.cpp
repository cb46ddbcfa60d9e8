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

// Asked for each class of an object from the most derived one up, before
// Qt's own interfaces for the classes they derive from.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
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
