#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

#include "base/FileBytes.h"
#include "base/Warnings.h"
#include "widgets/Outline.h"

namespace kwibo {

// A picture stretched to the control, optionally marked by an outline, that
// reports clicks, a double-click as one click. It remembers which file its
// picture came from. Given a focus policy it shows a ring while it has the
// keyboard focus that came by keys (Tab, or a key the screen moves it with:
// Qt::ShortcutFocusReason), not by the mouse; its press keys press it as a
// click does.
// To a screen reader it is what its use makes it: a picture, a button, or a
// toggle that is checked while its border shows.
// The picture is kept for the control's shown size times the display's
// pixel ratio, scaled smoothly, and made again whenever either changes; an
// opaque picture read from a file (a background) is kept at three bytes a
// pixel.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    enum class Use { Picture, Button, Toggle };

    ImageBox(QWidget* parent, const QString& name);

    Use use() const { return use_; }
    void setUse(Use use) { use_ = use; }
    // Presses the picture as a click does: a screen reader's press.
    void press() { emit clicked(); }

    // Loads a picture file (readPictureAt), decoded for the shown size; a
    // file that cannot be read or is refused leaves the image empty, and
    // unless it is missing that is reported to `warnings`.
    void loadPicture(const QString& path, Warnings& warnings);
    // Shows a picture, scaled smoothly to the shown size unless it has that size.
    void setPicture(const QPixmap& picture, const QString& sourcePath);
    void clearPicture();

    // The control's size in device pixels: what its picture is made for.
    QSize shownPixels() const;

    void setBorder(bool on);
    bool hasBorder() const { return border_; }
    void setBorderOutline(const Outline& outline);
    // The border drawn in this colour, without its tint; none for its own colour.
    void setBorderVerdict(const std::optional<QColor>& colour);
    void setFocusOutline(const Outline& outline);
    bool showsFocusRing() const { return hasFocus() && ringByKeys_; }

    // Keys that press the picture while it has the keyboard focus. A key held
    // down presses it once.
    void setPressKeys(const QList<int>& keys);
    // Keys that press it only when the focus came to it by Tab.
    void setTabPressKeys(const QList<int>& keys);

signals:
    void clicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend struct TestPeer;

    void showPicture();
    void forgetFile();

    QString sourcePath_;
    QPixmap given_;          // the picture as set; empty when it is read from sourcePath_
    bool fromFile_ = false;
    Warnings* warnings_ = nullptr;  // given with the file
    FileStamp fileStamp_;  // the version of sourcePath_ last decoded or failed
    bool fileFailed_ = false;
    QSize decodedSize_;
    bool border_ = false;
    Outline borderOutline_;
    std::optional<QColor> verdict_;
    Outline focusOutline_;
    bool ringByKeys_ = false;
    bool tabbedTo_ = false;
    QList<int> pressKeys_;
    QList<int> tabPressKeys_;
    bool releaseEndsDoubleClick_ = false;
    Use use_ = Use::Picture;
};

}  // namespace kwibo
