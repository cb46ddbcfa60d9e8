#include "screens/ExerciseScreen.h"

#include <QLabel>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "base/AssetFiles.h"
#include "base/RandomSource.h"
#include "screens/AnswerFrame.h"
#include "screens/MusicIcon.h"
#include "screens/MusicPanel.h"
#include "screens/SettingsPanel.h"
#include "screens/SpokenGuide.h"
#include "widgets/CaptionFrame.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/FormPicture.h"
#include "widgets/HandCursor.h"
#include "widgets/ImageBox.h"
#include "widgets/Palette.h"
#include "widgets/PausableTimer.h"
#include "widgets/PictureFile.h"
#include "widgets/RectShape.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

constexpr int kTitlePadding = 30;

}  // namespace

ExerciseScreen::ExerciseScreen(const ExerciseConfig& config, Game& game)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      config_(config),
      game_(game),
      turn_(config, game.random)
{
    setObjectName(QString::fromStdString(config.objectName));
    setWindowTitle(QString::fromStdString(config.title));
    // The title rotates; a screen reader reads the steady name without its blanks.
    setAccessibleName(windowTitle().simplified());
    setBackground(this, vbColor(palette::kFormGrey));
    // The animals are decoded while the screen is built and the child types a
    // name; they are made at their sizes once the screen is shown.
    decodeAnimalPicturesAhead();
    // The window's design size, 1395 x 741 pixels, larger than the 800 x 560
    // play area. The screen is always shown filling its display, so this size
    // holds only while it is hidden; until then the play area keeps scale 1
    // from the top-left corner.
    resize(twips(20925), twips(11115));
    layout_.followWindowSize();

    tmrTitel = new QTimer(this);
    tmrTitel->setObjectName(QStringLiteral("tmrTitel"));
    tmrTitel->setInterval(600);
    tmrTijd = new PausableTimer(this, QStringLiteral("tmrTijd"), 6000);
    tmrTijd2 = new PausableTimer(this, QStringLiteral("tmrTijd2"), 1000);

    buildPlayArea();
    buildToolbar();
    fraDier = new AnswerFrame(*this, layout_, config_, turn_);
    turn_.listen(*this);
    fraMuziek = new MusicPanel(*this, layout_, game_);
    // Each exercise screen opens with its sound effects on, whatever another
    // screen left them at; its settings panel shows them from here on.
    game_.sounds().setEnabled(Settings{}.soundEffects);
    fraInstellen3 = new SettingsPanel(*this, layout_, game_.sounds());
    connectHandlers();
    setUpKeyboard();
    buildGuide();

    curHand = layout_.place(new ImageBox(this, QStringLiteral("curHand")), {1680, 8880, 465, 480});
    curHand->setPicture(handPicture(), QString());
    curHand->hide();
    layout_.onApply([this] { relayoutTurn(); });

    Form_Load();
    tmrTitel->start();
}

void ExerciseScreen::buildPlayArea()
{
    img01 = layout_.place(new ImageBox(this, QStringLiteral("img01")), {0, 0, 12015, 8385});
    if (config_.hasTitlePicture)
        img02 = layout_.place(new ImageBox(this, QStringLiteral("img02")), {5400, 2280, 3705, 2265});
    for (int i = 0; i < config_.animalCount; ++i) {
        const TwipsPoint place = config_.scenePlaces[i];
        imgDierB.push_back(layout_.place(new ImageBox(this, QStringLiteral("imgDierB%1").arg(i)),
                                         {place.left, place.top, kSceneAnimalWidth, kSceneAnimalHeight}));
    }

    makePlayAreaEdge(layout_, this);

    lblStarten = makeLabel(layout_, this, QStringLiteral("lblStarten"),
                           QStringLiteral("Probeer zoveel mogelijk diertjes te onthouden."),
                           {240, 240, 9225, 480},
                           {.color = vbColor(palette::kYellow), .font = arial(20.25), .autoSize = true, .outline = true});
    cmdStarten = makeButton(layout_, this, QStringLiteral("cmdStarten"), QStringLiteral("Starten"),
                            {1680, 840, 1575, 735}, arial(18, {.bold = false}), vbColor(palette::kYellow));
    pressOnEnter(this, cmdStarten);
}

void ExerciseScreen::buildToolbar()
{
    auto* shp1 = layout_.place(new RectShape(this, QStringLiteral("shp1")), {240, 7440, config_.toolbarWidth, 855});
    shp1->setFill(vbColor(palette::kLightYellow));
    shp1->setBorderColor(Qt::black);
    layout_.setLineWidth(shp1, &RectShape::setBorderWidth, 1);

    if (config_.infoLeft != ExerciseConfig::kNoInfoButton)
        imgInfo = makeToolbarIcon(QStringLiteral("imgInfo"), config_.infoLeft, QStringLiteral("info"),
                                  QStringLiteral("Over LUMOKI"));
    imgMuziek = makeToolbarIcon(QStringLiteral("imgMuziek"), config_.musicLeft, QStringLiteral("muziek"),
                                QStringLiteral("MUZIEK : aan / uit"));
    imgMuziek2 = makeToolbarIcon(QStringLiteral("imgMuziek2"), config_.musicChoiceLeft, QStringLiteral("muziekkeuze"),
                                 QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
    imgHelp = makeToolbarIcon(QStringLiteral("imgHelp"), config_.helpLeft, QStringLiteral("help"),
                              QStringLiteral("HELP : Uitleg"));
    imgInstellen = makeToolbarIcon(QStringLiteral("imgInstellen"), config_.settingsLeft, QStringLiteral("instellen"),
                                   QStringLiteral("INSTELLINGEN"));
    imgSluiten = makeToolbarIcon(QStringLiteral("imgSluiten"), config_.closeLeft, QStringLiteral("sluiten"),
                                 QStringLiteral("AFSLUITEN"));
}

ImageBox* ExerciseScreen::makeToolbarIcon(const QString& name, int left, const QString& picture,
                                          const QString& tooltip)
{
    auto* icon = layout_.place(new ImageBox(this, name), {left, 7560, 630, 630});
    icon->setPicture(formPicture(picture), QString());
    icon->setToolTip(tooltip);
    icon->setAccessibleName(tooltip);
    icon->setUse(ImageBox::Use::Button);
    return icon;
}

void ExerciseScreen::connectHandlers()
{
    connect(tmrTitel, &QTimer::timeout, this, &ExerciseScreen::on_tmrTitel_timeout);
    connect(tmrTijd, &QTimer::timeout, this, &ExerciseScreen::on_tmrTijd_timeout);
    connect(tmrTijd2, &QTimer::timeout, this, &ExerciseScreen::on_tmrTijd2_timeout);
    connect(cmdStarten, &QPushButton::clicked, this, &ExerciseScreen::on_cmdStarten_clicked);
    connect(fraDier->cmdControleer, &QPushButton::clicked, this, &ExerciseScreen::on_cmdControleer_clicked);
    connect(fraMuziek, &MusicPanel::tuneChosen, this, &ExerciseScreen::closeMusicPanel);
    connect(fraInstellen3->cmdInstellen, &QPushButton::clicked, this, &ExerciseScreen::on_cmdInstellen_clicked);
    connect(imgMuziek, &ImageBox::clicked, this, &ExerciseScreen::on_imgMuziek_clicked);
    connect(imgMuziek2, &ImageBox::clicked, this, &ExerciseScreen::on_imgMuziek2_clicked);
    connect(imgInstellen, &ImageBox::clicked, this, &ExerciseScreen::on_imgInstellen_clicked);
    connect(imgHelp, &ImageBox::clicked, this, &ExerciseScreen::on_imgHelp_clicked);
    connect(imgSluiten, &ImageBox::clicked, this, &ExerciseScreen::on_imgSluiten_clicked);
    if (imgInfo)
        connect(imgInfo, &ImageBox::clicked, this, &ExerciseScreen::on_imgInfo_clicked);
    connect(img01, &ImageBox::clicked, this, &ExerciseScreen::on_img01_clicked);
}

void ExerciseScreen::Form_Load()
{
    TitleText = QString(kTitlePadding, QLatin1Char(' ')) + windowTitle();

    RandomSource& random = game_.random.source;
    random.reseedFromClock();
    const int backgroundCount = static_cast<int>(config_.backgrounds.size());
    const int backgroundChoice = static_cast<int>(random.nextFraction() * backgroundCount + 1);
    img01->loadPicture(picturePath(game_.folders, config_.backgrounds[backgroundChoice - 1]), game_.warnings);

    if (img02) {
        img02->loadPicture(picturePath(game_.folders, asset::kTitlePicture), game_.warnings);
        img02->hide();
    }

    game_.sounds().loadSounds();
    turn_.reload();
}

void ExerciseScreen::relayoutTurn()
{
    // The hand pointer has its picture's size at the play area's scale.
    const QCursor hand = handCursor(curHand->size());
    for (ImageBox* slot : fraDier->imgDier)
        slot->setCursor(hand);
    // The animal pictures are made for their new size on the cache's worker
    // threads, for this turn and the next; the scene holds pictures only
    // while they are shown, so only then is it drawn again.
    decodeAnimalPicturesAhead();
    if (!turn_.drawnNumbers().empty())
        LoadAnimalPictures(turn_.drawnNumbers(), turn_.phase() == TurnPhase::Showing);
}

void ExerciseScreen::on_tmrTitel_timeout()
{
    if (TitleText.isEmpty())
        return;
    TitleText = TitleText.mid(1) + TitleText.left(1);
    setWindowTitle(TitleText);
    // A tune also ends on its own, after its plays.
    musicIcon_->refresh();
}

void ExerciseScreen::mousePressEvent(QMouseEvent* event)
{
    // A press that a control let through reaches the form too; only a press
    // where no control lies is a click on the form itself.
    if (!childAt(event->position().toPoint()))
        on_Form_clicked();
    QWidget::mousePressEvent(event);
}

void ExerciseScreen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!leaving_)
        on_imgSluiten_clicked();
}

void ExerciseScreen::hideEvent(QHideEvent* event)
{
    guide_->stop();
    hidden_ = true;
    updateTurnClock();
    QWidget::hideEvent(event);
}

void ExerciseScreen::showEvent(QShowEvent* event)
{
    hidden_ = false;
    updateTurnClock();
    musicIcon_->refresh();
    if (!event->spontaneous())
        guide_->newVisit();
    QWidget::showEvent(event);
    decodeAnimalPicturesAhead();
}

void ExerciseScreen::updateTurnClock()
{
    for (PausableTimer* timer : {tmrTijd, tmrTijd2}) {
        if (hidden_ || openPrompts_ > 0)
            timer->pause();
        else
            timer->resume();
    }
}

PromptAnswer ExerciseScreen::askWithClockHeld(const QString& title, const QString& text)
{
    // A turn behind a question cannot be played, so its time does not run.
    ++openPrompts_;
    updateTurnClock();
    const PromptAnswer answer = askYesNo(layout_, title, text);
    --openPrompts_;
    updateTurnClock();
    return answer;
}

ExerciseScreen* createExerciseScreen(const ExerciseConfig& config, Game& game)
{
    return new ExerciseScreen(config, game);
}

}  // namespace kwibo
