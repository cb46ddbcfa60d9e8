#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace kwibo {

// A short burst of stars over the widget it covers: they fly out from the
// middle, turn and fade within the burst's time. It never takes the mouse,
// and nothing waits for it.
class StarBurst : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 800;

    StarBurst(QWidget* parent, const QString& name);

    // Covers the parent and starts the burst from the beginning.
    void play();
    bool playing() const { return animation_.state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation animation_;
};

}  // namespace kwibo
