#include "screens/ExerciseScreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>

#include "screens/Globals.h"
#include "base/ProgramFolder.h"
#include "base/RandomSource.h"
#include "rules/LoadSound.h"
#include "widgets/CaptionFrame.h"
#include "widgets/Controls.h"
#include "widgets/HandCursor.h"
#include "widgets/ImageBox.h"
#include "widgets/Palette.h"
#include "widgets/RectShape.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

constexpr int kTitlePadding = 30;

QString pictureFile(const std::string& name)
{
    return QString::fromStdString(runtimeFile("Beeld", name).string());
}

}  // namespace

ExerciseScreen::ExerciseScreen(const ExerciseConfig& config)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), config_(config)
{
    setObjectName(QString::fromStdString(config.objectName));
    setWindowTitle(QString::fromStdString(config.title));
    setBackground(this, vbColor(palette::FormGrey));
    resize(twips(20925), twips(11115));

    buildPlayArea();
    buildToolbar();
    buildAnswerFrame();
    buildMusicPanel();
    buildSettingsPanel();
    buildHiddenControls();
    connectHandlers();

    tmrTitel.setInterval(600);
    tmrTijd.setInterval(6000);
    tmrTijd2.setInterval(1000);

    Form_Load();
    tmrTitel.start();
}

void ExerciseScreen::buildPlayArea()
{
    img01 = new ImageBox(this, QStringLiteral("img01"), twipsRect(0, 0, 12015, 8385));
    if (config_.hasTitlePicture)
        img02 = new ImageBox(this, QStringLiteral("img02"), twipsRect(5400, 2280, 3705, 2265));
    for (int i = 0; i < config_.animalCount; ++i) {
        const TwipPoint place = config_.scenePlaces[i];
        imgDierB.push_back(new ImageBox(this, QStringLiteral("imgDierB%1").arg(i),
                                        twipsRect(place.left, place.top, 1995, 1890)));
    }

    std::tie(Line1, Line2) = makePlayAreaEdge(this);

    lblStarten = makeLabel(this, QStringLiteral("lblStarten"),
                           QStringLiteral("Probeer zoveel mogelijk diertjes te onthouden."),
                           twipsRect(240, 240, 9225, 480),
                           {vbColor(palette::Yellow), arialFont(20.25), std::nullopt, Qt::AlignLeft | Qt::AlignTop, true});
    cmdStarten = makeButton(this, QStringLiteral("cmdStarten"), QStringLiteral("Starten"),
                            twipsRect(1680, 840, 1575, 735), arialFont(18, false), vbColor(palette::Yellow));
    pressOnEnter(this, cmdStarten);
}

void ExerciseScreen::buildToolbar()
{
    shp1 = new RectShape(this, QStringLiteral("shp1"), twipsRect(240, 7440, config_.toolbarWidth, 855));
    shp1->setFill(vbColor(palette::LightYellow));
    shp1->setBorder(Qt::black, 1);

    if (config_.infoLeft >= 0)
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
    auto* icon = new ImageBox(this, name, twipsRect(left, 7560, 630, 630));
    icon->setPicture(QPixmap(QStringLiteral(":/forms/%1.png").arg(picture)), QString());
    icon->setToolTip(tooltip);
    return icon;
}

void ExerciseScreen::buildAnswerFrame()
{
    const TwipRect place = config_.answerFrame;
    fraDier = new CaptionFrame(this, QStringLiteral("fraDier"), QStringLiteral("klik op de dieren die je zag "),
                               twipsRect(place.left, place.top, place.width, place.height));
    fraDier->setLook(vbColor(config_.answerFrameColor), vbColor(palette::Navy), arialFont(15.75));

    for (int i = 0; i < config_.animalCount; ++i) {
        const TwipPoint slot = config_.gridSlots[i];
        imgDier.push_back(new ImageBox(fraDier, QStringLiteral("imgDier%1").arg(i),
                                       twipsRect(slot.left, slot.top, 1035, 1050)));
    }
    for (int i = 0; i < config_.animalCount; ++i) {
        const TwipPoint slot = config_.gridSlots[i];
        auto* mark = new RectShape(fraDier, QStringLiteral("shpDier%1").arg(i), twipsRect(slot.left, slot.top, 1035, 1050));
        mark->setBorder(vbColor(palette::White), 3);
        shpDier.push_back(mark);
    }

    cmdControleer = makeButton(fraDier, QStringLiteral("cmdControleer"), QStringLiteral("Juist ?"),
                               twipsRect(config_.checkButton.left, config_.checkButton.top, 1335, 735),
                               arialFont(18, false), vbColor(palette::Yellow));
    lbl1 = makeLabel(fraDier, QStringLiteral("lbl1"), QStringLiteral("je punten :"),
                     twipsRect(config_.scoreCaption.left, config_.scoreCaption.top, 1695, 375),
                     {vbColor(palette::Navy), arialFont(15.75), std::nullopt, Qt::AlignRight | Qt::AlignTop});
    lblScore = makeLabel(fraDier, QStringLiteral("lblScore"), QStringLiteral("0"),
                         twipsRect(config_.scoreLabel.left, config_.scoreLabel.top, 615, 615),
                         {vbColor(palette::DarkRed), arialFont(27.75), std::nullopt, Qt::AlignLeft | Qt::AlignTop});
    if (config_.hasCountdown) {
        prgBar1 = new QProgressBar(fraDier);
        prgBar1->setObjectName(QStringLiteral("prgBar1"));
        prgBar1->setGeometry(twipsRect(1320, 2880, 3375, 495));
        prgBar1->setRange(0, 10);
        prgBar1->setValue(0);
        prgBar1->setTextVisible(false);
    }
}

void ExerciseScreen::buildMusicPanel()
{
    fraMuziek = new CaptionFrame(this, QStringLiteral("fraMuziek"), QStringLiteral(" Kies de muziek :"),
                                 twipsRect(240, 3840, 2295, 3495));
    fraMuziek->setLook(vbColor(palette::LightYellow), vbColor(palette::Navy), arialFont(12));

    struct Option {
        int index;
        const char* caption;
        const char* tag;
        int top;
        int width;
    };
    // Top to bottom as the panel shows them; the index is the option's place in the array.
    static const Option options[] = {
        {0, "even dansen ?", "5", 360, 1935},  {1, "Iers deuntje 1", "1", 720, 1815},
        {2, "kleine symfonie", "2", 1080, 1935}, {3, "Iers deuntje 2", "7", 1440, 1815},
        {4, "piano-muziek", "4", 1800, 1815},  {6, "regendansje", "6", 2160, 1815},
        {5, "Iers deuntje 3", "3", 2520, 1815},
    };
    optMuziek.resize(std::size(options));
    for (const Option& option : options) {
        auto* button = new QRadioButton(QString::fromUtf8(option.caption), fraMuziek);
        button->setObjectName(QStringLiteral("optMuziek%1").arg(option.index));
        button->setProperty("tag", QString::fromUtf8(option.tag));
        button->setGeometry(twipsRect(120, option.top, option.width, 345));
        button->setFont(scaledFont(QStringLiteral("Sans Serif"), 12, false));
        optMuziek[option.index] = button;
    }
    cmdMuziekKeuze = makeButton(fraMuziek, QStringLiteral("cmdMuziekKeuze"), QStringLiteral("O.K."),
                                twipsRect(720, 3000, 855, 375), scaledFont(QStringLiteral("Sans Serif"), 8, false));
    fraMuziek->hide();
}

void ExerciseScreen::buildSettingsPanel()
{
    fraInstellen3 = new CaptionFrame(this, QStringLiteral("fraInstellen3"), QStringLiteral("geluiden ?"),
                                     twipsRect(1560, 5880, 3135, 1455));
    fraInstellen3->setLook(vbColor(palette::LightYellow), vbColor(palette::DarkBlue), arialFont(14.25, false));

    chkGeluid = new QCheckBox(QStringLiteral("aan / uit"), fraInstellen3);
    chkGeluid->setObjectName(QStringLiteral("chkGeluid"));
    chkGeluid->setGeometry(twipsRect(240, 480, 2535, 255));
    chkGeluid->setFont(arialFont(15.75));
    QPalette look = chkGeluid->palette();
    look.setColor(QPalette::WindowText, vbColor(palette::Red));
    chkGeluid->setPalette(look);
    chkGeluid->setChecked(true);

    cmdInstellen = makeButton(fraInstellen3, QStringLiteral("cmdInstellen"), QStringLiteral("Sluiten"),
                              twipsRect(960, 840, 1095, 495), arialFont(15.75, false), vbColor(palette::Green));
    fraInstellen3->hide();
}

void ExerciseScreen::buildHiddenControls()
{
    curHand = new ImageBox(this, QStringLiteral("curHand"), twipsRect(1680, 8880, 465, 480));
    curHand->setPicture(handPicture(), QString());
    curHand->hide();

    txtGetal.resize(config_.boxCount);
    txtOplossing.resize(config_.boxCount);
    txtAntwoord.resize(config_.boxCount);
}

void ExerciseScreen::connectHandlers()
{
    connect(&tmrTitel, &QTimer::timeout, this, &ExerciseScreen::on_tmrTitel_timeout);
    connect(&tmrTijd, &QTimer::timeout, this, &ExerciseScreen::on_tmrTijd_timeout);
    connect(&tmrTijd2, &QTimer::timeout, this, &ExerciseScreen::on_tmrTijd2_timeout);
    connect(cmdStarten, &QPushButton::clicked, this, &ExerciseScreen::on_cmdStarten_clicked);
    connect(cmdControleer, &QPushButton::clicked, this, &ExerciseScreen::on_cmdControleer_clicked);
    for (int i = 0; i < config_.animalCount; ++i)
        connect(imgDier[i], &ImageBox::clicked, this, [this, i] { on_imgDier_clicked(i); });
    for (int i = 0; i < static_cast<int>(optMuziek.size()); ++i)
        connect(optMuziek[i], &QRadioButton::clicked, this, [this, i] { on_optMuziek_clicked(i); });
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &ExerciseScreen::on_cmdMuziekKeuze_clicked);
    connect(cmdInstellen, &QPushButton::clicked, this, &ExerciseScreen::on_cmdInstellen_clicked);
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

    auto& random = RandomSource::instance();
    random.reseedFromClock();
    const int backgroundCount = static_cast<int>(config_.backgrounds.size());
    RandomChoice = static_cast<int>(random.nextFraction() * backgroundCount + 1);
    img01->loadPicture(pictureFile(config_.backgrounds[RandomChoice - 1]));

    if (img02) {
        img02->loadPicture(pictureFile("kwibo.gif"));
        img02->hide();
    }

    const QCursor hand = handCursor(curHand->pixmap());
    for (ImageBox* slot : imgDier)
        slot->setCursor(hand);

    Score = 0;
    lblScore->setText(QString::number(Score));
    ShownCount = 0;
    ClickCount = 0;
    CorrectCount = 0;
    ExerciseType = config_.exerciseType;
    GoodSound = LoadSound("goed.wav");
    WrongSound = LoadSound("fout.wav");
    ResetBoard();
}

void ExerciseScreen::ResetBoard()
{
    fraDier->hide();
    if (img02)
        img02->hide();
    for (int i = 0; i < config_.animalCount; ++i) {
        imgDierB[i]->hide();
        imgDier[i]->setBorder(false);
        shpDier[i]->hide();
        shpDier[i]->setBorderColor(vbColor(palette::White));
    }
    for (int k = 0; k < config_.boxCount; ++k) {
        txtAntwoord[k].clear();
        txtOplossing[k].clear();
    }
}

void ExerciseScreen::on_tmrTitel_timeout()
{
    if (TitleText.isEmpty())
        return;
    TitleText = TitleText.mid(1) + TitleText.left(1);
    setWindowTitle(TitleText);
}

void ExerciseScreen::mousePressEvent(QMouseEvent* event)
{
    on_Form_clicked();
    QWidget::mousePressEvent(event);
}

ExerciseScreen* createExerciseScreen(const ExerciseConfig& config)
{
    return new ExerciseScreen(config);
}

}  // namespace kwibo
