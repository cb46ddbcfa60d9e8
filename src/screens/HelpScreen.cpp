#include "screens/HelpScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

#include "widgets/FrameSurface.h"
#include "files/HelpFile.h"
#include "rules/HelpPainting.h"
#include "widgets/Accessibility.h"
#include "widgets/Controls.h"
#include "widgets/Palette.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

constexpr double kTextPoints = 12;
constexpr int kTickMilliseconds = 100;

const QString kCaption = QStringLiteral("   UITLEG  BIJ  KWIBO");

// The visible surface; to screen readers it is the help text whose lines it shows.
class HelpSurface final : public FrameSurface, public PaintedText {
public:
    HelpSurface(QWidget* parent, const QRect& place, const std::vector<QString>& lines)
        : FrameSurface(parent, QStringLiteral("picEinde"), place, vbColor(palette::kBlack)), lines_(lines)
    {
        setAccessibleName(QStringLiteral("Uitleg"));
    }

    QString paintedText() const override
    {
        return QStringList(lines_.begin(), lines_.end()).join(QLatin1Char('\n'));
    }

private:
    const std::vector<QString>& lines_;
};

// The help screens not closed yet: a closed one is hidden until its deletion.
std::vector<HelpScreen*> openScreens(const QList<QObject*>& candidates)
{
    std::vector<HelpScreen*> screens;
    for (QObject* candidate : candidates) {
        auto* screen = qobject_cast<HelpScreen*>(candidate);
        if (screen && !screen->isHidden())
            screens.push_back(screen);
    }
    return screens;
}

std::vector<HelpScreen*> allOpenScreens()
{
    const QWidgetList widgets = QApplication::allWidgets();
    return openScreens(QList<QObject*>(widgets.begin(), widgets.end()));
}

}  // namespace

HelpScreen::HelpScreen(const RuntimeFolders& folders, Warnings& warnings, QWidget* exerciseScreen, double scale,
                       QPoint playAreaTopLeft)
    : QWidget(exerciseScreen, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , helpFile_(helpFilePath(folders))
    , warnings_(warnings)
    , scale_(scale)
    , home_(playAreaTopLeft + twips(TwipsPoint{3000, 2400}, scale))
    , textFont_(scaledFont(arial(kTextPoints)))
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kCaption);
    setBackground(this, vbColor(palette::kFormGrey));
    layout_.setScale(scale);
    setFixedSize(twips(8415, scale), twips(4920, scale));

    const QRect surfacePlace = twips(TwipsRect{0, 0, 8415, 4215}, scale);
    picEinde = new HelpSurface(this, surfacePlace, HelpLines);
    picBuffer = QPixmap(surfacePlace.size());
    picBackBuffer = QPixmap(surfacePlace.size());
    picBackBuffer.fill(vbColor(palette::kSilver));

    cmdEinde = makeButton(layout_, this, QStringLiteral("cmdEinde"), QStringLiteral("Sluiten"), {3720, 4320, 1215, 495},
                          arial(15.75, {.bold = false}), vbColor(palette::kCyan));
    connect(cmdEinde, &QPushButton::clicked, this, &HelpScreen::on_cmdEinde_clicked);

    tmrVeld.setInterval(kTickMilliseconds);
    connect(&tmrVeld, &QTimer::timeout, this, &HelpScreen::on_tmrVeld_timeout);

    Form_Load();
}

void HelpScreen::Form_Load()
{
    move(home_);
    picBuffer.fill(Qt::black);

    const HelpFile help = readHelpLines(helpFile_, warnings_);
    HelpLines.clear();
    laidOutLines_.clear();
    const QFontMetricsF metrics(textFont_);
    for (const std::string& line : help.lines) {
        HelpLines.push_back(QString::fromStdString(line));
        QStaticText text(HelpLines.back());
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform::fromScale(scale_, scale_), textFont_);
        laidOutLines_.push_back({text, metrics.horizontalAdvance(HelpLines.back())});
    }
    ScrollOffset = twips(4215);

    PaintGradient(picBackBuffer);
    if (help.status != HelpFileStatus::Read) {
        // Without its text the screen shows the gradient alone and can be closed at once.
        tmrVeld.stop();
        picBuffer = picBackBuffer.copy();
        picEinde->copyFrom(picBuffer);
        cmdEinde->show();
        return;
    }
    tmrVeld.start();
    cmdEinde->hide();
}

void HelpScreen::PaintGradient(QPixmap& surface)
{
    // The bands are laid out in twips, several to a pixel row, so the shade
    // changes about one step per row and no bands show.
    const double twipsPerPixel = kTwipsPerPixel / scale_;
    QPainter painter(&surface);
    painter.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    for (const GradientBand& band : gradientBands(surface.width() * twipsPerPixel, surface.height() * twipsPerPixel))
        painter.fillRect(QRectF(QPointF(band.left, band.top), QPointF(band.right, band.bottom)),
                         QColor(0, 0, band.blue));
}

bool HelpScreen::composeFrame()
{
    QPainter painter(&picBuffer);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, picBackBuffer);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The text is placed in the pixels of the forms and drawn at the screen's
    // scale, so it rises the same number of lines a second at every scale and
    // its colours change at the same heights.
    painter.scale(scale_, scale_);
    painter.setFont(textFont_);
    const double middle = twips(8415) / 2.0;
    // A line lying wholly above or below the buffer would be clipped away, so
    // it is not drawn at all; the margin above covers accents and descenders.
    const double highestVisibleTop = -2.0 * QFontMetricsF(textFont_).height();
    const double lowestVisibleTop = twips(4215);

    const int count = static_cast<int>(HelpLines.size());
    for (int i = 1; i <= count; ++i) {
        const float top = helpLineTop(kTextPoints, i, ScrollOffset);
        if (top <= highestVisibleTop || top >= lowestVisibleTop)
            continue;
        const LaidOutLine& line = laidOutLines_[i - 1];
        painter.setPen(vbColor(helpTextColour(top)));
        painter.drawStaticText(QPointF(middle - line.width / 2.0, top), line.text);
    }
    return count > 0 && helpScrollRestarts(helpLineTop(kTextPoints, count, ScrollOffset), count, count);
}

void HelpScreen::on_tmrVeld_timeout()
{
    if (composeFrame()) {
        // The whole text has passed the top: it starts again from the bottom,
        // and from now on the child can close the screen.
        tmrVeld.stop();
        Form_Load();
        cmdEinde->show();
    }
    picEinde->copyFrom(picBuffer);
    --ScrollOffset;
}

void HelpScreen::on_cmdEinde_clicked()
{
    tmrVeld.stop();
    close();
}

void HelpScreen::closeEvent(QCloseEvent* event)
{
    tmrVeld.stop();
    event->accept();
}

void HelpScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        close();
    event->accept();
}

HelpScreen* openHelpScreen(const RuntimeFolders& folders, Warnings& warnings, QWidget* exerciseScreen, double scale,
                           QPoint playAreaTopLeft)
{
    auto* screen = new HelpScreen(folders, warnings, exerciseScreen, scale, playAreaTopLeft);
    screen->show();
    return screen;
}

void closeHelpScreens()
{
    for (HelpScreen* screen : allOpenScreens())
        screen->close();
}

bool closeNewestHelpScreen(QWidget& exerciseScreen)
{
    // Children stay in the order they were made in.
    const std::vector<HelpScreen*> screens = openScreens(exerciseScreen.children());
    if (screens.empty())
        return false;
    screens.back()->close();
    return true;
}

int openHelpScreenCount()
{
    return static_cast<int>(allOpenScreens().size());
}

}  // namespace kwibo
